#pragma once

#include <chrono>

#include "platform/ads/ad.h"

class KWAdMobCustom : public engine::Referable {
 public:
  virtual ~KWAdMobCustom() = default;
};

// Holds one ad of each kind. This build loads only interstitials and native ads; a platform's subclass names
// the ad units.
class KWAdMob : public KWAdMobCustom {
 public:
  virtual void LoadBanner() {}
  virtual void ShowBanner() {}
  virtual void DestroyBanner() {}
  virtual void HideBanner() {}
  virtual void HandleOnBannerAdLoadFailed(const std::string& error);
  virtual void HandleBannerOnAdFullScreenContentClosed();
  virtual void HandleOnBannerAdLoaded();

  virtual void LoadInterstitialAd();
  virtual void ShowInterstitalAd();
  // The action runs when the ad has closed or has failed to open, but not when there is no ad to show.
  virtual void ShowInterstitalAd(engine::Action action);
  virtual bool CheckInterstitialLoaded();
  virtual void HandleInterstitalOnLoad(std::shared_ptr<platform::FullScreenAd> ad);
  virtual void HandleInterstitalFailed(const std::string& error);
  virtual void HandleInterstitalClosed();

  virtual void LoadRewardedAd() {}
  virtual void ShowRewardedAd(engine::Action /*success*/, engine::Action /*closed*/) {}
  virtual bool CanShowRewardedAd() const { return false; }
  void RegisterRewardedHandlers(platform::AdEvents& ad);

  virtual void LoadNative();
  virtual std::shared_ptr<platform::NativeAd> GetNativeAd() const { return nativeAd; }
  virtual bool CheckNativeAdsLoaded() const { return nativeLoaded; }
  void ShowNativeAd() { nativeLoaded = false; }

  virtual void LoadAppOpenAd() { IsAppOpenAdLoading |= !appOpenAd; }
  virtual void ShowAppOpenAd();
  const std::shared_ptr<platform::FullScreenAd>& AppOpenAd() const { return appOpenAd; }
  bool IsAppOpenAdAvailable() const;
  void RegisterAppOpenHandlers(platform::AdEvents& ad);

  bool IsAppOpenAdLoading = false;
  bool IsShowingAd = false;

 protected:
  std::string quarnID_Banner;
  std::string quarnID_interstitial;
  std::string quarnID_rewarded;
  std::string quarnID_naitve;
  std::string quarnID_appOpen;

 private:
  bool TryShowInterstitial();
  void RunClosedAction();

  std::shared_ptr<platform::FullScreenAd> interstitialAd;
  std::shared_ptr<platform::AdEvents> bannerView;
  std::shared_ptr<platform::NativeAd> nativeAd;
  bool nativeLoaded = false;
  std::shared_ptr<platform::FullScreenAd> appOpenAd;
  std::chrono::system_clock::time_point expireTime;
  engine::Action closedAction;
};
