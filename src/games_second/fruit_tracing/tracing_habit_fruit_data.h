/*
 * Turns the template keys in the activity's JSON into templates, one per fruit, for
 * GameTracingHabit to index by `FruitType`.
 */
#pragma once

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "lessons/data/base_activity_data.h"

// The values index the plans, the inks and the JSON list, so a new fruit needs the same place in
// each.
enum class FruitType { apple, carrot, cucumber, kiwi, lemon, mango, mushroom, orange, pineapple };

class TracingHabitFruitData final : public BaseActivityData {
 public:
  explicit TracingHabitFruitData(const engine::Json& json)
      : BaseActivityData(json), m_listTracingObj(json["m_listTracingObj"].Texts()) {}

  // In the order of `FruitType`.
  std::vector<engine::Template> GetTracingObjList() const {
    // Only logs: the caller gets an empty list, which StartTracing handles.
    if (m_listTracingObj.empty()) engine::Log::Error("[Exception] Tracing game tracing object list is null or zero");
    std::vector<engine::Template> templates;
    for (const std::string& key : m_listTracingObj) templates.push_back(engine::Assets::Get<engine::Template>(key));
    return templates;
  }

 private:
  std::vector<std::string> m_listTracingObj;
};
