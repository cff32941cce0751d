/*
 * Builds the whole quiz scene in code and connects its parts. `BuildQuiz` adds the managers first,
 * then the avenue, goal, board, swimmer and counter, each builder filling in the references its
 * manager needs. The two wiring functions then join the events into a loop: question, approach,
 * answer, animation, next question. `RegisterQuiz` offers the scene as two templates that differ
 * only in the quiz type.
 */
#include "activities/quiz/quiz_template.h"

#include "activities/quiz/gfn_quiz_character_controller.h"
#include "activities/quiz/quiz_game_mgr.h"
#include "activities/quiz/quiz_manager.h"
#include "activities/quiz/quiz_panel_manager.h"
#include "activities/quiz/quiz_ui_progress_manager.h"
#include "kit/cast.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::Quiz {

using namespace engine;
using namespace GFNE::Game::Quiz;
using Swimmer = GFNQuizCharacterController;

namespace {

constexpr float kHorizon = -40;
// Half the distance between the cards. The swimmer's bump uses it as well, so that it lands on the
// card it aims at.
constexpr float kCardX = 490;
// Where the board comes to rest; the bubbles for a wrong answer and the listen button are centred
// here too.
constexpr Vec2 kBoard{0, 130};
// The size of things at each slot of the avenue, from past the viewer to the horizon.
constexpr float kNearness[] = {2.3f, 1.5f, 1, 0.66f, 0.42f, 0.25f, 0};

Node OnAvenue(Node node, int slot, float side) {
  // Position and size both follow from the nearness. Slot 2 has nearness 1, so on the left it lies
  // at x -1170, y -510 in full size. Slot 6 has nearness 0: x -170, on the horizon, with no size
  // at all.
  const float near = kNearness[slot];
  return node.At(side * (170 + 1000 * near), kHorizon - 470 * near).Scale(near);
}

void BuildAvenue(Node root, BackgroundMovement& movement) {
  constexpr const char* kPlants[] = {"kelp", "coral", "sponges", "fan", "anemone", "kelp", "coral"};
  const Node floor = root.Child("floor"), targets = root.Child("floor targets");
  const Node left = root.Child("left plants"), right = root.Child("right plants");
  for (int slot = 0; slot < std::ssize(kNearness); ++slot) {
    // The offset shifts the right row by three plants, so that the sides do not mirror each other:
    // slot 0 has kelp on the left and a fan on the right. The modulo wraps the row, which brings
    // kelp to the right at slot 4.
    for (const auto& [group, side, offset] : {std::tuple{left, -1.f, 0}, std::tuple{right, 1.f, 3}}) {
      OnAvenue(group.Child("plant"), slot, side)
          .Sprite(Str("quiz/plants/", kPlants[(slot + offset) % std::size(kPlants)]))
          .Animate(kit::Sway(2.5f, 3 + 0.3f * static_cast<float>(slot)));
    }
    // Slot 0 has no nearer slot to move to, and `slot - 1` would index before the array. The
    // ripples thus fill slots 1 to 6 and their targets slots 0 to 5, the same number of each in
    // the same order.
    if (slot == 0) continue;
    OnAvenue(floor.Child("ripples"), slot, 0).Sprite("quiz/ripples");
    OnAvenue(targets.Child("target"), slot - 1, 0);
  }
  movement._floorGroup = floor;
  movement._floorTargetGroup = targets;
  movement._treeLeftGroup = left;
  movement._treeRightGroup = right;
}

// The family waits under an arch.
void BuildGoal(Node root, BackgroundMovement& movement) {
  // Starts on the horizon with no size, so it is not seen until the movement brings it towards its
  // target.
  const Node goal = root.Child("goal").At(0, kHorizon).Scale(0);
  kit::Sheet(goal.Child("arch"), "quiz/goal");
  kit::Character(goal.Child("mom").At(-400, 200).Scale(0.9f), kit::Cast::Mom, {{"wave", kit::act::Wave()}});
  kit::Character(goal.Child("dad").At(400, 210).Scale(0.95f), kit::Cast::Dad, {{"wave", kit::act::Wave()}});
  movement._goalTransform = goal;
  movement._goalTargetTransform = root.Child("goal target").At(0, -440);
}

Ref<ParticleSystem> Waiting(Node effect) {
  const auto particles = effect.Order(SortingLayer::Foreground).Get<ParticleSystem>();
  // The effect must stay quiet when the scene appears; it runs when its owner calls `Play`. The
  // node has to carry its particle system already, as `Get` is used here and not `Add`.
  particles->playOnEnable = false;
  return particles;
}

Node BubblePuff(Node node, Vec2 area, int count) {
  // Returns the node rather than the particles, so that the result can go straight into `Waiting`.
  return node.With<ParticleSystem>(Emitter{.sprites = {Sprite::Named("kit/bubble")},
                                           .burst = count,
                                           .area = area,
                                           .life = {0.6f, 1.2f},
                                           .size = {40, 130},
                                           .speed = {120, 360},
                                           .direction = {30, 150}});
}

Ref<Button> BuildAnswer(Node place, QuizPanelManager& panel, int side) {
  // The panel slides this node away and later sets it back to zero, so the offset of the card
  // belongs on `place` and not here.
  const Node button = kit::Panel(place.Child("answer"), 720, 760);
  const Node plain = button.Child("picture only"), worded = button.Child("with word");
  // The panel finds the parts of a face by position: picture first, then the one-line and the
  // two-line text. A new child must go after these. This face has no texts, as its questions show
  // pictures only.
  plain.Child("picture").Image(Sprite()).Fit(540, 540).Animate(kit::Bob(10));
  worded.Child("picture").At(0, 85).Image(Sprite()).Fit(460, 460).Animate(kit::Bob(8));
  worded.Child("one line").At(0, -245).Size(620, 170).Text("", {.size = 130});
  worded.Child("two lines").At(0, -245).Size(620, 200).Text("", {.size = 80});
  // Side 0 is left and 1 is right, the order the panel expects in both arrays.
  panel._btnType1[side] = plain;
  panel._btnType2[side] = worded;
  return button.Add<Button>();
}

// Undoes the panel's offset and scale, so that the fingertip lies on the card's lower half.
void BuildQuizFinger(Node root) {
  // With the offset (-3, 2.35) and the scale 1.25, the tip comes to (3.68, -2.84). Scaled and
  // shifted by the panel it ends at (1.6, -1.2) from the centre of the button.
  const Vec2 tip = (Vec2{1.6f, -1.2f} - QuizPanelManager::_hintOffsetPosition.Xy()) / QuizPanelManager::kFingerScale;
  // The panel takes the animator from the first child of the template, so this node must stay
  // first. Its scale turns canvas units into world units.
  const Node finger = root.Child("finger").At(tip).Scale(1 / kCanvasUnitsPerWorldUnit);
  finger.Animator({{"touch", kit::PopIn()}});
  kit::HintFinger(finger.Child("hint"));
}

Ref<QuizManager> BuildBoard(Node root, BackgroundMovement& movement, QuizPanelManager& panel) {
  const Node boards = root.Child("boards"), targets = root.Child("board targets");
  targets.Child("target").At(kBoard);
  // Two levels, as two owners work on them: the movement gets the group that holds the board,
  // while the panel switches the cards inside it on and off.
  const Node cards = boards.Child("board").At(0, kHorizon).Scale(0).Child("cards");
  movement._quizGroup = boards;
  movement._quizTargetGroup = targets;

  panel._quizObj = cards;
  panel._leftBtn = BuildAnswer(cards.Child("left").At(-kCardX, 0), panel, 0);
  panel._rightBtn = BuildAnswer(cards.Child("right").At(kCardX, 0), panel, 1);
  // Replaces the panel's small default, in the canvas units used here, so that the cards leave the
  // screen sideways.
  panel._btnMoveVectorScale = {1600, 0};
  panel._fxQuizCorrect = Waiting(kit::StarBurst(root.Child("fx correct"), 560));
  panel._fxQuizWrong = Waiting(BubblePuff(root.Child("fx wrong").At(kBoard), {1600, 640}, 70));
  panel._correctFingerObj = {"quiz finger", BuildQuizFinger};

  // Sits on the node that the panel shows and hides, so that its `OnEnable` restores the faded
  // cards for each question.
  const auto fader = cards.Add<QuizManager>();
  // Gathered after both answers are built; a picture or text added later would be missing from the
  // lists and would not fade.
  fader->_targetImages = cards->GetAllInChildren<Image>(true);
  fader->_targetTexts = cards->GetAllInChildren<Text>(true);
  return fader;
}

// Swims into the card, bounces off, and comes back dizzy.
Clip BumpInto(float x) {
  // For x 490 the swimmer reaches the card at 0.5 seconds, drifts back to 343 and is home at 2.2.
  // The first call falls on the moment of impact and starts the fade. The second comes at the very
  // end, which leaves 1.7 seconds for a fade of 1 second. Ending at 0 in both directions avoids a
  // jump into the next clip.
  return Clip(2.2f)
      .MoveX({{0, 0}, {0.5f, x, Ease::In}, {0.9f, x * 0.7f, Ease::Out}, {1.6f, x * 0.7f}, {2.2f, 0}})
      .MoveY({{0, 0}, {0.5f, 300, Ease::In}, {0.9f, 90, Ease::Out}, {1.6f, 70}, {2.2f, 0}})
      .With(kit::Squash(), 0.5f)
      .With(kit::act::Dizzy())
      .Call(0.5f, &Swimmer::WrongRLAnimationDone)
      .Call(2.2f, &Swimmer::WrongAnswerAnimationDone);
}

Ref<Swimmer> BuildSwimmer(Node root) {
  root.Child("shadow").At(0, -670).Sprite("kit/shadow").Fit(340, 90);
  const Node node = root.Child("gubblefin").At(0, -450).Scale(0.95f);
  // Starts and ends at 0, so the loop has no visible seam.
  const Clip paddle = Clip(3.2f).Loop().MoveX({0, 50, 0, -50, 0}).With(kit::act::Swim());
  kit::Character(node, kit::Cast::Gubblefin,
                 {{"swim", Clip(paddle).Call(0, &Swimmer::SwimAnimationStart)},
                  {"correct", Clip(1.4f).With(kit::act::Cheer()).Call(1.4f, &Swimmer::CorrectAnimationDone), "swim"},
                  {"wrong_left", BumpInto(-kCardX), "swim"},
                  {"wrong_right", BumpInto(kCardX), "swim"},
                  {"end", Clip(0.7f).With(kit::act::Cheer())}});
  node.Get<Animator>()
      ->AddTransition({"", "idle", "Stop"})
      .AddTransition({"", "end", "End"})
      .AddTransition({"idle", "correct", "IsCorrect"})
      .AddTransition({"idle", "wrong_left", "IsDirection", 1})
      .AddTransition({"idle", "wrong_right", "IsDirection", -1});

  const auto swimmer = node.Add<Swimmer>();
  swimmer->_fxQuizStop = Waiting(BubblePuff(root.Child("fx stop").At(0, -620), {360, 60}, 12));
  // Has to be set before `WireSwimmer` runs, which reads the button from it.
  swimmer->_quizReplaySoundBtnObj = kit::RoundButton(root.Child("listen").At(kBoard), "green", "speaker");
  return swimmer;
}

Ref<QuizUIProgressManager> BuildCounter(Node root) {
  const Node bar = kit::ProgressBar(root.Child("progress").Anchor(anchor::kTop).At(0, -105), 700);
  const auto counter = bar.Add<QuizUIProgressManager>();
  counter->_progressbarImg = bar["fill"].Get<Image>();
  // The 3 repeats the default `_quizCount` of `QuizMaker`; a change there needs one here.
  counter->_countText = bar.Child("count").At(260, 0).Text("0/3", {.size = 60}).Get<Text>();
  return counter;
}

// Connects the cycle of a question. The maker sends it to the panel and the sounds, then its start
// signal shows the cards and sets off the movement. The movement's `QuizActive` opens the question
// for answers and has the word spoken. `QuizSelect` leads back to the maker. The maker, sounds and
// movement are read from the game, so they must be assigned by now.
void WireQuestions(const QuizGameMgr& game, Ref<QuizPanelManager> panel, Ref<QuizUIProgressManager> counter) {
  const auto maker = game._quizMaker;
  const auto sounds = game._quizSoundManager;
  const auto movement = game._quizBGMoveManager;
  maker->SendQuizData.Wire(panel, &QuizPanelManager::QuizMaker_SendQuizData);
  maker->SendQuizData.Wire(sounds, &QuizSoundManager::QuizMaker_SendQuizData);
  maker->QuizPrepare.Wire(sounds, &QuizSoundManager::QuizMaker_QuizPrepare);
  maker->QuizStart.Wire(panel, &QuizPanelManager::QuizMaker_QuizStart);
  maker->QuizStart.Wire(movement, &BackgroundMovement::QuizMaker_QuizStart);
  maker->QuizDone.Wire(movement, &BackgroundMovement::QuizMaker_QuizDone);
  maker->CountQuizProgress.Wire(counter, &QuizUIProgressManager::QuizMaker_CountQuizProgress);
  // The handler takes no side, so a right and a wrong answer both count as an answered question.
  panel->QuizSelect.Wire(maker, &QuizMaker::QuizPanelManager_QuizSelect);
  panel->QuizSelect.Wire(movement, &BackgroundMovement::QuizPanelManager_QuizSelect);
  panel->QuizCorrectAnswer.Wire(sounds, &QuizSoundManager::QuizPanelManager_QuizCorrectAnswer);
  panel->QuizWrongAnswer.Wire(sounds, &QuizSoundManager::QuizPanelManager_QuizWrongAnswer);
  panel->ShowAnswerHint.Wire(sounds, &QuizSoundManager::QuizPanelManager_ShowAnswerHint);
  movement->QuizActive.Wire(panel, &QuizPanelManager::BackgroundMovement_QuizActive);
  movement->QuizActive.Wire(sounds, &QuizSoundManager::BackgroundMovement_QuizActive);
  movement->QuizReachedGoal.Wire(sounds, &QuizSoundManager::BackgroundMovement_QuizReachedGoal);
}

// Puts the swimmer between the answer and the next question: the panel reports the tap, the
// swimmer acts it out, and its end signals let the panel close. Without the two end signals for
// right and wrong, the board would stay open and the quiz would stand still.
void WireSwimmer(const QuizGameMgr& game, Ref<QuizPanelManager> panel, Ref<Swimmer> swimmer, Ref<QuizManager> fader) {
  const auto sounds = game._quizSoundManager;
  panel->QuizCorrectAnswer.Wire(swimmer, &Swimmer::QuizPanelManager_QuizCorrectAnswer);
  panel->QuizWrongAnswer.Wire(swimmer, &Swimmer::QuizPanelManager_QuizWrongAnswer);
  game._quizBGMoveManager->QuizActive.Wire(swimmer, &Swimmer::BackgroundMovement_QuizActive);
  game._quizBGMoveManager->QuizReachedGoal.Wire(swimmer, &Swimmer::BackgroundMovement_QuizReachedGoal);
  swimmer->QuizCorrectAniDone.Wire(panel, &QuizPanelManager::GFNQuizCharacterController_QuizCorrectAniDone);
  swimmer->QuizCorrectAniDone.Wire(sounds, &QuizSoundManager::GFNQuizCharacterController_QuizCorrectAniDone);
  // The impact plays the bubbles and starts the fade; the board itself stays until
  // `QuizWrongAniDone`.
  swimmer->QuizWrongRLAniDone.Wire(panel, &QuizPanelManager::GFNQuizCharacterController_QuizWrongRLAniDone);
  swimmer->QuizWrongRLAniDone.Wire(fader, &QuizManager::GFNQuizCharacterController_QuizWrongRLAniDone);
  swimmer->QuizWrongAniDone.Wire(panel, &QuizPanelManager::GFNQuizCharacterController_QuizWrongAniDone);
  swimmer->SwimAniStart.Wire(sounds, &QuizSoundManager::GFNQuizCharacterController_SwimAniStart);
  Event<>& listen = swimmer->_quizReplaySoundBtnObj->Get<Button>()->onClick;
  listen.Wire(sounds, &QuizSoundManager::PlayCorrectAudioClip);
  // Listening again also starts the wait for the hint over, giving the child another 8 seconds.
  listen.Wire(panel, &QuizPanelManager::ClickHintSound);
}

void BuildQuiz(Node root, QuizGameType type) {
  // The game goes on the canvas and the other managers on the root. All references must be filled
  // before the builders and wiring below use them.
  const auto game = root.Canvas().Add<QuizGameMgr>();
  const auto panel = root.Add<QuizPanelManager>();
  const auto movement = game->_quizBGMoveManager = root.Add<BackgroundMovement>();
  game->_quizType = type;
  game->_quizMaker = root.Add<QuizMaker>();
  game->_quizSoundManager = panel->_soundManager = root.Add<QuizSoundManager>();
  // A letter needs no caption.
  panel->_quizPanelType = type == QuizGameType::Alphabet ? QuizPanelType::Type1 : QuizPanelType::Type2;

  kit::Sea(root.Child("lagoon"), "quiz/lagoon");
  BuildAvenue(root, *movement);
  BuildGoal(root, *movement);
  // Must come before the swimmer is wired, as the fader it returns listens to the swimmer's bump.
  const auto fader = BuildBoard(root, *movement, *panel);
  WireSwimmer(*game, panel, BuildSwimmer(root), fader);
  WireQuestions(*game, panel, BuildCounter(root));
  movement->fxQuizEnding = Waiting(kit::ConfettiBurst(root.Child("fx ending").At(0, -200)));
}

}  // namespace

// Makes the data types and both scenes known by name; this has to happen before a lesson asks for
// any of them.
void RegisterQuiz() {
  Assets::RegisterData<QuizContentData>("QuizContentData");
  Assets::RegisterData<QuizBackgroundMoveSetting>("QuizBackgroundMoveSetting");
  Assets::RegisterTemplate("quiz", [](Node root) { BuildQuiz(root, QuizGameType::None); });
  Assets::RegisterTemplate("quiz_alphabet", [](Node root) { BuildQuiz(root, QuizGameType::Alphabet); });
}

}  // namespace TheTolvenzaCompany::Quiz
