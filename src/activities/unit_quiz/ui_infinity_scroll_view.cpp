/*
 * Makes a row of items endless by moving those past a margin to the other side whenever the scroll
 * value changes. `InitScroll` must run once, after `content` has its items, because it stores them
 * and their number.
 */
#include "activities/unit_quiz/ui_infinity_scroll_view.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

using namespace engine;

void UIInfinityScrollView::InitScroll() {
  _infinityScrollViewItems = content->Children();
  _itemCount = content->ChildCount();
  bounded = false;
  _disableMarginX = static_cast<float>(_itemCount / 2) * _recordOffsetInitX;
  onValueChanged.AddListener(this, &UIInfinityScrollView::OnUpdateScrollItemList);
  OnUpdateScrollItemList();
}

void UIInfinityScrollView::OnUpdateScrollItemList() {
  // Five items give a margin of 3400 and a wrap of 5100: one at 3410 returns at -1690.
  const Vec2 wrap{WrapDistance(_itemCount), 0};
  for (const Ref<Object>& item : _infinityScrollViewItems) {
    const float x = Owner().ToLocal(item->Position().Xy()).x;
    if (x > _disableMarginX) {
      item->SetAnchoredPosition(item->AnchoredPosition() - wrap);
      content->Child(_itemCount - 1)->SetSiblingIndex(0);
    } else if (x < -_disableMarginX) {
      item->SetAnchoredPosition(item->AnchoredPosition() + wrap);
      content->Child(0)->SetAsLastSibling();
    }
  }
}

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
