/*
 * Puts one event on the screen, as an alert made by the caller's builder or as a downloaded
 * picture with two invisible buttons, and reports the answer once. Both ways bind their buttons to
 * the same answer method, which closes the picture and then fires the event with true for OK. The
 * bound buttons hold shared pointers, so the object must be owned by a shared pointer before it
 * draws.
 */
#include "accounts/event_popup/event_popup_draw.h"

#include "engine/core/log.h"
#include "engine/objects/node.h"
#include "engine/objects/scenes.h"
#include "engine/runtime/screen.h"
#include "engine/web/web.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"

namespace TheTolvenzaCompany::UI::EventPopup {

using namespace engine;

namespace {

// The four numbers are a corner and a size, not two corners: 10, 20, 100, 40 gives a rectangle
// from (10, 20) to (110, 60).
Rect HotSpotRect(const Json& numbers) {
  const Vec2 corner{numbers[0].Float(), numbers[1].Float()};
  return {corner, corner + Vec2{numbers[2].Float(), numbers[3].Float()}};
}

void BuildHotSpot(Node spot, Rect rect, Action pressed) {
  // The rectangle counts y downwards and the node upwards, hence the minus: a corner at (10, 20)
  // is placed at (10, -20).
  spot.Anchor(anchor::kTopLeft).Pivot(anchor::kTopLeft).Size(rect.Width(), rect.Height()).At(rect.min.x, -rect.min.y);
  spot.Fill(kClear).Add<Button>()->onClick.AddListener(std::move(pressed));
}

}  // namespace

void EventPopupDraw::DrawPopup(const AlertBuilder& builder) {
  // Any other type draws nothing, and then no answer ever comes.
  const std::string type = joEventPopupDialogType["type"].TextOr();
  if (type == "alert") CreateAlertEventPopup(builder);
  if (type == "image") CreateImageEventPopup();
}

void EventPopupDraw::CreateAlertEventPopup(const AlertBuilder& builder) {
  if (!builder) return;
  const Json& dialog = joEventPopupDialogType;
  const std::string close = dialog["close_btn"].TextOr();
  builder(dialog["title"].TextOr(), dialog["message"].TextOr(),
          dialog["ok_btn"].IsText() ? std::optional(dialog["ok_btn"].Text()) : std::nullopt,
          close.empty() ? std::nullopt : std::optional(close),
          std::bind_front(&EventPopupDraw::OnOKBtn, shared_from_this()),
          std::bind_front(&EventPopupDraw::OnCloseBtn, shared_from_this()));
}

Task<> EventPopupDraw::CreateImageEventPopup() {
  // DrawPopup does not wait for this task, so the object could die during the download without
  // this pointer.
  const auto alive = shared_from_this();
  try {
    // Both are read before the download, so a picture whose rectangles cannot be read is not
    // fetched.
    const Rect okRect = HotSpotRect(joEventPopupDialogType["ok_rect"]),
               closeRect = HotSpotRect(joEventPopupDialogType["close_rect"]);
    const std::string scene = Scenes::ActiveName();
    const WebResponse response = co_await Web::Get(joEventPopupDialogType["image"]["url"].Text());
    if (!response.Ok()) co_return Log::Error(response.error);
    // It belongs to the map: over an activity, a child would have to find its invisible buttons.
    if (Scenes::ActiveName() != scene) co_return Log::Info("The event's picture came after ", scene, " was left");
    const TexturePtr texture = Texture::Decode(response.body);
    if (!texture) throw std::runtime_error("Texture download failed or returned null.");
    CreateImage(texture, okRect, closeRect);
  } catch (const std::exception& failure) {
    // Nobody awaits the result, so failures end here in the log. No picture appears and the click
    // event stays silent.
    Log::Error("An error occurred: ", failure.what());
  }
}

void EventPopupDraw::CreateImage(const TexturePtr& texture, Rect okRect, Rect closeRect) {
  const Node overlay = eventPopupObj = Object::Create("PopupCanvas");
  // A landscape screen scales by the height of 768, any other by the width of 1663.
  overlay.Order(999).Add<CanvasScaler>(Vec2{1663, 768})->matchWidthOrHeight = Screen::Aspect() > 1 ? 1 : 0;
  overlay.Add<Canvas>(Canvas::Mode::Overlay);
  overlay.Child("fade").Stretch().Fill(kBlack.WithAlpha(0.4f)).BlocksPointer();
  const Node popup = overlay.Child("popup").Image(Sprite::FromTexture(texture));
  BuildHotSpot(popup.Child("ok"), okRect, std::bind_front(&EventPopupDraw::OnOKBtn, shared_from_this()));
  BuildHotSpot(popup.Child("close"), closeRect, std::bind_front(&EventPopupDraw::OnCloseBtn, shared_from_this()));
}

void EventPopupDraw::Answer(bool isOK) {
  // The flag is set before the listeners run, so a second press finds it set and leaves.
  if (std::exchange(_answered, true)) return;
  // Hidden at once, so it takes no more presses in the half second before it is destroyed. An
  // alert has no overlay here.
  if (eventPopupObj) eventPopupObj->SetActive(false);
  Destroy(eventPopupObj, 0.5f);
  try {
    // A listener's exception is caught so that it does not escape into the button's press.
    onClickPopup.Invoke(isOK);
  } catch (const std::exception& failure) {
    Log::Error("The answer to an event pop-up failed: ", failure.what());
  }
}

}  // namespace TheTolvenzaCompany::UI::EventPopup
