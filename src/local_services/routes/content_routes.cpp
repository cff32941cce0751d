#include <spdlog/spdlog.h>

#include <fstream>

#include "local_services/routes/routes.h"

namespace local_services {
namespace {

// The event pop-ups: a JSON array that whoever runs the services may put beside the database.
Json ReadEvents(const Context& context) {
  std::ifstream file(context.folder / "events.json");
  if (!file) return Json::array();
  Json events = Json::parse(file, nullptr, false);
  if (events.is_array()) return events;
  spdlog::warn("[LocalServices] events.json is not a JSON array; no events are served");
  return Json::array();
}

Json VersionFile(const Context& context) {
  return {{"app_info", {{"version", "1.0"}, {"force_update", 0}, {"notice", ""}}},
          {"listdata", {{"url", context.root + "/app/list"}}},
          {"event", ReadEvents(context)},
          {"notice", ""},
          {"version", 1}};
}

}  // namespace

void AddContentRoutes(Router& router, Context& context) {
  router.Get(R"((?:/app)?/version/[\w.-]{0,200}_(?:phone|tablet))",
             [&context](const Request&) { return Reply::Of(VersionFile(context)); });
  // Everything the course needs comes in bundles, so the list of extra files is empty.
  router.Get("/app/list", [](const Request&) { return Reply::Of({{"data", {{"album_list", Json::array()}}}}); });
  router.Get(R"(/bundles/([\w.-]{1,200}))", [&context](const Request& request) {
    return Reply::File(context.content / "remote" / request.captures[0], "application/octet-stream");
  });
}

}  // namespace local_services
