#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound. Cheap to copy; an empty one tests false.
class AudioClip final {
 public:
  struct Data {
    std::string key;
    float length = 0;
    // Answers the encoded file, on any thread.
    std::function<std::string()> read;
  };

  AudioClip() = default;
  explicit AudioClip(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

  // From the catalogue. A missing key is logged and gives an empty clip, as does an empty key, silently.
  static AudioClip Named(std::string_view key);

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const AudioClip& other) const { return Key() == other.Key(); }

  std::string Key() const { return _data ? _data->key : ""; }
  // The key's last part.
  std::string Name() const { return Key().substr(Key().rfind('/') + 1); }
  float Length() const { return _data ? _data->length : 0; }
  std::string Read() const { return _data->read(); }

 private:
  std::shared_ptr<const Data> _data;
};

}  // namespace engine
