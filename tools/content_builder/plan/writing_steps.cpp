/*
 * Plans the handwriting model for the server from all skeleton files, and, if there is a bundle
 * for writing, a picture and guide points for each letter in the taught strokes. Both are made
 * from the same strokes after OnCanvas has placed them, so the guides lie on the drawn letter.
 */
#include "plan/writing_steps.h"

#include "local_services/handwriting/training.h"
#include "plan/picture_steps.h"
#include "support/fingerprints.h"
#include "support/refusal.h"

namespace content {
namespace {

namespace handwriting = local_services::handwriting;

constexpr float kLetterHeight = 760;
constexpr float kLargestLetterScale = 10.5f;
// A letter 760 high drawn with this pen covers 896 of the 920 units in LetterSvg's view box, which
// leaves 12 at each edge.
constexpr float kLetterPen = 136;

// Centred, and as large as the tracing panel allows.
std::vector<handwriting::Stroke> OnCanvas(std::vector<handwriting::Stroke> strokes) {
  const auto [low, high] = handwriting::BoundsOf(strokes);
  // The longer side decides: 100 units are scaled by 7.6, while 50 would need 15.2 and are held at
  // 10.5. A single dot, with no size at all, also gets the largest scale.
  const float scale = std::min(kLargestLetterScale, kLetterHeight / std::max(high.y - low.y, high.x - low.x));
  for (handwriting::Stroke& stroke : strokes) {
    for (auto& [x, y] : stroke) {
      x = (x - (low.x + high.x) / 2) * scale;
      y = (y - (low.y + high.y) / 2) * scale;
    }
  }
  return strokes;
}

// White, so that the game can tint it and use it as a mask.
std::string LetterSvg(const std::vector<handwriting::Stroke>& strokes) {
  std::string path;
  for (const handwriting::Stroke& stroke : strokes) {
    // Each stroke starts with "M", which lifts the pen; "L" would join it to the stroke before.
    for (const auto& point : stroke)
      path += fmt::format("{}{:.1f} {:.1f}", &point == &stroke.front() ? 'M' : 'L', point.x, point.y);
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-460 -460 920 920"><path d="{}" fill="none" )"
                     R"(stroke="#fff" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round"/></svg>)",
                     path, kLetterPen);
}

Json GuidePoints(const std::vector<handwriting::Stroke>& strokes) {
  Json guides = Json::array();
  for (const handwriting::Stroke& stroke : strokes) {
    Json& points = guides.emplace_back();
    // Turns y round, as it points down in an SVG and up in the guides, and rounds to whole units.
    for (const auto& [x, y] : handwriting::Resample(stroke, 72)) points.push_back({std::lround(x), -std::lround(y)});
  }
  return {{"pen", kLetterPen}, {"strokes", guides}};
}

}  // namespace

void PlanWriting(Workshop& shop) {
  const fs::path taught = shop.root / "writing/strokes.txt";
  // Without the taught strokes nothing is planned, not even the model.
  if (!fs::exists(taught)) return;
  const auto files = handwriting::SkeletonFiles(taught.parent_path());
  Within(taught.parent_path(), [&] {
    std::string recipe = fingerprint::kHandwriting;
    for (const fs::path& file : files) recipe += ReadFile(file);
    // The skeletons are read now, so a bad file shows up while planning, and only the training
    // waits for the job.
    const auto train = [ways = handwriting::ReadSkeletons(files)](const Cache&) {
      return Product{handwriting::Train(ways).ToBytes()};
    };
    shop.plan.AddServerFile("handwriting.model", shop.plan.AddJob(recipe, {"the handwriting model", train}));

    // Leaves only the lambda, after the model has been planned: the server gets it even without
    // this bundle.
    if (!shop.plan.bundles.contains("writing")) return;
    for (const auto& [letter, strokes] : handwriting::ReadSkeletons({taught})) {
      const auto placed = OnCanvas(strokes);
      PlanPicture(shop.plan, fmt::format("writing/letter_{}", letter), {"writing", taught}, LetterSvg(placed));
      shop.plan.AddData(fmt::format("writing/strokes_{}", letter), {kLessonsBundle, taught}, GuidePoints(placed));
    }
  });
}

}  // namespace content
