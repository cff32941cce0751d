#include "local_services/routes/routes.h"

namespace local_services {
namespace {

// A send carries along every record that failed while the device was offline.
constexpr std::size_t LongestReport = 4 * 1024 * 1024;

// The body is "data=" and a JSON object that is not percent-encoded.
Reply StoreReport(Context& context, const Request& request) {
  constexpr std::string_view field = "data=";
  if (!request.body.starts_with(field)) throw Refusal(400, "invalid_data");
  const Json report = ParseObject(std::string_view(request.body).substr(field.size()));
  if (!report.contains("log") || !report["log"].is_array()) throw Refusal(400, "invalid_log");
  context.records.AddReport(report.dump());
  return Reply::Of({{"success", "ok"}});
}

Reply RegisterDevice(Context& context, const Request& request) {
  const Json record = request.JsonBody();
  context.records.RegisterDevice(request.captures[0], TextField(record, "deviceuid", 200), record.dump());
  return Reply::Of({{"success", "ok"}});
}

}  // namespace

void AddReportRoutes(Router& router, Context& context) {
  router.Post(R"(/q\.php)", std::bind_front(StoreReport, std::ref(context)), LongestReport);
  router.Post(R"(/([\w.-]{1,200})/subscribe/)", std::bind_front(RegisterDevice, std::ref(context)));
}

}  // namespace local_services
