/*
 * Keeps another set of failure texts and codes as compile-time constants, with no logic of its
 * own. Texts and codes sit in separate types, so whoever reports a failure picks one from each.
 */
#pragma once

namespace Kestrowind::Constant {

// The older table of game errors; the activity framework reports through `ErrorManager`.
struct ErrorMessage {
  // Some of the download texts end in a space, which shows if they are compared or joined with
  // other text.
  static constexpr auto GAME_DOWNLOAD_COMMONERROR = "Adressable commonError ";
  static constexpr auto GAME_DOWNLOAD_ADRESSABLE_LABELING_FAILURE = "Adressable labelng failure";
  static constexpr auto GAME_DOWNLOAD_ADRESSABLE_NO_KEY = "There is no adressable key";
  static constexpr auto GAME_DOWNLOAD_ADRESSABLE_CATALOG = "Adressable catalog error ";
  static constexpr auto GAME_DOWNLOAD_ADRESSABLE_BUNDLE = "Adressable bundle error ";
  static constexpr auto GAME_FRAMEWORK_COMMON = "GAMECODE";
  static constexpr auto GAME_FRAMEWORK_RESOURCE_NOT_FOUND = "There is no game resource";
  static constexpr auto GAME_WORKINGGAME_COMMON = "GAMECODE";
  static constexpr auto GAME_WRAPPER_NOGAME = "There is no game in this version";
  static constexpr auto GAME_WRAPPER_JSON_PARSING_FAILURE = "Json Parsing failure";
};

// The numbers run by area: 100 and up for the wrapper, 300 for the framework, 400 and up for
// downloads. They overlap `ErrorManager::ErrorCode`, where 400 stands for a missing profile, so
// keep the table's name with the number.
struct ErrorCode {
  static constexpr int GAME_DOWNLOAD_COMMONERROR = 400;
  static constexpr int GAME_DOWNLOAD_ADRESSABLE_LABELING_FAILURE = 401;
  static constexpr int GAME_DOWNLOAD_ADRESSABLE_NO_KEY = 402;
  static constexpr int GAME_DOWNLOAD_ADRESSABLE_CATALOG = 403;
  static constexpr int GAME_DOWNLOAD_ADRESSABLE_BUNDLE = 404;
  static constexpr int GAME_FRAMEWORK_RESOURCE_NOT_FOUND = 300;
  static constexpr auto GAME_WORKINGGAME_COMMON = "GAMECODE";
  static constexpr int GAME_WRAPPER_NOGAME = 100;
  static constexpr int GAME_WRAPPER_JSON_PARSING_FAILURE = 101;
};

}  // namespace Kestrowind::Constant
