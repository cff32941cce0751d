/*
 * Builds the two unit quiz activities, a race and a fight, as trees of nodes and components, and
 * wires their references together. BuildRace and BuildFight go the same way: the screens, the
 * match, the stage with its contestants, the questions, and then the gauge or the health bars. Two
 * measures meet here: the course counts in world units and pictures in canvas units, and scales of
 * kUnit and 1 / kUnit lead from one to the other.
 */
#include "activities/unit_quiz/unit_quiz_template.h"

#include "activities/unit_quiz/characters_template.h"
#include "activities/unit_quiz/screens_template.h"
#include "activities/unit_quiz/unit_quiz_fight_character.h"
#include "activities/unit_quiz/unit_quiz_game_manager.h"
#include "activities/unit_quiz/unit_quiz_gauge_manager.h"
#include "activities/unit_quiz/unit_quiz_health_bar_manager.h"
#include "activities/unit_quiz/unit_quiz_run_game_manager.h"
#include "engine/drawing/grouping.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/scenery.h"

namespace TheTolvenzaCompany::UnitQuiz {

using namespace engine;

using namespace RunGame;
using namespace FightGame;

namespace {

constexpr float kUnit = kCanvasUnitsPerWorldUnit;
// Where the swimmers start, left of the middle of the view.
constexpr float kStartX = -3.5f;

// Makes its camera the main one, so that every canvas and pop-up travels with the race.
class TakesOverView final : public Component {
  void OnEnable() override {
    // Looked up before this object takes the tag, or the lookup could answer this very camera and
    // switch it off.
    if (const auto main = Camera::Main()) main->SetEnabled(false);
    Owner().tag = "MainCamera";
  }
};

// A place on the course, in world units, whose children measure in canvas units.
Node OnCourse(Node node, float x, float y) { return node.At(x, y).Scale(1 / kUnit); }

Ref<UnitQuizRunningBGScroll> BuildSeabed(Node layer, const std::string& sheet) {
  // A leap is two tiles long, so a tile measures 58.4 and lands flush against the other.
  constexpr float kTile = UnitQuizRunningBGScroll::_bgMoveDistance / 2;
  // From here the two tiles cover the widest screen through all three of their leaps.
  constexpr float kLeftEnd = -17.5f;
  for (const float index : {0.f, 1.f}) {
    // The middles lie at 11.7 and 70.1, so the pair covers -17.5 to 99.3; after the first leap it
    // covers 40.9 to 157.7.
    const Node tile = OnCourse(layer.Child("tile"), kLeftEnd + (index + 0.5f) * kTile, 0);
    // Two sheets fill a tile, their middles a quarter of its width to either side, measured in
    // canvas units because the tile is scaled down.
    for (const float half : {-1.f, 1.f}) kit::Sheet(tile.Child("half").At(half * kTile * kUnit / 4, 0), sheet);
  }
  return layer.Add<UnitQuizRunningBGScroll>();
}

// The rules show a swimmer's character at 0.3 of its size.
Node BuildLane(Node node, float y) {
  // The character's own 0.3 cancels the division, which leaves it at 0.72 of its size in canvas
  // units.
  return node.At(kStartX, y).Scale(0.72f / 0.3f / kUnit).With<UnitQuizRunningCharacter>();
}

Ref<ParticleSystem> BubbleJet(Node node, float direction, float rate,
                              std::vector<Sprite> sprites = {Sprite::Named("unit_quiz/props/bubble")}) {
  return node.Add<ParticleSystem>(Emitter{.sprites = std::move(sprites),
                                          .duration = 0.7f,
                                          .rate = rate,
                                          .area = {40, 140},
                                          .life = {0.5f, 0.65f},
                                          .size = {60, 150},
                                          .speed = {1100, 1500},
                                          .direction = {direction - 10, direction + 10}},
                                  false);
}

void BuildGauge(Node node, UnitQuizGaugeManager& gauge) {
  node.Sprite("unit_quiz/props/gauge");
  // Its origin is the gauge's left end and its unit a world unit, so an icon's x can run from 0 to
  // _maxGaugeRunningDistance.
  const Node track =
      node.Child("track").At(-UnitQuizGaugeManager::_maxGaugeRunningDistance * kUnit / 2, 0).Scale(kUnit);
  const auto icon = [&](const char* name, float y, float size) {
    // OnCourse undoes the track's scale, so the icon's size counts in canvas units again; the
    // picture stays empty until the characters are known.
    return OnCourse(track.Child(name), 0, y).Sprite(Sprite()).Fit(size, size).Get<SpriteRenderer>();
  };
  gauge._enemySR = icon("enemy icon", 0.35f, 115);
  gauge._playerSR = icon("player icon", -0.25f, 145);
  gauge._characterImg = ContestantIcons();
}

void BuildRace(Node root) {
  const auto game = root.Add<UnitQuizGameManager>();
  const Node play = BuildScreens(root, UnitQuizType::RunGame);
  const auto race = root.Add<UnitQuizRunGameManager>();
  kit::Sea(play.Child("water").Canvas().Child("backdrop"), "unit_quiz/open_water");
  race->_lstBGScroll = {BuildSeabed(play.Child("reef"), "unit_quiz/reef"),
                        BuildSeabed(play.Child("seabed"), "unit_quiz/seabed")};
  OnCourse(play.Child("start"), kStartX + 2.6f, 1.4f).Sprite("unit_quiz/gates/start");
  // The finish stands at -3.5 + 200 - 2.4 = 194.1, so a swimmer who has done 200, and is at 196.5,
  // is 2.4 past the gate's middle.
  race->_endLineObj = OnCourse(play.Child("finish"), kStartX + UnitQuizRunGameManager::_finalMoveDistance - 2.4f, 1.4f)
                          .Sprite("unit_quiz/gates/finish");

  race->enemy = BuildLane(play.Child("opponent"), 3.5f).Get<UnitQuizRunningCharacter>();
  const Node player = BuildLane(play.Child("player"), 0.1f);
  race->player = player.Get<UnitQuizRunningCharacter>();
  // Decide hides the player's first child, which is this halo, so nothing may be added to the lane
  // before it.
  player.Child("you").Scale(0.3f).Sprite("unit_quiz/props/halo").Animate(kit::Pulse(1.2f, 1.05f));
  race->_playerFinalSwimBubbleParticle = BubbleJet(player.Child("spurt").At(-60, 0).Scale(0.3f), 180, 50);

  // A hair ahead of the swimmer, or rounding would have it catch up all the time.
  const Node follower = play.Child("follower").At(kStartX + 0.01f, 0);
  race->_traceCamera = follower.Add<UnitQuizRunningCamera>();
  // Set forward by 3.5, which puts the middle of the view at about 0 while the swimmer starts to
  // the left of it.
  game->_tracingCam = follower.Child("camera").At(-kStartX, 0).With<TakesOverView>().Add<Camera>();
  race->_coreUI = FindOfType<Kestrowind::Dev::CoreUI>();

  const Node hud = BuildQuestions(root, play, race, UnitQuizType::RunGame);
  BuildGauge(hud.Child("gauge").Anchor(anchor::kTop).At(0, -105), *root.Add<UnitQuizGaugeManager>());
  race->_fxFinishObj = kit::ConfettiRain(hud.Child("confetti"));
}

// Answers the part that slides out of the frame.
Node BuildHealthBar(Node frame, const std::string& fill) {
  frame.Sprite("unit_quiz/props/bar_frame");
  // The mask is _deadHealthValue world units wide, so a bar of that width shifted by as much is
  // out of sight.
  const Node window =
      frame.Child("window").Size(UnitQuizHealthBarManager::_deadHealthValue * kUnit, 80).With<RectMask>();
  frame.Child("notches").Sprite("unit_quiz/props/bar_notches");
  // The track scales up and the bar back down, so the bar's position counts in world units while
  // its picture keeps its size.
  return window.Child("track").Scale(kUnit).Child("health").Scale(1 / kUnit).Sprite("unit_quiz/props/" + fill);
}

Ref<UnitQuizFightCharacter> BuildCorner(Node node, CharacterRole role, Ref<UnitQuizFightGameManager> fight) {
  node.Child("mat").At(0, -215).Sprite(role == CharacterRole::Player ? "unit_quiz/props/mat_green"
                                                                     : "unit_quiz/props/mat_orange");
  const auto fighter = node.Add<UnitQuizFightCharacter>();
  fighter->_role = role;
  fighter->_fightGameManager = fight;
  return fighter;
}

void BuildFight(Node root) {
  root.Add<UnitQuizGameManager>()->_unitquizTheme = UnitQuizTheme::FIGHT;
  const Node play = BuildScreens(root, UnitQuizType::FightGame);
  // Made before the corners, since each fighter keeps a reference to it.
  const auto fight = root.Add<UnitQuizFightGameManager>();
  const Node arena = play.Child("arena").Canvas();
  kit::Sea(arena.Child("backdrop"), "unit_quiz/arena");
  fight->_enemy = BuildCorner(arena.Child("opponent").At(480, 130), CharacterRole::Enemy, fight);
  fight->_player = BuildCorner(arena.Child("player").At(-480, 130), CharacterRole::Player, fight);

  const std::vector<Sprite> finale{Sprite::Named("unit_quiz/props/bubble"), Sprite::Named("kit/star"),
                                   Sprite::Named("kit/heart")};
  // The jets face each other: the player's starts left of the middle and blows at 0, the
  // opponent's starts on the right and blows at 180.
  fight->_fxPlayerAttackEffect = BubbleJet(arena.Child("player bubbles").At(-300, 150), 0, 30);
  fight->_fxEnemyAttackEffect = BubbleJet(arena.Child("opponent bubbles").At(300, 150), 180, 30);
  fight->_fxPlayerFinalAttackEffect = BubbleJet(arena.Child("player finale").At(-300, 150).Scale(1.3f), 0, 90, finale);
  fight->_fxEnemyFinalAttackEffect =
      BubbleJet(arena.Child("opponent finale").At(300, 150).Scale(1.3f), 180, 90, finale);

  const Node top =
      BuildQuestions(root, play, fight, UnitQuizType::FightGame).Child("bars").Anchor(anchor::kTop).At(0, -125);
  const auto bars = root.Add<UnitQuizHealthBarManager>();
  bars->_playerHealthBar = BuildHealthBar(top.Child("player bar").At(-375, 0), "bar_green");
  bars->_enemyHealthBar = BuildHealthBar(top.Child("opponent bar").At(375, 0), "bar_orange");
  top.Child("heart").Sprite("kit/heart").Fit(170, 170).Animate(kit::Pulse(1.2f));
}

}  // namespace

// Hands the builders over as functions and doesn't call them, so no nodes are made here.
void RegisterUnitQuiz() {
  Assets::RegisterData<UnitQuizContentData>("UnitQuizContentData");
  Assets::RegisterTemplate("unit_quiz_race", BuildRace);
  Assets::RegisterTemplate("unit_quiz_fight", BuildFight);
}

}  // namespace TheTolvenzaCompany::UnitQuiz
