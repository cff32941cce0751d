/*
 * Keeps the references to the clip player's panel, buttons, timeline and time texts, which the
 * scene builder fills in from outside, and offers methods to update them. The panel's appearance
 * runs as a routine, launched by Start.
 */
#pragma once

#include "engine/drawing/grouping.h"
#include "engine/objects/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace Tolvenza::Dev {

// The clip player's controls, which show for a while after each touch.
class UIVideoPlayer final : public engine::Component {
 public:
  void OnClickHomeBtn();
  void SetPlayBtnUI(bool isPause);
  void UpdateTimeline(float fPlayTime, float fDurationTime);
  float GetTimelineValue() const { return m_timelineSlider->Value(); }

  engine::Ref<engine::CanvasGroup> m_controllPanel;
  engine::Ref<engine::Button> m_homeBtn, m_playBtn, m_pauseBtn;
  engine::Ref<engine::Slider> m_timelineSlider;
  engine::Ref<engine::Text> m_currentTimeText, m_durationTimeText;

 private:
  void Awake() override;
  void Start() override { RestartRoutine(m_corShowPanel, CorShowPanel()); }
  void Update() override;
  void OnDestroy() override;
  engine::Routine CorShowPanel();
  engine::Routine FadePanel(float step);

  // Start passes it to RestartRoutine with a fresh CorShowPanel, so this one handle stands for the
  // panel's current run.
  engine::RoutineHandle m_corShowPanel;
};

}  // namespace Tolvenza::Dev
