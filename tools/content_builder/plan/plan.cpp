/*
 * Holds what is to be built and keeps its keys unique. Assets and server files refer to jobs by
 * the hash of their recipe, so several may share one. Check belongs after all planning, since
 * references may be recorded before their assets exist.
 */
#include "plan/plan.h"

#include "support/refusal.h"

namespace content {

std::string Plan::AddJob(const std::string& recipe, Job job) {
  // emplace keeps the first job for a recipe, and its key is answered whether or not it was new.
  return jobs.emplace(Hash(recipe), std::move(job)).first->first;
}

void Plan::Add(const std::string& key, Asset asset) {
  // Data of a bundle that is not shipped moves to the lessons bundle, which Check then sees as its
  // home.
  if (asset.type == "data" && !bundles.at(asset.origin.bundle).shipped) asset.origin.bundle = kLessonsBundle;
  const auto [entry, isNew] = assets.emplace(key, std::move(asset));
  if (!isNew) Refuse("\"{}\" is already made by {}", key, entry->second.origin.place);
}

void Plan::AddData(const std::string& key, const Origin& origin, Json data) {
  Add(key, {origin, "data", "", std::move(data)});
}

void Plan::AddServerFile(const std::string& path, const std::string& job) {
  if (!serverFiles.emplace(path, job).second) Refuse("server/{} is made twice", path);
}

const Asset& Plan::Find(const std::string& key) const {
  const auto found = assets.find(key);
  if (found == assets.end()) Refuse("there is no asset \"{}\"", key);
  return found->second;
}

void Plan::Check() const {
  for (const auto& [name, bundle] : bundles) {
    for (const std::string& need : bundle.needs) {
      if (!bundles.contains(need)) Refuse("the bundle {} needs {}, which does not exist", name, need);
    }
  }
  for (const auto& [key, origin] : _required) {
    const std::string home = Within(origin.place, [&] { return Find(key).origin.bundle; });
    const Bundle& user = bundles.at(origin.bundle);
    // One of four things suffices: the user is shipped, both share a bundle, the home is shipped,
    // or the user lists it itself; needs of needs do not count.
    if (!user.shipped && home != origin.bundle && !bundles.at(home).shipped && !Contains(user.needs, home)) {
      Refuse("{}: \"{}\" is in the bundle {}, which {} does not list in \"needs\"", origin.place, key, home,
             origin.bundle);
    }
  }
}

}  // namespace content
