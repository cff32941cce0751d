/*
 * Runs a lesson button through its states: at rest, receiving new stars one by one, and making way
 * for the next lesson. StarCnt carries the gauge from SetStar, which shows the old count, to
 * CorDoStarAnim, which adds to it. A gauge filled on the current lesson ends in UIManager's
 * unlock; otherwise the map is released. The derived class supplies the body, the balloon and the
 * names of the body's animation states.
 */
#include "lessons/map/star_gauge_button.h"

#include "engine/core/strings.h"
#include "engine/routines/wait.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/utils/utils.h"
#include "lessons/map/anim_names.h"
#include "lessons/map/effect_manager.h"
#include "lessons/map/ui_manager.h"
#include "lessons/progress/path_progress.h"

namespace TheTolvenzaCompany::English::UI {

using _1_Activity::Framework::Common::PathProgress;
using TheTolvenzaCompany::English::Utils::Utils;

void StarGaugeButton::Init(int id) {
  Id = id;
  activeBalloon = false;
  ShowState();
  SetBalloonPicture();
}

void StarGaugeButton::ShowState() {
  if (Body()) Body()->Rebind();
  if (Id < LessonProgress()) return;
  if (Id == LessonProgress() && Body()) Body()->Play(_states.flagIdle);
  ReadDownloadStatus();
}

void StarGaugeButton::SetBalloonPicture() {
  // Quizzes are left out of the count, and so is lesson 1: with no quiz before it, lesson 2 gets
  // index 0. An index outside the list leaves the picture as it is.
  const int index = Id - Utils::Instance()->GetUnitQuizCountOfLesson(Id) - SpriteOffset;
  if (!balloonData || !BalloonPicture() || index < 0 || index >= std::ssize(balloonData->balloonSprites)) return;
  BalloonPicture()->SetSprite(balloonData->balloonSprites[index]);
}

void StarGaugeButton::SetStar(int cnt, bool /*haveDiff*/) {
  if (cnt <= 0 || !Body() || !starAnim) return;
  StarCnt = cnt;
  if (cnt == PathProgress::StarsPerLesson) {
    Body()->Play(_states.finish);
  } else {
    starAnim->Play(engine::Str(AnimNames::StarAni, cnt, "_idle"));
  }
}

void StarGaugeButton::Show(const engine::Ref<engine::SpriteRenderer>& renderer, bool shown) {
  if (renderer) renderer->SetEnabled(shown);
}

void StarGaugeButton::ShowFace(bool unlocked) {
  Show(icons[0], !unlocked);
  Show(icons[1], unlocked);
}

bool StarGaugeButton::CheckBalloonActive() const {
  // With progress at 3, lessons 4 and 5 qualify. Lesson 1 is left out even when progress is 0.
  return LessonProgress() < Id && Id <= LessonProgress() + 2 && Id != 1;
}

void StarGaugeButton::ActiveBalloon(bool active) {
  if (CheckBalloonActive()) StartRoutine(active ? CorActiveBalloon() : CorCloseBalloon());
}

void StarGaugeButton::Jump() {
  if (!Body()) return;
  Body()->Rebind();
  Body()->Play(AnimNames::Jump);
}

engine::Routine StarGaugeButton::CorDoStarAnim(int cnt) {
  co_await engine::Seconds(StarAnimDelay);
  for (int added = 0; added < cnt && StarCnt < PathProgress::StarsPerLesson; ++added) co_await CorAddStar();
  // There is no unlock if the gauge is not full or the path has already moved past this lesson.
  if (StarCnt < PathProgress::StarsPerLesson || LessonProgress() > Id) {
    ReleaseMap();
    co_return;
  }
  Body()->Play(_states.down);
  // The new state takes over only in the next frame; asked sooner, StateLength could still tell of
  // the old one.
  co_await engine::NextFrame();
  EffectManager::Instance->PlayEndingTrail(&Owner());
  PlayUiSound(UISoundNames::Finish);
  co_await engine::Seconds(Body()->StateLength());
  UIManager::Instance->UnLockNextLesson();
}

engine::Routine StarGaugeButton::CorAddStar() {
  const bool last = ++StarCnt == PathProgress::StarsPerLesson;
  // The last star gets confetti half a second ahead of it and a fixed pause of two seconds after
  // it.
  if (last) {
    EffectManager::Instance->PlayConfetti(&Owner());
    co_await engine::Seconds(StarAnimDelay);
    PlayUiSound(UISoundNames::Smoke);
  }
  if (_states.rebindBeforeStar) Body()->Rebind();
  Body()->Play(_states.star);
  starAnim->Play(engine::Str(AnimNames::StarAni, StarCnt));
  PlayUiSound(UISoundNames::Star);
  co_await engine::NextFrame();
  const float pause = last ? ConfettiDelay : starAnim->StateLength();
  co_await engine::Seconds(pause);
}

}  // namespace TheTolvenzaCompany::English::UI
