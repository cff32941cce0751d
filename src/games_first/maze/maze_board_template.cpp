/*
 * Turns a maze drawing into a playable board. BuildMazeBoard cuts the plan into tiles, paints the
 * reef from them and then walks them again: blanks become wall colliders, other signs get a trail
 * dot, and c, w, S and G also add places, the swimmer or the goal. Clams and guards are not put
 * down here; their templates and possible places go to MazeCtrl, whose SetItems draws among them.
 */
#include "engine/core/strings.h"
#include "engine/drawing/line_renderer.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/maze/maze_ctrl.h"
#include "games_first/maze/maze_dot_ctrl.h"
#include "games_first/maze/maze_item_ctrl.h"
#include "games_first/maze/maze_player_ctrl.h"
#include "games_first/maze/maze_template.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::Game::Maze {

using namespace engine;
using ItemType = MazeItemCtrl::ItemType;

namespace {

constexpr int kColumns = 13;
constexpr int kRows = 9;
// From one cell to the next, and across a corridor.
constexpr float kPitch = 252;
constexpr float kCorridor = 184;

// One character of a plan. Outside the plan it is a blank.
struct Tile {
  char At(int right, int down) const { return Tile{plan, column + right, row + down}.Sign(); }
  // Both bounds are tested before the lookup, so a neighbour past the edge reads as blank. The
  // test uses kColumns, not the length of the row, so a plan row must hold 13 characters.
  char Sign() const { return column >= 0 && column < kColumns && row >= 0 && row < kRows ? plan[row][column] : ' '; }
  // Column 6, row 4 is the origin, and y grows upwards while rows count downwards. Column 0, row 0
  // gives (-6, 4) * 126 = (-756, 504).
  Vec2 Center() const { return Vec2{column - (kColumns - 1) / 2.f, (kRows - 1) / 2.f - row} * (kPitch / 2); }
  // Even columns and rows measure 184 and odd ones 252 - 184 = 68, so neighbouring tiles meet
  // without a gap. Column -1 is odd here too, as -1 % 2 is -1, not zero.
  Vec2 Size() const { return {column % 2 ? kPitch - kCorridor : kCorridor, row % 2 ? kPitch - kCorridor : kCorridor}; }

  const MazePlan& plan;
  int column;
  int row;
};

std::vector<Tile> TilesOf(const MazePlan& plan) {
  std::vector<Tile> tiles;
  // Runs from -1 through kRows, which puts a ring of blanks around the plan, 11 rows of 15 tiles.
  // The ring becomes the outer wall.
  for (int row = -1; row <= kRows; ++row) {
    for (int column = -1; column <= kColumns; ++column) tiles.push_back({plan, column, row});
  }
  return tiles;
}

Node MazeItem(Node item, ItemType type) {
  item.Add<CircleCollider>(45.f)->isTrigger = true;
  return item.With<MazeItemCtrl>(type);
}

void BuildSmallClam(Node clam) {
  clam.Child("glow").Sprite("kit/glow").Fit(380, 380).Alpha(0);
  kit::Sheet(clam.Child("shell").Scale(0.25f), "maze/clam");
  MazeItem(clam, ItemType::Correct)
      .Animator({{"ani_item_clam_correct", Clip(2).Loop().On("shell").With(kit::Sway(4, 2))},
                 {"ani_item_clam_correct_glow",
                  Clip(1.2f).Loop().On("shell").With(kit::Wiggle()).On("glow").Alpha({0.5f, 1, 0.5f})}});
}

Template Guard(const std::string& name, ItemType type) {
  // Captured by value, because the builder runs later and name refers to the caller's string.
  return {name, [=](Node guard) {
            MazeItem(guard, type).Child("animal").Sprite("maze/" + name).Fit(190, 190).Animate(kit::Bob(10, 1.6f));
          }};
}

void BuildGoal(Node goal) {
  goal.Child("glow").Sprite("kit/glow").Fit(420, 420).Animate(kit::Twinkle());
  kit::Sheet(goal.Child("castle"), "maze/castle");
  kit::Sparkles(goal.Child("sparkles"), {240, 260});
  MazeItem(goal, ItemType::Goal).Animate(Clip(0.6f).On("castle").With(kit::Jump(40)));
}

void BuildFriend(Node quillem) {
  kit::ConfettiBurst(quillem.Inactive().Order(2).Child("confetti"));
  kit::Character(quillem.Child("fish").Scale(0.55f), kit::Cast::Quillem, {{"cheer", kit::act::Cheer()}});
  quillem.Animate(Clip(2.6f).On("fish").With(kit::PopIn()));
}

void BuildSwimmer(Node swimmer) {
  kit::Character(swimmer.Order(3).Child("figure").At(0, 30).Scale(0.5f), kit::Cast::Gubblefin);
  kit::HintFinger(swimmer.Child("finger").Alpha(0));
  const auto act = [](const char* state) {
    return [state](Object& self) { self.Find("figure")->Get<Animator>()->Play(state); };
  };
  swimmer.Animator(
      {{"ch_gfn_opening_01", Clip(2.8f).Call(0, act("talk")).On("figure").With(kit::PopIn()), "swim"},
       {"ch_gfn_opening_02", Clip(4.5f).Call(0, act("talk")).On("finger").Alpha({0, 1, 1, 1, 1, 1, 1, 0}), "swim"},
       {"ch_gfn_goal_happy", Clip(9).Call(0, act("cheer")).Call(2, act("cheer"))},
       {"swim", Clip(0).Call(0, act("swim"))}});

  // The wide circle is for the finger; only the slim body meets walls and items.
  swimmer.Add<CircleCollider>(150.f)->isTrigger = true;
  // The body must not be a CircleCollider: the items and the dots ignore that type, so a round
  // body would touch nothing.
  swimmer.With<CapsuleCollider>(Vec2{0, -2}, Vec2{0, 2}, 66.f).With<Rigidbody>(Rigidbody::Kind::Dynamic);
  swimmer.With<Kestrowind::Dev::TouchReciever>().With<MazePlayerCtrl>();
}

void PaintCorridors(Node layer, const std::vector<Tile>& tiles, float width, Color color) {
  for (const Tile& tile : tiles) {
    if (tile.Sign() != '-' && tile.Sign() != '|') continue;
    const Vec2 half = tile.Sign() == '-' ? Vec2{kPitch / 2, 0} : Vec2{0, kPitch / 2};
    const auto line = layer.Add<LineRenderer>();
    line->points = {tile.Center() - half, tile.Center() + half};
    line->width = width;
    line->color = color;
  }
}

void PaintReef(Node reef, const std::vector<Tile>& tiles) {
  // The strokes narrow from 296 to 192 to 176, one layer for the whole plan at a time. Painted
  // corridor by corridor, a later hedge would cover earlier sand at the junctions.
  PaintCorridors(reef.Child("shadow").At(0, -16), tiles, kPitch + 44, Color::Rgb(0x1a7f8f));
  PaintCorridors(reef.Child("hedge"), tiles, kPitch + 44, Color::Rgb(0x2fbfa8));
  PaintCorridors(reef.Child("bank"), tiles, kCorridor + 8, Color::Rgb(0xe9b565));
  PaintCorridors(reef.Child("sand").At(0, -7), tiles, kCorridor - 8, Color::Rgb(0xffe6a8));
  for (int count = 0; const Tile& tile : tiles) {
    const bool corner = tile.column % 2 && tile.row % 2;
    const bool nearPath =
        tile.At(-1, -1) != ' ' || tile.At(1, -1) != ' ' || tile.At(-1, 1) != ' ' || tile.At(1, 1) != ' ';
    if (!corner || !nearPath) continue;
    // Mixes five plants without random numbers: counts 0 to 6 give 0, 3, 1, 2, 0, 1, 4, then it
    // repeats. The count is raised here, so the first phase below is 0.37.
    const Node plant = reef.Child("plant").At(tile.Center()).Sprite(Str("maze/plants/plant_", count++ * 3 % 7 % 5));
    plant.Animate(kit::Sway(7)).Get<Animator>()->phase = 0.37f * static_cast<float>(count);
  }
}

void AddTrailDot(Node trail, const Tile& tile) {
  const Node dot =
      trail.Child("dot").At(tile.Center()).Sprite("kit/dot").Fit(34, 34).Tint(Color::Rgb(0xff8fb4)).Touchable();
  dot.Get<SpriteRenderer>()->SetEnabled(false);
  dot.Add<MazeDotCtrl>()->isFirst = tile.Sign() == 'S';
}

// A dead end pushes back towards its one opening.
const char* OpenSide(const Tile& tile) {
  // The first open side wins. The w in the top row of the first plan has a blank on its left and a
  // dash on its right, so its place is named wrong_pos_right, which MazeItemCtrl::Start reads back
  // as a push to the right.
  return tile.At(-1, 0) != ' ' ? "left" : tile.At(1, 0) != ' ' ? "right" : tile.At(0, 1) != ' ' ? "down" : "up";
}

}  // namespace

void BuildMazeBoard(Node root, const MazePlan& plan) {
  const std::vector<Tile> tiles = TilesOf(plan);
  const auto maze = root.Add<MazeCtrl>();
  maze->correctPrefab = {"clam", BuildSmallClam};
  maze->turtlePrefab = Guard("turtle", ItemType::Turtle);
  maze->octopusPrefab = Guard("octopus", ItemType::Octopus);

  // The order of these four children matters: MazeCtrl::Awake takes quillem as child 2 and goal as
  // child 3.
  const Node reef = root.Child("reef"), trail = root.Child("trail"), quillem = root.Child("quillem"),
             goal = root.Child("goal");
  PaintReef(reef, tiles);
  for (const Tile& tile : tiles) {
    const char sign = tile.Sign();
    if (sign == ' ') {
      reef.Add<BoxCollider>(tile.Size(), tile.Center());
    } else {
      AddTrailDot(trail, tile);
    }
    if (sign == 'c') maze->correctPos.push_back(root.Child("correct_pos").At(tile.Center()));
    if (sign == 'w') maze->wrongPos.push_back(root.Child(Str("wrong_pos_", OpenSide(tile))).At(tile.Center()));
    if (sign == 'S') BuildSwimmer(root.Child("player").At(tile.Center()));
    if (sign == 'G') BuildGoal(goal.At(tile.Center()));
    if (sign == 'G') BuildFriend(quillem.At(tile.Center() - Vec2{40, 0}));
  }
}

}  // namespace TheTolvenzaCompany::Game::Maze
