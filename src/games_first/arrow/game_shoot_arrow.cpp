/*
 * Runs the arrow game from its opening to the score. Animation events call SetNextStep, which
 * leads through tutorial and countdown to BeginPlay, while OnGameLoop just waits for isGameEnd. In
 * play, a tapped target asks for an arrow, the arrow reports back to the target, and a right one
 * raises hitCnt. The timer stops the spawner first and ends the game once the last target is gone.
 */
#include "games_first/arrow/game_shoot_arrow.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/services/common_constant.h"
#include "foundation/touch/input.h"
#include "games_first/arrow/arrow_spawner.h"
#include "games_first/arrow/arrow_target_controller.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::Arrow {

using namespace engine;

void GameShootArrow::InitGame() {
  _data = DataAs<ArrowData>();
  // Without data no rig is built, and the members that point into it stay empty.
  if (!_data) return;
  const auto rig = Instantiate(_data->GetData().GetArrowPrefab(), &Owner());
  // Follows the order in which BuildRig adds the children.
  for (int child = 0; auto* part : {&m_riloObj, &m_riloArrow, &m_quizBoard, &m_tutorial, &m_countdown, &m_endingScore})
    *part = rig->Child(child++);
  m_spawner = Find("TargetSpawner");
  SetGame();
}

void GameShootArrow::SetGame() {
  targetIndex = GetLetterIdx(_data->GetLetter());
  Log::Info("Target index is : ", targetIndex);
  for (int letter = 0; letter < 26; ++letter) {
    // Leaves out the lesson's letter, so that 25 letters remain for the random picks.
    if (letter != targetIndex) listPossibleTargetIndex.push_back(letter);
  }
  m_quizBoard->Child(0)->Get<SpriteRenderer>()->SetSprite(_data->GetData().GetAlphabetBoard().at(targetIndex));
}

int GameShootArrow::GetLetterIdx(const std::string& letter) {
  // The size test keeps out an empty text and runs such as "BF", which a substring search would
  // accept. "J" gives 9, and whatever is not one of these seven capitals gives 1, the index of B.
  return letter.size() == 1 && Contains("BFJNRVZ", letter) ? letter[0] - 'A' : 1;
}

Routine GameShootArrow::OnGameIntro() {
  co_await NextFrame();
  PlayMusic(ArrowSoundNames::BGM, 0.5f);
}

Routine GameShootArrow::OnGameLoop() {
  while (!isGameEnd) co_await NextFrame();
  // The hint repeats its sound without end, so it has to be stopped before the outro.
  StopHint();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameShootArrow::OnGameOutro() {
  co_await Seconds(1);
  m_riloArrow->SetActive(false);
  m_riloObj->SetActive(true);
  m_riloObj->Get<Animator>()->Play("ending_anim");
  m_endingScore->Child(0)->Get<Text>()->SetText(Str(hitCnt));
  m_endingScore->SetActive(true);
  PlayEffect(ArrowSoundNames::RESULT);
}

Routine GameShootArrow::OnGameEnding() {
  co_await Seconds(3);
  ShowEnding();
}

void GameShootArrow::Update() {
  // Rings appear in play alone, not during the opening steps or after the end.
  if (m_step != STEP::PLAYING || isGameEnd) return;
  for (const Touch& touch : Kestrowind::InteractiveCore::Utils::Input::touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    const auto effect = Instantiate(_data->GetData().GetTouchEffectPrefab(), &Owner());
    effect->SetPosition(Camera::Main()->ScreenToWorldPoint(touch.position).Xy());
    Destroy(effect, 0.5f);
  }
}

// Each step moves on with one call. The step is set before the tutorial is awaited, so a second
// call during it would start the countdown early; in PLAYING a call does nothing.
Routine GameShootArrow::CorSetNextStep() {
  if (m_step == STEP::OPENING) {
    m_step = STEP::TUTORIAL;
    co_await CorTutorial();
    SetNextStep();
  } else if (m_step == STEP::TUTORIAL) {
    m_step = STEP::COUNTDOWN;
    Destroy(m_tutorial);
    m_countdown->SetActive(true);
  } else if (m_step == STEP::COUNTDOWN) {
    m_step = STEP::PLAYING;
    BeginPlay();
  }
}

Routine GameShootArrow::CorTutorial() {
  m_tutorial->Child(1)->Get<Image>()->SetSprite(_data->GetData().GetListEndingBoard().at(targetIndex));
  co_await Seconds(1);
  // The mascot stays hidden from here until the outro, with the archer in its place during play.
  m_riloObj->SetActive(false);
  m_tutorial->SetActive(true);
  PlayEffect(ArrowSoundNames::TARGET);
  PlayEffect(ArrowSoundNames::EFFECT);
  co_await Seconds(1);
  PlayVoice(ArrowSoundNames::TUTORIAL_VOICE);
  co_await Seconds(3);
}

void GameShootArrow::BeginPlay() {
  Destroy(m_countdown);
  m_riloArrow->SetActive(true);
  m_quizBoard->SetActive(true);
  StartRoutine(CorTimer());
  StartRoutine(m_spawner->Get<Arrow_Spawner>()->CorSpawnTarget());
  DoHint();
}

// The forty seconds limit the spawning, not the game: targets still in flight can be shot, and the
// end waits for them.
Routine GameShootArrow::CorTimer() {
  co_await Seconds(PLAY_TIME);
  spawnEnd = true;
  while (CheckTarget()) co_await NextFrame();
  isGameEnd = true;
}

// Searches below the spawner's parent, where the targets are created. A missed or wrongly shot one
// counts until it has left on the left side.
bool GameShootArrow::CheckTarget() const {
  return static_cast<bool>(m_spawner->Parent()->GetInChildren<Arrow_TargetController>());
}

Routine GameShootArrow::CorShootArrow(Ref<Object> target) {
  m_riloArrow->Get<Animator>()->Play("rilo_shoot_bow");
  // Lets the bow draw before the arrow leaves.
  co_await Seconds(0.17);
  const auto arrow = SpawnArrow();
  arrow->Owner().SetPosition(m_riloArrow->Child(0)->Position());
  arrow->ShootArrow(target);
}

Ref<Arrow_ArrowController> GameShootArrow::SpawnArrow() {
  const auto spare = std::ranges::find_if(poolArrow, [](const auto& arrow) { return !arrow->Owner().ActiveSelf(); });
  // Takes the first inactive arrow and adds a new one only when all are in flight, so the pool
  // grows to the largest number in the air at once.
  const auto arrow = spare != poolArrow.end()
                         ? *spare
                         : poolArrow.emplace_back(Instantiate(arrowPrefab, &Owner())->Get<Arrow_ArrowController>());
  arrow->Owner().SetLocalScale({1, 1, 1});
  // Marks the arrow as taken, so the next search passes over it.
  arrow->Owner().SetActive(true);
  return arrow;
}

// Starts the wait anew. Each shot calls this, so the hint comes only after a pause without shots.
void GameShootArrow::DoHint() {
  StopHint();
  _hintCor = StartRoutine(CorDoHint());
}

void GameShootArrow::StopHint() {
  StopRoutine(_hintCor);
  // Lowered along with the glows, or targets spawned later would still light up.
  doingHint = false;
  for (const auto& target : FindAllOfType<Arrow_TargetController>()) target->StopHint();
}

Routine GameShootArrow::CorDoHint() {
  co_await Seconds(CommonConstant::HintTime);
  // Set before the loop, so that targets spawned from now on glow as well.
  doingHint = true;
  for (const auto& target : FindAllOfType<Arrow_TargetController>()) target->DoHint();
  while (true) {
    PlayCommon(ArrowSoundNames::User);
    co_await Seconds(HintDelay);
  }
}

}  // namespace TheTolvenzaCompany::Game::Arrow
