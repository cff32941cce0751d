#pragma once

#include <array>
#include <vector>

#include "engine/objects/template.h"
#include "games_second/memory_cards/memory_card_game_data.h"
#include "games_second/memory_cards/memory_card_object.h"
#include "lessons/activity/base_game_framework.h"

// Three pictures lie face down in each of two rows. The child turns two at a time to find the pairs.
class GameMemoryCard final : public Kestrowind::Dev::BaseGameFramework {
 public:
  static inline engine::Ref<GameMemoryCard> Instance;
  static constexpr int PairNum = 3;
  static constexpr int PlaceNum = 2 * PairNum;
  static constexpr float FlipTime = 0.7f;

  void InitGame() override;
  engine::Routine OnGameIntro() override;
  engine::Routine OnGameLoop() override;
  engine::Routine OnGameOutro() override;
  engine::Routine OnGameEnding() override;

  void FlipCardAtPosition(int place);
  static std::vector<int> GenerateRandomPosition(int min, int max);
  static void HideBackCard(int place, bool hide) { MemoryCardObject::BackAt(place)->SetActive(!hide); }
  static void TouchActionEnabled(bool on, int place);
  static void CardTouchEnabled(bool on);
  static void AllTouchEnabled(bool on) { CardTouchEnabled(on); }

 private:
  using Card = engine::Ref<MemoryCardObject>;

  void ChangeCardBackgruond() const;
  engine::Routine PrepareCards();
  void CreateCard(const engine::Template& face, int place, const engine::Ref<engine::Object>& parent);
  engine::Routine FlipToBackAllCards();
  void Compare(const Card& card);
  void Match(const Card& card);
  static engine::Routine EnableTouchActionForAWhile(float seconds);
  void StartHintChecker();
  void RemoveHint();
  engine::Routine CorInduceTouch();

  std::shared_ptr<TheTolvenzaCompany::Game::Maze::MemoryCardGameData> data;
  // The card of place p is at p - 1.
  std::array<Card, PlaceNum> _cards;
  std::vector<Card> _cardsHint;
  // The first card of this try.
  Card _tmpResult;
  Kestrowind::Util::PooledSource _hintSource;
  int _correctAnwserCount = 0;
  engine::RoutineHandle _noTouchTimer;
};
