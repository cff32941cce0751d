#pragma once

#include "engine/core/ref.h"
#include "engine/drawing/camera.h"
#include "engine/objects/component.h"
#include "engine/routines/task.h"
#include "engine/widgets/button.h"

namespace Kestrowind::Dev {

// The back, previous and next buttons that lie over every activity.
class CoreUI final : public engine::Component {
 public:
  void SetupButtons();
  void SetupNextButton() { SetupStepButton(_nextBtn, true); }
  void SetupPrevButton() { SetupStepButton(_prevBtn, false); }
  // For an activity with a camera of its own, on which the cancel pop-up must be drawn.
  void SwitchRenderCamera(engine::Ref<engine::Camera> camera);
  void LoadMain();
  static void MoveSceneFromLibrary();

 private:
  void Awake() override;
  void Start() override { SetupButtons(); }
  void SetupStepButton(const engine::Ref<engine::Button>& button, bool forward);
  engine::Task<> AskBeforeLeaving();

  engine::Ref<engine::Button> _backBtn;
  engine::Ref<engine::Button> _prevBtn;
  engine::Ref<engine::Button> _nextBtn;
  engine::Ref<engine::Camera> _renderCam;
  bool _isNeedSwitchCam = false;
};

}  // namespace Kestrowind::Dev
