/*
 * Builds the screens of the unit quiz and connects them to the components that run them.
 * `BuildScreens` makes selection, roulette and versus screen plus an empty play area;
 * `BuildQuestions` later fills that area with answer cards, praise, toy and countdown. The
 * managers all sit on the same root, while buttons and clip events report back to them.
 * `BuildScreens` must run first, because `BuildQuestions` fetches the flow manager from the root.
 */
#include "activities/unit_quiz/screens_template.h"

#include "activities/unit_quiz/characters_template.h"
#include "activities/unit_quiz/unit_quiz_animation_event_receiver.h"
#include "activities/unit_quiz/unit_quiz_rg_character_select_manager.h"
#include "activities/unit_quiz/unit_quiz_rg_enemy_select_manager.h"
#include "activities/unit_quiz/unit_quiz_ui_manager.h"
#include "activities/unit_quiz/unit_quiz_versus_manager.h"
#include "engine/drawing/grouping.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/palette.h"
#include "kit/scenery.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

namespace {

using Flow = UnitQuizRGGameFlowManager;
using Relay = UnitQuizAnimationEventReceiver;

constexpr int kStripSlots = 5;

// Answers the node it was given, so that callers can create, decorate and store it in one
// expression.
Node Spotlight(Node node) {
  kit::Rays(node.Child("rays"), 820);
  kit::StarBurst(node.Child("burst"), 330);
  kit::Sparkles(node.Child("sparkles"), {520, 480});
  return node;
}

// Shared by selection and roulette, which differ only in the title's term and in what they add on
// top.
Node Theatre(Node screen, const std::string& term) {
  kit::Sea(screen.Canvas().Child("theatre"), "unit_quiz/theatre");
  screen.Child("title").Anchor(anchor::kTop).At(0, -190).Size(1300, 170).Term(term, kit::Headline(120, kit::kOrange));
  return screen;
}

Node BuildSelection(Node root) {
  const Node screen = Theatre(root.Child("selection"), "unit_quiz_pick");
  const auto select = root.Add<UnitQuizRGCharacterSelectManager>();
  screen.Child("tank").At(0, 30).Sprite("unit_quiz/tank");
  // Narrow enough that a slot wraps round out of sight.
  const Node strip = screen.Child("strip").At(0, 30).Size(2640, 1040).Scale(0.66f).With<RectMask>();
  // The slots go into `content`, not into the strip itself, because the scroll view moves and
  // wraps the children of `content`.
  const Node content = strip.Child("content");
  select->_viewportTransform = strip;
  select->_infinityScrollView = strip.Add<UIInfinityScrollView>();
  select->_infinityScrollView->content = content;
  const Node finger = kit::HintFinger(screen.Child("finger").At(70, -90));
  for (int i = 0; i < kStripSlots; ++i) {
    // Puts contestant 0 in the middle and wraps the rest round it: i = 0, 1, 2, 3, 4 gives places
    // 0, 1, 2, -2, -1. With a pitch of 1700 * 3 / 5 = 1020, contestant 3 starts at x = -2040.
    const int place = (i + kStripSlots / 2) % kStripSlots - kStripSlots / 2;
    const Node slot = content.Child("contestant")
                          .At(static_cast<float>(place) * UIInfinityScrollView::EvenPitch(kStripSlots), 30)
                          .Size(540, 600)
                          .Scale(1.45f);
    // This list, `_unitQuizObjs` and `_playerSelectBtns` each grow by one per slot, so index i
    // means the same contestant in all of them and in `OnClickSelectCharacterBtn`.
    select->_fxSelectObjs.push_back(Spotlight(slot.Child("picked")));
    slot.Child("podium").At(0, -250).Sprite("unit_quiz/props/podium");
    const auto button = slot.Add<Button>();
    button->onClick.Wire(select, [select, i] { select->OnClickSelectCharacterBtn(i); });
    // The first pick puts the hint away; further picks just repeat it without effect.
    button->onClick.Wire(select, [finger] { finger->SetActive(false); });
    select->_unitQuizObjs.push_back(slot);
    select->_playerSelectBtns.push_back(button);
  }
  const Node next = screen.Child("beckon").At(0, -520).Scale(1.35f).Animate(kit::Pulse()).Child("play");
  root.Add<UnitQuizUIManager>()->_nextToEnemySelectBtn = kit::RoundButton(next, "green", "play").Get<Button>();
  return screen;
}

// The z of a place is not depth but scale: the front one, index 2, is largest at 1.3 and the back
// one smallest at 0.45.
Node BuildRoulette(Node root) {
  // Round the carousel: back, left, front, right. The opponent is who stops in front.
  constexpr Vec3 kPlaces[] = {{0, 290, 0.45f}, {-620, 30, 0.85f}, {0, -190, 1.3f}, {620, 30, 0.85f}};
  constexpr int kCount = std::size(kPlaces);
  const Node screen = Theatre(root.Child("roulette"), "unit_quiz_opponent");
  screen.Child("carousel").At(0, -190).Sprite("unit_quiz/carousel");
  const auto roulette = root.Add<UnitQuizRGEnemySelectManager>();
  const Node group = screen.Child("candidates");
  roulette->_enemyCharacterGroup = group;
  for (int step = 0; step < kCount; ++step) {
    const Node slot = group.Child("candidate").At(kPlaces[step].Xy()).Scale(kPlaces[step].z).With<UnitQuizEnemyData>();
    roulette->_fxSelectObj.push_back(Spotlight(slot.Child("drawn")));
    slot.Child("podium").At(0, -250).Sprite("unit_quiz/props/podium");
    // One entry per step of the turning carousel, telling for each candidate i its place now and
    // its place after the step. Step 1 gives 3, 0, 1, 2 and then 2, 3, 0, 1. What is next in one
    // step is the target of the following one, and the last step leads back to step 0, so the
    // steps can be repeated without a jump.
    EnemyCharacterSelectMoveIndex& move = roulette->_moveData.EnemySelMoveOrderDatas.emplace_back();
    for (int i = 0; i < kCount; ++i) {
      move.TargetIndexes.push_back((i - step + kCount) % kCount);
      // Adding `kCount` keeps the remainder from going negative: i = 0 at step 3 gives (0 - 3 - 1
      // + 4) % 4 = 0.
      move.NextTargetIndexes.push_back((i - step - 1 + kCount) % kCount);
    }
  }
  return screen.Inactive();
}

// One half of the versus screen. Answers the place of its character.
Node Curtain(Node screen, const std::string& name, float side) {
  // `name` selects the cloth and is also what the versus clip uses to move this half, so it must
  // be "left" or "right". `side` is -1 or 1 and mirrors every x.
  const Node half = screen.Child(name);
  half.Child("cloth").Sprite("unit_quiz/curtains/" + name);
  kit::Rays(half.Child("rays").At(side * 560, -20), 1100);
  return half.Child("stand").At(side * 560, -20).Animate(kit::SlideIn({side * 1300, 0}));
}

Node BuildVersus(Node root, Ref<Flow> flow) {
  const Node screen = root.Child("versus").Canvas().Order(SortingLayer::Foreground, 200);
  const auto versus = root.Add<UnitQuizVersusManager>();
  versus->_lCHPosTransform = Curtain(screen, "left", -1);
  versus->_rCHPosTransform = Curtain(screen, "right", 1);
  versus->_characterScale = {1.4f, 1.4f, 1};
  const Node badge = screen.Child("badge").Sprite("unit_quiz/props/versus");
  kit::Sparkles(badge.Child("sparkles"), {520, 520});
  // The curtains stay put until 3 s and are 1900 away at 3.6 s. The middle event comes at 2.8 s,
  // while they are still closed, and the end event once they have gone.
  screen.Animate(Clip(3.6f)
                     .On("left")
                     .MoveX({{3, 0}, {3.6f, -1900, Ease::In}})
                     .On("right")
                     .MoveX({{3, 0}, {3.6f, 1900, Ease::In}})
                     .On("badge")
                     .Scale({{0.3f, 0}, {0.7f, 1, Ease::OutBack}, {2.9f, 1.1f}, {3.2f, 0}})
                     .Call(2.8f, &Relay::ReceiveMiddleVersusAnimation)
                     .Call(3.6f, &Relay::ReceiveEndOfVersusAnimation));
  // The relay must be on the object that plays the clip, since the clip's calls are to methods of
  // that component.
  const auto relay = screen.Add<Relay>();
  relay->MiddleVersusAnimationEvent.Wire(flow, &Flow::UnitQuizAnimationEventReceiver_ReceiveMiddleVersusAnimation);
  relay->EndVersusAnimationEvent.Wire(flow, &Flow::UnitQuizAnimationEventReceiver_EndVersusAnimationEvent);
  return screen.Inactive();
}

// Each word has a beat of 0.8 s: it pops up in 0.25 s, stands until 0.7 s and is gone as the next
// begins. For "2" the keys fall at 0.8, 1.05, 1.5 and 1.6 s.
Node BuildCountDown(Node node, Ref<Flow> flow) {
  constexpr float kBeat = 0.8f;
  Clip clip(4 * kBeat);
  float start = 0;
  for (const auto& [text, color] :
       {std::pair{"3", kit::kRed}, {"2", kit::kOrange}, {"1", kit::kPurple}, {"Go!", kit::kGreen}}) {
    // The text doubles as the child's name, by which the clip finds it on the next line.
    node.Child(text).Text(text, kit::Headline(440, color));
    clip.On(text).Scale({{start, 0}, {start + 0.25f, 1, Ease::OutBack}, {start + kBeat - 0.1f, 1}, {start + kBeat, 0}});
    start += kBeat;
  }
  // After four beats `start` is 3.2 s, the clip's full length, so the event follows the end of
  // "Go!".
  node.Animate(clip.Call(start, &Relay::ReceiveEndOfCountDownAnimation));
  node.Add<Relay>()->EndCountDownAnimationEvent.Wire(flow,
                                                     &Flow::UnitQuizAnimationEventReceiver_EndCountDownAnimationEvent);
  return node;
}

// The picture starts with an empty sprite; the question panel gets its renderer through the child
// name "picture".
Node BuildAnswerCard(Node card) {
  card.Size(460, 440).Sprite("unit_quiz/props/card").With<Button>();
  card.Child("picture").At(0, 8).Sprite(Sprite()).Fit(330, 330).Animate(kit::PopIn(0.25f));
  return card;
}

// Outlasts a boost and an attack, and gives the race's camera time to catch up.
Node BuildPraise(Node card, Ref<UnitQuizMatch> match) {
  constexpr float kSeconds = 1.8f;
  const Node praise = card.Child("praise");
  praise.Child("tick").At(165, 165).Sprite("unit_quiz/props/tick");
  kit::StarBurst(praise.Child("stars"), 380);
  // The call at the very end makes the relay rewind and switch off this object before it tells the
  // match, so the same praise serves again for the next right answer.
  praise.Animate(Clip(kSeconds).On("tick").With(kit::PopIn()).Call(kSeconds, &Relay::ReceiveEndOfCorrectAnimation));
  praise.Add<Relay>()->EndCorrectAnimationEvent.Wire(
      match, &UnitQuizMatch::UnitQuizAnimationEventReceiver_EndCorrectAnimationEvent);
  return praise;
}

// A starfish that jumps up and shakes its head.
Ref<Animator> BuildToy(Node toy) {
  const Clip no = Clip(1)
                      .With(kit::Shake(1, 34))
                      .Scale({1, 1.5f, 1.5f, 1})
                      .MoveY({0, 80, 80, 0})
                      .On("smile")
                      .Hide()
                      .On("oh")
                      .Show();
  // "wrong" names "idle" as its successor, so the toy calms down by itself after one second.
  const auto animator = kit::Sheet(toy, "unit_quiz/starfish").Animator({{"idle", kit::Sway()}, {"wrong", no, "idle"}});
  animator->AddTransition({"", "wrong", Params::IsWrong});
  return animator;
}

}  // namespace

// Of the screens built here only the selection starts active. The flow manager has to exist before
// `BuildVersus`, which wires the relay's events to it.
Node BuildScreens(Node root, UnitQuizType type) {
  root.Add<UnitQuizSoundManager>()->_soundData =
      std::make_shared<UnitQuizSoundData>(Assets::Get<Json>("unit_quiz/sound_table"));
  root.Add<UnitQuizDataManager>()->_dataStorage = Contestants();
  const auto flow = root.Add<Flow>();
  flow->_quizType = type;
  flow->_playerSelectCanvas = BuildSelection(root);
  flow->_enemySelectCanvas = BuildRoulette(root);
  flow->_versusCanvas = BuildVersus(root, flow);
  // The flow keeps the same node that is answered, so what the caller builds into it is shown and
  // hidden with the play area.
  return flow->_playObject = root.Child("match").Inactive();
}

Node BuildQuestions(Node root, Node play, Ref<UnitQuizMatch> match, UnitQuizType type) {
  const Node hud = play.Child("hud").Canvas().Order(SortingLayer::Foreground);
  const Node desk = hud.Child("questions").Anchor(anchor::kBottom).At(0, 255);
  const Node plate = desk.Child("plate").At(0, -115).Sprite("unit_quiz/props/plate");
  const Node left = BuildAnswerCard(desk.Child("left answer").At(-500, 0));
  const Node right = BuildAnswerCard(desk.Child("right answer").At(500, 0));
  const auto panel = root.Add<UnitQuizQuizPanelUIMgr>();
  panel->_quizType = type;
  panel->_lBtn = left.Get<Button>();
  panel->_rBtn = right.Get<Button>();
  // The card's own renderer shows the button's face, and the picture's renderer lies on top with
  // the answer, so pressing can change one without the other.
  panel->_lButtonImg = left.Get<SpriteRenderer>();
  panel->_rButtonImg = right.Get<SpriteRenderer>();
  panel->_lQuestionImg = left["picture"].Get<SpriteRenderer>();
  panel->_rQuestionImg = right["picture"].Get<SpriteRenderer>();
  panel->_questionTxt = plate.Child("word").Size(440, 140).Text("", {.size = 100}).Get<Text>();
  panel->_btnImg = Sprite::Named("unit_quiz/props/card");
  panel->_btnPressImg = Sprite::Named("unit_quiz/props/card_pressed");

  match->_lCorrectParticleObj = BuildPraise(left, match);
  match->_rCorrectParticleObj = BuildPraise(right, match);
  match->_aniToyAnimator = BuildToy(desk.Child("toy").At(0, 75));
  // Relies on the flow manager that `BuildScreens` put on this root.
  match->_countDownObj = BuildCountDown(hud.Child("countdown").At(0, 200), root.Get<Flow>());
  root.Add<UnitQuizMaker>()->QuizMakeDone.Wire(match, &UnitQuizMatch::UnitQuizMaker_QuizMakeDone);
  return hud;
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
