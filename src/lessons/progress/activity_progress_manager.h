#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/web/web.h"
#include "foundation/services/service_singleton.h"
#include "lessons/progress/path_progress.h"
#include "lessons/progress/running_pass.h"

namespace _1_Activity::Framework::Common {

// Keeps the child's progress in the preferences and, while a parent is signed in, on the content server.
class ActivityProgressManager final : public Kestrowind::Util::ServiceSingleton<ActivityProgressManager> {
 public:
  PathProgress GetProgress() const;
  // The highest unlocked lesson.
  int GetLessonProgress() const { return GetProgress().lesson; }
  int GetStarCount() const { return GetProgress().stars; }
  int GetCoin() const { return GetProgress().coins; }

  // Counts the running activity as won. Only wins on the learning path count, and only online.
  void SaveStarCount();
  void SaveLessonProgress(int nextLesson);
  void ResetProgressData();

  // Pushes the progress to the server.
  void FetchProgress();
  // Merges the server's progress into ours, then runs `action`, or without one opens the map or the library.
  // When the fetch fails, `otherwise` runs after the failure is logged; without it the error pop-up shows.
  void SyncProgress(const std::string& accessToken, engine::Action action = {}, engine::Action otherwise = {});
  void FetchCoin();
  static void HandleFailure(const std::string& message);

  // The server's addresses. Their roots are settings; the platform's test mode picks one per request.
  static std::string PRODUCT_URL();
  static std::string TEST_URL();
  static std::string GET_COIN_PRODUCT_URL();
  static std::string GET_COIN_TEST_URL();

 private:
  static void LogFailure(const std::string& message);
  // A request about the current child; nothing, after reporting it, when there is none.
  static std::optional<engine::WebRequest> ProfileQuery(const std::string& url, const std::string& accessToken);
  void Push(const std::string& accessToken) const;
  void Merge(const ResultRunningPass& remote);
};

}  // namespace _1_Activity::Framework::Common
