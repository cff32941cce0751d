#include "activities/video/ui_video_player.h"

#include "engine/input/input.h"
#include "engine/objects/scenes.h"
#include "engine/routines/wait.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/utils/date_time_utils.h"

namespace Tolvenza::Dev {

void UIVideoPlayer::Awake() {
  m_homeBtn->onClick.RemoveAllListeners();
  m_homeBtn->onClick.AddListener(this, &UIVideoPlayer::OnClickHomeBtn);
  UpdateTimeline(0, 0);
}

// Not on the physics step: a touch begins in one frame only, which may have no such step.
void UIVideoPlayer::Update() {
  if (engine::Input::Touches().empty()) return;
  const engine::TouchPhase phase = engine::Input::Touches().front().phase;
  if (phase == engine::TouchPhase::Began || phase == engine::TouchPhase::Moved) {
    RestartRoutine(m_corShowPanel, CorShowPanel());
  }
}

// The next player starts with its controls showing.
void UIVideoPlayer::OnDestroy() {
  StopRoutine(m_corShowPanel);
  if (m_controllPanel) m_controllPanel->alpha = 1;
}

engine::Routine UIVideoPlayer::CorShowPanel() {
  co_await FadePanel(0.05f);
  co_await engine::Seconds(3);
  co_await FadePanel(-0.05f);
}

engine::Routine UIVideoPlayer::FadePanel(float step) {
  for (float& alpha = m_controllPanel->alpha; step > 0 ? alpha < 1 : alpha > 0; co_await engine::Seconds(0.01)) {
    alpha = engine::Clamp01(alpha + step);
    m_controllPanel->blocksRaycasts = alpha > 0;
  }
}

void UIVideoPlayer::OnClickHomeBtn() {
  Kestrowind::Util::KWSoundManager::Instance()->PlaySound("Common/btn", 1);
  engine::Scenes::Load(CommonConstant::SceneVideo);
}

void UIVideoPlayer::SetPlayBtnUI(bool isPause) {
  m_pauseBtn->Owner().SetActive(!isPause);
  m_playBtn->Owner().SetActive(isPause);
}

void UIVideoPlayer::UpdateTimeline(float fPlayTime, float fDurationTime) {
  m_durationTimeText->SetText(DateTimeUtils::ConvertTimeSecondsToText(static_cast<int>(fDurationTime)));
  m_currentTimeText->SetText(DateTimeUtils::ConvertTimeSecondsToText(static_cast<int>(fPlayTime)));
  m_timelineSlider->SetValue(fDurationTime > 0 ? fPlayTime / fDurationTime : 0);
}

}  // namespace Tolvenza::Dev
