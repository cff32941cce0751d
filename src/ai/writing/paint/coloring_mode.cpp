/*
 * Turns a single finger's touches into stamps on a board, one step a frame. `OnMode` checks the
 * touch, `StrokeStep` casts a ray to find the point on the board, and the distance from the last
 * point decides how many stamps fill the gap.
 */
#include "ai/writing/paint/coloring_mode.h"

#include "engine/drawing/camera.h"
#include "engine/objects/object.h"
#include "engine/routines/wait.h"
#include "engine/widgets/pointer.h"

namespace TheTolvenzaCompany::AIWriting {

bool Utils::PaintTouch::IsAvailable(const engine::Touch& touch) {
  return touch.phase != engine::TouchPhase::Ended && !engine::Pointer::IsOverWidget(touch.fingerId);
}

namespace Foundation {

std::optional<engine::RaycastHit> ColoringModeFoundation::GetBoardHitInfo(const BoardRef& coloringBoard,
                                                                          engine::Vec2 screenPosition) {
  // Something else in front of the board takes the ray, and then there is no hit.
  const auto hit = engine::Physics::Raycast(*engine::Camera::Main(), screenPosition);
  return hit && coloringBoard->IsTargetInkCanvas(hit->collider->Owner().Get<Paint::TexturePaint>()) ? hit
                                                                                                    : std::nullopt;
}

bool BrushModeFoundation::HasOneAvailableTouch() {
  const auto& touches = engine::Input::Touches();
  return touches.size() == 1 && Utils::PaintTouch::IsAvailable(touches[0]);
}

// Reads the first touch unchecked, so `HasOneAvailableTouch` must have been true in the same
// frame.
bool BrushModeFoundation::StrokeStep(const BoardRef& coloringBoard, std::optional<engine::Vec2>& preUV) {
  const auto hit = GetBoardHitInfo(coloringBoard, engine::Input::Touches()[0].position);
  if (!hit) {
    // Without this, a finger coming back onto the board would draw a line across from where it
    // left.
    preUV.reset();
    return false;
  }
  const engine::Vec2 uv = hit->textureCoord, from = preUV.value_or(uv);
  // With scale 0.05 and weight 1.5, a distance of 0.09 gives 2.7, so 3 stamps; 1.2 gives 36, which
  // `MaxCount` cuts to 30 by default. A new line has distance 0 and gets the single stamp below.
  const int stamps = static_cast<int>(std::ceil((uv - from).Length() / modeBrush.Scale * interpolSetting->Weight));
  if (stamps > 1) {
    coloringBoard->Paint(&modeBrush, uv, from, std::min(stamps, interpolSetting->MaxCount));
  } else {
    coloringBoard->Paint(&modeBrush, uv);
  }
  preUV = uv;
  return true;
}

engine::Routine BrushModeFoundation::OnMode(BoardRef coloringBoard) {
  while (Owner().ActiveInHierarchy()) {
    // `preUV` lives as long as this loop, so a new touch starts a new line.
    for (std::optional<engine::Vec2> preUV; HasOneAvailableTouch();) {
      StrokeStep(coloringBoard, preUV);
      co_await engine::NextFrame();
    }
    // Without this wait the outer loop would spin forever while nothing touches.
    co_await engine::NextFrame();
  }
}

}  // namespace Foundation

void ColoringModeRunner::Awake() { coloringBoard = Owner().Get<PaintingBoard::ColoringBoard>(); }

}  // namespace TheTolvenzaCompany::AIWriting
