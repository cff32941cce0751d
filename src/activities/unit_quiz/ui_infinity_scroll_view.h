#pragma once

#include "engine/objects/object.h"
#include "engine/widgets/scroll_view.h"

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// A row without ends: an item that gets too far out comes round to the other side.
class UIInfinityScrollView final : public engine::ScrollView {
 public:
  // The pitch at which that many items stay evenly spaced as they wrap.
  static constexpr float EvenPitch(int count) { return WrapDistance(count) / static_cast<float>(count); }

  void InitScroll();
  void OnUpdateScrollItemList();

 private:
  static constexpr float _recordOffsetInitX = 1700;
  static constexpr int _disableScrollItemCount = 2;

  static constexpr float WrapDistance(int count) {
    return _recordOffsetInitX * static_cast<float>(count - _disableScrollItemCount);
  }

  std::vector<engine::Ref<engine::Object>> _infinityScrollViewItems;
  int _itemCount = 0;
  float _disableMarginX = 0;
};

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
