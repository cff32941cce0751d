/*
 * Turns the map's scroll offset into a region from 0 to 5 and passes it to UIManager for the
 * title.
 */
#include "lessons/map/title_checker.h"

#include <algorithm>
#include <array>

#include "lessons/map/ui_manager.h"

namespace TheTolvenzaCompany::English::UI {

int TitleChecker::RegionAt(float offset) {
  constexpr std::array kBorders{PosUnit2, PosUnit3, PosUnit4, PosUnit5, PosUnit6};
  // Offsets fall as the path goes on: 5000 has passed one border and gives 1, and 0 has passed
  // three and gives 3.
  return static_cast<int>(std::ranges::count_if(kBorders, [&](float border) { return offset <= border; }));
}

void TitleChecker::OnValueChanged() {
  if (contentRect) UIManager::Instance->SetTitle(RegionAt(contentRect->AnchoredPosition().x));
}

}  // namespace TheTolvenzaCompany::English::UI
