#pragma once

#include <memory>
#include <thread>

#include "local_services/http/router.h"

namespace local_services {

class HttpServer final : public Router {
 public:
  HttpServer();
  // Cuts open connections instead of waiting for them.
  ~HttpServer();

  void Get(const std::string& pattern, Route route) override;
  void Post(const std::string& pattern, Route route, std::size_t bodyLimit) override;

  // Takes a port of the loopback address, any free one for 0. Answers the port, or -1.
  int Bind(int port);
  void Start();

 private:
  class Listener;
  std::unique_ptr<Listener> _listener;
  std::thread _thread;
};

}  // namespace local_services
