/*
 * Passes ad requests to AdManager; callers either count an occasion or decide for themselves
 * whether an ad is due.
 */
#include "lessons/navigation/ad_break.h"

#include "shell/ads/ad_manager.h"

namespace _1_Activity::Framework::Common {

bool AdBreak::CountOccasion() {
  // Counting comes first, so the check includes this occasion.
  AdManager::Instance()->IncreaseAdsCount();
  return AdManager::Instance()->CheckAdsCount();
}

void AdBreak::Before(engine::Action next, bool due, std::string logLine) {
  AdManager::Instance()->ShowInterstitialThen(due, std::move(next), std::move(logLine));
}

}  // namespace _1_Activity::Framework::Common
