/*
 * Declares the game object that the fruits and the drawing code share through `Instance`. It
 * combines the stages called by the base framework, the flags that decide whether a touch counts,
 * and named sound calls that keep clip names out of the other classes.
 */
#pragma once

#include "engine/animation/animator.h"
#include "games_second/fruit_tracing/tracing_habit_fruit_data.h"
#include "games_second/fruit_tracing/tracing_habit_sound_names.h"
#include "lessons/activity/base_game_framework.h"

class TracingHabitSelectionObjContainer;

// Fruits fall; the child picks one and cuts it along its lines. There is no end and no win.
class GameTracingHabit final : public Kestrowind::Dev::BaseGameFramework {
  using Sounds = TracingHabitSoundNames;

 public:
  // Set in Awake, so it must not be used before then.
  static inline engine::Ref<GameTracingHabit> Instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  // The co_await makes this body a coroutine; without it the function would have to return a
  // Routine itself.
  engine::Routine OnGameOutro() override { co_await engine::NextFrame(); }
  engine::Routine OnGameEnding() override { co_await engine::NextFrame(); }

  void StartTracing(FruitType type);
  bool TakesTouches() const { return !IsGameEnd && !IsTouchBan; }

  void PlaySound_Trans() const { PlayEffect(Sounds::TRANS); }
  void PlaySound_Start() const;
  void PlaySound_Popup() const { PlayEffect(Sounds::TOOL_APPEAR); }
  void PlaySound_Appear() const { PlayEffect(Sounds::APPEAR); }
  void PlaySound_ToolAppear() const { PlayEffect(Sounds::TOOL_APPEAR); }
  void PlaySound_TracingTouch(int soundIndex) const;
  void PlaySound_TracingDone() const { PlayEffect(Sounds::TRACING_DONE); }
  void PlaySound_TracingEnding() const { PlayEffect(Sounds::TRACING_ENDING); }
  void PlaySound_TracingOut() const { PlayEffect(Sounds::OUT); }
  void PlaySound_End01() const { PlayEffect(Sounds::END_01); }
  void PlaySound_End02() const { PlayEffect(Sounds::END_02); }
  void PlaySound_EndWithName(const std::string& clipName) const { PlayVoice(clipName); }

  // The tracing object last made by StartTracing; it is left as it was when the list has no entry
  // for a fruit.
  engine::Ref<engine::Object> m_curTracingObj;
  engine::Ref<engine::Object> fx_trace;
  engine::Ref<engine::Animator> introAnim;
  engine::Ref<TracingHabitSelectionObjContainer> container;
  engine::Ref<engine::Object> transObj;
  // True from CorTutorial until the apple is tapped. Meanwhile the fruits hang still and the
  // others ignore taps.
  bool isTutorial = false;
  bool IsGameEnd = false;
  // Starts true, so taps do nothing before the tutorial. A pick sets it again, and CorAllowTouches
  // clears it a second after StartTracing.
  bool IsTouchBan = true;

 private:
  void Awake() override;
  engine::Routine CorTutorial();
  engine::Routine CorAllowTouches(bool bringFruitsBack);

  // Indexed by `FruitType`; stays empty if InitGame finds no data.
  std::vector<engine::Template> m_listTracingObj;
};
