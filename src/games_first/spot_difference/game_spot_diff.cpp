/*
 * Runs a game of finding three differences between two pictures. InitGame dresses the scene,
 * chooses the differences and connects the touches: a slot leads to Correct, the scenery around it
 * to Wrong. Both lock touch and restart CorTouch, which unlocks it after a second, and both
 * restart the hint's waiting time. The loop ends once _correctCnt reaches HeartCnt.
 */
#include "games_first/spot_difference/game_spot_diff.h"

#include <array>

#include "engine/core/random.h"
#include "engine/drawing/camera.h"
#include "foundation/services/common_constant.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/spot_difference/spot_diff_data.h"
#include "games_first/spot_difference/spot_diff_sound_names.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::SpotDiff {

using namespace engine;
using Kestrowind::Dev::TouchReciever;

void GameSpotDiff::InitGame() {
  Instance = this;
  const auto data = DataAs<SpotDiffData>();
  if (!data) return;
  _opening = Find("01_opening")->Get<Animator>();
  for (const char* name : {"TouchPad_left", "TouchPad_right"}) {
    const Ref<Object> pad = Find(name);
    if (!pad) continue;
    pad->Get<Image>()->SetSprite(data->GetScenery());
    // The pads carry the scenery, so a touch that reaches one has missed the differences.
    pad->Get<TouchReciever>()->SetOnTouchBegin(this, [this](const Touch&) { Wrong(); });
  }
  for (int number = 1; number <= HeartCnt; ++number) _lstHeart.push_back(Find(Str("heart_", number))->Get<Image>());
  SetDiff(*data);
}

void GameSpotDiff::SetDiff(const SpotDiffData& data) {
  _diffsRight = Find("diffs_right");
  if (!_diffsRight || _diffsRight->ChildCount() == 0) return;
  for (const Ref<Object>& slot : _diffsRight->Children()) _lstDiffs.push_back(slot->Get<Image>());

  const std::array lists{data.GetLstGFN(), data.GetLstOcto(), data.GetLstTurtle(), data.GetLstWhale()};
  // One of the four slots is left out at random, which leaves as many differences as there are
  // hearts. With leftOut at 2, slots 0, 1 and 3 get pictures.
  const int leftOut = Random::Index(lists);
  for (int slot = 0; slot < std::ssize(lists); ++slot) {
    if (slot == leftOut) continue;
    if (lists[slot].empty()) return;
    const Ref<Image> image = _lstDiffs.at(slot);
    ListenTo(&image->Owner());
    image->SetSprite(Random::Pick(lists[slot]));
    image->Owner().SetActive(true);
  }

  // Copied only after the slots are filled, so that the same ones are active on both sides and a
  // sibling index means the same place in each.
  _diffsLeft = Instantiate(_diffsRight, Find("left"));
  _diffsLeft->SetName("diffs_left");
  _diffsLeft->SetLocalPosition({0, 0, -10});
  for (const Ref<Object>& slot : _diffsLeft->Children()) {
    ListenTo(slot);
    // The left picture must not show the difference, but its slot still takes the touch.
    if (const auto image = slot->Get<Image>()) image->SetEnabled(false);
  }
}

void GameSpotDiff::ListenTo(const Ref<Object>& slot) {
  if (const auto reciever = slot->Get<TouchReciever>()) {
    reciever->SetOnTouchBegin(this, [this, slot](const Touch&) { Correct(slot); });
  }
}

Routine GameSpotDiff::OnGameIntro() {
  PlayMusic(SpotDiffSoundNames::Bgm);
  co_await Seconds(IntroDelay);
  PlayVoice(SpotDiffSoundNames::Intro);
  if (!_opening) co_return;
  // Together with the delay above, this waits for the whole opening: a nine-second state leaves
  // 7.65 seconds here.
  co_await Seconds(_opening->StateLength() - IntroDelay);
  _opening->Owner().SetActive(false);
}

Routine GameSpotDiff::OnGameLoop() {
  _canTouch = true;
  Hint();
  while (_correctCnt < HeartCnt) co_await NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameSpotDiff::OnGameOutro() { co_await NextFrame(); }

Routine GameSpotDiff::OnGameEnding() {
  // The loop ends as soon as the third difference is counted, while its heart lights up a second
  // later. This wait leaves time for that.
  co_await Seconds(2);
  ShowEnding();
}

void GameSpotDiff::Correct(const Ref<Object>& slot) {
  // A child means that the place has been found. Since both pictures get a mark, touching its twin
  // on the other side counts for nothing either.
  if (!_canTouch || slot->ChildCount() > 0) return;
  _canTouch = false;
  if (correctObj) {
    for (const Ref<Object>& group : {_diffsRight, _diffsLeft}) {
      if (group) Instantiate(correctObj, group->Child(slot->SiblingIndex()))->SetLocalPosition({0, CorrectYGap, 0});
    }
    PlayEffect(SpotDiffSoundNames::Right);
  }
  // Raised before CorTouch runs, which takes _correctCnt - 1 as the heart to light: the first find
  // lights heart 0.
  ++_correctCnt;
  RestartRoutine(_touchCor, CorTouch({}, TouchLock, true));
  Hint();
}

void GameSpotDiff::Wrong() {
  if (!_canTouch) return;
  _canTouch = false;
  if (wrongObj) {
    wrongObj->SetPosition(Camera::Main()->ScreenToWorldPoint(Input::MousePosition()).Xy());
    wrongObj->SetActive(true);
    PlayEffect(SpotDiffSoundNames::Wrong);
  }
  RestartRoutine(_touchCor, CorTouch(wrongObj, TouchLock, false));
  Hint();
}

// Ends the lock after a touch. A wrong touch passes its mark to be hidden again; a right one
// passes none, because its marks stay.
Routine GameSpotDiff::CorTouch(Ref<Object> mark, float time, bool isCorrect) {
  co_await Seconds(time);
  if (isCorrect) {
    _lstHeart.at(_correctCnt - 1)->color = kWhite;
    PlayEffect(SpotDiffSoundNames::Heart);
  }
  if (_correctCnt == HeartCnt) {
    // After the last find the routine returns with touch still locked, and no hint may appear any
    // more.
    StopRoutine(_hintCor);
    co_return;
  }
  if (mark) mark->SetActive(false);
  _canTouch = true;
}

void GameSpotDiff::Hint() {
  if (hintObj) hintObj->SetActive(false);
  RestartRoutine(_hintCor, CorHint());
}

Routine GameSpotDiff::CorHint() {
  co_await Seconds(CommonConstant::HintTime);
  // Works on a copy, as _lstDiffs must keep its slot order. Inactive slots are the one left out,
  // and those with a child have been found.
  auto unfound = _lstDiffs;
  std::erase_if(unfound,
                [](const auto& slot) { return !slot->Owner().ActiveSelf() || slot->Owner().ChildCount() > 0; });
  if (unfound.empty() || !hintObj) co_return;
  hintObj->SetPosition(Random::Pick(unfound)->Owner().Position().Xy() + Vec2{0.5f, -1});
  hintObj->SetActive(true);
  // Starts the hand's animation from the beginning each time it is shown.
  hintObj->GetInChildren<Animator>()->Rebind();
  PlayEffect(SpotDiffSoundNames::User);
}

}  // namespace TheTolvenzaCompany::Game::SpotDiff
