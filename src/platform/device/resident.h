#pragma once

#include "engine/objects/object.h"

namespace platform {

// The one `T`, on an object of its own that outlives scenes. State kept there ends with the engine.
template <class T>
T& Resident(const char* name) {
  static engine::Ref<T> resident;
  if (!resident) {
    const auto object = engine::Object::Create(name);
    engine::KeepAcrossScenes(object);
    resident = object->template Add<T>();
  }
  return *resident;
}

}  // namespace platform
