/*
 * Answers with a video's address and the cookie values that open it, then streams the file to
 * requests that bring those values back. One route looks the file up in the index and signs its
 * name with an expiry; another recomputes that signature. The handlers share one library and so
 * one key, without which a grant would not verify.
 */
#include <fstream>

#include "local_services/routes/routes.h"
#include "local_services/secrets.h"

namespace local_services {
namespace {

// Hands out a video's address with a cookie that opens this one file for some hours.
class VideoLibrary final {
 public:
  explicit VideoLibrary(const Context& context) : _context(context), _folder(context.content / "server" / "videos") {}

  Json Grant(const std::string& file) const {
    // The expiry in Unix seconds, signed together with the file's name: a grant of a.mp4 at
    // 1000000 signs 1043200/a.mp4. Stream must rebuild the same text.
    const std::string policy = std::to_string(_context.UnixTime() + CookieLifetime.count());
    return {{"url", _context.root + "/videos/" + file},
            {"policy", policy},
            {"key_pair_id", KeyId},
            {"signature", secrets::Sign(policy + "/" + file, _key)}};
  }

  std::string FileOf(std::int64_t lesson, std::int64_t activity) const {
    for (const Json& entry : Index()) {
      if (entry.at("lesson") == lesson && entry.at("activity") == activity) return entry.at("file");
    }
    throw Refusal(404, "no_such_video");
  }

  Json FirstRecord() const {
    const Json index = Index();
    if (index.empty()) throw Refusal(404, "no_such_video");
    return {{"id", 1}, {"info", {{"key", index[0].at("file")}}}, {"signedUrl", Grant(index[0].at("file"))["url"]}};
  }

  Reply Stream(const Request& request) const {
    const std::string& file = request.captures[0];
    const std::string policy = request.Cookie("CloudFront-Policy");
    // The signature comes before the expiry, since std::stoll throws on text that is not a number
    // and only a policy signed here gets that far.
    if (request.Cookie("CloudFront-Key-Pair-Id") != KeyId ||
        !secrets::VerifySignature(request.Cookie("CloudFront-Signature"), policy + "/" + file, _key) ||
        std::stoll(policy) <= _context.UnixTime()) {
      throw Refusal(403, "invalid_cookie");
    }
    return Reply::File(_folder / file, "video/mp4");
  }

 private:
  static constexpr std::chrono::seconds CookieLifetime = std::chrono::hours(12);
  static constexpr auto KeyId = "local";

  Json Index() const {
    std::ifstream file(_folder / "index.json");
    // Read anew at each call. A missing index counts as an empty one, so lookups end in a 404.
    return file ? Json::parse(file) : Json::array();
  }

  const Context& _context;
  const std::filesystem::path _folder;
  const std::string _key = secrets::NewToken();  // A cookie need not outlive the run, so the key is never stored.
};

}  // namespace

void AddVideoRoutes(Router& router, Context& context) {
  const auto videos = std::make_shared<const VideoLibrary>(context);
  router.Get("/api/videos", [videos](const Request& request) {
    return Reply::Of(
        videos->Grant(videos->FileOf(request.IntegerParameter("lesson"), request.IntegerParameter("activity"))));
  });
  router.Get("/api/v3/videos/1", [videos](const Request&) { return Reply::Of(videos->FirstRecord()); });
  router.Get(R"(/videos/([\w.-]{1,200}))", [videos](const Request& request) { return videos->Stream(request); });
}

}  // namespace local_services
