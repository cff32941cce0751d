#include "engine/assets/assets.h"

#include <unordered_map>

#include "engine/assets/catalogue.h"
#include "engine/assets/index.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/drawing/mesh.h"
#include "engine/routines/worker.h"
#include "engine/video/video_player.h"

namespace engine {
namespace {

struct AssetState {
  std::unordered_map<std::string, std::shared_ptr<DataAsset> (*)(const Json&)> readers;
  std::unordered_map<std::string, Template::Build> templates;
  std::unordered_map<std::string, std::weak_ptr<DataAsset>> data;
  std::unordered_map<std::string, std::weak_ptr<Texture>> textures;
  // Texts of data assets parsed ahead by `Prepare`, each taken by the next read of its key.
  std::unordered_map<std::string, Json> parsed;
  struct KeptText {
    std::weak_ptr<Bundle> bundle;
    std::shared_ptr<const Json> json;
  };
  std::unordered_map<std::string, KeptText> kept;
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

std::function<std::string()> ReaderOf(const std::string& key, const Index::Entry& entry) {
  return [key, bundle = entry.bundle] { return bundle->Read(key); };
}

template <class T>
T NamedOrLogged(std::string_view key) {
  try {
    if (!key.empty()) return Assets::Get<T>(std::string(key));
  } catch (const std::exception& failure) {
    Log::Fault("Missing: ", failure.what());
  }
  return {};
}

template <class T>
std::vector<T> AllNamed(const Json& keys) {
  std::vector<T> all;
  for (const Json& key : keys.Items()) all.push_back(T::Named(key.TextOr()));
  return all;
}

}  // namespace

Sprite Sprite::Named(std::string_view key) { return NamedOrLogged<Sprite>(key); }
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
  TheAssets().kept.clear();
  RegisterData<AudioMixer>("AudioMixer");
  RegisterData<Material>("Material");
  Index::Open();
}

void Assets::Read(const std::string& key, Sprite& asset) {
  const Index::Entry& entry = EntryOfType(key, "sprite");
  TexturePtr texture = TheAssets().textures[key].lock();
  if (!texture) TheAssets().textures[key] = texture = Texture::Lazy(key, ReaderOf(key, entry));
  asset = Sprite({key, std::move(texture), entry.size, entry.pivot, entry.border});
}

void Assets::Read(const std::string& key, AudioClip& asset) {
  const Index::Entry& entry = EntryOfType(key, "audio");
  asset = AudioClip({key, entry.length, ReaderOf(key, entry)});
}

void Assets::Read(const std::string& key, VideoClip& asset) {
  const Index::Entry& entry = EntryOfType(key, "video");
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
  if (const auto parsed = TheAssets().parsed.find(key); parsed != TheAssets().parsed.end()) {
    asset = std::move(parsed->second);
    TheAssets().parsed.erase(parsed);
    return;
  }
  asset = Json::Parse(entry.bundle->Read(key));
}

std::shared_ptr<const Json> Assets::Kept(const std::string& key) {
  const Index::Entry& entry = EntryOfType(key, "data");
  AssetState::KeptText& kept = TheAssets().kept[key];
  if (!kept.json || kept.bundle.lock() != entry.bundle) {
    kept.json = std::make_shared<const Json>(Json::Parse(entry.bundle->Read(key)));
    kept.bundle = entry.bundle;
  }
  return kept.json;
}

namespace {

// The keys of data assets that are not held and that a text names.
void AddNamedData(const Json& json, std::vector<std::string>& keys) {
  if (json.IsText()) {
    const auto entry = Index::Current().assets.find(json.Text());
    if (entry != Index::Current().assets.end() && entry->second.type == "data" &&
        !TheAssets().parsed.contains(json.Text()) && TheAssets().data[json.Text()].expired() &&
        std::ranges::find(keys, json.Text()) == keys.end())
      keys.push_back(json.Text());
  }
  for (const Json& item : json.Items()) AddNamedData(item, keys);
  for (const auto& [name, value] : json.Members()) AddNamedData(value, keys);
}

}  // namespace

Task<std::vector<std::string>> Assets::Prepare(std::string key) {
  std::vector<std::string> prepared;
  std::vector<std::string> wanted;
  AddNamedData(Json(key), wanted);
  while (!wanted.empty()) {
    struct Text {
      std::string key;
      std::shared_ptr<Bundle> bundle;
      std::optional<Json> json;
    };
    auto texts = std::make_shared<std::vector<Text>>();
    for (std::string& named : wanted) {
      std::shared_ptr<Bundle> bundle = Index::Current().Find(named).bundle;
      texts->push_back({std::move(named), std::move(bundle), {}});
    }
    co_await RunOnWorker([texts] {
      for (Text& text : *texts) {
        try {
          text.json = Json::TryParse(text.bundle->Read(text.key));
        } catch (const std::exception&) {
          // Read again when it is wanted, which reports the failure.
        }
      }
    });
    wanted.clear();
    for (Text& text : *texts) {
      if (!text.json || !TheAssets().data[text.key].expired()) continue;
      AddNamedData(*text.json, wanted);
      prepared.push_back(text.key);
      TheAssets().parsed[text.key] = std::move(*text.json);
    }
  }
  co_return prepared;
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
  const std::unique_ptr<int, void (*)(int*)> nested(&++TheAssets().nesting, [](int* depth) { --*depth; });
  try {
    if (*nested > kMaxNesting) throw std::runtime_error("it refers to itself");
    const std::shared_ptr<DataAsset> asset = Construct(Get<Json>(key));
    asset->_assetKey = key;
    TheAssets().data[key] = asset;
    return asset;
  } catch (const std::exception& failure) {
    throw std::runtime_error(Str("reading \"", key, "\": ", failure.what()));
  }
}

}  // namespace engine
