#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/drawing/sprite.h"
#include "engine/objects/component.h"
#include "engine/objects/object.h"
#include "engine/routines/routine.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "lessons/map/main_button.h"
#include "lessons/progress/path_progress.h"

namespace TheTolvenzaCompany::English::UI {

// The home screen: the scrolling path of lessons, the region's title and the top buttons.
class UIManager final : public engine::Component {
 public:
  static inline engine::Ref<UIManager> Instance;

  engine::Routine CorInitUI();

  void SetTopBtn();
  void LibraryBtn();
  void TvzBtn();
  void ProfileBtn();
  void LoadParentsView();
  static bool CheckBtnInteractive();
  // Tells the child when the network is away.
  static bool CheckNetwork();

  // Sets every button from the progress, then shows the new stars or starts the hints.
  void SetLessonBtn();
  void UnLockNextLesson();
  // The last one when the whole path is done.
  engine::Ref<MainButton> CurrentButton() const { return NearestButton(Progress().lesson); }
  // -1 for a button that is not on the map.
  int GetButtonIndex(const engine::Ref<MainButton>& button) const;

  // The hints on the lessons ahead.
  void ActiveBalloon();
  static bool CheckActiveBalloon(const engine::Ref<MainButton>& button);
  void Jump() { RestartRoutine(_jumpCor, CorJump()); }

  void SetTitle(int idx);
  static engine::Color GetTitleColor(int idx);

  // The lesson that the next visit to the map will show.
  void SaveScrollPos(int btnIdx);
  void SetScrollPos();
  void SnapTo(engine::Ref<engine::Object> target);

  // Lesson 1 comes first.
  std::vector<engine::Ref<MainButton>> mainButtons;
  std::vector<engine::Sprite> titleSprites;
  engine::Sprite defaultIconSprite;
  engine::Ref<engine::ScrollView> scrollRect;

 private:
  static constexpr float BalloonDelay = 5;
  static constexpr float BalloonOutDelay = 0.667f;
  static constexpr float UnlockAnimTime = 1.67f;

  void Awake() override { Instance = this; }
  static _1_Activity::Framework::Common::PathProgress Progress();
  // Empty when the map has no such lesson.
  engine::Ref<MainButton> ButtonOf(int lessonId) const;
  engine::Ref<MainButton> NearestButton(int lessonId) const;
  void BindTopButton(std::string_view name, void (UIManager::*handler)());
  void ShowCurrentLesson(const _1_Activity::Framework::Common::PathProgress& progress);
  engine::Routine CorSetProfile();
  engine::Routine CorUnLockNextLesson(int nextLessonId);
  engine::Routine CorActiveBalloon(std::vector<engine::Ref<MainButton>> buttons);
  engine::Routine CorJump();

  static inline bool _canSnapTo = false;
  engine::Ref<engine::Object> _titleObj;
  engine::Ref<engine::Image> _titleImg;
  engine::Ref<engine::Image> _titleText;
  engine::RoutineHandle _balloonCor;
  engine::RoutineHandle _jumpCor;
};

}  // namespace TheTolvenzaCompany::English::UI
