/*
 * Looks assets up by key in the current index and makes sprites, sounds, videos, templates, parsed
 * texts or data objects of them. The caches of sprites, textures and data hold weak pointers, so
 * they keep nothing alive. Data can be made ready over several frames: `Prepare` parses a text and
 * those it names on a worker, `BuildNamed` builds the named ones a few per frame, and `ReadData`
 * then finds them in memory, while `Forget` drops texts left over. The shared state has no lock,
 * so the worker's part does not touch it.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/catalogue.h"
#include "engine/assets/index.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/drawing/mesh.h"
#include "engine/routines/wait.h"
#include "engine/routines/worker.h"
#include "engine/video/video_player.h"

namespace engine {
namespace {

struct AssetState {
  std::unordered_map<std::string, std::shared_ptr<DataAsset> (*)(const Json&)> readers;
  std::unordered_map<std::string, Template::Build> templates;
  // An expired entry stays in the map, so finding a key here does not mean that its object still
  // lives.
  std::unordered_map<std::string, std::weak_ptr<DataAsset>> data;
  std::unordered_map<std::string, std::weak_ptr<Texture>> textures;
  // A scene names the same pictures many times over; while one is held, naming it again costs a lookup.
  struct KeyHash {
    using is_transparent = void;
    // Hashing a view lets `find` take a `string_view` without building a string first.
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };
  std::unordered_map<std::string, std::weak_ptr<const Sprite::Data>, KeyHash, std::equal_to<>> sprites;
  // The catalogue they were read from.
  int spritesOf = -1;
  // Texts of data assets parsed ahead by `Prepare`, each taken by the next read of its key.
  struct ParsedText {
    Json json;
    // The texts in it, which is what building its objects costs: most name a picture or a sound.
    int texts = 0;
  };
  std::unordered_map<std::string, ParsedText> parsed;
  // The texts of the data built from prepared texts in this frame.
  long buildingFrame = -1;
  int textsBuilt = 0;
  struct KeptText {
    // Where the text came from: once the index has another bundle for the key, the text is read
    // anew.
    std::weak_ptr<Bundle> bundle;
    std::shared_ptr<const Json> json;
    // When it was last asked for.
    uint64_t asked = 0;
  };
  // Counts the requests and serves as their clock: the entry with the lowest `asked` was wanted
  // longest ago.
  uint64_t asks = 0;
  std::unordered_map<std::string, KeptText> kept;
  // How many `ReadData` calls are under way, one inside the other.
  int nesting = 0;
};

AssetState& TheAssets() {
  static AssetState state;
  return state;
}

const Index::Entry& EntryOfType(const std::string& key, const char* type) {
  const Index::Entry& entry = Index::Current().Find(key);
  if (entry.type != type) throw std::runtime_error(Str("the asset \"", key, "\" is not of the type ", type));
  return entry;
}

// The function holds its own copies of the key and the bundle pointer, so it does not depend on
// the index entry later.
std::function<std::string()> ReaderOf(const std::string& key, const Index::Entry& entry) {
  return [key, bundle = entry.bundle] { return bundle->Read(key); };
}

// A failure is logged and gives an empty asset instead of an exception. An empty key gives one
// without a log line.
template <class T>
T NamedOrLogged(std::string_view key) {
  try {
    if (!key.empty()) return Assets::Get<T>(std::string(key));
  } catch (const std::exception& failure) {
    Log::Fault("Missing: ", failure.what());
  }
  return {};
}

// Keeps one element per key, empty where the asset is missing, so that positions still match those
// in the list.
template <class T>
std::vector<T> AllNamed(const Json& keys) {
  std::vector<T> all;
  for (const Json& key : keys.Items()) all.push_back(T::Named(key.TextOr()));
  return all;
}

}  // namespace

Sprite Sprite::Named(std::string_view key) {
  AssetState& state = TheAssets();
  // Another generation of the index may have another picture under the same key, so the cache
  // starts over.
  if (state.spritesOf != Index::Current().generation) {
    state.sprites.clear();
    state.spritesOf = Index::Current().generation;
  }
  if (const auto known = state.sprites.find(key); known != state.sprites.end()) {
    // An entry whose sprite has died falls through to the full lookup.
    if (auto data = known->second.lock()) return Sprite(std::move(data));
  }
  return NamedOrLogged<Sprite>(key);
}
AudioClip AudioClip::Named(std::string_view key) { return NamedOrLogged<AudioClip>(key); }
std::vector<Sprite> Assets::Sprites(const Json& keys) { return AllNamed<Sprite>(keys); }
std::vector<AudioClip> Assets::Clips(const Json& keys) { return AllNamed<AudioClip>(keys); }

void Assets::RegisterReader(std::string type, Reader reader) { TheAssets().readers[std::move(type)] = reader; }
void Assets::RegisterTemplate(std::string key, Template::Build build) {
  TheAssets().templates[std::move(key)] = std::move(build);
}
bool Assets::Exists(const std::string& key) { return Index::Current().assets.contains(key); }
Task<> Assets::Fetch(std::string key) { return Catalogue::Download(std::move(key)); }

void Assets::Reset() {
  TheAssets().data.clear();
  TheAssets().textures.clear();
  TheAssets().sprites.clear();
  TheAssets().kept.clear();
  RegisterData<AudioMixer>("AudioMixer");
  RegisterData<Material>("Material");
  Index::Open();
}

void Assets::Read(const std::string& key, Sprite& asset) {
  const Index::Entry& entry = EntryOfType(key, "sprite");
  // Sprites of one key share a texture for as long as something holds it. Once it has died, the
  // next line replaces it.
  TexturePtr texture = TheAssets().textures[key].lock();
  if (!texture) TheAssets().textures[key] = texture = Texture::Lazy(key, ReaderOf(key, entry));
  asset = Sprite({key, std::move(texture), entry.size, entry.pivot, entry.border});
  // Only once `Named` has moved the cache to this generation; until then it may hold sprites of an
  // older one.
  if (TheAssets().spritesOf == Index::Current().generation) TheAssets().sprites[key] = asset.Shared();
}

void Assets::Read(const std::string& key, AudioClip& asset) {
  const Index::Entry& entry = EntryOfType(key, "audio");
  asset = AudioClip({key, entry.length, ReaderOf(key, entry)});
}

void Assets::Read(const std::string& key, VideoClip& asset) {
  const Index::Entry& entry = EntryOfType(key, "video");
  // A video stored under another key is read by that one, but still goes by its own.
  asset = {key, entry.length, ReaderOf(entry.storedAs.empty() ? key : entry.storedAs, entry)};
}

void Assets::Read(const std::string& key, Template& asset) {
  EntryOfType(key, "template");
  const auto found = TheAssets().templates.find(key);
  if (found == TheAssets().templates.end()) throw std::runtime_error("the template \"" + key + "\" is not registered");
  asset = {key, found->second};
}

void Assets::Read(const std::string& key, Json& asset) {
  const Index::Entry& entry = EntryOfType(key, "data");
  // A prepared text is moved out and its entry erased, so a second read of the key parses the
  // bundle's text again.
  if (const auto parsed = TheAssets().parsed.find(key); parsed != TheAssets().parsed.end()) {
    asset = std::move(parsed->second.json);
    TheAssets().parsed.erase(parsed);
    return;
  }
  asset = Json::Parse(entry.bundle->Read(key));
}

// Shares one parsed text among its callers, where `Read` parses or hands over one for each. A text
// that is dropped here lives on with those who still hold it.
std::shared_ptr<const Json> Assets::Kept(const std::string& key) {
  const Index::Entry& entry = EntryOfType(key, "data");
  // The texts asked for most lately, such as those of the characters on every screen; not every backdrop.
  constexpr size_t kMostKept = 16;
  auto& all = TheAssets().kept;
  AssetState::KeptText& kept = all[key];
  kept.asked = ++TheAssets().asks;
  // If reading or parsing throws, `json` and `bundle` stay as they were, so the next request tries
  // again.
  if (!kept.json || kept.bundle.lock() != entry.bundle) {
    kept.json = std::make_shared<const Json>(Json::Parse(entry.bundle->Read(key)));
    kept.bundle = entry.bundle;
  }
  const std::shared_ptr<const Json> json = kept.json;
  // The text just asked for has the highest `asked`, so of 17 entries it is one of the other 16
  // that goes.
  if (all.size() > kMostKept)
    all.erase(std::ranges::min_element(all, {}, [](const auto& text) { return text.second.asked; }));
  return json;
}

namespace {

// Goes through lists and members at every depth. The names of members are not visited.
void ForEachText(const Json& json, const std::function<void(const std::string&)>& visit) {
  if (json.IsText()) visit(json.Text());
  for (const Json& item : json.Items()) ForEachText(item, visit);
  for (const auto& [name, value] : json.Members()) ForEachText(value, visit);
}

bool Held(const std::string& key) {
  const auto found = TheAssets().data.find(key);
  return found != TheAssets().data.end() && !found->second.expired();
}

// The texts of a prepared data asset, none for any other.
int TextsOf(const std::string& key) {
  const auto found = TheAssets().parsed.find(key);
  return found == TheAssets().parsed.end() ? 0 : found->second.texts;
}

// Waits for a frame with room to build that many texts of prepared data.
Task<> WaitToBuild(int texts) {
  // About half a millisecond of the main thread's work.
  constexpr int kTextsBuiltPerFrame = 300;
  AssetState& state = TheAssets();
  for (;;) {
    if (state.buildingFrame != Time::FrameCount()) {
      state.buildingFrame = Time::FrameCount();
      state.textsBuilt = 0;
    }
    // With 250 texts built in this frame, 100 more would make 350 and have to wait. The first of a
    // frame always passes, or an asset of 900 texts would wait forever. The check repeats after
    // the wait, as another task may have used the new frame's room.
    if (state.textsBuilt == 0 || state.textsBuilt + texts <= kTextsBuiltPerFrame) break;
    co_await NextFrame();
  }
  // Booked before the caller builds, so that others asking in the same frame find the room taken.
  state.textsBuilt += texts;
}

}  // namespace

// Answers the keys that this call added to `parsed`, for `BuildNamed` and `Forget`. The list is
// empty if the asset is already held.
Task<std::vector<std::string>> Assets::Prepare(std::string key) {
  if (Held(key)) co_return {};
  // Those held are read from memory, and so are what they name.
  auto skipped = std::make_shared<std::unordered_set<std::string>>();
  // The worker gets a snapshot of the keys, as the main thread may change the maps while it runs.
  for (const auto& [name, asset] : TheAssets().data) {
    if (!asset.expired()) skipped->insert(name);
  }
  for (const auto& [name, json] : TheAssets().parsed) skipped->insert(name);
  auto texts = std::make_shared<std::vector<std::pair<std::string, AssetState::ParsedText>>>();
  // Named, as the compiler frees a lambda made into a function within a co_await twice.
  std::function<void()> parse = [bundles = Index::Current().dataBundles, first = key, skipped, texts] {
    if (!bundles) return;
    std::vector<std::string> wanted{first};
    skipped->insert(first);
    while (!wanted.empty()) {
      std::string next = std::move(wanted.back());
      wanted.pop_back();
      const auto bundle = bundles->find(next);
      if (bundle == bundles->end()) continue;
      std::optional<Json> json;
      try {
        json = Json::TryParse(bundle->second->Read(next));
      } catch (const std::exception&) {
        // Read again when it is wanted, which reports the failure.
      }
      if (!json) continue;
      int count = 0;
      ForEachText(*json, [&](const std::string& text) {
        ++count;
        // Marked when first seen, not when parsed, so a text named twice is queued once and texts
        // that name each other come to an end.
        if (bundles->contains(text) && skipped->insert(text).second) wanted.push_back(text);
      });
      texts->emplace_back(std::move(next), AssetState::ParsedText{std::move(*json), count});
    }
  };
  co_await RunOnWorker(std::move(parse));
  std::vector<std::string> prepared;
  for (auto& [name, text] : *texts) {
    // While the worker ran, another task may have built or prepared the same key. Such a key is
    // left out of the answer, so that this caller's `Forget` does not drop the other's text.
    if (Held(name) || !TheAssets().parsed.try_emplace(name, std::move(text)).second) continue;
    prepared.push_back(name);
  }
  co_return prepared;
}

// The caller should hold the answer until it has built `key`: the cache has only weak pointers, so
// the objects would be gone again by then. `key` itself is not built here, only given its room at
// the end.
Task<std::vector<std::shared_ptr<DataAsset>>> Assets::BuildNamed(std::string key, std::vector<std::string> prepared) {
  std::vector<std::shared_ptr<DataAsset>> built;
  // The deepest first: what a text names was parsed after it.
  for (const std::string& name : std::views::reverse(prepared)) {
    if (name == key) continue;
    co_await WaitToBuild(TextsOf(name));
    // An asset built earlier, or another task during the wait, may have taken this text already.
    if (!TheAssets().parsed.contains(name)) continue;
    try {
      built.push_back(ReadData(name));
    } catch (const std::exception&) {
      // Reported, if it is read at all, when what names it is built.
    }
  }
  co_await WaitToBuild(TextsOf(key));
  co_return built;
}

void Assets::Forget(const std::vector<std::string>& prepared) {
  for (const std::string& key : prepared) TheAssets().parsed.erase(key);
}

std::shared_ptr<DataAsset> Assets::Construct(const Json& json) {
  const auto reader = TheAssets().readers.find(json["type"].TextOr());
  if (reader == TheAssets().readers.end())
    throw std::runtime_error("the data type \"" + json["type"].TextOr() + "\" is not registered");
  return reader->second(json);
}

std::shared_ptr<DataAsset> Assets::ReadData(const std::string& key) {
  if (auto held = TheAssets().data[key].lock()) return held;
  constexpr int kMaxNesting = 16;
  // The deleter counts down again on every way out, exceptions included.
  const std::unique_ptr<int, void (*)(int*)> nested(&++TheAssets().nesting, [](int* depth) { --*depth; });
  try {
    // An asset enters the cache only after `Construct` returns, so one that names itself would be
    // read again without end. The 17th read within another stops it.
    if (*nested > kMaxNesting) throw std::runtime_error("it refers to itself");
    const std::shared_ptr<DataAsset> asset = Construct(Get<Json>(key));
    asset->_assetKey = key;
    TheAssets().data[key] = asset;
    return asset;
  } catch (const std::exception& failure) {
    // Each level puts its own key in front, so a failure deep down names the whole path: reading
    // "a": reading "b": and then the cause.
    throw std::runtime_error(Str("reading \"", key, "\": ", failure.what()));
  }
}

}  // namespace engine
