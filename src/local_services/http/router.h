#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace local_services {

using Json = nlohmann::ordered_json;

// Thrown by a route to answer with a 4xx status and {"error": reason}.
struct Refusal : std::runtime_error {
  Refusal(int code, const std::string& reason) : std::runtime_error(reason), status(code) {}
  int status;
};

struct Request {
  // The readers refuse the request with 400 when it does not hold what they ask for.
  Json JsonBody() const;
  std::int64_t IntegerParameter(const std::string& name) const;
  // Empty when there is none.
  std::string Cookie(const std::string& name) const;
  std::string BearerToken() const;

  std::vector<std::string> captures;  // The groups of the route's pattern.
  std::multimap<std::string, std::string> parameters;
  std::string authorization;
  std::string cookies;
  std::string body;
};

struct Reply {
  static Reply Of(const Json& json);
  static Reply Html(std::string page) { return {.type = "text/html; charset=utf-8", .body = std::move(page)}; }
  // Streams the file and honours a range request. A missing file gives 404.
  static Reply File(std::filesystem::path path, std::string type) { return {.type = type, .file = std::move(path)}; }

  std::string type;
  std::string body;
  std::filesystem::path file;
};

// Patterns are regular expressions for the whole path.
class Router {
 public:
  using Route = std::function<Reply(const Request&)>;
  static constexpr std::size_t DefaultBodyLimit = 16 * 1024;

  virtual void Get(const std::string& pattern, Route route) = 0;
  // A longer body than `bodyLimit` is refused with 413 before the route runs.
  virtual void Post(const std::string& pattern, Route route, std::size_t bodyLimit = DefaultBodyLimit) = 0;

 protected:
  ~Router() = default;
};

// Readers of JSON that came with a request; they refuse it with 400 when a value is missing or does not fit.
Json ParseObject(std::string_view text);
std::string TextField(const Json& object, const std::string& key, std::size_t longest);
std::int64_t IntegerField(const Json& object, const std::string& key, std::int64_t least = 0,
                          std::int64_t most = std::numeric_limits<std::int32_t>::max());

}  // namespace local_services
