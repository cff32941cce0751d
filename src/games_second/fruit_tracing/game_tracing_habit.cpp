/*
 * Leads the fruit game from its intro through the tutorial into an open round of picking and
 * cutting. The intro activates the falling fruits, and CorTutorial then lets the child tap the
 * apple. A chosen fruit calls StartTracing, which creates its tracing object. `IsTouchBan` spans
 * these changes and is lifted by the timed routines here.
 */
#include "games_second/fruit_tracing/game_tracing_habit.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/sound/kw_sound_manager.h"
#include "games_second/fruit_tracing/tracing_habit_selection_obj_container.h"

using namespace engine;
using Kestrowind::Util::KWSoundManager;

void GameTracingHabit::Awake() {
  Instance = this;
  // Holds the intro still until OnGameIntro enables it along with the music.
  introAnim->SetEnabled(false);
}

void GameTracingHabit::InitGame() {
  if (const auto data = DataAs<TracingHabitFruitData>()) m_listTracingObj = data->GetTracingObjList();
}

Routine GameTracingHabit::OnGameIntro() {
  PlayMusic(Sounds::BGM);
  introAnim->SetEnabled(true);
  co_await Seconds(0.5);
  PlayVoice(Sounds::OPEN);
  co_await Seconds(2.8);
  PlaySound_Trans();
  co_await Seconds(1);
  transObj->SetActive(true);
  co_await Seconds(0.533);
  Destroy(introAnim->Owner().Parent());
  co_await Seconds(1);
  // 1.533 seconds after its start, so the 1.5 second wipe has finished.
  Destroy(transObj);
  container->Owner().SetActive(true);
  StartRoutine(CorTutorial());
}

Routine GameTracingHabit::OnGameLoop() {
  while (!IsGameEnd) co_await NextFrame();
}

Routine GameTracingHabit::CorTutorial() {
  co_await Seconds(1.75);
  // Set before the ban is lifted, so the first accepted tap can only be the apple's.
  isTutorial = true;
  IsTouchBan = false;
  container->PlayTutorial();
}

void GameTracingHabit::StartTracing(FruitType type) {
  const auto index = static_cast<size_t>(type);
  // Guards the index: an empty or short list creates nothing, and CorAllowTouches brings the
  // fruits back instead.
  const bool known = index < m_listTracingObj.size();
  if (known) m_curTracingObj = Instantiate(m_listTracingObj[index], &Owner());
  StartRoutine(CorAllowTouches(!known));
}

Routine GameTracingHabit::CorAllowTouches(bool bringFruitsBack) {
  co_await Seconds(1);
  // Missing data has been logged already. The fruit has no lines to cut along, so the fruits fall again
  // rather than leave an empty board.
  if (bringFruitsBack) container->ResetChild();
  IsTouchBan = false;
}

void GameTracingHabit::PlaySound_Start() const {
  const int number = Random::Range(1, 3);
  // The number is padded to two digits, so 1 asks for the clip ending in "01".
  const std::string name = Sounds::START + Padded(number, 2);
  if (number == 1) {
    KWSoundManager::Instance()->PlaySoundWithMixer(VoiceClip(name), 12.5f);
  } else {
    PlayVoice(name);
  }
}

void GameTracingHabit::PlaySound_TracingTouch(int soundIndex) const {
  PlayEffect(Sounds::TRACING_TOUCH + Padded(soundIndex, 2));
}
