/*
 * Holds the texts and numbers with which the activity framework reports its failures. The two
 * tables are separate types, so a caller names both halves itself, as `GamePlayer` does when it
 * passes a message and a code to `UIUtils::ShowErrorDialog`, and the compiler does not check that
 * they belong together.
 */
#pragma once

namespace _1_Activity::Framework::Error {

// The failures of the activity framework. Messages and codes pair by name.
struct ErrorManager {
  // Each constant is a pointer to a literal that lives as long as the program, so it can go to a
  // `string_view` or an exception without a copy being kept.
  struct ErrorMessage {
    static constexpr auto ADDRESSABLE_KEY = "Addressable key is null";
    static constexpr auto ADDRESSABLE_BUNDLE_LOAD_FAILURE =
        "Addressable Key is weird or failed asset load a game bundle";
    static constexpr auto ADDRESSABLE_BUNDLE_DOWNLOAD_FAILURE =
        "Addressable Key is weird or failed asset download a game bundle";
    static constexpr auto GAME_FRAMEWORK_NULL = "Gameframework is null";
    static constexpr auto GAME_FRAMEWORK_SETBUNDLE_FAILURE = "SetAddressableBundle is failure";
    static constexpr auto NAVIGATER_UNIT_NULL = "Unit data is null";
    static constexpr auto NAVIGATER_ACTIVITY_NULL = "Activity data is null";
    static constexpr auto PROFILE_NULL = "No Profile";
    static constexpr auto PROFILE_UPDATE_FAILURE = "Profile update failure";
    static constexpr auto PROFILE_FETCH_FAILURE = "Profile fetch failure";
    static constexpr auto PROGRESS_FETCH_FAILURE = "Progress fetch failure";
  };

  // The hundreds digit groups the codes: 1 for addressables, 2 for the framework, 3 for
  // navigation, 4 for profiles, 5 for progress. `Kestrowind::Constant::ErrorCode` reuses some
  // numbers, such as 400, so a number alone does not identify a failure.
  struct ErrorCode {
    static constexpr int ADDRESSABLE_KEY = 100;
    static constexpr int ADDRESSABLE_BUNDLE_LOAD_FAILURE = 101;
    static constexpr int ADDRESSABLE_BUNDLE_DOWNLOAD_FAILURE = 102;
    static constexpr int GAME_FRAMEWORK_NULL = 200;
    static constexpr int GAME_FRAMEWORK_SETBUNDLE_FAILURE = 201;
    static constexpr int UNIT_NAVIGATER_NULL = 300;
    static constexpr int NAVIGATER_ACTIVITY_NULL = 301;
    static constexpr int PROFILE_NULL = 400;
    static constexpr int PROFILE_UPDATE_FAILURE = 401;
    static constexpr int PROFILE_FETCH_FAILURE = 402;
    static constexpr int PROGRESS_FETCH_FAILURE = 500;
  };
};

}  // namespace _1_Activity::Framework::Error
