/*
 * Holds small helpers for touch motion, screen orientation, lookups and profile pictures. The
 * touch motion keeps its state between calls, in `_scaling` and `_scalingTo`, so that a new motion
 * can first complete the one it interrupts. Orientation changes run as a routine that asks for the
 * turn, waits a bounded time and then reports back. The lookups by index or code answer with a
 * fallback value when nothing matches.
 */
#include "foundation/utils/utils.h"

#include <algorithm>
#include <array>

#include "accounts/profiles/profile_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/wait.h"
#include "engine/storage/settings.h"
#include "foundation/language/kw_language_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"

namespace TheTolvenzaCompany::English::Utils {
namespace {

struct Avatar {
  std::string_view code;
  std::string_view folder;
};

// The position is the profile image index, so reordering the rows changes the picture that an
// index stands for. Code and folder may differ, as for "tolvenza".
constexpr std::array<Avatar, 6> kAvatars{{{"gubblefin", "gfn"},
                                          {"mom", "mom"},
                                          {"dad", "dad"},
                                          {"quillem", "quillem"},
                                          {"tolvenza", "rilo"},
                                          {"zubo", "zubo"}}};

}  // namespace

void Utils::TouchScaleMotion(engine::Ref<engine::Object> target, bool grow, float seconds) {
  // The motion that this one cuts short ends first. A quick tap would otherwise shrink from a growth only
  // begun, and leave the thing a little smaller each time.
  if (_scaling) _scaling->SetLocalScale(_scalingTo);
  // Read after the cut-short motion has been completed, so growing from 1 to 1.08 and then
  // shrinking by the same factor lands on 1 again.
  const engine::Vec3 from = target->LocalScale();
  _scaling = target;
  _scalingTo = grow ? from * kTouchGrowth : from / kTouchGrowth;
  RestartRoutine(_scaleCor, CorTouchScaleMotion(std::move(target), from, _scalingTo, seconds));
}

engine::Routine Utils::CorTouchScaleMotion(engine::Ref<engine::Object> target, engine::Vec3 from, engine::Vec3 to,
                                           float seconds) {
  // The target is tested again after each frame's wait, as it may be gone by then. With `seconds`
  // at 0 the loop is skipped and the end scale is set at once.
  for (float elapsed = 0; target && elapsed < seconds;) {
    elapsed += engine::Time::Delta();
    target->SetLocalScale(engine::Lerp(from, to, elapsed / seconds));
    co_await engine::NextFrame();
  }
  // The last step seldom falls exactly on `seconds`, so the end scale is set outright.
  if (target) target->SetLocalScale(to);
  // Marks the motion as complete; otherwise the next touch would force this object back to an old
  // scale.
  _scaling = nullptr;
}

bool Utils::IsPhone(bool landscape) {
  const float ratio = engine::Screen::Aspect();
  return landscape ? ratio <= 1.7777777777777777 : ratio <= 0.5625f;
}

engine::Ref<engine::Object> Utils::FindInActiveObjectByName(const std::string& name) const {
  // An active object wins over an inactive one of the same name, since the wider search runs only
  // when the first finds nothing.
  const auto active = engine::Find(name);
  return active ? active : engine::FindIncludingInactive(name);
}

engine::Routine Utils::ChangeOrientationAsync(DesiredOrientation orientation, engine::Action changed,
                                              bool waitForDevice) {
  SetOrientation(orientation);
  // A device whose rotation is locked never turns, and must not hold the app.
  const double deadline = engine::Time::UnscaledNow() + (waitForDevice ? 1 : 0);
  while (engine::Screen::Orientation() != ConvertToScreenOrientation(orientation) &&
         engine::Time::UnscaledNow() < deadline) {
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(0.15);
  engine::Log::Debug("Orientation has been changed to: ", engine::ToText(engine::Screen::Orientation()));
  // Runs after a timeout too, so the callback can't take it for granted that the screen has
  // turned.
  changed();
}

void Utils::SetOrientation(DesiredOrientation orientation) const {
  engine::Screen::SetOrientation(ConvertToScreenOrientation(orientation));
}

engine::ScreenOrientation Utils::ConvertToScreenOrientation(DesiredOrientation orientation) const {
  // The cast needs both enumerations to number their orientations alike. A value outside the range
  // keeps the current orientation.
  const bool known = orientation >= DesiredOrientation::Portrait && orientation <= DesiredOrientation::LandscapeRight;
  return known ? static_cast<engine::ScreenOrientation>(orientation) : engine::Screen::Orientation();
}

// One quiz for each seven lessons completed before this one: lessons 1 to 7 give 0, lesson 8 gives
// 1 and lesson 15 gives 2. A negative quotient is raised to 0.
int Utils::GetUnitQuizCountOfLesson(int lessonId) const { return std::max(0, (lessonId - 1) / 7); }

int Utils::GetSystemLanguageIndex() {
  // The answer is a position in this list, so "ko" gives 3, and a language not listed gives 0, the
  // same as "en".
  constexpr std::array kCodes{"en", "es", "ja", "ko", "pt", "zh"};
  const auto code = std::ranges::find(kCodes, LanguageCode::GetCode(engine::Application::Language()));
  return code == kCodes.end() ? 0 : static_cast<int>(code - kCodes.begin());
}

ProfileImage Utils::GetProfileImage(int index) {
  // An index outside the table gets the "default" picture. Index 4 gives the code "tolvenza" with
  // the folder "rilo".
  const Avatar avatar = index >= 0 && index < std::ssize(kAvatars) ? kAvatars[index] : Avatar{"default", "default"};
  return {std::string(avatar.code),
          engine::Str(engine::Settings::Text("image_root"), "/api/images/img_profile_", avatar.folder, "/")};
}

// An unknown code gives 0, the index of "gubblefin", so "default" does not map back to an index of
// its own.
int Utils::GetProfileImageIndex(const std::string& code) {
  const auto avatar = std::ranges::find(kAvatars, code, &Avatar::code);
  return avatar == kAvatars.end() ? 0 : static_cast<int>(avatar - kAvatars.begin());
}

engine::Routine Utils::CorLoginAction() {
  // The loading popup is awaited first, so that it is in place before the profile is set up.
  co_await UI::PopupManager::Instance()->LoadPopup(CommonConstant::PopupLoading);
  ProfileManager::Instance()->InitProfile();
}

}  // namespace TheTolvenzaCompany::English::Utils
