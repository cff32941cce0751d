/*
 * Builds the permission notice: a fixed title and confirm button, and between them a scrolling
 * column of headings and two lists. The lists are created empty; they, the icon, the placeholder
 * text, the column and the button are handed to KWPermissionNotice through its fields.
 */
#include "engine/drawing/grouping.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "kit/palette.h"
#include "kit/widgets.h"
#include "shell/screens/screens.h"
#include "shell/start_up/kw_permission_notice.h"

using namespace engine;

namespace {

constexpr float kNoticeWidth = 1100;

// Stacks its children from the top. The lists pass a height of 0, so they take no room as built.
Node NoticeColumn(Node node, float height) {
  node.Size(kNoticeWidth, height).Add<LinearLayout>(LinearLayout::Axis::Vertical)->alignment = anchor::kTop;
  return node;
}

// Overwrites `style.align`, so a caller's own alignment has no effect here.
void AddNoticeLine(Node node, const std::string& term, TextStyle style) {
  style.align = TextAlign::Left;
  node.Size(kNoticeWidth - 40, 64).Term(term, style);
}

}  // namespace

void BuildPermissionNotice(Node root) {
  root.With<CanvasScaler>().With<Canvas>(Canvas::Mode::Overlay).Order(SortingLayer::Overlay);
  const auto notice = root.Add<Kestrowind::Util::KWPermissionNotice>();
  kit::Dimmer(root.Child("dimmer"), 0.35f);
  const Node panel = kit::Panel(root.Child("panel"), 1260, 1410);
  notice->noticeImage = panel.Child("icon").At(-470, 595).Sprite("icon_large").Fit(130, 130).Inactive();
  notice->noticeText = panel.Child("placeholder").Term("App_Name");
  panel.Child("title").At(85, 600).Size(920, 120).Term("permission_title", {.size = 76, .align = TextAlign::Left});

  // Centred on 20 and 960 high, the view spans 500 to -460. That keeps it below the title, which
  // ends at 540, and above the button's centre at -570.
  const Node viewport = panel.Child("viewport").At(0, 20).Size(kNoticeWidth, 960).With<RectMask>().BlocksPointer();
  // Three lines of 64 make 192; the lists and the offset add 0 as built. Anchor and pivot at the
  // top keep the first line in place when the height changes.
  const Node contents = NoticeColumn(viewport.Child("contents"), 3 * 64).Anchor(anchor::kTop).Pivot(anchor::kTop);
  AddNoticeLine(contents.Child("Required_title"), "permission_required", {.size = 52, .color = kit::kBlue});
  notice->requiredList = NoticeColumn(contents.Child("required"), 0);
  contents.Child("Optional_offset").Size(kNoticeWidth, 0);
  AddNoticeLine(contents.Child("Optional_title"), "permission_optional", {.size = 52, .color = kit::kBlue});
  AddNoticeLine(contents.Child("Optional_desc"), "permission_optional_desc", {.size = 42, .bold = false});
  notice->optionalList = NoticeColumn(contents.Child("optional"), 0);
  notice->contents = contents;

  const auto scroll = viewport.Add<ScrollView>();
  scroll->content = contents;
  scroll->horizontal = false;
  scroll->vertical = true;
  notice->button = kit::PillButton(panel.Child("confirm_btn").At(0, -570), "green", "check", 560).Get<Button>();
}
