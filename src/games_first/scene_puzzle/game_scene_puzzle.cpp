/*
 * Runs a find-the-pairs game: cards are dealt, shown, turned face down and matched two at a time.
 * Touches arrive through `SelectCard`, whose second card starts `CorCompareCard`; that routine
 * ends by clearing both picks and letting cards be touched again. The phases and the comparison
 * meet in `canFlip` and `_correctCnt`, while `_listChIndex` carries the characters from the
 * shuffle through the deal to the hints. Each pick stops the running hint, and a new one is timed
 * only while characters remain.
 */
#include "games_first/scene_puzzle/game_scene_puzzle.h"

#include "engine/core/random.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "games_first/scene_puzzle/scene_puzzle_constant.h"
#include "games_first/scene_puzzle/scene_puzzle_data.h"
#include "games_first/scene_puzzle/scene_puzzle_effect_mgr.h"
#include "games_first/scene_puzzle/scene_puzzle_sound_names.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::ScenePuzzle {

using namespace engine;

void GameScenePuzzle::InitGame() {
  Instance = this;
  canFlip = false;
  _data = DataAs<ScenePuzzleData>();
  if (!_data) return;
  const Ref<Object> objects = Find("GameObjects");
  // Taken by position: the ending has to stay child 0 and the confetti child 1 of an object that
  // also receives the pooled effects.
  _endingObj = objects->Child(0);
  _fxConfetti = objects->Child(1);
  SetChImages();
}

void GameScenePuzzle::SetChImages() {
  _listBlackChSr = Find("img_ch_black")->GetAllInChildren<SpriteRenderer>();
  _listColorChSr = Find("img_ch_color")->GetAllInChildren<SpriteRenderer>();
  for (int i = 0; i < std::ssize(_listBlackChSr); ++i) {
    _listBlackChSr[i]->SetSprite(_data->GetListChBlack().at(i));
    _listColorChSr.at(i)->SetSprite(_data->GetListChColor().at(i));
    _listChIndex.push_back(i);
  }
  _listChIndex = Random::Shuffled(_listChIndex);
  // Of five shuffled indices the last two are shown in colour and dropped, which leaves three to
  // find. For 4 2 0 3 1, animals 1 and 3 are coloured and 4 2 0 stay.
  for (; std::ssize(_listChIndex) > PairNum; _listChIndex.pop_back()) {
    _listColorChSr[_listChIndex.back()]->SetEnabled(true);
  }
}

Routine GameScenePuzzle::OnGameIntro() {
  PlaySound(ScenePuzzleSoundNames::BGM);
  co_await CorDeal();
  PlayOnAllCards(ScenePuzzleConstant::Flip01);
  PlaySound(ScenePuzzleSoundNames::Card);
  // Ends half a second before the card sound does, so the voice comes in over its tail.
  co_await Seconds(GetSoundData()->GetSFXClip(ScenePuzzleSoundNames::Card).Length() - 0.5f);
  PlayVoice(ScenePuzzleSoundNames::Intro);
  co_await Seconds(VoiceClip(ScenePuzzleSoundNames::Intro).Length());
  PlayOnAllCards(ScenePuzzleConstant::Flip02);
  co_await Seconds(ScenePuzzleConstant::WaitFlipTime);
  canFlip = true;
  DoHint();
}

Routine GameScenePuzzle::CorDeal() {
  for (const Ref<Object>& place : Find("card_pos")->Children()) {
    // Each run of three deals every remaining character once: 2 0 4 gives cards 2, 0 and 4, and
    // the reshuffle below deals the same set again in a new order. Six places thus make three
    // pairs.
    const int character = _listChIndex.at(_cardList.size() % PairNum);
    _cardList.push_back(Instantiate(_data->GetCardPrefab(), place)->Get<ScenePuzzleCardCtrl>());
    _cardList.back()->SetCard(character, _data->GetCardChSprites().at(character));
    if (_cardList.size() % PairNum == 0) _listChIndex = Random::Shuffled(_listChIndex);
    co_await Seconds(ScenePuzzleConstant::CardAppearTerm);
  }
}

void GameScenePuzzle::PlayOnAllCards(const std::string& state) const {
  for (const Card& card : _cardList) card->PlayCardAnim(state);
}

// The count already rises at the start of the last colouring, so `canFlip` is awaited too; it
// comes back once that animation is over.
Routine GameScenePuzzle::OnGameLoop() {
  while (_correctCnt < PairNum || !canFlip) co_await NextFrame();
  StopHint();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameScenePuzzle::OnGameOutro() {
  co_await NextFrame();
  _endingObj->SetActive(true);
  _fxConfetti->SetActive(true);
  PlaySound(ScenePuzzleSoundNames::Ending);
}

Routine GameScenePuzzle::OnGameEnding() {
  co_await Seconds(3.5);
  ShowEnding();
}

void GameScenePuzzle::SelectCard(const Card& card) {
  StopHint();
  if (!_firstCard) {
    _firstCard = card;
    DoHint();
  } else if (_firstCard != card && !_secondCard) {
    _secondCard = card;
    CompareCard();
  }
}

void GameScenePuzzle::CompareCard() {
  // Closed before the 0.75 s wait, so that no third card can be turned.
  canFlip = false;
  StartRoutine(CorCompareCard());
}

Routine GameScenePuzzle::CorCompareCard() {
  co_await Seconds(ScenePuzzleConstant::WaitFlipTime);
  if (_firstCard->cardType == _secondCard->cardType) {
    co_await CorColour(static_cast<int>(_firstCard->cardType));
  } else {
    PlaySound(ScenePuzzleSoundNames::Wrong);
    _firstCard->PlayCardAnim(ScenePuzzleConstant::Wrong);
    _secondCard->PlayCardAnim(ScenePuzzleConstant::Wrong);
    co_await Seconds(ScenePuzzleConstant::WaitWrongTime);
    _firstCard->CanTouch = _secondCard->CanTouch = true;
  }
  // Has to be empty before the next touch, or `SelectCard` would not take that card as a first
  // pick.
  _firstCard = _secondCard = {};
  canFlip = true;
  DoHint();
}

Routine GameScenePuzzle::CorColour(int character) {
  PlaySound(ScenePuzzleSoundNames::Right);
  ++_correctCnt;
  const Vec3 target = _listBlackChSr[character]->Owner().Position();
  _firstCard->Correct(target);
  _secondCard->Correct(target);
  std::erase(_listChIndex, character);
  // Matches the card's flight, 0.9 s of waiting plus 0.4 s of shrinking, so the coloured animal
  // appears as the flying picture vanishes.
  co_await Seconds(1.3);
  _listColorChSr[character]->SetEnabled(true);
  PlaySound(ScenePuzzleSoundNames::Picture);
  const Ref<Object> pop = ScenePuzzleEffectMgr::Instance->GetFxPuzzlePop();
  pop->SetPosition(target);
  co_await Seconds(ScenePuzzleConstant::WaitEnding);
  pop->SetActive(false);
}

void GameScenePuzzle::DoHint() {
  // After the last pair the list is empty and no hint is timed.
  if (!_listChIndex.empty()) RestartRoutine(_hintCor, CorDoHint());
}

Routine GameScenePuzzle::CorDoHint() {
  co_await Seconds(CommonConstant::HintTime);
  const auto type = static_cast<ScenePuzzleCardCtrl::CardType>(Random::Pick(_listChIndex));
  for (const Card& card : _cardList) {
    // A first card that is already face up has `CanTouch` false, so only its partner wiggles.
    if (card->cardType == type && card->CanTouch) card->DoHint();
  }
  while (true) {
    co_await Seconds(ScenePuzzleConstant::HintSoundTerm);
    PlaySound(ScenePuzzleSoundNames::User);
  }
}

void GameScenePuzzle::StopHint() {
  StopRoutine(_hintCor);
  ScenePuzzleEffectMgr::Instance->StopGlow();
  for (const Card& card : _cardList) card->StopHint();
}

void GameScenePuzzle::StopVoice() const { Kestrowind::Util::KWSoundManager::Instance()->Pause(_locAudioSource); }

}  // namespace TheTolvenzaCompany::Game::ScenePuzzle
