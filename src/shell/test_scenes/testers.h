#pragma once

#include <stdexcept>

#include "engine/objects/component.h"
#include "engine/objects/scenes.h"

class SampleHelper final : public engine::Component {
 public:
  void ClickHandler(const std::string& sceneName) { engine::Scenes::Load(sceneName); }
};

// Gives the crash reporter something to report, about once a second.
class KWFirebaseCrashlyticsTester final : public engine::Component {
 private:
  void Update() override {
    if (updatesBeforeException-- > 0) return;
    updatesBeforeException = 60;
    throw std::runtime_error("test exception please ignore");
  }

  int updatesBeforeException = 0;
};

// The buttons of the remote-configuration scene, to be filled in for an experiment.
class RemoteConfigTester final : public engine::Component {
 public:
  void FetchBtn() {}
  void SetBtn() {}
};
