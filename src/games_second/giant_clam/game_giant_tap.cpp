/*
 * Runs the clam game from the opening swim to the ending. The steps go opening, running,
 * countdown, playing, and SetNextStep moves them on at times set in the scenes' clips. In the last
 * step taps raise curTouchCnt, which sets off two fevers on the way and opens the clam at its
 * maximum. OnGameLoop waits for isGameEnd, then clears what is still running and shows the ending.
 * Many nodes are found by child position, so the player template must keep its order.
 */
#include "games_second/giant_clam/game_giant_tap.h"

#include "engine/routines/wait.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/touch/touch_reciever.h"
#include "lessons/progress/activity_progress_manager.h"

using namespace engine;

// The first instance stays; a later one destroys its own object.
void GameGiantTap::Awake() {
  if (Instance) return Destroy(&Owner());
  Instance = this;
}

void GameGiantTap::InitGame() {
  m_giantTapData = DataAs<TheTolvenzaCompany::Game::GiantTap::GiantClamData>();
  if (!m_giantTapData) return;
  _baseData = m_giantTapData->GetData();
  listBg = Find("Backgrounds")->Children();
  uiCanvas = FindWithTag("topController");
  uiCanvas->SetActive(false);
  SetGiantObj();
}

// "M" gives 12. Small letters, empty or longer strings and capitals outside the list give 0, the
// index of A.
int GameGiantTap::GetLetterIdx(const std::string& letter) {
  return letter.size() == 1 && Contains("AEIMQUY", letter) ? letter[0] - 'A' : 0;
}

void GameGiantTap::SetGiantObj() {
  giantObject = Instantiate(_baseData->GetPlayer(), &Owner());
  openingObj = giantObject->Child(0);
  runningObj = giantObject->Child(1);
  playingObj = giantObject->Child(2);
  transBubbleObj = giantObject->Child(3);
  feverAnimObj = giantObject->Child(4);
  feverOverlay = giantObject->Children().back();
  runAnim = runningObj->Child(0)->Get<Animator>();
  objAnim = playingObj->Child(1)->Child(0)->Get<Animator>();

  alphabetIndex = GetLetterIdx(m_giantTapData->GetLetter());
  // The three clams cover ranges of the index: A, E and I (0, 4, 8) take the first, M and Q (12,
  // 16) the second, U and Y (20, 24) the third. The instance is only a source for SetObj and goes
  // once both clams are set up.
  const auto variant = Instantiate(_baseData->GetGiantObj().at(alphabetIndex < 10 ? 0 : alphabetIndex < 18 ? 1 : 2));
  for (const auto& clam : {runningObj->Child(0)->Child(3)->Child(1), playingObj->Child(1)->Child(0)}) {
    clam->Get<GiantTap_Obj_Controller>()->SetObj(*variant->Get<GiantTap_Obj_Controller>(),
                                                 _baseData->GetAlphabet().at(alphabetIndex),
                                                 _baseData->GetAlphabetResult().at(alphabetIndex), Particles());
  }
  Destroy(variant);
}

GiantTapParticles GameGiantTap::Particles() const {
  return {_baseData->GetAlphabetParticle_b_white().at(alphabetIndex),
          _baseData->GetAlphabetParticle_s_white().at(alphabetIndex),
          _baseData->GetAlphabetParticle_s_lime().at(alphabetIndex),
          _baseData->GetAlphabetParticle_s_yellow().at(alphabetIndex)};
}

Routine GameGiantTap::OnGameIntro() {
  co_await NextFrame();
  PlayMusic(GiantTapSoundNames::BGM, 0.25f);
  co_await Seconds(1.2);
  PlayEffect(GiantTapSoundNames::INTRO);
}

Routine GameGiantTap::CorSetNextStep() {
  if (m_step == Step::opening) {
    m_step = Step::running;
    transBubbleObj->SetActive(true);
    PlayEffect(GiantTapSoundNames::TRANS);
    // The curtain's foam is thickest at 0.65, half of its 1.3 seconds, and hides the change of
    // scene.
    co_await Seconds(0.65);
    Destroy(openingObj);
    runningObj->SetActive(true);
    listBg.at(0)->SetActive(false);
    PlayEffect(GiantTapSoundNames::OCTOPUS);
  } else if (m_step == Step::running) {
    StartCountdown();
  } else if (m_step == Step::countdown) {
    StartPlaying();
  }
}

void GameGiantTap::StartCountdown() {
  m_step = Step::countdown;
  runningObj->SetActive(false);
  Destroy(transBubbleObj);
  playingObj->SetActive(true);
  gfnAnim = Find("ch_gfn_side")->Get<Animator>();
  // Taps arrive from here on, but TouchGiantObj drops them until the step is playing.
  if (const auto reciever = objAnim->Owner().Get<Kestrowind::Dev::TouchReciever>()) {
    reciever->SetOnTouchBegin(this, &GameGiantTap::TouchGiantObj);
  } else {
    Log::Error("Object touchReciever is null");
  }
  listBg.at(1)->SetActive(true);
  PlayEffect(GiantTapSoundNames::TUTORIAL);
  PlayVoice(GiantTapSoundNames::TUTORIAL_VOICE);
}

void GameGiantTap::StartPlaying() {
  m_step = Step::playing;
  gfnAnim->Owner().Get<GiantTap_GFN_Controller>()->cnt = 0;
  playingObj->Child(0)->SetActive(false);
  uiCanvas->SetActive(true);
  progressBarGage = Find("ProgressBarGage")->Get<Image>();
}

void GameGiantTap::TouchGiantObj() {
  if (isGameEnd || isFeverAnim || !IsPlaying()) return;
  if (canTap) AcceptTap();
  StartFeverAt(feverCnt, feverUsed);
  StartFeverAt(kSecondFeverCnt, secondFeverUsed);
  if (curTouchCnt >= maxTouchCnt) OpenClam();
}

void GameGiantTap::AcceptTap() {
  _fingerCnt = 0;
  if (fingerObj) fingerObj->SetActive(false);
  curTouchCnt += isFever ? 2 : 1;
  progressBarGage->fillAmount = Clamp01(static_cast<float>(curTouchCnt) / maxTouchCnt);
  objAnim->SetTrigger("tap");
  const std::string& state = gfnAnim->StateName();
  // The knock lasts 0.4 seconds and may restart only after 0.65 of it, 0.26 seconds in, so quick
  // taps do not hold it at its start. A fever keeps its own dance.
  if (!isFever && (state == "gfn_idle" || (state == "gfn_tap" && gfnAnim->NormalizedTime() >= 0.65f)))
    gfnAnim->SetTrigger("tap");
  gfnAnim->Owner().Get<GiantTap_GFN_Controller>()->Tap();
  InstantiateFxBubble();
  PlayVoice(GiantTapSoundNames::GetTouchAlphabet(alphabetIndex));
  StartRoutine(CorTapGap());
}

Routine GameGiantTap::CorTapGap() {
  canTap = false;
  co_await Seconds(tapGap);
  canTap = true;
}

void GameGiantTap::InstantiateFxBubble() const {
  const Ref<Object> bubbles = Instantiate(_baseData->GetFxBubble(), &objAnim->Owner());
  bubbles->Get<GiantTap_Fx_Controller>()->SetFxBubble(Particles());
  // The bubbles' clip lasts just as long.
  Destroy(bubbles, 1.2f);
}

void GameGiantTap::StartFeverAt(int count, bool& used) {
  // The count can jump over a threshold, from 69 to 71 when a tap counts twice, so it is not
  // tested for equality. `used` then keeps the fever from starting again.
  if (used || curTouchCnt < count) return;
  used = isFeverAnim = true;
  feverAnimCoroutine = StartRoutine(CorFeverAnim());
}

// Ends the tapping: isGameEnd both refuses further taps and lets OnGameLoop go on. The sound is
// left to the clam_open clip.
void GameGiantTap::OpenClam() {
  isGameEnd = true;
  uiCanvas->SetActive(false);
  objAnim->Rebind();
  objAnim->Play("clam_open");
  gfnAnim->Rebind();
  gfnAnim->Play("gfn_happy");
}

void GameGiantTap::PlaySound_Open() const {
  PlayEffect(GiantTapSoundNames::OPEN_CLAM);
  PlayVoice(GiantTapSoundNames::GetOpenAlphabet(alphabetIndex));
}

Routine GameGiantTap::CorFeverAnim() {
  feverAnimObj->SetActive(true);
  gfnAnim->Rebind();
  gfnAnim->Play("gfn_fevertime");
  PlayEffect(GiantTapSoundNames::FEVER);
  PlayVoice(GiantTapSoundNames::FEVER_VOICE);
  co_await Seconds(2.5);
  // A quick child reaches the second fever before the first is over, whose end must not cut it short.
  StopRoutine(feverCoroutine);
  // Must come before the new siren starts: _feverSirenSource holds a single source, and the old
  // one could not be stopped once it is overwritten.
  StopFeverShow();
  tapGap = 0;
  isFeverAnim = false;
  isFever = true;
  feverAnimObj->SetActive(false);
  feverOverlay->SetActive(true);
  _feverSirenSource = PlayEffect(GiantTapSoundNames::FEVER_SIREN, 0.25f);
  feverCoroutine = StartRoutine(CorFeverEnd());
}

Routine GameGiantTap::CorFeverEnd() {
  co_await Seconds(3);
  isFever = false;
  tapGap = TAP_GAP;
  gfnAnim->Play("gfn_idle");
  StopFeverShow();
}

void GameGiantTap::StopFeverShow() {
  feverOverlay->SetActive(false);
  Kestrowind::Util::KWSoundManager::Instance()->Stop(_feverSirenSource);
}

// Lets the octopus show the tapping, with the play scene hidden for 2.2 seconds. The first two
// showings after a tap only count up; from the third on, the finger appears as well.
Routine GameGiantTap::CorLeading() {
  co_await NextFrame();
  ShowRunningScene("leading_touch");
  PlayEffect(GiantTapSoundNames::OCTOPUS);
  co_await Seconds(2.2);
  playingObj->SetActive(true);
  runningObj->SetActive(false);
  if (_fingerCnt > 1) {
    if (!fingerObj) fingerObj = Instantiate(_baseData->GetFinger(), Find("obj_clam"));
    fingerObj->SetActive(true);
    fingerObj->Get<Animator>()->Play("touch");
  } else {
    ++_fingerCnt;
  }
  if (isFever) gfnAnim->Play("gfn_fevertime");
}

void GameGiantTap::ShowRunningScene(const std::string& state) const {
  playingObj->SetActive(false);
  runningObj->SetActive(true);
  runAnim->Play(state);
}

Routine GameGiantTap::OnGameLoop() {
  while (!isGameEnd) co_await NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
  // A pending fever end would play gfn_idle over the happy Gubblefin, and a demonstration would
  // switch the scenes back.
  for (RoutineHandle* routine : {&feverCoroutine, &leadingCoroutine, &feverAnimCoroutine}) StopRoutine(*routine);
  StopFeverShow();
  feverAnimObj->SetActive(false);
  // Time for clam_open, which lasts 2.2 seconds. The 5 seconds of the ending clip are then split:
  // 1.25 here and 3.75 in OnGameEnding.
  co_await Seconds(2.2);
  ShowRunningScene("03_ending_success");
  co_await Seconds(1.25);
}

Routine GameGiantTap::OnGameOutro() { co_await NextFrame(); }

Routine GameGiantTap::OnGameEnding() {
  co_await Seconds(3.75);
  ShowEnding();
}
