#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/objects/component.h"

class KWAdMob;
namespace platform {
class NativeAd;
}

enum class AdsStyle { Banner, Reward, Vedio, Interstitial, AppOpen, None };

// Counts the chances for an ad, and shows one. A caller counts first, then asks whether an ad is ready.
class AdManager final : public engine::Component {
 public:
  static constexpr auto AdsFrequencyKey = "ads_frequency";
  static constexpr auto LibraryAdsFrequencyKey = "ads_library_frequency";

  static engine::Ref<AdManager> Instance();

  void IncreaseAdsCount() { ++adsCnt; }
  // These two start counting again when they answer true.
  bool CheckAdsCount();
  bool CheckLibraryAdsCount();
  void ResetAdsCount() { adsCnt = 0; }

  bool CheckCanShowAds() const { return true; }
  // Starts a load when there is no interstitial.
  bool CheckInterstitialLoaded();
  void ShowInterstitalAd(engine::Action closedAction);
  // Shows an interstitial if `due` and one is ready; `next` runs when that has closed, or else at once.
  void ShowInterstitialThen(bool due, engine::Action next, std::string closedLogLine = {});
  void ShowRewardedAd(engine::Action successAction, engine::Action closedAction);
  void SetAdsStyle(AdsStyle style);
  void DisplayBanner();
  void HideBanner();
  void DestroyBanner();

  void LoadNative();
  bool CheckNativeAdsLoaded() const;
  std::shared_ptr<platform::NativeAd> GetNativeAd() const;
  // Marks the native ad as taken.
  void ShowNativeAd();

  bool GetIsShowingAd() const;
  bool GetIsAppOpenLoading() const;
  void AdsSetting();

  inline static int adsFrequency = 5;
  inline static int libraryAdsFrequency = 2;

 private:
  static void SetupForFirebaseRemoteConfig();
  void Awake() override;

  std::shared_ptr<KWAdMob> kwAdMob;
  int adsCnt = 0;
  int _libraryAdsCnt = 0;
};
