#pragma once

#include <string>

#include "activities/ebook/ebook_controller.h"
#include "activities/ebook/page_objects/interactive_trigger.h"

namespace TheTolvenzaCompany::Ebook {

enum class ObjMoveType { SideMover, UpMover, StopMover };
enum class ObjLifeType { LoopObj, NonLoopObj };
enum class ObjAniType { NormalAni, RandomRangeAni };

// Plays an animation state when it is tapped, and may drift across the page.
class InteractiveObj final : public engine::Component {
 public:
  void PlayAni(const std::string& aniName);
  // Plays `tapAniName`, even over a tap that is still playing.
  void PlayAni();
  void PlayAniNoWait(const std::string& aniName);
  void PlayOtherAni(std::string objName);
  void PlayEffectSound(engine::AudioClip clip);
  void ActiveObj() { Owner().SetActive(true); }
  void DisableObj() { Owner().SetActive(false); }
  // Until the object is enabled again.
  void SetTapAniName(std::string tapName) { tapAniName = std::move(tapName); }

  static inline engine::Ref<EbookController> ebookController;
  // False once the book has ended.
  static inline bool canTouch = true;

  // World units, around the middle of the page.
  float fMoveRange = 20;
  float fMoveSpeed = 2;
  int nDir = -1;
  ObjMoveType moveType = ObjMoveType::StopMover;
  ObjLifeType lifeType = ObjLifeType::LoopObj;
  ObjAniType aniType = ObjAniType::NormalAni;
  // A random tap state is numbered from one above the first to one above the second.
  int nStartIndex = 0, nEndIndex = 0;
  int aniLayer = 0;
  std::string tapAniName = "tap";

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void Tap();
  bool IsTriggerOn() const { return !interactiveTrigger || interactiveTrigger->isTrigger(); }
  void PlayState(const std::string& name) const;
  engine::Routine CorTap(std::string name);
  engine::Routine CorMove();
  engine::Routine CorLeg(bool upwards, float speed);

  engine::RoutineHandle cor;
  engine::Ref<InteractiveTrigger> interactiveTrigger;
  engine::Ref<InteractiveObj> otherObjAni;
  engine::Ref<engine::Animator> selfAnimator;
  engine::Vec3 firstPos, firstRotation, firstScale;
  std::string firstTapName;
  bool isAniPlay = false;
  bool _hasReciever = false;
};

}  // namespace TheTolvenzaCompany::Ebook
