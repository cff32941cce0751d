/*
 * Plays the coin reward: `Start` shows the count without the new coin, and the star's landing adds
 * it. With 7 coins the counter reads 6, then 7.
 */
#include "lessons/ending/ending_motion.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/routines/wait.h"
#include "foundation/sound/sound_controller.h"
#include "lessons/progress/activity_progress_manager.h"

using _1_Activity::Framework::Common::ActivityProgressManager;

void EndingMotion::Start() {
  // A first win that was not counted, for want of a network, must not show as -1.
  coinText->SetText(engine::Str(std::max(ActivityProgressManager::Instance()->GetCoin() - 1, 0)));
  // Read once, so the target must be in its final place by now.
  _targetPos = targetRect->Position().Xy();
  if (starRect) _starSr = starRect->Get<engine::SpriteRenderer>();
}

void EndingMotion::StarMotion() {
  // Without a star there is no flight, and the counter is not raised either.
  if (starRect) StartRoutine(CorStarMotion());
}

engine::Routine EndingMotion::CorStarMotion() {
  constexpr float kStartScale = 100;
  constexpr float kEndScale = 12;
  engine::Vec2 start = starRect->Position().Xy();
  starRect->SetLocalScale({kStartScale, kStartScale, 0});
  starRect->Child(0)->SetActive(true);
  if (_starSr) _starSr->SetEnabled(true);

  for (float elapsed = 0; elapsed < Duration;) {
    elapsed += engine::Time::Delta();
    const float time = elapsed / Duration;
    const float share = engine::Clamp01(timeCurve.Evaluate(time));
    // The drift adds up in the starting point, whose weight in the blend below is 1 - `share`. It
    // therefore fades out, and at a share of 1 the star is exactly on the target.
    start.y += yCurve.Evaluate(time);
    starRect->SetLocalRotation(360 * share);
    const float scale = engine::Lerp(kStartScale, kEndScale, share);
    starRect->SetLocalScale({scale, scale, 0});
    starRect->SetPosition(engine::Lerp(start, _targetPos, share));
    co_await engine::NextFrame();
  }

  if (_starSr) _starSr->SetEnabled(false);
  // Counts up from the text on show; text that is not a number counts as 0.
  coinText->SetText(engine::Str(engine::ParseInt(coinText->GetText()).value_or(0) + 1));
  PlaySound("number");
}

void EndingMotion::PlaySound(const std::string& name) { SoundController::Instance()->PlaySound(name); }
