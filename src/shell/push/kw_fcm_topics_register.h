#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/routines/task.h"

// Registers the device for push messages, and subscribes it to the topics of its language, place and app.
class KWFCMTopicsRegister final {
 public:
  static void OnTokenReceived(const std::string& token) { deviceTokekn = token; }
  static void OnMessageReceived(const std::string& sender);

  // Once in a run; a second call throws.
  static void InitUserInfoFCM();
  static engine::Task<> RegisterTokenToServer(std::string url, engine::Json record);
  static void RegisterSubscriptTopics();
  // Changes only what differs from the topics that the last run saved.
  static engine::Task<> InitSubscriptTopics();

  static std::vector<std::string> WantedTopics(const std::string& language, const std::string& country,
                                               int utcOffsetSeconds);

 private:
  inline static std::string deviceTokekn;
  inline static engine::Json userInfo;
};
