/*
 * Reads the child's progress from the preferences, changes it through PathProgress and passes it
 * between device and server. GetProgress first drops the numbers of an account that is gone, then
 * bounds the rest; Store writes a whole record and marks whose it is. A win is stored before it is
 * pushed, so it survives a failed request. SyncProgress works the other way: it fetches, merges,
 * stores and pushes the result back.
 */
#include "lessons/progress/activity_progress_manager.h"

#include <cmath>

#include "accounts/membership/membership_manager.h"
#include "accounts/membership/results.h"
#include "accounts/profiles/profile_manager.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "lessons/activity/error_manager.h"
#include "lessons/library/library_manager.h"
#include "lessons/navigation/activity_navigator.h"
#include "lessons/navigation/lesson_manager.h"
#include "shell/application/service_addresses.h"
#include "shell/patcher/kw_patcher_module.h"

namespace _1_Activity::Framework::Common {

using _1_Activity::Framework::Error::ErrorManager;
using Kestrowind::Tvz::MembershipManager;
using Kestrowind::Util::Patcher::KWPatcherModule;
using KWMembership::Data::TVZCallbackResult;
using TheTolvenzaCompany::English::UI::PopupManager;
using TheTolvenzaCompany::Util::SceneLoader::SceneLoader;
using Tolvenza::Tvz::KWTVZWrapper;

namespace {

// PathProgress::Bounded spells the same four names in its corrections, so a rename belongs in both
// places. Under a new name, progress already on a device would no longer be found.
constexpr auto kLessonKey = "lesson";
constexpr auto kStarsKey = "lesson_star";
constexpr auto kUnitQuizKey = "unitQuiz";
constexpr auto kCoinKey = "coin";
constexpr auto kRunningPassPath = "/api/v1/runningpass";
constexpr auto kCoinPath = "/api/v1/coin";

std::string RunningPassUrl() {
  return ServiceAddresses::IsTestMode() ? ActivityProgressManager::TEST_URL() : ActivityProgressManager::PRODUCT_URL();
}

std::string CoinUrl() {
  return ServiceAddresses::IsTestMode() ? ActivityProgressManager::GET_COIN_TEST_URL()
                                        : ActivityProgressManager::GET_COIN_PRODUCT_URL();
}

void LogFetchAnswer(const ResultRunningPass& answer) {
  engine::Log::Info("Fetch response activity: ", answer.activity);
  engine::Log::Info("Fetch response lesson: ", answer.lesson);
  engine::Log::Info("Fetch response profile_id: ", answer.profile_id);
  engine::Log::Info("Fetch response coin: ", answer.coin);
}

void LogSyncAnswer(const ResultRunningPass& answer) {
  engine::Log::Info("Sync response activity: ", answer.activity);
  engine::Log::Info("Sync response lesson: ", answer.lesson);
  engine::Log::Info("Sync response profile_id: ", answer.profile_id);
  engine::Log::Info("Sync response coin: ", answer.coin);
}

// The account whose progress the device holds, as its user id. A guest's progress has none, and goes to the account
// that the guest signs in to.
constexpr auto kOwnerKey = "progress_account";

std::string SignedInAccount() {
  return KWTVZWrapper::CheckLoginStatus() ? engine::Str(MembershipManager::UserId()) : std::string();
}

// Progress that stays on the device after its account stopped being signed in, by whatever road (a sign-out, a
// sign-in that the server ended, a record of the sign-in that is gone or damaged), is forgotten before anything
// reads it, so that it can reach neither the family that now plays signed out nor the next account to sign in.
void ForgetTheProgressOfAnAccountGone() {
  // A note that names no account, as a damaged file can leave, is no account's: the progress counts as a guest's.
  const std::string owner = engine::Prefs::GetString(kOwnerKey);
  // With "42" noted, the progress is kept while user 42 is signed in, and forgotten when it is
  // user 43 or nobody.
  if (owner.empty() || owner == SignedInAccount()) return;
  engine::Log::Info("The progress on this device was of an account that is no longer signed in; it is forgotten");
  ActivityProgressManager::Instance()->ResetProgressData();
}

// The preferences of one frame reach the disk in one write, so a win is stored whole or not at all.
void Store(const PathProgress& progress) {
  engine::Prefs::SetInt(kLessonKey, progress.lesson);
  engine::Prefs::SetInt(kStarsKey, progress.stars);
  engine::Prefs::SetInt(kUnitQuizKey, progress.unitQuizzes);
  engine::Prefs::SetInt(kCoinKey, progress.coins);
  // Stars that a guest won have no owner until the first store after a sign-in, which gives them
  // to that account. A guest's store leaves the key alone.
  if (const std::string account = SignedInAccount(); !account.empty()) engine::Prefs::SetString(kOwnerKey, account);
}

// Shows a stored number as it was written, as "99999999999" or "1e+30".
std::string Shown(double value) {
  constexpr double kExact = 1e15;
  // Both tests guard the cast: 1e+30 does not fit int64_t, and 2.5 would lose its half. Such
  // values take the Json way, as does a NaN, which fails the first test.
  if (std::abs(value) < kExact && value == std::floor(value)) return engine::Str(static_cast<int64_t>(value));
  return engine::Json(value).Dump();
}

engine::WebRequest AuthorizedRequest(const std::string& url, const std::string& accessToken) {
  engine::WebRequest request;
  request.url = url;
  request.headers.emplace_back("Authorization", "Bearer " + accessToken);
  return request;
}

std::optional<int> RequireProfileId() {
  if (const auto& profile = ProfileManager::Instance()->GetProfile()) return profile->id;
  ActivityProgressManager::HandleFailure(ErrorManager::ErrorMessage::PROFILE_NULL);
  return std::nullopt;
}

}  // namespace

std::string ActivityProgressManager::PRODUCT_URL() { return ServiceAddresses::ContentRoot(false) + kRunningPassPath; }
std::string ActivityProgressManager::TEST_URL() { return ServiceAddresses::ContentRoot(true) + kRunningPassPath; }
std::string ActivityProgressManager::GET_COIN_PRODUCT_URL() { return ServiceAddresses::ContentRoot(false) + kCoinPath; }
std::string ActivityProgressManager::GET_COIN_TEST_URL() { return ServiceAddresses::ContentRoot(true) + kCoinPath; }

PathProgress ActivityProgressManager::GetProgress() const {
  // Must come before the reads: it deletes the keys, so a departed account's numbers give way to
  // the defaults below.
  ForgetTheProgressOfAnAccountGone();
  // Read as double so that a number too large for an int reaches Bounded as it was stored, to be
  // bounded and reported.
  const auto read = [](const char* key, double fallback) { return engine::Prefs::GetNumber(key).value_or(fallback); };
  const PathProgress::Stored stored{.lesson = read(kLessonKey, 1),
                                    .stars = read(kStarsKey, 0),
                                    .unitQuizzes = read(kUnitQuizKey, 0),
                                    .coins = read(kCoinKey, 0)};
  std::vector<PathProgress::Correction> corrections;
  // A stored lesson of 60 with 300 stars comes back as 57, one past the last lesson, and 248, the
  // most there are: 5 for each of 56 lessons, less 4 for each of 8 quizzes.
  const PathProgress bounded = PathProgress::Bounded(stored, corrections);
  for (const auto& [key, value, kept] : corrections)
    engine::Log::Warning("The stored \"", key, "\" of ", Shown(value), " makes no sense; it reads as ", kept);
  // Written back at once, so each value is told once.
  if (!corrections.empty()) Store(bounded);
  return bounded;
}

void ActivityProgressManager::SaveStarCount() {
  // Tested before anything is stored, so a win off the path or offline pays not even a coin.
  if (!ActivityNavigator::Instance()->IsLearningPath() || !KWPatcherModule::IsEnableInternet()) return;
  const auto& lessons = *LessonManager::Instance();
  if (!lessons.GetLessonData()) return;
  // Store marks the record with the account now signed in, so the numbers must come from
  // GetProgress, which has removed another account's.
  PathProgress progress = GetProgress();
  // The index counts from 0. With 2 stars in lesson 1, winning activity 1 again pays only a coin,
  // while activity 2 also earns the third star.
  progress.Win(lessons.GetLessonData()->GetLessonId(), lessons.GetCurrentActivityIndex());
  Store(progress);
  FetchProgress();
}

void ActivityProgressManager::SaveLessonProgress(int nextLesson) {
  engine::Prefs::SetInt(kLessonKey, nextLesson);
  FetchProgress();
}

void ActivityProgressManager::ResetProgressData() {
  // The owner goes too, so what is won next counts as a guest's until a store made while signed
  // in. GetProgress calls this before it reads, so it must not read through GetProgress itself.
  for (const auto* key : {kLessonKey, kStarsKey, kUnitQuizKey, kCoinKey, kOwnerKey}) engine::Prefs::DeleteKey(key);
}

// A guest's progress stays on the device. Otherwise Push reads the progress only when the tokens
// arrive, and so sends what is stored by then.
void ActivityProgressManager::FetchProgress() {
  if (!KWTVZWrapper::CheckLoginStatus()) return;
  MembershipManager::PerformActionWithFreshTokens(
      [this](const TVZCallbackResult& tokens) { Push(tokens.accessToken); });
}

void ActivityProgressManager::Push(const std::string& accessToken) const {
  const auto profileId = RequireProfileId();
  if (!profileId) return;
  const PathProgress progress = GetProgress();
  // The quiz count stays behind, because Merge works it out from the lesson: lesson 15 means (15 -
  // 1) / 7 = 2 quizzes.
  const RunningPass pass{
      .activity = progress.stars, .lesson = progress.lesson, .profile_id = *profileId, .coin = progress.coins};
  engine::RestClient::Post(AuthorizedRequest(RunningPassUrl(), accessToken), pass.ToJson())
      .Then([](const engine::Json& answer) { LogFetchAnswer(ResultRunningPass(answer)); }, HandleFailure);
}

std::optional<engine::WebRequest> ActivityProgressManager::ProfileQuery(const std::string& url,
                                                                        const std::string& accessToken) {
  const auto profileId = RequireProfileId();
  if (!profileId) return std::nullopt;
  auto request = AuthorizedRequest(url, accessToken);
  request.query.emplace_back("profile_id", engine::Str(*profileId));
  return request;
}

void ActivityProgressManager::SyncProgress(const std::string& accessToken, engine::Action action,
                                           engine::Action otherwise) {
  const auto request = ProfileQuery(RunningPassUrl(), accessToken);
  if (!request) return;
  const auto received = [this, action = std::move(action)](const engine::Json& answer) {
    // Comes before `action` and the scene change, so that both find the merged progress.
    Merge(ResultRunningPass(answer));
    if (action) return action();
    const bool inLibrary = LibraryManager::Instance()->isLibraryPlayMode;
    SceneLoader::Instance()->LoadScene(inLibrary ? CommonConstant::SceneLibrary : CommonConstant::SceneMain);
  };
  const auto failed = [otherwise = std::move(otherwise)](const std::string& message) {
    if (!otherwise) return HandleFailure(message);
    LogFailure(message);
    otherwise();
  };
  engine::RestClient::Get(*request).Then(received, failed);
}

void ActivityProgressManager::Merge(const ResultRunningPass& remote) {
  LogSyncAnswer(remote);
  // The answer is the progress of an account, which only that account, signed in, may take onto the device.
  if (!KWTVZWrapper::CheckLoginStatus()) {
    // The sign-in can end while the request is under way. SyncProgress still goes on to its action
    // or scene.
    engine::Log::Info("The account is no longer signed in; its progress stays on the server");
    return;
  }
  PathProgress progress = GetProgress();
  // With lesson 7 on both sides, 30 stars here and 31 there, 31 is kept. That equals 5 * 7 - 4,
  // the stars before lesson 8, so lesson 8 opens and one quiz counts as passed.
  progress.Merge(remote.lesson, remote.activity, remote.coin);
  Store(progress);
  FetchProgress();
}

void ActivityProgressManager::FetchCoin() {
  MembershipManager::PerformActionWithFreshTokens([](const TVZCallbackResult& tokens) {
    const auto request = ProfileQuery(CoinUrl(), tokens.accessToken);
    if (!request) return;
    engine::RestClient::Get(*request).Then([](const engine::Json& answer) {
      engine::Log::Info(answer.Dump());
      // Replaces the device's count even when that is larger, where Merge would keep the larger.
      engine::Prefs::SetInt(kCoinKey, CoinResultData(answer).coin);
    });
  });
}

void ActivityProgressManager::HandleFailure(const std::string& message) {
  LogFailure(message);
  PopupManager::Instance()->LoadPopup(CommonConstant::PopupError);
}

void ActivityProgressManager::LogFailure(const std::string& message) {
  engine::Log::Error(ErrorManager::ErrorMessage::PROGRESS_FETCH_FAILURE,
                     " code: ", ErrorManager::ErrorCode::PROGRESS_FETCH_FAILURE, " ", message);
}

}  // namespace _1_Activity::Framework::Common
