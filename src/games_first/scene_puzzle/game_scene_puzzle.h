/*
 * Ties the framework's phases to the cards: the phases deal, wait and end, while a touched card
 * checks `canFlip` and reports through `SelectCard`. The picks, the remaining characters and the
 * match count live here, so a card needs to know only its own type and state.
 */
#pragma once

#include <vector>

#include "games_first/scene_puzzle/scene_puzzle_card_ctrl.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Game::ScenePuzzle {

class ScenePuzzleData;

// Three of the scene's five animals are silhouettes. Each pair of cards that is found gives one its colours.
class GameScenePuzzle final : public Kestrowind::Dev::BaseGameFramework {
 public:
  using Card = engine::Ref<ScenePuzzleCardCtrl>;
  static inline engine::Ref<GameScenePuzzle> Instance;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  void SelectCard(const Card& card);
  void DoHint();
  void StopHint();
  // Hides the base method in order to keep the source, which `StopVoice` later pauses.
  void PlayVoice(const std::string& name) { _locAudioSource = BaseGameFramework::PlayVoice(name); }
  void PlayVoice(int index) { _locAudioSource = BaseGameFramework::PlayVoice(index); }
  void StopVoice() const;
  void PlaySound(const std::string& name) const { PlayMusicOrEffect(name); }

  // False during the intro and while a pair is compared; cards ignore touches then.
  bool canFlip = false;

 private:
  // `card_pos` needs twice as many places, 6 for 3, to give each card a partner.
  static constexpr int PairNum = 3;

  void SetChImages();
  void PlayOnAllCards(const std::string& state) const;
  void CompareCard();
  engine::Routine CorDeal();
  engine::Routine CorCompareCard();
  engine::Routine CorColour(int character);
  engine::Routine CorDoHint();

  std::shared_ptr<ScenePuzzleData> _data;
  // The characters still to be found.
  std::vector<int> _listChIndex;
  std::vector<Card> _cardList;
  // Both are empty between turns; only the first is set while its partner is sought.
  Card _firstCard, _secondCard;
  std::vector<engine::Ref<engine::SpriteRenderer>> _listBlackChSr, _listColorChSr;
  engine::Ref<engine::Object> _endingObj, _fxConfetti;
  Kestrowind::Util::PooledSource _locAudioSource;
  engine::RoutineHandle _hintCor;
  int _correctCnt = 0;
};

}  // namespace TheTolvenzaCompany::Game::ScenePuzzle
