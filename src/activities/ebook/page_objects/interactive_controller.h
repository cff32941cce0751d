#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/objects/object.h"

namespace TheTolvenzaCompany::Ebook {

// A `DragMove` object only sounds.
enum class InteractiveType { DragMove, Touch };

// Answers a press with sounds and animation triggers, its own and those of other objects.
class InteractiveController final : public engine::Component {
 public:
  void TryInteractiveTouch();
  void BlockInteractive() { BlockInteractive(_touchBenTime); }
  void BlockInteractive(float timer) { RestartRoutine(_blockCor, CorBlock(timer)); }

  InteractiveType _interactiveType = InteractiveType::Touch;
  // The second is set too, from the second press on.
  std::string _animName, _animNameTap;
  std::vector<engine::AudioClip> _audioClips;
  float _soundVolumeControll = 0;
  bool _IsRandomSounds = false;
  // Its animations make its sounds.
  bool _isAnim2Sound = false;
  float _touchBenTime = 0;
  std::string _startAnimName;
  float _startAnimTimer = 0;
  std::vector<engine::Ref<engine::Object>> _go_otherAnimObjs;
  std::string _otherAnimObjAnimName;
  // Switched on by a press, and left on.
  engine::Ref<engine::Object> _go_animationEnabled;

 private:
  void Start() override;
  void Update() override;
  void TryAnim();
  void TrySound();
  void Reveal() const;
  void SetOffOthers() const;
  engine::Routine StartAnim();
  engine::Routine CorBlock(float seconds);

  engine::RoutineHandle _blockCor;
  bool _canInteractive = true;
  bool _isNextAnim = false;
};

}  // namespace TheTolvenzaCompany::Ebook
