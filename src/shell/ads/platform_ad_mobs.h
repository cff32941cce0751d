/*
 * Gives the ad loader of each platform its ad unit ids from the settings. An override stores the
 * id in the base class's field first and calls KWAdMob's own loading, where it does so, only
 * afterwards, so the id is in place by then. The two final classes choose the platform name and
 * the house unit.
 */
#pragma once

#include "engine/storage/settings.h"
#include "shell/ads/kw_ad_mob.h"

// Takes each ad unit's id from the setting "ad_<platform>_<kind>" when such an ad is loaded.
class ConfiguredAdMob : public KWAdMob {
 public:
  void LoadBanner() override { quarnID_Banner = UnitId("banner"); }
  void LoadRewardedAd() override { quarnID_rewarded = UnitId("rewarded"); }
  void LoadInterstitialAd() override {
    quarnID_interstitial = UnitId("interstitial", _houseUnit);
    KWAdMob::LoadInterstitialAd();
  }
  void LoadNative() override {
    quarnID_naitve = UnitId("native", _houseUnit);
    KWAdMob::LoadNative();
  }

 protected:
  ConfiguredAdMob(std::string platform, std::string houseUnit)
      : _platform(std::move(platform)), _houseUnit(std::move(houseUnit)) {}

  // For the platform "ios" and the kind "native" the key is "ad_ios_native"; `fallback` is handed
  // on for a missing setting.
  std::string UnitId(const std::string& kind, const std::string& fallback = {}) const {
    return engine::Settings::Text("ad_" + _platform + "_" + kind, fallback);
  }

 private:
  const std::string _platform;
  const std::string _houseUnit;
};

class KWAndroidAdMob final : public ConfiguredAdMob {
 public:
  KWAndroidAdMob() : ConfiguredAdMob("android", "house") {}
};

class KWIOSAdMob final : public ConfiguredAdMob {
 public:
  KWIOSAdMob() : ConfiguredAdMob("ios", "") {}

  void LoadAppOpenAd() override {
    quarnID_appOpen = UnitId("app_open");
    KWAdMob::LoadAppOpenAd();
  }
};
