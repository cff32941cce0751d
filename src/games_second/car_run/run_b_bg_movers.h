#pragma once

#include <memory>
#include <vector>

#include "engine/objects/object.h"

// Shared by the scenery of one layer.
struct RunB_BgObjData {
  // Local units per second.
  float MoveSpeed = 1500;
  float LeftPosX = 0;
};

// Moves a piece of scenery past the car.
class RunB_BgObjController final : public engine::Component {
 public:
  // At the left edge a piece is removed, or starts again from the right.
  enum class ENUM_OBJ_TYPE { DEFAULT, MOVE };

  explicit RunB_BgObjController(std::shared_ptr<RunB_BgObjData> data, ENUM_OBJ_TYPE type = ENUM_OBJ_TYPE::DEFAULT)
      : bgData(std::move(data)), type(type) {}

 private:
  void Start() override;
  void Update() override;

  std::shared_ptr<RunB_BgObjData> bgData;
  ENUM_OBJ_TYPE type;
  float leftX = 0;
};

// An endless strip, whose children are equal tiles.
class RunB_ScrollingBgObj final : public engine::Component {
 public:
  // In world units.
  static constexpr float imageWidth = 32.76f;
  static constexpr float moveSpeedSprite = 15;

 private:
  void Start() override { backgrounds = Owner().Children(); }
  void Update() override;

  std::vector<engine::Ref<engine::Object>> backgrounds;
  size_t leftIndex = 0;
  size_t rightIndex = 2;
};
