/*
 * Tells the popup's listener, if there is one, that the parent agreed, naming the popup by its
 * key. The microphone popup also starts, in Init, to load the sprite that the translations name
 * for its picture.
 */
#include "lessons/popups/permission_popups.h"

#include "engine/assets/translations.h"
#include "engine/drawing/sprite.h"
#include "foundation/assets/addressable_manager.h"

using TheTolvenzaCompany::English::UI::Popup;
using Tolvenza::Addressable::AddressableManager;

void PermissionPopup::Awake() {
  Popup::Awake();
  Owner().sortingOrder = 99;
}

void PermissionPopup::OnButtonAction() {
  Popup::OnButtonAction();
  if (auto* listener = Notifiable()) listener->PopupOKButtonClicked(_key);
}

void PopupMicPermsiion::Init() {
  Popup::Init();
  if (const auto picture = Owner().Find("popup_bg/PopupTextImage")) LoadTextImage(picture->Get<engine::Image>());
}

engine::Task<> PopupMicPermsiion::LoadTextImage(engine::Ref<engine::Image> image) {
  const auto sprite = co_await AddressableManager::Instance()->AssetLoad<engine::Sprite>(
      engine::Translations::Get("popup_aispeaking_mic"));
  // When nothing loads, the picture that the template set stays.
  if (sprite) image->SetSprite(sprite);
}
