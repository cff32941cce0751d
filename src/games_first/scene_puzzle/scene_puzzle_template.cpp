/*
 * Builds the puzzle's scene and its cards, and registers both by name. The animals and card
 * pictures start empty: `GameScenePuzzle` finds the groups by object name and fills them by child
 * index, so names and child order must change on both sides together. The card template supplies
 * the states that `ScenePuzzleConstant` names, with clip lengths that fit the waits there.
 */
#include "games_first/scene_puzzle/scene_puzzle_template.h"

#include "foundation/touch/touch_reciever.h"
#include "games_first/scene_puzzle/game_scene_puzzle.h"
#include "games_first/scene_puzzle/scene_puzzle_constant.h"
#include "games_first/scene_puzzle/scene_puzzle_data.h"
#include "games_first/scene_puzzle/scene_puzzle_effect_mgr.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::Game::ScenePuzzle {

using namespace engine;

namespace {

// The position in this list is the character index, so it follows the order of `CardType`.
constexpr Vec2 kAnimalPlaces[] = {{-700, 40}, {-390, 430}, {0, 90}, {390, 440}, {700, 50}};

// The back lies over the picture, and goes or comes while the card is edge-on.
Clip TurnCard(bool faceUp) {
  // A card turning face up starts with its back shown: alpha drops from 1 to 0 around 0.2 s,
  // halfway through the 0.4 s flip.
  const float before = faceUp ? 1 : 0;
  return kit::Flip(0.4f).On("back").Alpha({{0.19f, before}, {0.21f, 1 - before}});
}

void BuildPuzzleCard(Node card) {
  using State = ScenePuzzleConstant;
  card.Touchable(245, 340).With<Kestrowind::Dev::TouchReciever>().With<ScenePuzzleCardCtrl>();
  card.Child("front").Sprite("scene_puzzle/cards/front");
  card.Child("picture").Sprite(Sprite()).Fit(196, 196);
  card.Child("back").Sprite("scene_puzzle/cards/back");
  // The flip back starts at 0.6 s, so the card is edge-on at 0.8 s, which is where the wrong state
  // brings in the back.
  Clip wrong = Clip(1).With(kit::Shake()).With(kit::Flip(0.4f), 0.6f);
  card.Animator({{"deal", kit::PopIn(), State::Idle},
                 {State::Idle, kit::Still()},
                 {State::Flip01, TurnCard(true)},
                 {State::Flip02, TurnCard(false), State::Idle},
                 {State::Wrong, wrong.On("back").Alpha({{0.79f, 0}, {0.81f, 1}}), State::Idle},
                 {State::Correct, Clip(1.2f).With(kit::Jump(70)).With(kit::FadeOut(), 0.9f).On("back").Hide()},
                 {State::Hint, kit::Wiggle()}});
}

void BuildAnimals(Node group, bool coloured) {
  for (int number = 0; const Vec2 place : kAnimalPlaces) {
    const Node animal = group.Child("animal").At(place).Sprite(Sprite()).Fit(370, 370);
    // The number varies the bob between animals, yet gives a shape and its coloured twin the same
    // value, 2.8 for number 2, so the two stay aligned.
    animal.Animate(kit::Bob(14, 2.2f + 0.3f * static_cast<float>(number++)));
    if (coloured) animal.Get<SpriteRenderer>()->SetEnabled(false);
  }
}

void BuildScenePuzzle(Node root) {
  const auto effects = root.Canvas().With<GameScenePuzzle>().Add<ScenePuzzleEffectMgr>();
  effects->fxPuzzlePop = Template("pop", [](Node pop) { kit::StarBurst(pop.Order(60), 340); });
  effects->fxCardGlitter = Template("glitter", [](Node glitter) { kit::Sparkles(glitter.Order(60), {260, 340}); });
  effects->fxCardGlow = Template("glow", [](Node glow) {
    glow.Order(3).Sprite("kit/glow").Fit(460, 460).Tint(kit::kYellow).Animate(kit::Pulse());
  });

  kit::Sheet(kit::Sea(root.Child("sea")).Child("wreck"), "scene_puzzle/wreck");
  BuildAnimals(root.Child("img_ch_black"), false);
  BuildAnimals(root.Child("img_ch_color"), true);
  const Node places = root.Child("card_pos").At(0, -420).Order(2);
  // Six places, from -640 to 640 in steps of 256, for three pairs.
  for (float column = -2.5f; column < 3; ++column) places.Child("place").At(column * 256, 0);

  const Node objects = root.Child("GameObjects").Stretch();
  // Built before the confetti, since `InitGame` takes the two by child index.
  const Node friends = objects.Child("ending").At(0, -400).Order(70).Inactive().Animate(kit::SlideIn({0, -600}));
  for (float x = -420; const kit::Cast who : {kit::Cast::Zubo, kit::Cast::Gubblefin, kit::Cast::Quillem}) {
    // `std::exchange` hands over the old x, so the friends stand at -420, 0 and 420.
    kit::Character(friends.Child("friend").At(std::exchange(x, x + 420), 0), who, {{"party", kit::act::Cheer()}});
  }
  kit::ConfettiRain(objects.Child("confetti").Order(80).Inactive());
}

}  // namespace

void RegisterScenePuzzle() {
  Assets::RegisterData<ScenePuzzleData>("ScenePuzzleData");
  Assets::RegisterTemplate("scene_puzzle", BuildScenePuzzle);
  Assets::RegisterTemplate("scene_puzzle/card", BuildPuzzleCard);
}

}  // namespace TheTolvenzaCompany::Game::ScenePuzzle
