/*
 * Lists, creates and changes the child profiles of an account, and serves the avatar pictures.
 * Both profile handlers first resolve the bearer token, and their SQL then names the account, so a
 * request reaches its own profiles alone. Picture addresses lose the server's root on the way into
 * the database and regain it on the way out.
 */
#include "local_services/routes/routes.h"

namespace local_services {
namespace {

// An address of these services is stored as its path, so that it stays right when the port changes.
std::string WithoutRoot(const std::string& address, const std::string& root) {
  return address.starts_with(root + "/") ? address.substr(root.size()) : address;
}

std::string WithRoot(const std::string& address, const std::string& root) {
  // A leading slash marks a shortened address; others were stored whole and pass unchanged.
  return address.starts_with('/') ? root + address : address;
}

Reply ListProfiles(Context& context, const Request& request) {
  const Account account = RequireAccount(context, request);
  Json profiles = Json::array();
  for (const Json& row : context.database.Query(
           "SELECT id, age, name, image_code, image_src FROM profiles WHERE account_id = ? ORDER BY id",
           {account.id})) {
    const Json image = {{"code", row["image_code"]}, {"src", WithRoot(row["image_src"], context.root)}};
    profiles.push_back({{"id", row["id"]},
                        {"puser_id", account.id},
                        {"level", ""},
                        {"age", row["age"]},
                        {"name", row["name"]},
                        {"image", image},
                        {"rawMenu", ""}});
  }
  return Reply::Of(profiles);
}

// A body with an "id" changes that profile; one without makes a new profile.
Reply SaveProfile(Context& context, const Request& request) {
  const Account account = RequireAccount(context, request);
  const Json body = request.JsonBody();
  // Without an image this is null, in which TextField finds no "code", so the request is refused
  // with "invalid_code".
  const Json image = body.value("image", Json());
  // The order must match the placeholders of both statements below; the update takes the profile's
  // id as a sixth value.
  std::vector<Database::Value> values = {TextField(body, "name", 200), IntegerField(body, "age", 2, 6),
                                         TextField(image, "code", 50),
                                         WithoutRoot(TextField(image, "src", 1000), context.root), account.id};
  if (body.contains("id")) {
    values.emplace_back(IntegerField(body, "id"));
    const auto changed = context.database.Query(
        "UPDATE profiles SET name = ?, age = ?, image_code = ?, image_src = ? WHERE account_id = ? AND id = ? "
        "RETURNING id",
        values);
    // RETURNING gives a row for a changed profile, so no row means that the id is unknown or
    // belongs to another account.
    if (changed.empty()) throw Refusal(404, "no_such_profile");
  } else {
    context.database.Query("INSERT INTO profiles (name, age, image_code, image_src, account_id) VALUES (?, ?, ?, ?, ?)",
                           values);
  }
  return Reply::Of({{"success", "ok"}});
}

}  // namespace

void AddProfileRoutes(Router& router, Context& context) {
  // bind_front stores copies of its arguments; std::ref makes it hold the shared context itself.
  router.Get("/api/v1/profile", std::bind_front(ListProfiles, std::ref(context)));
  router.Post("/api/v1/profile", std::bind_front(SaveProfile, std::ref(context)));
  // The group admits no dot or slash, so the name cannot lead out of the avatars folder.
  router.Get(R"(/api/images/img_profile_(\w{1,50})/?)", [&context](const Request& request) {
    return Reply::File(context.content / "server" / "avatars" / (request.captures[0] + ".png"), "image/png");
  });
}

}  // namespace local_services
