#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/drawing/sprite.h"
#include "engine/objects/template.h"
#include "engine/routines/task.h"

namespace engine {

struct VideoClip;

namespace detail {
template <class T>
constexpr bool kIsDataAsset = false;
template <class T>
constexpr bool kIsDataAsset<std::shared_ptr<T>> = true;
}  // namespace detail

// Assets by key. An asset type is `Sprite`, `AudioClip`, `VideoClip`, `Template`, `Json`, or a
// `std::shared_ptr` to a data asset class. An asset is released when its last handle goes; while one is
// held, loading a data asset again answers the same object.
class Assets final {
 public:
  template <class T>
  static void RegisterData(std::string type) {
    RegisterReader(std::move(type),
                   [](const Json& json) -> std::shared_ptr<DataAsset> { return std::make_shared<T>(json); });
  }
  static void RegisterTemplate(std::string key, Template::Build build);

  static bool Exists(const std::string& key);

  // Downloads the key's bundles if needed. The task fails if there is no such asset of that type.
  template <class T>
  static Task<T> Load(std::string key) {
    co_await Fetch(key);
    if constexpr (detail::kIsDataAsset<T>) {
      const std::vector<std::string> prepared = co_await Prepare(key);
      try {
        const auto named = co_await BuildNamed(key, prepared);
        T asset = Get<T>(key);
        Forget(prepared);
        co_return asset;
      } catch (...) {
        Forget(prepared);
        throw;
      }
    }
    co_return Get<T>(key);
  }

  // At once, from what is on the device; throws if that fails. Pictures and sounds are read only when
  // they are used, so a handle to them can be had before their bundle.
  template <class T>
  static T Get(const std::string& key) {
    T asset;
    Read(key, asset);
    return asset;
  }

  // A text that is read again and again, such as a character's layout: parsed once, and kept until the
  // catalogue brings it in another bundle.
  static std::shared_ptr<const Json> Kept(const std::string& key);

  // A resource: as `Get`, but empty and silent when there is no such asset of that type.
  template <class T>
  static T Find(const std::string& path) {
    try {
      return Exists(path) ? Get<T>(path) : T();
    } catch (const std::exception&) {
      return T();
    }
  }

  // For data classes: a field that holds a data asset's key, or the asset itself. Null for a null field.
  template <class T>
  static std::shared_ptr<T> Data(const Json& field) {
    return field.IsNull() ? nullptr : Cast<T>(field.IsText() ? ReadData(field.Text()) : Construct(field));
  }
  // For data classes: a field that holds a list of keys.
  static std::vector<Sprite> Sprites(const Json& keys);
  static std::vector<AudioClip> Clips(const Json& keys);

 private:
  friend class Engine;
  using Reader = std::shared_ptr<DataAsset> (*)(const Json&);

  static void RegisterReader(std::string type, Reader reader);
  static void Reset();
  static Task<> Fetch(std::string key);
  // Parses the text of a data asset, and of the data assets it names, on workers, so that reading it
  // next costs the main thread only the building of its objects.
  // Answers the keys it parsed.
  static Task<std::vector<std::string>> Prepare(std::string key);
  // Builds the data assets that the prepared key names, and waits to build the key itself, a few hundred of
  // their texts a frame, so that a large asset is built over several frames. What they build is held by the
  // answer until the key is built.
  static Task<std::vector<std::shared_ptr<DataAsset>>> BuildNamed(std::string key, std::vector<std::string> prepared);
  // Drops what was parsed ahead and not read.
  static void Forget(const std::vector<std::string>& prepared);
  static std::shared_ptr<DataAsset> ReadData(const std::string& key);
  static std::shared_ptr<DataAsset> Construct(const Json& json);
  static void Read(const std::string& key, Sprite& asset);
  static void Read(const std::string& key, AudioClip& asset);
  static void Read(const std::string& key, VideoClip& asset);
  static void Read(const std::string& key, Template& asset);
  static void Read(const std::string& key, Json& asset);

  template <class T>
  static void Read(const std::string& key, std::shared_ptr<T>& asset) {
    asset = Cast<T>(ReadData(key));
  }

  template <class T>
  static std::shared_ptr<T> Cast(const std::shared_ptr<DataAsset>& asset) {
    if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
    throw std::runtime_error("the data asset \"" + asset->AssetKey() + "\" is of another type");
  }
};

}  // namespace engine
