#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace local_services {

using Clock = std::function<std::chrono::system_clock::time_point()>;

struct Options {
  // The app's data folder. The services keep their files in its sub-folder "services".
  std::filesystem::path dataFolder;
  // What the content builder wrote: the folder that holds remote/ and server/.
  std::filesystem::path contentFolder;
  // 0 takes the port of the last run, or any free one.
  int port = 0;
  // Decides when tokens and video cookies expire.
  Clock now = std::chrono::system_clock::now;
};

// The servers that the app talks to, on the loopback address. They answer on threads of their own from
// construction to destruction.
class LocalServices final {
 public:
  // Throws std::runtime_error when a port other than 0 is asked for and is taken.
  explicit LocalServices(Options options);
  ~LocalServices();

  int Port() const;
  // For example "http://127.0.0.1:40123", without a closing slash.
  const std::string& Root() const;

 private:
  struct Running;
  std::unique_ptr<Running> _running;
};

}  // namespace local_services
