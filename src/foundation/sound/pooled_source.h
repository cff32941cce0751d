#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/audio_source.h"

namespace Kestrowind::Util {

// A source as the pool lent it for one sound. Once the pool lends that source to another sound the handle
// tests false, and the sound service's operations ignore it, so a stored handle cannot cut someone else's sound.
// Using an expired handle directly throws, as a dead `Ref` does.
class PooledSource final {
 public:
  PooledSource() = default;
  PooledSource(std::nullptr_t) {}
  PooledSource(engine::Ref<engine::AudioSource> source, std::weak_ptr<const int> lease)
      : _source(std::move(source)), _lease(std::move(lease)) {}

  // Null once the source was lent again.
  engine::AudioSource* Get() const { return _lease.expired() ? nullptr : _source.Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  engine::AudioSource& operator*() const {
    if (!*this) engine::ThrowDeadRef(__PRETTY_FUNCTION__);
    return *_source;
  }
  engine::AudioSource* operator->() const { return &**this; }
  bool operator==(const PooledSource& other) const { return Get() == other.Get(); }

 private:
  engine::Ref<engine::AudioSource> _source;
  std::weak_ptr<const int> _lease;
};

}  // namespace Kestrowind::Util
