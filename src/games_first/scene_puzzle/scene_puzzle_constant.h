/*
 * Names the card's animation states and sets the pauses that the puzzle's routines wait between
 * them.
 */
#pragma once

namespace TheTolvenzaCompany::Game::ScenePuzzle {

struct ScenePuzzleConstant final {
  // A card's animation states.
  static constexpr const char* Idle = "card_idle";
  static constexpr const char* Flip01 = "card_flip_01";
  static constexpr const char* Flip02 = "card_flip_02";
  static constexpr const char* Wrong = "card_wrong";
  static constexpr const char* Correct = "card_correct";
  static constexpr const char* Hint = "card_hint";

  static constexpr float CardAppearTerm = 0.15f;
  static constexpr float WaitEnding = 1;
  // Longer than the 0.4 s turn, so a card has settled first.
  static constexpr float WaitFlipTime = 0.75f;
  // Outlasts the 1 s wrong clip, so the cards are face down before they unlock.
  static constexpr float WaitWrongTime = 1.1f;
  static constexpr float WaitCorrectTime = 0.9f;
  static constexpr float MoveTime = 0.35f;
  static constexpr float ScaleTime = 0.4f;
  static constexpr float HintSoundTerm = 1;
};

}  // namespace TheTolvenzaCompany::Game::ScenePuzzle
