#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "lessons/map/lesson_balloon_data.h"
#include "lessons/map/main_button.h"

namespace TheTolvenzaCompany::English::UI {

// What barrels and tents share: a lesson of five stars, with a flag while it is current and a hint balloon before.
class StarGaugeButton : public MainButton {
 public:
  void Init(int id) override;
  void SetStar(int cnt, bool haveDiff) override;
  void DoStartAnim(int cnt) override { StartRoutine(CorDoStarAnim(cnt)); }
  void ActiveBalloon(bool active) override;
  void Jump() override;
  bool CheckBalloonActive() const;

  engine::Ref<engine::Animator> starAnim;
  std::shared_ptr<LessonBalloonData> balloonData;

 protected:
  // The names of the body's animation states.
  struct States {
    const char* flagIdle;
    const char* star;
    const char* down;
    const char* finish;
    // The barrel starts its star from its default pose; the tent goes on from where it is.
    bool rebindBeforeStar = false;
  };

  explicit StarGaugeButton(States states) : _states(states) {}
  static void Show(const engine::Ref<engine::SpriteRenderer>& renderer, bool shown);
  void ShowFace(bool unlocked);

 private:
  static constexpr int SpriteOffset = 2;

  virtual engine::Ref<engine::Animator> Body() const = 0;
  virtual engine::Ref<engine::SpriteRenderer> BalloonPicture() const = 0;
  virtual engine::Routine CorActiveBalloon() = 0;
  virtual engine::Routine CorCloseBalloon() = 0;

  void ShowState();
  void SetBalloonPicture();
  engine::Routine CorDoStarAnim(int cnt);
  engine::Routine CorAddStar();

  States _states;
};

}  // namespace TheTolvenzaCompany::English::UI
