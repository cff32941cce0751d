/*
 * Builds the lesson popups in code and registers a builder for each name. Every builder attaches
 * the popup's class to the root and lays the shared frame under it with its own pictures and
 * icons; some then set captions or sprites on the returned panel.
 */
#include "lessons/popups/popup_templates.h"

#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/assets/assets.h"
#include "engine/drawing/sprite.h"
#include "engine/objects/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/popups/popup_frame.h"
#include "foundation/services/common_constant.h"
#include "lessons/popups/lesson_popups.h"
#include "lessons/popups/permission_popups.h"
#include "lessons/popups/popup_button_event_handler.h"
#include "lessons/popups/popup_login_cancel.h"

namespace TheTolvenzaCompany::English::UI {
namespace {

// Expects a Text at or below the widget. The term is a key for the translations, not the words to
// show.
void Caption(engine::Node panel, std::string_view widget, std::string term) {
  panel[widget]->GetInChildren<engine::Text>()->SetTerm(std::move(term));
}

engine::Node BuildAnimatedFrame(engine::Node root, const PopupLook& look) {
  const auto panel = BuildPopupFrame(root, look);
  // Has to follow BuildPopupFrame, since only buttons that already exist in the panel can be
  // animated.
  for (const auto& button : panel->GetAllInChildren<engine::Button>()) {
    // The clip's name must match the one that PopupButtonEventHandler plays. The turn goes from 0
    // to 3, to -3 and back to 0, so the button ends as it began.
    engine::Node(button->Owner())
        .With<PopupButtonEventHandler>()
        .Animator({{"idle", engine::Clip()}, {"click", engine::Clip(0.25f).Rotate({0, 3, -3, 0})}});
  }
  return panel;
}

void BuildNetworkPopup(engine::Node root) {
  BuildAnimatedFrame(root.With<PopupNetwork>(),
                     {.picture = "ui/icons/wifi_off", .actionIcon = "replay", .closeIcon = "close", .iconsOnly = true});
}

void BuildLockedLessonPopup(engine::Node root) {
  BuildAnimatedFrame(root.With<PopupLesson>(),
                     {.picture = "ui/icons/lock", .actionIcon = "play", .closeIcon = "close", .iconsOnly = true});
}

void BuildCancelPopup(engine::Node root) {
  const auto panel = BuildAnimatedFrame(root.With<PopupCancel>(),
                                        {.picture = "cast/gubblefin/whole", .actionIcon = "home", .closeIcon = "play"});
  // Here the close button is the one that goes on, so it is the green one.
  panel["ActionButton"].Get<engine::Image>()->SetSprite(engine::Sprite::Named("ui/pill_orange"));
  panel["CloseButton"].Get<engine::Image>()->SetSprite(engine::Sprite::Named("ui/pill_green"));
}

void BuildSignInPopup(engine::Node root) {
  const auto panel =
      BuildAnimatedFrame(root.With<PopupLoginCancel>(), {.picture = "cast/mom/whole", .closeIcon = "close"});
  Caption(panel, "MessageText", "popup_logincancel");
  Caption(panel, "ActionButton", "popup_sign_in");
  Caption(panel, "CloseButton", "popup_later");
}

// A family that will not give the microphone closes it, and leaves the activity by its own way back.
void BuildMicrophonePopup(engine::Node root) {
  const auto panel = BuildAnimatedFrame(root.With<PopupMicPermsiion>(),
                                        {.picture = "popups/microphone", .closeIcon = "close", .iconsOnly = true});
  // PopupMicPermsiion::Init looks this child up by name to put the translated picture in it. Under
  // another name the lookup would miss, and this first picture would stay in every language.
  panel.Child("PopupTextImage").At(0, -50).Image("popups/mic_en");
}

void BuildVoiceRecognitionPopup(engine::Node root) {
  // The one builder here that passes no close icon.
  const auto panel =
      BuildAnimatedFrame(root.With<PopupVoiceRecognizePopup>(), {.picture = "popups/microphone", .iconsOnly = true});
  Caption(panel, "MessageText", "popup_voice_recognize");
}

}  // namespace

// For the two permission popups the template's name is also the key sent to the listener, so
// changing the constant changes both at once.
void RegisterLessonPopups() {
  engine::Assets::RegisterTemplate(CommonConstant::PopupNetwork, BuildNetworkPopup);
  engine::Assets::RegisterTemplate(CommonConstant::PopupLesson, BuildLockedLessonPopup);
  engine::Assets::RegisterTemplate(CommonConstant::PopupCancel, BuildCancelPopup);
  engine::Assets::RegisterTemplate(CommonConstant::PopupLoginCancel, BuildSignInPopup);
  engine::Assets::RegisterTemplate(CommonConstant::PopupPermissionMic, BuildMicrophonePopup);
  engine::Assets::RegisterTemplate(CommonConstant::PopupPermissionVoiceRecongize, BuildVoiceRecognitionPopup);
}

}  // namespace TheTolvenzaCompany::English::UI
