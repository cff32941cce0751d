/*
 * Holds the maze drawings and builds the game's screen: the sea, the close-ups and the word popup.
 * RegisterMaze files the screen, the data type and the mazes under asset names, so it must run
 * before MazeData::GetMaze asks for one. The bumps and the open clam are built switched off, and
 * their clips hold both the way in and the way out.
 */
#include "games_first/maze/maze_template.h"

#include "games_first/maze/game_maze.h"
#include "games_first/maze/maze_data.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/scenery.h"
#include "kit/widgets.h"
#include "lessons/activity/word_pager.h"

namespace TheTolvenzaCompany::Game::Maze {

using namespace engine;

namespace {

// The corners stay empty for the back, previous and next buttons.
// clang-format off
constexpr MazePlan kPlans[] = {
    {"  o-c-o w-o-c",
     "  |   |   |  ",
     "S-o   o-o-o  ",
     "  |     |    ",
     "c-o-o   c o-G",
     "    |   | |  ",
     "w-o-o o-o o  ",
     "      |   |  ",
     "  w-o-o-c-o  "},
    {"  S-o-c-o-o-w",
     "        |    ",
     "c-o-o-c-o o-G",
     "  |       |  ",
     "w-o   c   o-w",
     "  |   |   |  ",
     "  o-o-o   c  ",
     "      |   |  ",
     "  w-o-o-o-o  "},
    {"  w-o-c-o-o-o",
     "    |       |",
     "c-o-o   w-o-c",
     "|         |  ",
     "o-o w-o-o-o  ",
     "  |   |      ",
     "S-o   c o-o-G",
     "  |   | |    ",
     "  o-c o-o-w  "}};
// clang-format on

// The animal comes up close and shakes its head.
void BuildMazeBump(Node bump, const std::string& picture) {
  // The clip lasts 1.6 s and PopOut starts at 1.35, which leaves 0.25 s for the animal to go.
  bump.Inactive().Child("glow").Sprite("kit/glow").Fit(1100, 1100);
  bump.Child("animal").Sprite(picture).Fit(640, 640);
  bump.Animate(
      Clip(1.6f).With(kit::PopIn()).With(kit::PopOut(), 1.35f).On("animal").Rotate({0, 0, 12, -12, 12, -12, 0, 0}));
}

// The clam comes up close and opens, and its picture floats out.
void BuildOpenClam(Node clam) {
  const Node body = clam.Inactive().Stretch().Child("body").At(0, -160);
  // The order numbers stack the parts from back to front: dimmer 1, rays 2, shell 3, disc 5,
  // picture 6. The picture starts out with an empty sprite.
  body.Child("picture").At(0, 250).Sprite(Sprite()).Fit(440, 440).Order(6);
  body.Child("disc").At(0, 250).Sprite("kit/dot").Fit(590, 590).Order(5);
  kit::Rays(body.Child("rays").At(0, 250).Order(2), 1700);
  kit::Sheet(body.Child("shell").Order(3), "maze/clam");
  kit::Dimmer(clam.Child("dimmer").Order(1), 0.4f);

  // Shared by disc and picture, so that they rise as one.
  const Clip rise = Clip(0.5f).With(kit::PopIn(0.5f)).With(kit::SlideIn({0, -220}));
  // The times depend on each other. The shut lid flattens from 0.35 to 0.55 s and the open one
  // grows from 0.55 to 0.8, so they change places while both have no height, and disc and picture
  // set off at that moment. Dimmer and body start to leave at 2.7 and 2.75, ahead of the end at 3.
  clam.Animate(Clip(3)
                   .On("dimmer")
                   .With(kit::FadeIn())
                   .With(kit::FadeOut(), 2.7f)
                   .On("body")
                   .With(kit::PopIn())
                   .With(kit::PopOut(), 2.75f)
                   .On("lid")
                   .ScaleY({{0.35f, 1}, {0.55f, 0}})
                   .On("open_lid")
                   .Show()
                   .ScaleY({{0.55f, 0}, {0.8f, 1, Ease::OutBack}})
                   .On("rays")
                   .With(kit::FadeIn(), 0.6f)
                   .On("disc")
                   .With(rise, 0.55f)
                   .On("picture")
                   .With(rise, 0.55f));
}

void BuildMazeGame(Node root) {
  const auto game = root.Canvas().Add<GameMaze>();
  kit::Sea(root.Child("sea"));

  const Node closeUps = root.Child("close-ups").Stretch().Order(SortingLayer::Foreground);
  kit::StarBurst(closeUps.Child("fx_pop_star_maze"));
  const Node bumps = closeUps.Child("WrongAnims");
  BuildMazeBump(bumps.Child("turtle"), "maze/turtle");
  BuildMazeBump(bumps.Child("octopus"), "maze/octopus");
  BuildOpenClam(closeUps.Child("open clam"));

  game->popup = kit::WordPopup(root.Child("popup")).With<WordPager>();
}

}  // namespace

void RegisterMaze() {
  Assets::RegisterData<MazeData>("MazeData");
  Assets::RegisterTemplate("maze", BuildMazeGame);
  for (int number = 0; const MazePlan& plan : kPlans) {
    // The names run from maze/maze_1 to maze/maze_3. The builder outlives this loop, and can hold
    // the plan by reference because kPlans lasts as long as the program.
    Assets::RegisterTemplate(Str("maze/maze_", ++number), [&plan](Node root) { BuildMazeBoard(root, plan); });
  }
}

}  // namespace TheTolvenzaCompany::Game::Maze
