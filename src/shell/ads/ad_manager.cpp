/*
 * Keeps the counts that decide when an interstitial is due, and passes the ad calls on to the
 * KWAdMob object made in Awake. The frequencies are static and hold defaults until AdsSetting
 * reads the remote values and starts a load. ShowInterstitialThen joins the question whether an ad
 * is ready with the showing of it.
 */
#include "shell/ads/ad_manager.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/objects/node.h"
#include "engine/widgets/canvas.h"
#include "platform/device/resident.h"
#include "shell/ads/platform_ad_mobs.h"
#include "shell/remote_config/kw_firebase_remote_config_manager.h"

using engine::Action;

namespace {

bool TakeIfDue(int& count, int frequency) {
  if (count != frequency) return false;
  count = 0;
  return true;
}

int RemoteFrequency(const char* key, int fallback) {
  const int64_t value = KWFirebaseRemoteConfigManager::GetIntValue(key);
  // Checked before the narrowing cast. 3 is taken as it is, while 0 gives the fallback, since a
  // frequency of 0 would match a count that has just been reset.
  return value > 0 && value <= std::numeric_limits<int>::max() ? static_cast<int>(value) : fallback;
}

}  // namespace

engine::Ref<AdManager> AdManager::Instance() { return &platform::Resident<AdManager>("AdmobManager"); }

void AdManager::Awake() {
  // The methods that pass calls on use this pointer without a check, so Awake must have run before
  // them.
  kwAdMob = std::make_shared<KWAndroidAdMob>();
  const engine::Node canvas = engine::Node(Owner()).With<engine::Canvas>(engine::Canvas::Mode::Overlay).Order(10);
  canvas.Child("BackGround").Stretch().Fill(engine::kBlack.WithAlpha(0.3f)).Inactive();
}

bool AdManager::CheckAdsCount() { return TakeIfDue(adsCnt, adsFrequency); }

// Asking is itself a chance here: with a frequency of 2, calls answer false, true, false, true.
// CheckAdsCount leaves the counting to IncreaseAdsCount.
bool AdManager::CheckLibraryAdsCount() { return TakeIfDue(++_libraryAdsCnt, libraryAdsFrequency); }

bool AdManager::CheckInterstitialLoaded() { return kwAdMob->CheckInterstitialLoaded(); }

void AdManager::ShowInterstitalAd(Action closedAction) { kwAdMob->ShowInterstitalAd(std::move(closedAction)); }

void AdManager::ShowInterstitialThen(bool due, Action next, std::string closedLogLine) {
  // Asked even when no ad is due: that is what starts the load for a later chance.
  const bool ready = CheckCanShowAds() && CheckInterstitialLoaded();
  if (!due || !ready) return next();
  // KWAdMob also runs this action when the ad fails to open, so `next` is not lost then.
  ShowInterstitalAd([next = std::move(next), line = std::move(closedLogLine)] {
    if (!line.empty()) engine::Log::Info(line);
    next();
  });
}

void AdManager::ShowRewardedAd(Action successAction, Action closedAction) {
  kwAdMob->ShowRewardedAd(std::move(successAction), std::move(closedAction));
}

void AdManager::SetAdsStyle(AdsStyle style) {
  if (style == AdsStyle::Interstitial) kwAdMob->ShowInterstitalAd();
}

void AdManager::DisplayBanner() {
  engine::Log::Debug("Display Banner");
  SetAdsStyle(AdsStyle::Banner);
}

void AdManager::HideBanner() { kwAdMob->HideBanner(); }

void AdManager::DestroyBanner() { kwAdMob->DestroyBanner(); }

void AdManager::LoadNative() { kwAdMob->LoadNative(); }

// LoadNative drops the ad but leaves the flag, and ShowNativeAd lowers the flag but keeps the ad,
// so both must hold.
bool AdManager::CheckNativeAdsLoaded() const { return GetNativeAd() && kwAdMob->CheckNativeAdsLoaded(); }

std::shared_ptr<platform::NativeAd> AdManager::GetNativeAd() const { return kwAdMob->GetNativeAd(); }

void AdManager::ShowNativeAd() { kwAdMob->ShowNativeAd(); }

bool AdManager::GetIsShowingAd() const { return kwAdMob->AppOpenAd() && kwAdMob->IsShowingAd; }

bool AdManager::GetIsAppOpenLoading() const { return kwAdMob->IsAppOpenAdLoading; }

void AdManager::AdsSetting() {
  engine::Log::Debug("Ads Setting");
  // Values are read at this moment, so remote ones that arrive later need another call.
  SetupForFirebaseRemoteConfig();
  kwAdMob->LoadInterstitialAd();
}

void AdManager::SetupForFirebaseRemoteConfig() {
  adsFrequency = RemoteFrequency(AdsFrequencyKey, 5);
  libraryAdsFrequency = RemoteFrequency(LibraryAdsFrequencyKey, 2);
}
