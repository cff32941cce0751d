/*
 * Provides full-screen and native ads from the game's own texts and pictures, without asking a
 * server for them. Both kinds load through LoadAd, which looks only at the unit id and the
 * network. Showing a full-screen ad puts up a card and stops game time, and closing the card
 * restores the time before the owner is told.
 */
#include "platform/ads/ad.h"

#include "engine/assets/translations.h"
#include "engine/core/time.h"
#include "engine/routines/task.h"
#include "engine/routines/wait.h"
#include "engine/routines/worker.h"
#include "engine/web/web.h"
#include "engine/widgets/button.h"
#include "platform/system_ui/look.h"
#include "platform/system_ui/system_page.h"

namespace platform {

using namespace engine;

namespace {

template <class Ad>
Task<> LoadAd(std::string unitId, AdLoaded<Ad> loaded) {
  if (unitId.empty()) co_return;
  const bool online = Web::Reachable();
  // Giving up takes a while, as on a phone: callers try again at once.
  co_await RealSeconds(online ? 0 : 10);
  // The network is judged before the wait, so a load begun offline fails even if the connection
  // returns meanwhile. A failure passes a null ad with the reason.
  loaded(online ? std::make_shared<Ad>() : nullptr, online ? "" : "no network");
}

void ShowCard(Action closed) {
  const auto page = SystemPage::Open("Interstitial", "");
  const Node picture = page->AddRow("picture", 660).Image("system/ad_picture");
  picture.Child("mark").Anchor(anchor::kTopLeft).At(90, -66).Sprite("system/ad_mark");
  page->AddRow("headline", 100).Term("system_ad_headline", {.size = 68, .color = look::kText});
  page->AddText(Translations::Get("system_ad_body"));

  const Node close = picture.Child("close").Anchor(anchor::kTopRight).At(30, 20).Image("system/close");
  close.Add<Button>()->onClick.AddListener([page, closed] {
    // A further click on a closed card must not report the closing twice.
    if (!page->IsOpen()) return;
    page->Close();
    closed();
  });
}

}  // namespace

void FullScreenAd::Load(const std::string& unitId, AdLoaded<FullScreenAd> loaded) {
  LoadAd<FullScreenAd>(unitId, std::move(loaded));
}

void FullScreenAd::Show() {
  // Keeps the ad alive until its last event, even if the owner lets go of it. The ad must
  // therefore be held by a shared_ptr, as LoadAd makes it.
  const auto self = shared_from_this();
  // The exchange comes first, so an attempt uses the ad up even when another page is in the way.
  if (std::exchange(_used, true) || SystemPage::AnyOpen()) {
    return PostToMainThread([self] { self->failedToOpen.Invoke("the screen is taken"); });
  }
  // The scale is captured before it is set to 0 below; a game running at 0.5 returns to 0.5, not
  // to 1.
  ShowCard([self, timeScale = Time::Scale()] {
    Time::SetScale(timeScale);
    self->closed.Invoke();
  });
  Time::SetScale(0);
  // These two are invoked before Show returns, so handlers must be attached beforehand.
  opened.Invoke();
  impressionRecorded.Invoke();
}

void NativeAd::Load(const std::string& unitId, AdLoaded<NativeAd> loaded) {
  LoadAd<NativeAd>(unitId, std::move(loaded));
}

std::string NativeAd::Headline() const { return Translations::Get("system_ad_headline"); }

std::string NativeAd::Body() const { return Translations::Get("system_ad_body"); }

Sprite NativeAd::Icon() const { return Sprite::Named("system/ad_icon"); }

Sprite NativeAd::AdChoicesLogo() const { return Sprite::Named("system/ad_mark"); }

}  // namespace platform
