/*
 * Builds alerts as system pages, whose buttons close the page before their action runs, and toasts
 * as separate layers that fade by themselves. Only the toast is remembered here, so that the next
 * one can remove it.
 */
#include "platform/system_ui/dialogs.h"

#include "engine/widgets/text.h"
#include "platform/system_ui/fleeting.h"
#include "platform/system_ui/look.h"
#include "platform/system_ui/system_page.h"

namespace platform {

using namespace engine;

namespace {

Ref<SystemPage> OpenAlert(const std::string& title, const std::string& message) {
  const auto page = SystemPage::Open("NativeDialog", title);
  page->AddText(message);
  return page;
}

}  // namespace

void Dialogs::Open(const std::string& title, const std::string& message, Button ok) {
  OpenAlert(title, message)->AddButtons({{"ok", ok.label, ok.action}});
}

void Dialogs::Open(const std::string& title, const std::string& message, Button ok, Button cancel) {
  // "ok" goes last because AddButtons gives the last choice the primary look.
  OpenAlert(title, message)->AddButtons({{"cancel", cancel.label, cancel.action}, {"ok", ok.label, ok.action}});
}

void Dialogs::Toast(const std::string& text, bool isLong) {
  static Ref<Object> shown;
  Destroy(shown);
  shown = look::OpenLayer("Toast", 2, [&](Node root) {
    const Node box = root.With<Fleeting>(isLong ? 3.5f : 2.f).Child("box");
    const Node message =
        look::Paragraph(box.Child("message"), text, 1320, {.size = 48, .color = kWhite, .bold = false});
    // The text is laid out first, since the box takes its size from it: a message 60 high gives a
    // box of 116 and an offset of 128.
    const Vec2 size = message.Get<Text>()->PreferredSize() + Vec2{110, 56};
    look::Box(box, size.x, size.y, look::kText.WithAlpha(0.92f)).Anchor(anchor::kBottom).At(0, 70 + size.y / 2);
  });
}

}  // namespace platform
