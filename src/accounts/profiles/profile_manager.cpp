/*
 * Fetches, creates and changes the child's profile at one address of the content server.
 * InitProfile and the saving calls all lead to SyncProfile, so the held profile comes from a
 * fetched list and not from what was sent. After the profile comes the progress; an empty list
 * opens the profile scene instead. Failures of the fetches and saves meet in HandleFailure.
 */
#include "accounts/profiles/profile_manager.h"

#include "accounts/membership/membership_manager.h"
#include "accounts/wrapper/kw_tvz_wrapper.h"
#include "engine/core/log.h"
#include "engine/web/web.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/common_constant.h"
#include "foundation/services/scene_loader.h"
#include "foundation/utils/utils.h"
#include "lessons/progress/activity_progress_manager.h"
#include "shell/application/service_addresses.h"

using engine::Json;
using engine::Log;
using Kestrowind::Tvz::MembershipManager;
using Kestrowind::Tvz::TVZCallbackResult;

namespace {

// Reading and saving use the same address and header; only Get or Post tells them apart.
engine::WebRequest ProfileRequest(const std::string& accessToken) {
  return {.url = ServiceAddresses::Content("/api/v1/profile"), .headers = {{"Authorization", "Bearer " + accessToken}}};
}

// Sends the same two fields, code and src, that Profile::FromJson reads back.
Json AvatarJson(int imageIndex) {
  const ProfileImage image = TheTolvenzaCompany::English::Utils::Utils::GetProfileImage(imageIndex);
  return Json::Object({{"code", image.code}, {"src", image.src}});
}

void OpenScene(const std::string& name) {
  TheTolvenzaCompany::Util::SceneLoader::SceneLoader::Instance()->LoadScene(name);
}

}  // namespace

// The held profile and the default mark are dropped before the sign-in is checked. Signed out, it
// ends there, and `otherwise` does not run.
void ProfileManager::InitProfile(engine::Action otherwise) {
  _profile.reset();
  _isDefault = false;
  if (!Tolvenza::Tvz::KWTVZWrapper::CheckLoginStatus()) return;
  MembershipManager::PerformActionWithFreshTokens([otherwise = std::move(otherwise)](const TVZCallbackResult& tokens) {
    // A session that the server no longer knows has signed the family out: there is no profile to fetch.
    // A caller without a way on of its own ends in the error pop-up, which leaves its scene to touch.
    if (!tokens.Succeeded() && !Tolvenza::Tvz::KWTVZWrapper::CheckLoginStatus()) {
      if (otherwise) return otherwise();
      return Instance()->HandleFailure("the sign-in has ended");
    }
    Instance()->SyncProfile(tokens.accessToken, true, {}, otherwise);
  });
}

void ProfileManager::SyncProfile(const std::string& accessToken, bool isInit, engine::Action action,
                                 engine::Action otherwise) {
  Log::Debug("Sync profile");
  const auto failed = [this, otherwise](const std::string& message) { HandleFailure(message, otherwise); };
  // Holds copies of the token and the actions, because the reply can come after SyncProfile has
  // returned.
  const auto takeFirst = [=, this](const Json& profiles) {
    // A reply of another shape leaves the held profile as it was; only a list replaces or clears
    // it.
    if (!profiles.IsArray()) return failed("the reply is not a list of profiles");
    _profile.reset();
    // An empty list is no failure: there is no profile yet, and the progress is not synchronised.
    if (profiles.Size() == 0) return OpenScene(CommonConstant::SceneProfile);
    // Of a list of three profiles, the first is held and the other two are not used.
    _profile = Profile::FromJson(profiles[0]);
    const auto progress = _1_Activity::Framework::Common::ActivityProgressManager::Instance();
    if (isInit) return progress->SyncProgress(accessToken, action, otherwise);
    // A profile just made or changed takes what the child earned as a guest; it is pushed again with the next
    // win if this fails.
    const engine::Action moveOn = [this] { MoveToResult(); };
    progress->SyncProgress(accessToken, moveOn, moveOn);
  };
  engine::RestClient::Get(ProfileRequest(accessToken)).Then(takeFirst, failed);
}

// The body carries no id, while UpdateProfile sends the held one; otherwise the two posts have the
// same fields.
void ProfileManager::CreateProfile(const std::string& name, int age, int imageIndex) {
  Log::Debug("Create profile");
  PostRequest(Json::Object({{"name", name}, {"age", age}, {"image", AvatarJson(imageIndex)}}));
}

void ProfileManager::UpdateProfile(const std::string& name, int age, int imageIndex) {
  Log::Debug("Update profile");
  // The id comes from the held profile, so a fetch must have succeeded before; without it nothing
  // is sent.
  if (!_profile) return HandleFailure("No Profile");
  PostRequest(Json::Object({{"age", age}, {"name", name}, {"id", _profile->id}, {"image", AvatarJson(imageIndex)}}));
}

void ProfileManager::SetDefaultProfile() {
  constexpr int defaultAvatar = 6;
  Log::Debug("set default profile");
  // Set before the post, because MoveToResult reads it once the profile is saved and fetched, and
  // then opens the main scene instead of raising onResult. It stays set until the next
  // InitProfile.
  _isDefault = true;
  CreateProfile("gubble fin", 3, defaultAvatar);
}

void ProfileManager::PostRequest(Json body) {
  MembershipManager::PerformActionWithFreshTokens([this, body = std::move(body)](const TVZCallbackResult& tokens) {
    const auto fetchAgain = [this, token = tokens.accessToken](const Json& reply) {
      // A request that went through can still be refused: only the text "ok" in `success` counts
      // as saved.
      if (reply["success"].TextOr() != "ok") return HandleFailure("Profile update failure");
      SyncProfile(token, false);
    };
    engine::RestClient::Post(ProfileRequest(tokens.accessToken), body)
        .Then(fetchAgain, [this](const std::string& message) { HandleFailure(message); });
  });
}

void ProfileManager::MoveToResult() {
  if (_isDefault) return OpenScene(CommonConstant::SceneMain);
  onResult.Invoke();
}

// A caller that passes `otherwise` replaces the pop-up, so the user sees nothing of the failure
// unless that action shows it.
void ProfileManager::HandleFailure(const std::string& message, const engine::Action& otherwise) {
  Log::Error("Profile fetch failure code: 402 ", message);
  if (otherwise) return otherwise();
  TheTolvenzaCompany::English::UI::PopupManager::Instance()->LoadPopup(CommonConstant::PopupError);
}
