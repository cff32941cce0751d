/*
 * Holds the resource paths that the older pop-up stack uses.
 */
#pragma once

namespace Kestrowind::Dev {

struct DataPathList {
  static constexpr auto COMMON_BTN_SOUND_PATH = "Common/btn";
  static constexpr auto POPUP_PREFAB_BASE_PATH = "UI/Popup/";
};

}  // namespace Kestrowind::Dev
