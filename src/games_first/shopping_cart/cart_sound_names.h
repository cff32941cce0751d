/*
 * Holds the names under which the shopping cart game asks for its music and sound effects, so that
 * the calls share one spelling. The prefixes vary, so a name can't be derived from its constant.
 */
#pragma once

namespace TheTolvenzaCompany::Game::ShoppingCart {

struct CartSoundNames final {
  static constexpr const char* BGM = "cart_bgm";
  static constexpr const char* Move = "wheel_move";
  static constexpr const char* Quillem = "wheel_quillem";
  static constexpr const char* Pop = "fishing_pop";
  static constexpr const char* Arrow = "fishing_arrow";
  static constexpr const char* Item = "fishing_item";
  static constexpr const char* User = "wheel_user";
  static constexpr const char* Touch = "wheel_touch";
  static constexpr const char* CloseUp = "fishing_right";
  static constexpr const char* Right = "box_right";
  static constexpr const char* Check = "fishing_check";
  static constexpr const char* Wrong = "cart_wrong";
};

}  // namespace TheTolvenzaCompany::Game::ShoppingCart
