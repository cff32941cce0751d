#pragma once

#include <string>

#include "accounts/profiles/profile.h"
#include "engine/core/event.h"
#include "engine/runtime/screen.h"
#include "foundation/services/service_singleton.h"

namespace TheTolvenzaCompany::English::Utils {

enum class DesiredOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Operations that several screens share.
class Utils final : public Kestrowind::Util::ServiceSingleton<Utils> {
 public:
  // Grows a touched object by 8 %, or shrinks it back. One motion runs at a time in the whole app; one that
  // is cut short by the next is finished at once.
  void TouchScaleMotion(engine::Ref<engine::Object> target, bool grow, float seconds);

  static bool IsPhone(bool landscape);
  engine::Ref<engine::Object> FindInActiveObjectByName(const std::string& name) const;

  engine::Routine ChangeOrientationAsync(DesiredOrientation orientation, engine::Action changed, bool waitForDevice);
  void SetOrientation(DesiredOrientation orientation) const;
  engine::ScreenOrientation ConvertToScreenOrientation(DesiredOrientation orientation) const;

  // The unit quizzes that lie before the lesson.
  int GetUnitQuizCountOfLesson(int lessonId) const;
  static int GetSystemLanguageIndex();

  // Its address lies below the setting "image_root".
  static ProfileImage GetProfileImage(int index);
  static int GetProfileImageIndex(const std::string& code);

  // Goes on to the child's profile after a parent has signed in.
  void LoginAction() { StartRoutine(CorLoginAction()); }

 private:
  static constexpr float kTouchGrowth = 1.08f;

  engine::Routine CorTouchScaleMotion(engine::Ref<engine::Object> target, engine::Vec3 from, engine::Vec3 to,
                                      float seconds);
  engine::Routine CorLoginAction();

  engine::RoutineHandle _scaleCor;
  engine::Ref<engine::Object> _scaling;
  engine::Vec3 _scalingTo;
};

}  // namespace TheTolvenzaCompany::English::Utils

namespace TheTolvenzaCompany::English::UI {

// Actions to run after a login.
class TvzAction final {
 public:
  static void RegisterLoginAction(engine::Action action) { _loginAction.AddListener(std::move(action)); }
  static void DoLoginAction() { _loginAction.Invoke(); }
  static void ResetAction() { _loginAction.RemoveAllListeners(); }

 private:
  static inline engine::Event<> _loginAction;
};

}  // namespace TheTolvenzaCompany::English::UI
