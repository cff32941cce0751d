/*
 * Fills the four parts of a list cell from the loaded native ad and registers each of them with
 * that ad. Awake finds the parts once, and Update does nothing until AdManager reports a loaded
 * ad.
 */
#include "shell/ads/native_ads_item.h"

#include "engine/core/log.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "platform/ads/ad.h"
#include "shell/ads/ad_manager.h"

void NativeAdsItem::Awake() {
  const auto bg = Owner().Child(0);
  _headline = bg->Child(0);
  _icon = bg->Child(1);
  _bodyText = bg->Child(2);
  _adChoices = bg->Child(3);
}

void NativeAdsItem::Update() {
  const auto ads = AdManager::Instance();
  if (!ads->CheckNativeAdsLoaded()) return;
  ads->ShowNativeAd();
  // Must be set before the parts are filled, because the lines below and Register read the ad
  // through it.
  _nativeAd = ads->GetNativeAd();

  if (const auto text = _headline->Get<engine::Text>()) text->SetText(_nativeAd->Headline());
  Register(_headline, "headline");
  if (const auto image = _icon->Get<engine::Image>()) image->SetSprite(_nativeAd->Icon());
  Register(_icon, "icon");
  if (const auto text = _bodyText->Get<engine::Text>()) text->SetText(_nativeAd->Body());
  Register(_bodyText, "body text");
  if (const auto image = _adChoices->Get<engine::Image>()) image->SetSprite(_nativeAd->AdChoicesLogo());
  Register(_adChoices, "choices");
}

void NativeAdsItem::Register(const engine::Ref<engine::Object>& part, const char* what) {
  if (!_nativeAd->Register(part)) engine::Log::Error("error registering ad ", what);
}
