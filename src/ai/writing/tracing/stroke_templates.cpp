#include "ai/writing/tracing/stroke_templates.h"

#include <algorithm>

#include "ai/writing/tracing/guide_points.h"
#include "engine/objects/node.h"
#include "kit/motions.h"

namespace TheTolvenzaCompany::AIWriting {
namespace {

// How near the pencil's collider comes to touch a target point, with a little to spare.
constexpr float kPencilReach = 92 + 10 + 15;

// A stroke that comes back near where it went by, as an O does, ends short of there; its star would
// otherwise be touched at the start.
std::vector<engine::Vec2> ShortOfItsFirstHalf(std::vector<engine::Vec2> points) {
  const size_t half = points.size() / 2;
  const auto isNearFirstHalf = [&](engine::Vec2 point) {
    return std::any_of(points.begin(), points.begin() + half,
                       [&](engine::Vec2 early) { return (early - point).Length() < kPencilReach; });
  };
  while (points.size() > half + 1 && isNearFirstHalf(points.back())) points.pop_back();
  return points;
}

void BuildGuides(engine::Node group, const std::vector<engine::Vec2>& stroke) {
  const std::vector<engine::Vec2> points = ShortOfItsFirstHalf(stroke);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const engine::Vec2 heading = points[i + 1] - points[i];
    const auto guide =
        group.Child("GuidePoint").At(points[i]).With<engine::CircleCollider>(10.f).With<TracingCollisionDetect>();
    // A swell runs along the arrows, to show the way.
    const auto swell = engine::Clip(1.6f).Loop().Scale({{0, 1}, {0.2f, 1.45f}, {0.45f, 1}});
    guide.Rotate(engine::Degrees(std::atan2(heading.y, heading.x)))
        .Child("arrow")
        .Sprite("writing/arrow")
        .Animator({{"swell", swell}})
        ->phase = 1 - static_cast<float>(i % 16) / 16;
  }
  const auto target =
      group.Child("TargetPoint").At(points.back()).With<engine::CircleCollider>(10.f).With<TracingCollisionDetect>();
  target.Child("star").Sprite("kit/star").Fit(124, 124).Animate(kit::Squash(0.5f)).With<TracingTargetAnimatorManager>();
  for (const auto& collider : group->GetAllInChildren<engine::Collider>(true)) collider->isTrigger = true;
}

}  // namespace

engine::Template GuideGroup(std::vector<engine::Vec2> points) {
  return {"GuideGroup", [points](engine::Node group) { BuildGuides(group, points); }};
}

engine::Template CollisionGroup(std::vector<engine::Vec2> points, float pen) {
  return {"CollisionGroup", [points, pen](engine::Node group) {
            for (size_t i = 1; i < points.size(); ++i)
              group.Add<engine::CapsuleCollider>(points[i - 1], points[i], pen / 2)->isTrigger = true;
          }};
}

engine::Template HintGuideGroup(std::vector<engine::Vec2> points) {
  return {"HintGuideGroup", [points](engine::Node group) {
            for (const engine::Vec2& point : points) group.Child("HintPoint").At(point);
          }};
}

engine::Template LetterBackground() {
  return {"BackgroundCollision", [](engine::Node background) { background.Touchable(920, 920); }};
}

}  // namespace TheTolvenzaCompany::AIWriting
