/*
 * Holds the state of the clam game and the calls by which its scenes drive it. Four steps lead
 * from the opening to the playing, where each accepted tap raises curTouchCnt. A fever has two
 * phases: isFeverAnim while it is announced and taps are refused, then isFever while taps count
 * twice. isGameEnd ends both the tapping and the loop.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "games_second/giant_clam/giant_tap_controllers.h"
#include "games_second/giant_clam/giant_tap_data.h"
#include "games_second/giant_clam/giant_tap_sound_names.h"
#include "lessons/activity/base_game_framework.h"

// The child taps a giant clam, which says its letter each time, until it opens. Taps count twice in a fever.
class GameGiantTap final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameGiantTap> Instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  bool IsPlaying() const { return m_step == Step::playing; }
  bool IsFeverAnim() const { return isFeverAnim; }
  // Runs as a routine, because the first change waits for the curtain. In the playing step it does
  // nothing.
  void SetNextStep() { StartRoutine(CorSetNextStep()); }
  // The handle is kept so that OnGameLoop can stop a demonstration that is still running when the
  // clam opens.
  void Leading() { leadingCoroutine = StartRoutine(CorLeading()); }
  void TouchGiantObj();

  using BaseGameFramework::PlayCommon;
  void PlaySound_Open() const;
  void PlaySound_CountDown() const { PlayEffect(GiantTapSoundNames::COUNTDOWN); }
  void PlaySound_CountDown_Out() const { PlayEffect(GiantTapSoundNames::COUNTDOWN_OUT); }
  void PlaySound_Success_GFN() const { PlayEffect(GiantTapSoundNames::SUCCESS_GFN); }
  void PlaySound_Success_Bubble() const { PlayEffect(GiantTapSoundNames::SUCCESS_BUBBLE); }
  void PlaySound_Success_Close() const { PlayEffect(GiantTapSoundNames::SUCCESS_CLOSE); }
  void PlaySound_Success_Octopus() const { PlayEffect(GiantTapSoundNames::SUCCESS_OCTOPUS); }
  void PlaySound_Fail_Octopus() const { PlayEffect(GiantTapSoundNames::FAIL_OCTOPUS); }
  void PlaySound_Fail_GFN() const { PlayEffect(GiantTapSoundNames::FAIL_GFN); }
  void PlaySound_Warning() const { PlayEffect(GiantTapSoundNames::WARNING); }

  // Points rather than taps, as a tap in a fever adds 2. It may end at 101; the progress bar
  // clamps its share to 1.
  int curTouchCnt = 0;
  bool isFever = false;
  bool isGameEnd = false;

 private:
  enum class Step { opening, running, countdown, playing };

  // The usual pause between accepted taps, in seconds; tapGap holds the current one, which is 0 in
  // a fever.
  static constexpr float TAP_GAP = 0.24f;
  static constexpr int maxTouchCnt = 100;
  static constexpr int feverCnt = 20;
  // Within a fever 25 taps lead from feverCnt to this count: 20 + 25 * 2 = 70.
  static constexpr int kSecondFeverCnt = 70;

  void Awake() override;
  static int GetLetterIdx(const std::string& letter);
  void SetGiantObj();
  GiantTapParticles Particles() const;
  engine::Routine CorSetNextStep();
  void StartCountdown();
  void StartPlaying();
  void AcceptTap();
  engine::Routine CorTapGap();
  void InstantiateFxBubble() const;
  void StartFeverAt(int count, bool& used);
  void OpenClam();
  engine::Routine CorFeverAnim();
  engine::Routine CorFeverEnd();
  void StopFeverShow();
  engine::Routine CorLeading();
  void ShowRunningScene(const std::string& state) const;

  Step m_step = Step::opening;
  std::shared_ptr<TheTolvenzaCompany::Game::GiantTap::GiantClamData> m_giantTapData;
  std::shared_ptr<TheTolvenzaCompany::Game::GiantTap::GiantTapData> _baseData;
  engine::Ref<engine::Object> giantObject, openingObj, runningObj, playingObj, transBubbleObj, feverAnimObj,
      feverOverlay, uiCanvas, fingerObj;
  std::vector<engine::Ref<engine::Object>> listBg;
  engine::Ref<engine::Animator> objAnim, gfnAnim, runAnim;
  engine::Ref<engine::Image> progressBarGage;
  Kestrowind::Util::PooledSource _feverSirenSource;
  engine::RoutineHandle feverAnimCoroutine, feverCoroutine, leadingCoroutine;
  // Not a valid index until SetGiantObj has run, so Particles and the letter's voices must not be
  // asked for earlier.
  int alphabetIndex = -1;
  // Demonstrations since the last tap.
  int _fingerCnt = 0;
  float tapGap = TAP_GAP;
  // Set once and not cleared, so each of the two fevers comes at most once in a game.
  bool feverUsed = false;
  bool secondFeverUsed = false;
  bool isFeverAnim = false;
  bool canTap = true;
};
