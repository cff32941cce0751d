#pragma once

#include <string>
#include <typeinfo>

#include "engine/objects/object.h"
#include "engine/runtime/application.h"

namespace Kestrowind::Util {

// As in "Kestrowind.Util.KWSoundManager".
std::string FullTypeName(const std::type_info& type);

// A component that exists once, is made on first use and survives scene changes. Main thread only.
template <class T>
class ServiceSingleton : public engine::Component {
 public:
  static constexpr int nFrameRate = 60;

  static engine::Ref<T> Instance() {
    if (!_instance) {
      const auto object = engine::Object::Create(FullTypeName(typeid(T)));
      _instance = object->template Add<T>();
      engine::KeepAcrossScenes(object);
    }
    return _instance;
  }

 protected:
  void Awake() override {
    engine::Application::SetVSync(false);
    engine::Application::SetTargetFrameRate(nFrameRate);
  }

 private:
  inline static engine::Ref<T> _instance;
};

}  // namespace Kestrowind::Util
