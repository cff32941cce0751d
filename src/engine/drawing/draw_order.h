#pragma once

#include <optional>
#include <vector>

#include "engine/objects/object.h"

namespace engine {

class Camera;
class Graphic;
class SpriteMask;

// A graphic with what it takes over from the objects above it.
struct DrawItem {
  Object* object = nullptr;
  Graphic* graphic = nullptr;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  float alpha = 1;
  // In world units.
  std::optional<Rect> clip;
  const SpriteMask* mask = nullptr;
  // The one camera of its canvas, or null for every camera.
  const Camera* camera = nullptr;
  bool takesPointer = true;

  bool SeenBy(const Camera& viewer) const;
};

// Sorts the scene from back to front. What it answers holds until the scene next changes.
class DrawOrder final {
 public:
  // The graphics that show.
  static const std::vector<DrawItem>& Collect();
  // The cameras in drawing order, the overlay's last.
  static std::vector<const Camera*> Viewers();

  // Numbers every active object by where it would be drawn.
  static void RankAll();
  static int RankOf(const Object& object) { return object._drawRank; }

 private:
  static const std::vector<DrawItem>& Sorted(bool everyObject);
  static void Visit(Object& object, DrawItem inherited, bool everyObject, std::vector<DrawItem>& items);
};

}  // namespace engine
