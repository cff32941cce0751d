#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/objects/component.h"

namespace engine {

class Camera;

// Keeps its object's rectangle over the whole screen, so that children can be anchored to its edges.
// Without a `CanvasScaler` it measures 100 units to each world unit of its camera.
class Canvas final : public Component {
 public:
  enum class Mode {
    // Follows its camera, which alone draws it.
    Camera,
    // Drawn over everything that cameras draw; needs no camera.
    Overlay,
    // Stays where it is in the world, at the size of the main camera's view.
    World,
  };

  explicit Canvas(Mode mode = Mode::Camera) : mode(mode) {}

  // Fits canvases and runs layouts now instead of at the end of the frame.
  static void ForceUpdate();
  // The map from the world to the screen for an object, by the canvas it is on or else the main camera.
  static Affine WorldToScreenFor(const Object& object);

  // Null for an overlay, and for a canvas in a scene without a camera, which is drawn as one.
  Ref<Camera> EffectiveCamera() const;
  void Fit();

  Mode mode;
  // The main camera unless set.
  Ref<Camera> camera;

 private:
  void Awake() override { Fit(); }
  void OnEnable() override;
  void OnDisable() override;
};

// Gives the canvas beside it a size of its own.
class CanvasScaler final : public Component {
 public:
  explicit CanvasScaler(Vec2 reference = {1920, 1440}) : referenceResolution(reference) {}

  Vec2 CanvasSize() const;

  Vec2 referenceResolution;
  // 0 keeps the reference width and 1 its height. Unless set, the canvas just holds the whole reference.
  std::optional<float> matchWidthOrHeight;
};

}  // namespace engine
