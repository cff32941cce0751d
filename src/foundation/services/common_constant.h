#pragma once

struct CommonConstant final {
  static constexpr const char* SceneMain = "MainScene";
  static constexpr const char* SceneLogin = "LoginScene";
  static constexpr const char* SceneProfile = "ProfileScene";
  static constexpr const char* SceneActivity = "Activity";
  static constexpr const char* SceneVideo = "VideoScene";
  static constexpr const char* SceneNetwork = "NetworkScene";
  static constexpr const char* SceneLibrary = "LibraryScene";
  static constexpr const char* SceneForParents = "ForParentScene";

  static constexpr const char* PopupPermissionMic = "popup_permission_mic";
  static constexpr const char* PopupPermissionVoiceRecongize = "VoiceRecognizePermissionPopup";
  static constexpr const char* PopupNetwork = "popup_network";
  static constexpr const char* PopupError = "popup_error";
  static constexpr const char* PopupLesson = "popup_lesson";
  static constexpr const char* PopupCancel = "popup_cancel";
  static constexpr const char* PopupLoading = "popup_loading";
  static constexpr const char* PopupLoginCancel = "popup_logincancel";

  static constexpr const char* UISoundData = "ui_soundData";
  static constexpr const char* UILocSoundData = "ui_locSoundData";

  // Seconds that an activity waits before it shows its hint.
  static constexpr float HintTime = 8;
};

// What one scene leaves for the next.
struct CommonData final {
  // While `IsLesson` is set, the lesson that the map scrolls back to.
  static inline int PathLastIdx = 0;
  static inline bool IsLesson = false;
  static inline bool NeedToUpdate = false;
};
