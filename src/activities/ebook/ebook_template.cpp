/*
 * Builds the book activity's node tree and registers it, its data type and the menu scenes.
 * Components find each other in two ways: by references set here, and by node names such as
 * `Pages`, `finger`, `BtnReplay` and `progressbar`, which the controller looks up. A renamed node
 * must therefore be renamed in both places.
 */
#include "activities/ebook/ebook_template.h"

#include "activities/ebook/book_menu_scenes.h"
#include "activities/ebook/camera_bg_controller.h"
#include "activities/ebook/ebook_framework.h"
#include "activities/ebook/ebook_slide_manager.h"
#include "activities/ebook/page_template.h"
#include "activities/ebook/ui_btn_add_event.h"
#include "engine/assets/assets.h"
#include "foundation/touch/touch_reciever.h"
#include "kit/effects.h"
#include "kit/palette.h"
#include "kit/widgets.h"

namespace TheTolvenzaCompany::Ebook {

using namespace engine;

namespace {

// The height holds two rows at a size that suits every line, so that lines differ little in size.
Ref<Text> BuildNarrationLine(Node line, float side) {
  // `side` is -1 or 1. A box centred at 0.24 of the strip's width and 0.44 wide spans 0.02 to
  // 0.46, which keeps a gap in the middle.
  return line.At(side * kTextStripSize.x * 0.24f, 6)
      .Size(kTextStripSize.x * 0.44f, 200)
      .Text("", kit::Light(160))
      .Get<Text>();
}

void BuildBookButtons(Node buttons, const Ref<EbookController>& controller) {
  const auto events = buttons.Stretch().Order(SortingLayer::Foreground).Add<UIBtnAddEvent>();
  events->pageController = controller;
  const Node previous = buttons.Child("pagePrev").Anchor(anchor::kLeft).At(120, 0);
  events->prevBtn = kit::RoundButton(previous, "green", "back").Get<Button>();
  // The controller hides and shows this same button.
  controller->backButtonObj = previous;
  const Node next = buttons.Child("pageNext").Anchor(anchor::kRight).At(-120, 0);
  events->nextBtn = kit::RoundButton(next, "green", "next").Get<Button>();
  kit::HintFinger(buttons.Child("finger").Anchor(anchor::kRight).At(-140, -30).Scale(-1, 1));
  kit::RoundButton(buttons.Child("BtnReplay").Anchor(anchor::kTopRight).At(-145, -145), "purple", "speaker");
  kit::ProgressBar(buttons.Child("progressbar").Anchor(anchor::kBottom).At(0, 62).Scale(0.6f), 1100);
}

void BuildBook(Node root) {
  const auto controller = root.Canvas().With<CameraBGController>("fffaf0").Add<EbookController>();
  root.Add<EbookFramework>()->ebookController = controller;

  const Node swipe = root.Child("swipe").Order(SortingLayer::Background, -1).Touchable(8000, 8000);
  // The slide manager's `Awake` fetches the receiver from its own object, so the two belong on one
  // node.
  swipe.With<Kestrowind::Dev::TouchReciever>().Add<EbookSlideManager>()->pageController = controller;
  root.Child("Pages").Stretch();
  // One above the strip's order, so that the texts lie over it.
  const Node texts = root.Child("texts").Anchor(anchor::kTop).At(0, kTextStripY).Order(kTextStripOrder + 1);
  controller->LText = BuildNarrationLine(texts.Child("LText"), -1);
  controller->RText = BuildNarrationLine(texts.Child("RText"), 1);
  BuildBookButtons(root.Child("Btns"), controller);

  // Stays switched off until `ShowLoading`, which also gives its canvas the `UICamera`, if there
  // is one.
  const Node loading = root.Child("loading").Inactive().Canvas().Order(SortingLayer::Foreground, 200);
  kit::Dimmer(loading.Child("cover"));
  controller->loadingObj = loading;
}

}  // namespace

void RegisterEbook() {
  Assets::RegisterData<EbookData>("EbookData");
  Assets::RegisterTemplate("ebook", BuildBook);
  RegisterBookMenu();
}

}  // namespace TheTolvenzaCompany::Ebook
