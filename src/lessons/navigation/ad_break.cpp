#include "lessons/navigation/ad_break.h"

#include "engine/core/log.h"
#include "shell/ads/ad_manager.h"

namespace _1_Activity::Framework::Common {

bool AdBreak::CountOccasion() {
  AdManager::Instance()->IncreaseAdsCount();
  return AdManager::Instance()->CheckAdsCount();
}

void AdBreak::Before(engine::Action next, bool due, std::string logLine) {
  auto& ads = *AdManager::Instance();
  // Asking also starts the load for a later break.
  const bool ready = ads.CheckCanShowAds() && ads.CheckInterstitialLoaded();
  if (!due || !ready) return next();
  ads.ShowInterstitalAd([next = std::move(next), logLine = std::move(logLine)] {
    if (!logLine.empty()) engine::Log::Info(logLine);
    next();
  });
}

}  // namespace _1_Activity::Framework::Common
