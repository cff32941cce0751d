/*
 * Keeps the template keys of the counting game and looks the templates up when they are asked for.
 * The constructor checks nothing, so an unknown key is first reported by the getter.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "lessons/data/base_activity_data.h"

class CountingData final : public BaseActivityData {
 public:
  explicit CountingData(const engine::Json& json)
      : BaseActivityData(json), bus(json["bus"].TextOr()), outsideGroup(json["outsideGroup"].TextOr()) {}

  // A missing template is logged and answered empty.
  engine::Template GetBus() const { return Load(bus, "bus"); }
  engine::Template GetOutsideGroup() const { return Load(outsideGroup, "outsideGroup"); }

 private:
  // Looks the key up again on each call and hands back an empty template after logging, so callers
  // have to test the result.
  static engine::Template Load(const std::string& key, const char* what) {
    auto recipe = engine::Assets::Find<engine::Template>(key);
    if (!recipe) engine::Log::Error("[Exception] Number game ", what, " prefab is null");
    return recipe;
  }

  std::string bus, outsideGroup;
};
