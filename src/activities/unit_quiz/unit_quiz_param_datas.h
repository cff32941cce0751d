/*
 * Gathers the strings by which code addresses animators and sounds. The compiler cannot check them
 * against the content, so a changed value has to be changed there too.
 */
#pragma once

namespace TheTolvenzaCompany::UnitQuiz::RunGame {

// The names of animator parameters and of sounds.
struct UnitQuizParamDatas final {
  using Name = const char*;

  // IsSelected marks a chosen character and also the winner of a fight. IsWrong is fired as a
  // trigger, despite its name.
  static constexpr Name IsSelected = "IsSelected", IsReverse = "IsReverse", IsWrong = "IsWrong";
  static constexpr Name DoSwim = "DoSwim", IsSwim = "IsSwim", IsSwimFast = "IsSwimFast";
  static constexpr Name IsSwimFinish = "IsSwimFinish", IsSwimSuccess = "IsSwimSuccess";
  // DoAttack is a trigger. The others used by the fight are flags, of which it clears only
  // IsDizzy.
  static constexpr Name IsAttack = "IsAttack", DoAttack = "DoAttack", IsDizzy = "IsDizzy", IsSad = "IsSad",
                        IsOut = "IsOut";

  // In turn: pick a character, how to play, the countdown, won, lost.
  static constexpr Name UQ_01 = "uq_01", UQ_02 = "uq_02", UQ_03 = "uq_03", UQ_04 = "uq_04", UQ_05 = "uq_05";
  static constexpr Name UQ_CHARACTER = "uq_character", UQ_PICK = "uq_pick", UQ_NEXT = "uq_next";
  static constexpr Name UQ_OPPONENT = "uq_opponent", UQ_VS = "uq_vs", UQ_TRANS = "uq_trans";
  static constexpr Name UQ_QUIZ = "uq_quiz", UQ_RIGHT = "uq_right", UQ_WRONG = "uq_wrong", UQ_BOOSTUP = "uq_boostup";
  static constexpr Name UQ_WIN = "uq_win", UQ_LOSE_01 = "uq_lose_01", UQ_LOSE_02 = "uq_lose_02";
  // The fight chooses among the five creature sounds by the attacker's type.
  static constexpr Name UQ_GUBBLEFIN = "uq_gubblefin", UQ_CRAB = "uq_crab", UQ_ANGLERFISH = "uq_anglerfish";
  static constexpr Name UQ_TURTLE = "uq_turtle", UQ_BLOWFISH = "uq_blowfish", UQ_DIZZY = "uq_dizzy", UQ_OUT = "uq_out";
};

using Params = UnitQuizParamDatas;

}  // namespace TheTolvenzaCompany::UnitQuiz::RunGame
