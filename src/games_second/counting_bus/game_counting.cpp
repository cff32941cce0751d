/*
 * Runs the counting game as a chain of timed routines. OnGameIntro brings the bus in and
 * CorShowTip opens the first stop to touches; NextStep then closes a stop and starts the drive to
 * the next one. `step` counts the stops from 0 and decides the sign's number, the tip and the end,
 * while `canTouch` stays false during animations. The base class's loop waits for `isGameEnd`,
 * which NextStep sets at the last stop.
 */
#include "games_second/counting_bus/game_counting.h"

#include "engine/core/random.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "games_second/counting_bus/counting_bus_controller.h"
#include "games_second/counting_bus/counting_data.h"
#include "games_second/counting_bus/counting_outside_group_controller.h"
#include "games_second/counting_bus/counting_sound_names.h"
#include "lessons/progress/activity_progress_manager.h"

using namespace engine;

// Both recipes are checked before either is built, so the one test of `bus` in OnGameIntro covers
// `outsideGroup` too.
void GameCounting::InitGame() {
  bgTrans = Find("Backgrounds");
  signNumber = Find("img_sign_number")->Get<Animator>();
  signNumberText = signNumber->Owner().Child(0)->Get<Text>();
  const auto data = DataAs<CountingData>();
  if (!data) return;
  const Template busRecipe = data->GetBus(), groupRecipe = data->GetOutsideGroup();
  if (!busRecipe || !groupRecipe) return;
  bus = Instantiate(busRecipe, &Owner())->Get<Counting_BusController>();
  outsideGroup = Instantiate(groupRecipe, &Owner())->Get<Counting_OutsideGroupController>();
}

// The start is read once, so `share` runs from 0 to 1 along a fixed line. The target's y and z are
// 0, whatever height the object had.
Routine GameCounting::Glide(Ref<Object> object, float x, float seconds) {
  const Vec3 from = object->Position();
  co_await Over(seconds, [&](float share) { object->SetPosition(Lerp(from, Vec3{x, 0, 0}, share)); });
}

Routine GameCounting::OnGameIntro() {
  PlayMusic(CountingSoundNames::BGM);
  co_await NextFrame();
  if (!bus) co_return;
  PlayEffect(CountingSoundNames::TRANS);
  co_await Seconds(1);
  bus->PlayAnim("_run");
  // The passengers, the voice and the first tip wait for MoveBus to call back.
  bus->MoveBus([this] {
    PlayVoice(CountingSoundNames::TUTORIAL);
    outsideGroup->PassengerJump();
    StartRoutine(CorShowTip());
  });
}

Routine GameCounting::CorShowTip() {
  bus->PlayAnim("_idle");
  signNumber->Play(SignDown);
  co_await Seconds(2);
  outsideGroup->ShowTutorial(true);
  co_await Seconds(0.5);
  canTouch = true;
}

// Polls once a frame, so the stars are saved after NextStep has closed the last stop.
Routine GameCounting::OnGameLoop() {
  while (!isGameEnd) co_await NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameCounting::OnGameOutro() {
  co_await Seconds(0.5);
  const AudioClip arrive = GetSoundData()->GetSFXClip(CountingSoundNames::ARRIVE);
  Kestrowind::Util::KWSoundManager::Instance()->PlaySoundWithMixer(arrive, -10);
  outsideGroup->PassengerEnding();
}

Routine GameCounting::OnGameEnding() {
  co_await Seconds(3);
  ShowEnding();
}

void GameCounting::SayCount() const {
  if (const int count = bus->GetCount()) PlayVoice(CountingSoundNames::GetNumberVoice(count));
}

void GameCounting::TintNumbers(Color color) const { bus->countText->color = signNumberText->color = color; }

void GameCounting::NextStep() {
  canTouch = false;
  StopTipForInduce();
  TintNumbers({1, 0.9647059f, 0.57254905f, 1});
  PlayEffect(CountingSoundNames::CORRECT);
  signNumber->Play(SignBlink);
  bus->PlayAnim("_light_on");
  isGameEnd = step >= LastStep;
  if (!isGameEnd) StartRoutine(CorNextStep());
}

Routine GameCounting::CorNextStep() {
  co_await Seconds(2);
  signNumber->Play(SignUp);
  PlayEffect(CountingSoundNames::TRANS);
  co_await Seconds(1);
  // The number changes between SignUp and the SignDown in CorMoveBg, so the new one is shown on
  // arrival.
  SetQuiz();
  bus->PlayAnim("_run_light_on");
  co_await Seconds(0.5);
  co_await CorMoveBg();
}

// The targets go down, up, then down to 0, so passengers alternately leave and board. From the
// initial 10, stop 1 draws from Range(2, 10); if that gives 6, stop 2 draws from Range(7, 11),
// which keeps its target above 6.
void GameCounting::SetQuiz() {
  ++step;
  quizNumber = step == 1 ? Random::Range(2, quizNumber) : step == 2 ? Random::Range(quizNumber + 1, 11) : 0;
  signNumberText->SetText(std::to_string(quizNumber));
}

Routine GameCounting::CorMoveBg() {
  const Ref<Object> group = &outsideGroup->Owner();
  // Not awaited, so the group slides away together with the background over the same second.
  StartRoutine(Glide(group, group->Position().x - moveDistance, 1));
  co_await Glide(bgTrans, bgTrans->Position().x - moveDistance, 1);
  bus->PlayAnim("_idle");
  signNumber->Play(SignDown);
  TintNumbers(kWhite);
  // At the last stop nobody boards: the group is hidden before it is put back at the origin, so it
  // doesn't pop into view there. At other stops it glides in for 0.75 seconds, within the second
  // waited below.
  if (step == LastStep) outsideGroup->HidePassenger();
  co_await Seconds(1);
  if (step == LastStep) {
    group->SetPosition({});
  } else {
    StartRoutine(CorComePaseenger());
    co_await Seconds(1);
  }
  ShowTip();
  co_await Seconds(1);
  canTouch = true;
}

Routine GameCounting::CorComePaseenger() { return Glide(&outsideGroup->Owner(), 0, 0.75f); }

// Even stops point at the waiting passengers, odd stops at the bus, matching the direction in
// which SetQuiz moves the target.
void GameCounting::ShowTip() const { step % 2 == 0 ? outsideGroup->ShowTutorial(true) : bus->ShowTipMarker(true); }

Routine GameCounting::CorShowTipForInduce() {
  co_await Seconds(CommonConstant::HintTime);
  ShowTip();
}

void Counting_ObjSound::SoundIn() { GameCounting::Instance->PlayEffect(CountingSoundNames::IN); }
