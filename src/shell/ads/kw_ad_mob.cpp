/*
 * Loads and shows ads, and logs their events. An interstitial is loaded, given its handlers,
 * stored and shown, and its closing or failure starts the next load before the waiting action
 * runs. That action sits in closedAction, one slot which the handlers for interstitial and
 * rewarded ads share. A native ad is only loaded and stored here, with a flag that says whether it
 * is still to be taken.
 */
#include "shell/ads/kw_ad_mob.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/objects/scenes.h"

using engine::Log;
using platform::AdEvents;
using platform::FullScreenAd;

namespace {

// The listeners outlive this call, so each keeps its own copy of `kind`.
void LogAdEvents(AdEvents& ad, const std::string& kind) {
  ad.paid.AddListener(
      [kind](int64_t value, const std::string& currency) { Log::Debug(kind, " paid ", value, " ", currency, "."); });
  ad.impressionRecorded.AddListener([kind] { Log::Debug(kind, " recorded an impression."); });
  ad.clicked.AddListener([kind] { Log::Debug(kind, " was clicked."); });
  ad.opened.AddListener([kind] { Log::Debug(kind, " full screen content opened."); });
}

void LogAdClosed(const char* kind) { Log::Debug(kind, " full screen content closed."); }

void LogAdFailed(const char* kind, const std::string& error) {
  Log::Error(kind, " failed to open full screen content with error : ", error);
}

}  // namespace

void KWAdMob::LoadInterstitialAd() {
  // The old ad goes first, so TryShowInterstitial refuses until a new one is stored.
  interstitialAd = nullptr;
  Log::Debug("Loading the interstitial ad.");
  FullScreenAd::Load(quarnID_interstitial, [self = engine::Ref(this)](auto ad, const std::string& error) {
    if (!ad) return Log::Error("interstitial ad failed to load an ad with error : ", error);
    // The answer may come when this object is gone, so the callback holds a Ref and tests it.
    if (self) self->HandleInterstitalOnLoad(std::move(ad));
  });
}

void KWAdMob::HandleInterstitalOnLoad(std::shared_ptr<FullScreenAd> ad) {
  Log::Debug("Interstitial ad loaded with response : ", ad->ResponseInfo());
  LogAdEvents(*ad, "Interstitial ad");
  // Handlers are attached before the ad is stored, so an ad that can be shown from here has them.
  ad->closed.AddListener(this, &KWAdMob::HandleInterstitalClosed);
  ad->failedToOpen.AddListener(this, &KWAdMob::HandleInterstitalFailed);
  interstitialAd = std::move(ad);
}

bool KWAdMob::CheckInterstitialLoaded() {
  if (interstitialAd) return interstitialAd->CanShow();
  // The answer is false even as the load starts: that ad is for a later call.
  LoadInterstitialAd();
  return false;
}

bool KWAdMob::TryShowInterstitial() {
  if (!interstitialAd || !interstitialAd->CanShow()) {
    Log::Error("Interstitial ad is not ready yet.");
    return false;
  }
  Log::Debug("Showing interstitial ad.");
  interstitialAd->Show();
  return true;
}

void KWAdMob::ShowInterstitalAd() { TryShowInterstitial(); }

void KWAdMob::ShowInterstitalAd(engine::Action action) {
  // Emptied first, so that an action left from an earlier show cannot run for this ad. When no ad
  // is ready, the new action is dropped and a load starts instead.
  closedAction = nullptr;
  if (!TryShowInterstitial()) return LoadInterstitialAd();
  closedAction = std::move(action);
}

void KWAdMob::HandleInterstitalFailed(const std::string& error) {
  LogAdFailed("Interstitial ad", error);
  LoadInterstitialAd();
  RunClosedAction();
}

void KWAdMob::HandleInterstitalClosed() {
  LogAdClosed("Interstitial ad");
  // This lets go of the used ad before the action runs, so nothing the action starts can show it
  // again.
  LoadInterstitialAd();
  RunClosedAction();
}

void KWAdMob::RunClosedAction() {
  // The slot is emptied before the call, so an action runs at most once and may itself lead to a
  // new one being stored.
  if (const auto action = std::exchange(closedAction, nullptr)) action();
}

void KWAdMob::LoadNative() {
  nativeAd = nullptr;
  platform::NativeAd::Load(quarnID_naitve, [self = engine::Ref(this)](auto ad, const std::string& error) {
    // Tested before the error as well, because the failure path uses the object too.
    if (!self) return;
    if (!ad) {
      Log::Warning("Native ad failed to load: ", error);
      return self->LoadNative();
    }
    Log::Debug("Native ad loaded.");
    self->nativeAd = std::move(ad);
    self->nativeLoaded = true;
  });
}

void KWAdMob::HandleOnBannerAdLoadFailed(const std::string& error) {
  Log::Error("Banner view failed to load an ad with error : ", error);
}

void KWAdMob::HandleBannerOnAdFullScreenContentClosed() { LogAdClosed("Banner view"); }

void KWAdMob::HandleOnBannerAdLoaded() {
  if (!bannerView) return;
  if (engine::Scenes::ActiveName() != "TitleScene") {
    return Log::Debug("Banner view loaded an ad with response : ", bannerView->ResponseInfo());
  }
  HideBanner();
  LogAdEvents(*bannerView, "Banner view");
  bannerView->closed.AddListener(this, &KWAdMob::HandleBannerOnAdFullScreenContentClosed);
  bannerView->failedToOpen.AddListener(this, &KWAdMob::HandleOnBannerAdLoadFailed);
}

void KWAdMob::RegisterRewardedHandlers(AdEvents& ad) {
  LogAdEvents(ad, "Rewarded ad");
  ad.closed.AddListener(this, [this] {
    LogAdClosed("Rewarded ad");
    // Empty in this class, so a new ad is loaded only where a subclass overrides it.
    LoadRewardedAd();
    RunClosedAction();
  });
  ad.failedToOpen.AddListener(this, [this](const std::string& error) {
    LogAdFailed("Rewarded ad", error);
    LoadRewardedAd();
  });
}

void KWAdMob::RegisterAppOpenHandlers(AdEvents& ad) {
  LogAdEvents(ad, "App open ad");
  ad.closed.AddListener(this, [this] {
    LogAdClosed("App open ad");
    // GetIsShowingAd in AdManager reads this flag, so both ways an ad can end must lower it.
    IsShowingAd = false;
  });
  ad.failedToOpen.AddListener(this, [this](const std::string& error) {
    LogAdFailed("App open ad", error);
    IsShowingAd = false;
  });
}

bool KWAdMob::IsAppOpenAdAvailable() const {
  // A default time point is the clock's epoch, so an ad whose expireTime was never set counts as
  // expired.
  return appOpenAd && appOpenAd->CanShow() && engine::Time::Calendar() < expireTime;
}

void KWAdMob::ShowAppOpenAd() {
  if (!IsAppOpenAdAvailable()) {
    // The flag is public and may have been raised before this call, so a refused show lowers it.
    IsShowingAd = false;
    return Log::Error("App open ad is not ready yet.");
  }
  Log::Debug("Showing app open ad.");
  appOpenAd->Show();
}
