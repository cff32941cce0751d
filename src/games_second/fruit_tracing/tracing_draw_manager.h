#pragma once

#include "engine/drawing/line_renderer.h"
#include "engine/drawing/mesh.h"
#include "engine/objects/object.h"
#include "engine/objects/template.h"

// The ink that the handle leaves: dots, or else one continuous line. Points are in world units.
class TracingDrawManager final : public engine::Component {
 public:
  static inline engine::Ref<TracingDrawManager> Instance;

  // One dot under the finger that holds the handle, at its screen position; another finger may touch elsewhere.
  void DrawLine(const engine::Ref<engine::Object>& parent, engine::Vec2 finger) const;

  void createLine(engine::Vec3 point);
  void connectLine(engine::Vec3 point);
  void ClearCurrentLine() { curLine = nullptr; }
  void ClearAllLine();

  // Each gives the ink its "_Color".
  std::vector<engine::Material> materials;
  int matIndex = 0;
  engine::Template fillImage;
  float linewidth = 1;
  engine::SortingLayer lineSortingLayer = engine::SortingLayer::Default;
  int lineSortingOrder = 0;

 private:
  void Awake() override { Instance = this; }
  engine::Color InkColor() const { return materials.at(matIndex).colors.at("_Color"); }

  std::vector<engine::Ref<engine::Object>> listLineRend;
  engine::Ref<engine::LineRenderer> curLine;
  engine::Vec3 PrevPos;
};
