/*
 * Keeps the progress counters of a profile and reads them back. Each handler resolves the account
 * first and then finds the profile by account and id together. Saving merges the sent values in
 * SQL and answers with the row as it then stands, through the same lookup that the GET routes use.
 */
#include "local_services/routes/routes.h"

namespace local_services {
namespace {

// Another account's profile is answered like one that does not exist.
Json ProgressOf(Context& context, const Account& account, std::int64_t profileId) {
  // The reply carries the id under two names, "profile_id" and "id".
  const auto rows = context.database.Query(
      "SELECT activity, lesson, coin, id AS profile_id, id FROM profiles WHERE account_id = ? AND id = ?",
      {account.id, profileId});
  if (rows.empty()) throw Refusal(404, "no_such_profile");
  return rows[0];
}

Json RequestedProgress(Context& context, const Request& request) {
  const Account account = RequireAccount(context, request);
  return ProgressOf(context, account, request.IntegerParameter("profile_id"));
}

// Progress only grows: two pushes may overtake each other, and a second device may be behind.
Reply SaveProgress(Context& context, const Request& request) {
  const Account account = RequireAccount(context, request);
  const Json body = request.JsonBody();
  const std::int64_t profileId = IntegerField(body, "profile_id");
  // Each column is compared by itself: with lesson 7 and coin 10 stored, a push of 5 and 12 leaves
  // 7 and 12.
  context.database.Query(
      "UPDATE profiles SET activity = max(activity, ?), lesson = max(lesson, ?), coin = max(coin, ?) "
      "WHERE account_id = ? AND id = ?",
      {IntegerField(body, "activity"), IntegerField(body, "lesson"), IntegerField(body, "coin"), account.id,
       profileId});
  // An update that matches no row raises no error; this lookup is what answers 404. The values
  // returned may exceed those sent.
  return Reply::Of(ProgressOf(context, account, profileId));
}

}  // namespace

void AddProgressRoutes(Router& router, Context& context) {
  router.Post("/api/v1/runningpass", std::bind_front(SaveProgress, std::ref(context)));
  router.Get("/api/v1/runningpass",
             [&context](const Request& request) { return Reply::Of(RequestedProgress(context, request)); });
  router.Get("/api/v1/coin", [&context](const Request& request) {
    return Reply::Of({{"coin", RequestedProgress(context, request)["coin"]}});
  });
}

}  // namespace local_services
