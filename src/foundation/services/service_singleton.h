#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/objects/component.h"
#include "engine/objects/object.h"

namespace Kestrowind::Util {

// What all services have in common.
class Service : public engine::Component {
 public:
  static constexpr int nFrameRate = 60;

 protected:
  // An object named after the type, which scene changes leave alone.
  static engine::Ref<engine::Object> CreateHost(const std::type_info& type);

  // A service with creation work of its own calls this first.
  void Awake() override;
};

// A component that is made on first use and then lives for the whole run.
template <class T>
class ServiceSingleton : public Service {
 public:
  static engine::Ref<T> Instance() {
    if (!_instance) {
      const std::scoped_lock lock(_syncobj);
      if (!_instance) _instance = CreateHost(typeid(T))->template Add<T>();
    }
    return _instance;
  }

 private:
  static inline engine::Ref<T> _instance;
  static inline std::recursive_mutex _syncobj;
};

}  // namespace Kestrowind::Util
