/*
 * Names events and their parameters for analytics. Analytics tells events apart by these texts, so
 * changing a text starts a new event or parameter in the reports, while renaming a constant
 * changes nothing there. Being inline, the constants can be defined in a header that several
 * source files include.
 */
#pragma once

namespace FirebaseEvent::Key {
// `auto` makes these constants character pointers, so == between two of them compares addresses
// and not texts.
inline constexpr auto ViewIntro = "view_intro";
inline constexpr auto PopupViewServiceAgreement = "popup_view_serviceagreement";
inline constexpr auto PopupViewMarketingAgreement = "popup_view_marketingagreement";
inline constexpr auto PopupViewAppAgreement = "popup_view_appagreement";
inline constexpr auto ViewOpening = "view_opening";
inline constexpr auto ViewSplash = "view_splash";
inline constexpr auto ViewLogin = "view_login";
inline constexpr auto ViewProfile = "view_profile";
inline constexpr auto ViewLearningPath = "view_learningpath";
inline constexpr auto LibraryBtnClickLearningPath = "librarybtn_click_learningpath";
inline constexpr auto ParentsBtnClickLearningPath = "parentsbtn_click_learningpath";
inline constexpr auto ProfileBtnClickLearningPath = "profilebtn_click_learningpath";
inline constexpr auto LessonBtnClickLearningPath = "lessonbtn_click_learningpath";
inline constexpr auto FreeGamesBtnClickLearningPath = "freegamesbtn_click_learningpath";
inline constexpr auto AgeBtnClickProfile = "agebtn_click_profile";
inline constexpr auto CategoryBtnClickLibrary = "categorybtn_click_library";
inline constexpr auto PopupViewAlert = "popup_view_alert";
}  // namespace FirebaseEvent::Key

namespace FirebaseEvent::Param {
inline constexpr auto Age = "age";
inline constexpr auto CategoryName = "category_name";
}  // namespace FirebaseEvent::Param
