/*
 * Holds the names of the remote settings, a struct with a typed field for each, and a builder that
 * fills the struct. A key's text is what the getters of KWFirebaseRemoteConfigManager take; a
 * setter stores the value, and build() hands out the result. Nothing here ties a key to its field,
 * so a new setting needs a key, a field and a setter, and the code that reads it must pair them.
 */
#pragma once

#include <string>

namespace KWFirebaseRemoteConfigKey {
inline constexpr auto RWAD_CUS_NEXT_BTN = "rwad_cus_next_btn";
inline constexpr auto RWAD_CH_CUS_NEXT_BTN = "rwad_ch_cus_next_btn";
inline constexpr auto AD_RECIPE_BTN = "ad_recipe_btn";
inline constexpr auto AD_RECIPE_HM_BTN = "ad_recipe_hm_btn";
inline constexpr auto AD_MAIN_SECTION_1 = "ad_main_section_1";
inline constexpr auto AD_MAIN_SECTION_2 = "ad_main_section_2";
inline constexpr auto AD_MAIN_SECTION_3 = "ad_main_section_3";
inline constexpr auto AD_MAIN_SECTION_4 = "ad_main_section_4";
inline constexpr auto AD_GAME_JUICE_STEP = "ad_game_juice_step";
inline constexpr auto AD_GAME_CUPCAKE_STEP = "ad_game_cupcake_step";
inline constexpr auto AD_GAME_ICECREAM_STEP = "ad_game_icecream_step";
inline constexpr auto AD_GAME_MINI_FRUIT_STEP = "ad_game_mini_fruit_step";
inline constexpr auto AD_HOMEBTN = "ad_homebtn";
inline constexpr auto AD_VIDEO_NEXT = "ad_video_next";
inline constexpr auto AD_VIDEO_BACK_BTN = "ad_video_back_btn";
}  // namespace KWFirebaseRemoteConfigKey

// The remote values of those keys, by type.
struct KWFirebaseRemoteConfigData {
  // The defaults are what remains when a setter is not called: false, 0 or empty text.
  bool rwad_cus_next_btn = false;
  bool rwad_ch_cus_next_btn = false;
  bool ad_recipe_btn = false;
  bool ad_recipe_hm_btn = false;
  std::string ad_main_section_1;
  std::string ad_main_section_2;
  std::string ad_main_section_3;
  std::string ad_main_section_4;
  std::string ad_game_juice_step;
  std::string ad_game_cupcake_step;
  std::string ad_game_icecream_step;
  // Its key, `ad_game_mini_fruit_step`, has one word more; the other fields are named exactly like
  // their keys.
  std::string ad_game_mini_step;
  int ad_homebtn = 0;
  bool ad_video_next = false;
  int ad_video_back_btn = 0;
};

// Setters can be chained in any order, and the last value for a field wins. They return a
// reference, so a chain on a temporary builder must reach build() within the same statement.
class KWFirebaseRemoteConfigDataBuilder final {
 public:
  using Builder = KWFirebaseRemoteConfigDataBuilder;

  Builder& setCusNext(bool value) { return Set(_data.rwad_cus_next_btn, value); }
  Builder& setChCusNext(bool value) { return Set(_data.rwad_ch_cus_next_btn, value); }
  Builder& setRecipeBtn(bool value) { return Set(_data.ad_recipe_btn, value); }
  Builder& setRecipeHmBtn(bool value) { return Set(_data.ad_recipe_hm_btn, value); }
  Builder& setMainSection1(std::string value) { return Set(_data.ad_main_section_1, value); }
  Builder& setMainSection2(std::string value) { return Set(_data.ad_main_section_2, value); }
  Builder& setMainSection3(std::string value) { return Set(_data.ad_main_section_3, value); }
  Builder& setMainSection4(std::string value) { return Set(_data.ad_main_section_4, value); }
  Builder& setJuiceStep(std::string value) { return Set(_data.ad_game_juice_step, value); }
  Builder& setCupcakeStep(std::string value) { return Set(_data.ad_game_cupcake_step, value); }
  Builder& setIcecreamStep(std::string value) { return Set(_data.ad_game_icecream_step, value); }
  Builder& setMiniStep(std::string value) { return Set(_data.ad_game_mini_step, value); }
  Builder& setHomeBtn(int value) { return Set(_data.ad_homebtn, value); }
  Builder& setVideoNext(bool value) { return Set(_data.ad_video_next, value); }
  Builder& setVideoBackBtn(int value) { return Set(_data.ad_video_back_btn, value); }

  // Returns a copy, so the builder can go on and results already handed out do not change.
  KWFirebaseRemoteConfigData build() const { return _data; }

 private:
  // Both arguments share T, so a setter whose parameter type differs from its field does not
  // compile. `value` is the setter's own parameter, so moving from it leaves a string variable of
  // the caller intact.
  template <class T>
  Builder& Set(T& field, T& value) {
    field = std::move(value);
    return *this;
  }

  KWFirebaseRemoteConfigData _data;
};
