/*
 * Leads a fruit through its cutting lines and then through its opening and farewell. A finished
 * line comes in through CheckTracingEnd, is turned into a cut by its own controller, and calls
 * back to ChangeTracingLine, which shows the next line or cuts the fruit open. CorClose then plays
 * the closing sounds, resets the container and destroys the fruit.
 */
#include "games_second/fruit_tracing/tracing_object_controller.h"

#include "engine/core/random.h"
#include "games_second/fruit_tracing/game_tracing_habit.h"
#include "games_second/fruit_tracing/tracing_draw_manager.h"
#include "games_second/fruit_tracing/tracing_habit_selection_obj_container.h"

using namespace engine;

void TracingObjectController::Start() {
  if (TracingDrawManager::Instance) TracingDrawManager::Instance->matIndex = matIndex;
  anim = Owner().Get<Animator>();
  animObj = Owner().Child(0)->Get<Animator>();
  animFx = Owner().Child(1)->Get<Animator>();
  animFx->Owner().SetActive(false);
  soundIndex = Random::Range(1, 4);
  GameTracingHabit::Instance->PlaySound_Start();
}

void TracingObjectController::CheckTracingEnd() {
  GameTracingHabit::Instance->PlaySound_TracingDone();
  // The handle ignores drags once the target is inactive, so no new drag moves the knife while the
  // cut is being shown.
  curLineController->target->SetActive(false);
  DisableCurrentTracingLine();
}

void TracingObjectController::DisableCurrentTracingLine() {
  curLineController->DisableTracingLine([this] { ChangeTracingLine(); });
}

void TracingObjectController::ChangeTracingLine() {
  // With three lines the index goes 0, 1, 2; after the third, 2 + 1 >= 3 opens the fruit.
  if (tracingLineIndex + 1 >= listTracingLines.size()) return CutOpen();
  listTracingLines[++tracingLineIndex]->SetActive(true);
}

void TracingObjectController::CutOpen() {
  GameTracingHabit::Instance->PlaySound_TracingEnding();
  animObj->SetEnabled(true);
  animFx->Owner().SetActive(true);
  const std::string& name = Owner().Name();
  if (Contains(name, "Carrot") || Contains(name, "Cucumber")) animFx->SetBool("isCarrotCucumber", true);
  StartRoutine(CorClose());
  // The last child holds the lines, among them the one whose routine made this call. CorClose runs
  // on the fruit itself, which stays active.
  Owner().Children().back()->SetActive(false);
}

// The waits before the reset add up to 5 seconds, the length of the picture's "cut" clip. The last
// half second is left for "tracing_end".
Routine TracingObjectController::CorClose() {
  const auto game = GameTracingHabit::Instance;
  co_await Seconds(0.5);
  game->PlaySound_End01();
  co_await Seconds(2);
  Log::Info("object name ", Owner().Name());
  game->PlaySound_EndWithName(NameVoice());
  co_await Seconds(2.5);
  game->container->ResetChild();
  game->IsTouchBan = false;
  game->PlaySound_End02();
  anim->Play("tracing_end");
  Destroy(&Owner(), 0.5f);
}

std::string TracingObjectController::NameVoice() const {
  using Sounds = TracingHabitSoundNames;
  static const std::map<std::string, std::string> voices = {
      {"Tracing_Apple(Clone)", Sounds::FRUITS_APPLE},    {"Tracing_Kiwi(Clone)", Sounds::FRUITS_KIWI},
      {"Tracing_Orange(Clone)", Sounds::FRUITS_ORANGE},  {"Tracing_Carrot(Clone)", Sounds::FRUITS_CARROT},
      {"Tracing_Cucumber(Clone)", Sounds::FRUITS_CUS},   {"Tracing_Lemon(Clone)", Sounds::FRUITS_LEMON},
      {"Tracing_Mango(Clone)", Sounds::FRUITS_MANGO},    {"Tracing_Mushroom(Clone)", Sounds::FRUITS_MUSG},
      {"Tracing_Pineapple(Clone)", Sounds::FRUITS_PINE},
  };
  const auto found = voices.find(Owner().Name());
  return found == voices.end() ? "apple" : found->second;
}
