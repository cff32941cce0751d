/*
 * Gives the buttons and the tables that build their animators one spelling for the state names
 * they share. BarrelStates, TentStates, BoxStates and GaugeStates register clips under these
 * texts, and the buttons play states by the same texts, so both sides have to change together. The
 * tent's idle state and the balloon's rise are not here: their names stand as plain text beside
 * the tables in lesson_button_templates.cpp.
 */
#pragma once

namespace TheTolvenzaCompany::English::UI {

// The animation states of the lesson buttons.
struct AnimNames {
  // Registered for barrels and tents alike; each table sends it on to its own idle state.
  static constexpr auto Jump = "jump";
  static constexpr auto BarrelIdle = "ani_barrel_idle";
  static constexpr auto BarrelUp = "ani_barrel_up";
  static constexpr auto BarrelFlagIdle = "ani_barrel_flag_idle";
  static constexpr auto BarrelScale = "ani_star_scale";
  static constexpr auto BarrelBalloon = "ani_barrel_balloon";
  static constexpr auto BarrelClose = "ani_barrel_close";
  static constexpr auto BalloonOut = "ani_content_balloon_out";
  static constexpr auto BarrelOpen = "ani_barrel_idle_open";
  static constexpr auto BarrelDown = "ani_barrel_down";
  static constexpr auto BarrelFinish = "ani_barrel_finish";
  // GaugeStates gives it an empty clip, so no star is shown; the numbered StarAni states begin at
  // 1.
  static constexpr auto StarDefault = "ani_star_default";
  // Followed by n, the arrival of star n; followed by n and "_idle", n stars at rest.
  static constexpr auto StarAni = "ani_star_0";
  static constexpr auto TentBalloonPop = "ani_tent_balloon_pop";
  static constexpr auto TentBalloonOut = "ani_tent_balloon_out";
  static constexpr auto TentFlagIdle = "ani_tent_flag_idle";
  static constexpr auto TentUp = "ani_tent_up";
  static constexpr auto TentDown = "ani_tent_down";
  static constexpr auto TentFinish = "ani_tent_finish";
  static constexpr auto TentScale = "ani_tent_scale";
  static constexpr auto TreasureBoxIdle = "ani_flag_box_idle";
  static constexpr auto TreasureBoxDown = "ani_flag_treasure_box_down";
  static constexpr auto TreasureBoxStar = "ani_flag_treasure_box_star";
  static constexpr auto TreasureBoxUp = "ani_flag_box_up";
  static constexpr auto TreasureBoxFinished = "ani_finish_treasure_box_idle";
};

}  // namespace TheTolvenzaCompany::English::UI
