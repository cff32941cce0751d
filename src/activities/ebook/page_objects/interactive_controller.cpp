#include "activities/ebook/page_objects/interactive_controller.h"

#include "activities/ebook/page_objects/collider_press.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/routines/wait.h"
#include "engine/widgets/pointer.h"
#include "foundation/sound/kw_sound_manager.h"

namespace TheTolvenzaCompany::Ebook {

using namespace engine;

namespace {

void SetTriggerOn(const Object& object, const std::string& name) {
  if (const auto animator = object.Get<Animator>(); animator && !name.empty()) animator->SetTrigger(name);
}

bool IsLoudLaugh(const std::vector<AudioClip>& clips) {
  return clips.size() == 1 && (clips[0].Name() == "03_gf_laugh" || clips[0].Name() == "elf_laugh");
}

}  // namespace

void InteractiveController::Start() {
  if (!_startAnimName.empty()) StartRoutine(StartAnim());
}

Routine InteractiveController::StartAnim() {
  if (Contains(_startAnimName, "tap")) BlockInteractive(_startAnimTimer + _touchBenTime);
  if (_startAnimTimer > 0) co_await Seconds(_startAnimTimer);
  SetTriggerOn(Owner(), _startAnimName);
}

Routine InteractiveController::CorBlock(float seconds) {
  _canInteractive = false;
  co_await Seconds(seconds);
  _canInteractive = true;
}

void InteractiveController::Update() {
  if (!_canInteractive || !IsColliderPressed(Owner()) || Pointer::Raycast(Input::MousePosition())) return;
  if (_interactiveType == InteractiveType::Touch) {
    BlockInteractive();
    TryAnim();
  }
  TrySound();
}

void InteractiveController::TryInteractiveTouch() {
  TryAnim();
  TrySound();
}

void InteractiveController::TryAnim() {
  if (!Owner().Get<Animator>()) return;
  if (_go_animationEnabled) Reveal();
  SetOffOthers();
  SetTriggerOn(Owner(), _animName);
  if (std::exchange(_isNextAnim, true)) SetTriggerOn(Owner(), _animNameTap);
}

void InteractiveController::Reveal() const {
  _go_animationEnabled->SetActive(true);
  if (_go_animationEnabled->Get<Animator>()) return SetTriggerOn(*_go_animationEnabled, _animName);
  for (const Ref<Object>& child : _go_animationEnabled->Children()) SetTriggerOn(*child, _animName);
}

void InteractiveController::SetOffOthers() const {
  for (const Ref<Object>& other : _go_otherAnimObjs) {
    const auto controller = other->Get<InteractiveController>();
    if (!controller) continue;
    controller->TrySound();
    controller->BlockInteractive();
    SetTriggerOn(*other, _otherAnimObjAnimName);
  }
}

void InteractiveController::TrySound() {
  if (_audioClips.empty() || _isAnim2Sound) return;
  if (_soundVolumeControll == 0) _soundVolumeControll = 1;
  if (IsLoudLaugh(_audioClips)) _soundVolumeControll = 0.7f;
  for (const AudioClip& clip : _IsRandomSounds ? std::vector{Random::Pick(_audioClips)} : _audioClips) {
    Kestrowind::Util::KWSoundManager::Instance()->PlaySound(clip, _soundVolumeControll);
  }
}

}  // namespace TheTolvenzaCompany::Ebook
