/*
 * Reads catalogues, decides which one is in force, and downloads the bundles that its assets need.
 * Opening parses the shipped catalogue and then a stored update over it; a later update is
 * fetched, parsed on a worker and swapped in whole. Downloads first ask which bundles of a key are
 * missing, then fetch those one after another. The remote address, the update's path and the
 * running downloads are shared by these steps, and opening clears them.
 */
#include "engine/assets/catalogue.h"

#include <atomic>
#include <filesystem>

#include "engine/assets/index.h"
#include "engine/core/log.h"
#include "engine/routines/worker.h"
#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/web/web.h"

namespace engine {
namespace {

using Bundles = std::vector<std::shared_ptr<Bundle>>;

struct Remote {
  std::string root;
  // Where an update is kept. It is named after the shipped catalogue, so a newer app does not take it up.
  std::string updatePath;
  // By the bundle's file name, so that a second request finds the download that is already
  // running.
  std::map<std::string, Task<>> downloads;

  std::string Address(const std::string& file) const {
    // An address set by the game goes before the setting. Either may end in a slash or not: "a"
    // and "a/" both give "a/b.zip" for "b.zip".
    const std::string base = root.empty() ? Settings::Text("bundle_root") : root;
    return base + (base.ends_with('/') ? "" : "/") + file;
  }
} remote;

std::string ShippedFolder() { return Application::ContentPath() + "/shipped"; }
std::string CacheFolder() { return Application::PersistentDataPath() + "/cache/bundles"; }

void RemoveUnlistedFiles() {
  std::error_code error;
  // With the error code, a cache folder that does not exist yet gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(CacheFolder(), error)) {
    const auto lists = [&](const auto& bundle) { return bundle.second->file == entry.path().filename(); };
    // Only the update that belongs to the present shipped catalogue is spared, so updates kept for
    // other versions go too.
    if (entry.path() != remote.updatePath && std::ranges::none_of(Index::Current().bundles, lists))
      Files::Remove(entry.path());
  }
}

Task<Bundles> MissingBundles(std::string key) {
  const auto missing = std::make_shared<Bundles>(Index::Current().BundlesOf(key));
  // The cheap question comes first, on this thread; only what it leaves open has its file read and
  // hashed on a worker. The list is shared so that it lives as long as the worker's job needs it.
  std::erase_if(*missing, [](const auto& bundle) { return bundle->KnownAvailable(); });
  if (!missing->empty()) {
    const Task<> check =
        RunOnWorker([missing] { std::erase_if(*missing, [](const auto& bundle) { return bundle->Available(); }); });
    co_await check;
  }
  co_return *missing;
}

int64_t SizeOf(const Bundles& bundles) {
  int64_t size = 0;
  for (const auto& bundle : bundles) size += bundle->size;
  return size;
}

Task<> DownloadBundle(std::shared_ptr<Bundle> bundle, std::function<void(size_t)> onProgress) {
  // The catalogue's size caps the reply, so a longer one is not taken in whole.
  const WebRequest request{.url = remote.Address(bundle->file),
                           .maxReplyBytes = static_cast<size_t>(bundle->size),
                           .onProgress = onProgress};
  WebResponse response = co_await Web::Send(request);
  if (!response.Ok()) throw std::runtime_error(Str("cannot download ", bundle->file, ": ", response.error));
  // The bytes are let go there too: giving back megabytes takes a while.
  const Task<> storing = RunOnWorker([bundle, bytes = std::move(response.body)]() mutable {
    bundle->Store(bytes);
    std::string().swap(bytes);
  });
  co_await storing;
}

struct RemoteCatalogue {
  std::string text;
  Index index;
};

Task<std::shared_ptr<RemoteCatalogue>> FetchRemoteCatalogue() {
  WebResponse response = co_await Web::Get(remote.Address("catalog.json"));
  if (!response.Ok()) throw std::runtime_error("cannot fetch the catalogue: " + response.error);
  const auto fetched = std::make_shared<RemoteCatalogue>();
  fetched->text = std::move(response.body);
  const Task<> parsing = RunOnWorker([fetched] { fetched->index = Index::Parse(fetched->text); });
  co_await parsing;
  co_return fetched;
}

}  // namespace

Index Index::Parse(const std::string& text) {
  const Json json = Json::Parse(text);
  // Atomic because catalogues are parsed both on workers and on the thread that opens the first
  // one.
  static std::atomic<int> generations = 0;
  Index index{.version = json["version"].Text(), .generation = ++generations};
  for (const auto& [name, entry] : json["bundles"].Members())
    index.bundles[name] = std::make_shared<Bundle>(name, entry, ShippedFolder(), CacheFolder());
  const auto bundleNamed = [&](const std::string& name) {
    if (!index.bundles.contains(name)) throw std::runtime_error("the catalogue lacks the bundle \"" + name + "\"");
    return index.bundles[name];
  };
  // Run only for its exception: each needed name is proved to exist here, so following the needs
  // later cannot meet an unknown bundle.
  for (const auto& [name, bundle] : index.bundles) std::ranges::for_each(bundle->needs, bundleNamed);
  for (const auto& [key, entry] : json["assets"].Members()) {
    // Missing numbers get defaults below: the pivot falls to the middle, 0.5 by 0.5, and the size,
    // border and length to 0.
    const Json &size = entry["size"], &pivot = entry["pivot"], &border = entry["border"];
    index.assets[key] = {entry["type"].Text(),
                         bundleNamed(entry["bundle"].Text()),
                         {size[0].FloatOr(0), size[1].FloatOr(0)},
                         {pivot[0].FloatOr(0.5f), pivot[1].FloatOr(0.5f)},
                         {border[0].FloatOr(0), border[1].FloatOr(0), border[2].FloatOr(0), border[3].FloatOr(0)},
                         entry["length"].FloatOr(0),
                         entry["entry"].TextOr()};
  }
  if (index.assets.empty()) throw std::runtime_error("the catalogue lists no assets");
  auto dataBundles = std::make_shared<DataBundles>();
  for (const auto& [key, entry] : index.assets) {
    if (entry.type == "data") dataBundles->emplace(key, entry.bundle);
  }
  index.dataBundles = std::move(dataBundles);
  return index;
}

Index& Index::Current() {
  static Index current;
  return current;
}

void Index::Open() {
  remote = {};
  Current() = {};
  const auto shipped = Files::Read(ShippedFolder() + "/catalog.json");
  if (!shipped) return Log::Warning("There is no content in ", ShippedFolder());
  Current() = Parse(*shipped);
  // Must be worked out while the shipped catalogue is still in force, since the next step may
  // replace it by one of another version.
  remote.updatePath = Str(CacheFolder(), "/catalog-", EscapeUrl(Current().version), ".json");
  try {
    // Parsing ends before the assignment, so a damaged update leaves the shipped catalogue in
    // force. A damaged shipped one is not caught here and fails the opening.
    if (const auto update = Files::Read(remote.updatePath)) Current() = Parse(*update);
  } catch (const std::exception& failure) {
    Log::Warning("The updated catalogue is damaged and will be fetched again: ", failure.what());
  }
  // Comes last, so that files are judged by the catalogue that ended up in force and an update's
  // bundles are kept.
  RemoveUnlistedFiles();
}

const Index::Entry& Index::Find(const std::string& key) const {
  const auto found = assets.find(key);
  if (found == assets.end()) throw std::runtime_error("there is no asset \"" + key + "\"");
  return found->second;
}

Bundles Index::BundlesOf(const std::string& key) const {
  Bundles all{Find(key).bundle};
  // The list grows while it is walked, hence the index in place of iterators. If A needs B and C,
  // and B needs A, it goes from A to A, B, C; the second A is found already listed, so circular
  // needs come to an end.
  for (size_t i = 0; i < all.size(); ++i) {
    for (const std::string& name : all[i]->needs) {
      if (std::ranges::count(all, bundles.at(name)) == 0) all.push_back(bundles.at(name));
    }
  }
  return all;
}

Task<> Catalogue::Initialize(std::string remoteRoot) {
  remote.root = std::move(remoteRoot);
  co_return;
}

Task<std::optional<std::vector<std::string>>> Catalogue::CheckForUpdates() {
  try {
    const auto fetched = co_await FetchRemoteCatalogue();
    // Compared before the catalogue is moved away to the worker.
    const bool newer = fetched->index.version != Index::Current().version;
    // Letting go of a whole catalogue takes a while, which a worker may spend.
    detail::RunInBackground([spent = std::move(*fetched)] {});
    // The flag serves as the count: one name when the versions differ, and an empty list when they
    // are the same.
    co_return std::vector<std::string>(newer, "catalog");
  } catch (const std::exception& failure) {
    Log::Info("The check for a newer catalogue failed: ", failure.what());
  }
  co_return std::nullopt;
}

Task<> Catalogue::Update() {
  const auto fetched = co_await FetchRemoteCatalogue();
  if (fetched->index.version != Index::Current().version) {
    Files::Write(remote.updatePath, fetched->text);
    // After the swap, the fetched object holds the old catalogue, which is then let go in the
    // background. A failed fetch or parse throws before this point.
    std::swap(Index::Current(), fetched->index);
  }
  detail::RunInBackground([spent = std::move(*fetched)] {});
}

Task<int64_t> Catalogue::DownloadSize(std::string key) {
  const Bundles missing = co_await MissingBundles(key);
  co_return SizeOf(missing);
}

Task<> Catalogue::Download(std::string key, std::function<void(float)> onProgress) {
  const Bundles missing = co_await MissingBundles(key);
  size_t before = 0;
  for (const auto& bundle : missing) {
    // Earlier bundles count in full: with sizes 30 and 70, 35 bytes received of the second give
    // (30 + 35) / 100 = 0.65.
    const auto report = [onProgress, before, total = SizeOf(missing)](size_t received) {
      if (onProgress) onProgress(static_cast<float>(before + received) / static_cast<float>(total));
    };
    // Two keys that need one bundle share its download.
    std::erase_if(remote.downloads, [](const auto& download) { return download.second.Done(); });
    // Another request may have brought this bundle in while an earlier one was awaited.
    if (bundle->KnownAvailable()) continue;
    // Progress goes to the caller that starts the download; one that joins it hears nothing until
    // its next own bundle or the end.
    if (!remote.downloads.contains(bundle->file))
      remote.downloads.emplace(bundle->file, DownloadBundle(bundle, report));
    // A copy, because another call may erase the finished entry from the map while this one still
    // waits.
    const Task<> download = remote.downloads.at(bundle->file);
    co_await download;
    before += bundle->size;
  }
  if (onProgress) onProgress(1);
}

void Catalogue::ClearCache(const std::string& key) {
  // Asked first, as looking up the bundles of an unknown key throws.
  if (!Index::Current().assets.contains(key)) return;
  // This includes the bundles that the key's own bundle needs, even if other keys use them;
  // shipped ones stay.
  for (const auto& bundle : Index::Current().BundlesOf(key)) bundle->Evict();
}

}  // namespace engine
