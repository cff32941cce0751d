#include "local_services/local_services.h"

#include <sodium.h>

#include <fstream>
#include <stdexcept>

#include "local_services/context.h"
#include "local_services/http/http_server.h"
#include "local_services/routes/routes.h"

namespace local_services {
namespace {

// The port of the first run is kept, so that addresses which the app has stored stay right. While it is
// taken another one serves, and the routes point stored addresses at that.
int BindRememberedPort(HttpServer& server, const std::filesystem::path& file) {
  int remembered = 0;
  std::ifstream(file) >> remembered;
  if (remembered > 0 && remembered <= 65535) {
    const int port = server.Bind(remembered);
    return port > 0 ? port : server.Bind(0);
  }
  const int port = server.Bind(0);
  std::ofstream(file) << port << '\n';
  std::error_code readOnly;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               readOnly);
  return port;
}

// Runs a route once more when the database was found damaged under it, so that its answer comes from the fresh
// file alone: a token that the old file knew is then unknown, not the owner of no profiles.
class StartingOver final : public Router {
 public:
  explicit StartingOver(Router& router) : _router(router) {}

  void Get(const std::string& pattern, Route route) override { _router.Get(pattern, Again(std::move(route))); }
  void Post(const std::string& pattern, Route route, std::size_t bodyLimit) override {
    _router.Post(pattern, Again(std::move(route)), bodyLimit);
  }

 private:
  static Route Again(Route route) {
    return [route = std::move(route)](const Request& request) {
      try {
        return route(request);
      } catch (const Database::Renewed&) {
        return route(request);
      }
    };
  }

  Router& _router;
};

// In a data folder that cannot be written, the database says so and works in memory.
std::filesystem::path MakePrivateFolder(const std::filesystem::path& folder) {
  std::error_code readOnly;
  std::filesystem::create_directories(folder, readOnly);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, readOnly);
  return folder;
}

}  // namespace

struct LocalServices::Running {
  explicit Running(Options options)
      : context(MakePrivateFolder(options.dataFolder / "services"), options.contentFolder, std::move(options.now)) {}

  Context context;
  int port = 0;
  HttpServer server;  // Last, so that it stops before anything its routes use is gone.
};

LocalServices::LocalServices(Options options) {
  if (sodium_init() < 0) throw std::runtime_error("The cryptography library cannot start");
  const int wanted = options.port;
  _running = std::make_unique<Running>(std::move(options));
  auto& [context, port, server] = *_running;

  port = wanted == 0 ? BindRememberedPort(server, context.folder / "port") : server.Bind(wanted);
  if (port <= 0) throw std::runtime_error("The local services cannot listen on port " + std::to_string(wanted));
  context.root = "http://127.0.0.1:" + std::to_string(port);

  StartingOver router(server);
  for (auto addRoutes : {AddAccountRoutes, AddProfileRoutes, AddProgressRoutes, AddContentRoutes, AddVideoRoutes,
                         AddReportRoutes, AddPageRoutes, AddHandwritingRoutes}) {
    addRoutes(router, context);
  }
  server.Start();
}

LocalServices::~LocalServices() = default;

int LocalServices::Port() const { return _running->port; }

const std::string& LocalServices::Root() const { return _running->context.root; }

}  // namespace local_services
