/*
 * Paints the sea from back to front: water, rays, hills, plants, landmarks and swimmers, then
 * sand, the dotted path and the foreground. Later nodes lie over earlier ones, so the order of the
 * calls is the order of depth. Positions come from MapLayout, so pieces and dots follow the units
 * and the lessons. One painter with a fixed seed makes the random choices, so adding a piece also
 * changes the choices for the pieces placed after it.
 */
#include "lessons/map/map_scenery.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/curve.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/drawing/sprite.h"
#include "kit/motions.h"
#include "lessons/map/map_layout.h"
#include "lessons/progress/path_progress.h"

namespace TheTolvenzaCompany::English::UI {

using _1_Activity::Framework::Common::PathProgress;

namespace {

using Pieces = std::vector<std::string>;

// Names of pieces of "map/scenery". Each list is spread evenly along the unit.
struct UnitScenery {
  // Empty for a unit without one.
  std::string landmark;
  // Along the back of the sand, at the front, and up in the water.
  Pieces plants;
  Pieces foreground;
  Pieces swimmers;
};

// Indexed by unit from 0, so the order here is the order along the path. A piece named twice in a
// list appears twice.
const std::array<UnitScenery, MapLayout::kUnitCount> kUnitScenery{{
    {"",
     {"weed", "weed", "weed", "weed", "weed", "weed", "coral", "weed", "weed", "tubes"},
     {"coral", "shell", "starfish", "crab", "coral"},
     {"fish", "tropical_fish", "fish"}},
    {"wreck",
     {"weed", "rocks", "weed", "weed", "weed", "rocks", "weed"},
     {"anchor", "starfish", "lobster", "shell"},
     {"squid", "fish", "fish"}},
    {"",
     {"kelp", "weed", "kelp", "kelp", "weed", "kelp", "rocks", "kelp", "kelp", "weed", "kelp"},
     {"grass", "rocks", "octopus", "grass", "starfish"},
     {"tropical_fish", "fish", "tropical_fish"}},
    {"arch",
     {"sea_flower", "weed", "sea_flower", "kelp", "weed", "weed", "sea_flower", "weed", "sea_flower"},
     {"grass", "turtle", "sea_flower", "grass", "turtle", "sea_flower"},
     {"turtle", "fish", "dolphin"}},
    {"",
     {"glowcaps", "tubes", "weed", "glowcaps", "rocks", "glowcaps", "weed", "tubes", "glowcaps"},
     {"tubes", "starfish", "pearl", "shell", "tubes"},
     {"jellyfish", "jellyfish", "squid", "jellyfish", "jellyfish"}},
    {"columns",
     {"weed", "coral", "weed", "weed", "weed", "tubes", "weed", "coral"},
     {"pearl", "shell", "crab", "coral", "starfish"},
     {"dolphin", "tropical_fish", "fish"}},
    {"columns",
     {"tubes", "weed", "glowcaps", "weed", "weed", "weed", "rocks", "kelp"},
     {"octopus", "starfish", "pearl", "anchor", "shell"},
     {"whale", "fish", "jellyfish"}},
    {"palace",
     {"coral", "weed", "sea_flower", "weed", "weed", "sea_flower", "weed", "coral"},
     {"pearl", "starfish", "coral", "crab", "pearl"},
     {"tropical_fish", "dolphin", "tropical_fish"}},
}};

// Lays copies of a strip side by side, from one strip before the map's left edge to past its right
// edge, which covers a pull beyond either end. With an overlap of 8 the strips stand 2392 apart,
// the first starting at -12792.
void RepeatAlongMap(engine::Node map, const std::string& sprite, float y, float overlap) {
  const float width = 2400 - overlap;
  for (float left = MapLayout::kLeft - width; left < MapLayout::kLeft + MapLayout::kWidth + width; left += width) {
    map.Child("strip").At(left + width / 2, y).Sprite(sprite);
  }
}

engine::Clip MotionOf(const std::string& piece) {
  if (piece == "weed" || piece == "kelp" || piece == "sea_flower") return kit::Sway(4, 4);
  if (piece == "crab" || piece == "lobster" || piece == "turtle") return engine::Clip(5).Loop().MoveX({-40, 40, -40});
  // Grass and rocks keep a scale of 1 throughout, so they get a clip but stand still.
  return engine::Clip(3).Loop().ScaleY({1, piece == "grass" || piece == "rocks" ? 1 : 1.03f, 1});
}

class SceneryPainter final {
 public:
  explicit SceneryPainter(engine::Node map) : _map(std::move(map)) {}

  // Stands the pieces between two heights, each with its own motion unless one is given.
  void Spread(int unit, const Pieces& pieces, float lowest, float highest,
              const std::optional<engine::Clip>& motion = {}) {
    for (float slot = 0; const auto& piece : pieces) {
      // Each piece has a slot of its own and stays in its middle part. Of ten pieces the first
      // lands at a share of 0.03 to 0.07 and the second at 0.13 to 0.17, so neighbours keep their
      // order.
      const float share = (slot++ + _random.Between(0.3f, 0.7f)) / static_cast<float>(pieces.size());
      const auto node = _map.Child(piece).At(MapLayout::Along(unit, share), _random.Between(lowest, highest));
      node.Sprite("map/scenery/" + piece).Scale(_random.Between(0.85f, 1.1f));
      // A random phase keeps pieces with the same clip from moving in step.
      node.Animator({{"idle", motion.value_or(MotionOf(piece))}})->phase = _random.Between(0, 5);
    }
  }

 private:
  engine::Node _map;
  // The map looks the same at every visit.
  engine::RandomSource _random{7};
};

void BuildDottedPath(engine::Node map) {
  constexpr int kDotsPerStep = 10;
  const engine::Vec2 toFeet{0, -80};
  // Each round joins a lesson to the next, so the last lesson starts none.
  for (int lesson = 1; lesson < PathProgress::LessonCount; ++lesson) {
    const engine::Vec2 from = MapLayout::PlaceOf(lesson) + toFeet;
    const engine::Vec2 to = MapLayout::PlaceOf(lesson + 1) + toFeet;
    // The dots at both ends would lie behind the lessons.
    for (int dot = 3; dot <= kDotsPerStep - 3; ++dot) {
      const float share = static_cast<float>(dot) / kDotsPerStep;
      // x runs evenly while y is eased, which bends the line between two lessons into a curve.
      const engine::Vec2 place{engine::Lerp(from.x, to.x, share),
                               engine::Lerp(from.y, to.y, engine::Eased(engine::Ease::Smooth, share))};
      map.Child("dot").At(place).Sprite("kit/dot").Fit(22, 22);
    }
  }
}

}  // namespace

void BuildMapScenery(engine::Node map) {
  const auto swim = engine::Clip(9).Loop().MoveX({90, -90, 90}).MoveY({0, 24, 0, -24, 0, 24, 0});
  SceneryPainter painter(map);
  // Wider than the map, for when that is pulled past its ends.
  map.Child("water").At(MapLayout::kLeft + MapLayout::kWidth / 2, 0).Sprite("map/water").Scale(1.08f, 1.01f);
  // Rays stand from -8900 in steps of 3360, eight in all, the last at 14620.
  for (float x = MapLayout::kLeft + 1500; x < MapLayout::kLeft + MapLayout::kWidth; x += 3360) {
    map.Child("rays").At(x, 230).Sprite("kit/sea/rays");
  }
  RepeatAlongMap(map, "map/hills", 40, 0);
  for (int unit = 0; const auto& scenery : kUnitScenery) {
    // Plants and landmarks go in before the sand, which covers the parts of them that reach into
    // it.
    painter.Spread(unit, scenery.plants, -100, -80);
    if (!scenery.landmark.empty()) {
      map.Child("landmark").At(MapLayout::Along(unit, 0.5f), -90).Sprite("map/scenery/" + scenery.landmark).Scale(0.8f);
    }
    // The unit moves on only here, after its last use in the round.
    painter.Spread(unit++, scenery.swimmers, 230, 380, swim);
  }
  // Without an overlap the water would show through the seams.
  RepeatAlongMap(map, "map/sand", -364, 8);
  BuildDottedPath(map);
  // A second pass over the units, because the foreground has to lie over the sand and the path.
  for (int unit = 0; const auto& scenery : kUnitScenery) painter.Spread(unit++, scenery.foreground, -730, -670);
}

}  // namespace TheTolvenzaCompany::English::UI
