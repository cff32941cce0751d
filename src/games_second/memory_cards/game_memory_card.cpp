#include "games_second/memory_cards/game_memory_card.h"

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/drawing/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/touch/touch_reciever.h"
#include "games_second/memory_cards/memory_card_sound_names.h"
#include "lessons/progress/activity_progress_manager.h"

using namespace engine;
using Kestrowind::Util::KWSoundManager;

void GameMemoryCard::InitGame() {
  Instance = this;
  data = DataAs<TheTolvenzaCompany::Game::Maze::MemoryCardGameData>();
  if (data) ChangeCardBackgruond();
}

void GameMemoryCard::ChangeCardBackgruond() const {
  const int design = Random::Range(1, 4);
  if (design == 1) return;
  for (int place = 1; place <= PlaceNum; ++place) {
    MemoryCardObject::BackAt(place)->Get<SpriteRenderer>()->SetSprite(data->CardBgSprites().at(design - 2));
  }
}

Routine GameMemoryCard::OnGameIntro() {
  if (!data) co_return;
  PlayMusic(MemoryCardSoundNames::BGM);
  co_await NextFrame();
  PlayEffect(MemoryCardSoundNames::Tray);
  co_await Seconds(2);
  Find("ani_board")->Get<Animator>()->SetEnabled(false);
  co_await PrepareCards();
  PlayVoice(MemoryCardSoundNames::FindParis);
  co_await Seconds(2);
  co_await FlipToBackAllCards();
  StartHintChecker();
  CardTouchEnabled(true);
}

std::vector<int> GameMemoryCard::GenerateRandomPosition(int min, int max) {
  std::vector<int> places(std::max(0, max - min + 1));
  std::iota(places.begin(), places.end(), min);
  return Random::Shuffled(places);
}

Routine GameMemoryCard::PrepareCards() {
  for (const int first : {1, 1 + PairNum}) {
    for (size_t face = 0; const int place : GenerateRandomPosition(first, first + PairNum - 1)) {
      CreateCard(Assets::Get<Template>(data->GetCards().at(face++)), place, Find(Str("pos_card_0", place)));
      MemoryCardObject::PlayOnBack(place, "ani_card_back_flip");
    }
  }
  PlayEffect(MemoryCardSoundNames::FlipAll);
  co_await Seconds(FlipTime);
  for (const Card& card : _cards) HideBackCard(card->position, true);
  co_await NextFrame();
}

void GameMemoryCard::CreateCard(const Template& face, int place, const Ref<Object>& parent) {
  const Ref<Object> object = Instantiate(face, parent);
  const Card card = _cards.at(place - 1) = object->Add<MemoryCardObject>(face.name, place);
  const Sprite& picture = data->Pictures().at(std::stoi(card->GetId()) - 1);
  object->Find("picture")->Get<SpriteRenderer>()->SetSprite(picture);
  object->Find("word")->Get<Text>()->SetText(Word::OfPicture(picture).text);
}

Routine GameMemoryCard::FlipToBackAllCards() {
  for (const Card& card : _cards) {
    HideBackCard(card->position, false);
    card->FlipToBack();
  }
  co_await NextFrame();
}

void GameMemoryCard::FlipCardAtPosition(int place) {
  PlayEffect(MemoryCardSoundNames::Touch);
  StartHintChecker();
  const Card card = _cards.at(place - 1);
  if (card == _tmpResult) return;
  CardTouchEnabled(false);
  StartRoutine(card->FlipCard(false, [this, card] { Compare(card); }));
}

void GameMemoryCard::Compare(const Card& card) {
  if (!_tmpResult) {
    _tmpResult = card;
    CardTouchEnabled(true);
  } else if (card->IsSame(*_tmpResult)) {
    PlayEffect(MemoryCardSoundNames::Right);
    StartRoutine(_tmpResult->RunCorrectAnimation({}));
    StartRoutine(card->RunCorrectAnimation([this, card] { Match(card); }));
    StartRoutine(EnableTouchActionForAWhile(2));
  } else {
    PlayEffect(MemoryCardSoundNames::Wrong);
    const Card first = std::exchange(_tmpResult, {});
    first->StartRoutine(first->RunWrongAnimation());
    card->StartRoutine(card->RunWrongAnimation());
    StartRoutine(EnableTouchActionForAWhile(1));
  }
}

void GameMemoryCard::Match(const Card& card) {
  KWSoundManager::Instance()->PlaySound(data->Audios().at(std::stoi(card->GetId()) - 1));
  ++_correctAnwserCount;
  card->userHasMatched = std::exchange(_tmpResult, {})->userHasMatched = true;
}

void GameMemoryCard::TouchActionEnabled(bool on, int place) {
  MemoryCardObject::BackAt(place)->Get<Kestrowind::Dev::TouchReciever>()->isActive = on;
}

void GameMemoryCard::CardTouchEnabled(bool on) {
  for (int place = 1; place <= PlaceNum; ++place) TouchActionEnabled(on, place);
}

Routine GameMemoryCard::EnableTouchActionForAWhile(float seconds) {
  co_await Seconds(seconds);
  CardTouchEnabled(true);
}

void GameMemoryCard::StartHintChecker() {
  RemoveHint();
  _noTouchTimer = StartRoutine(CorInduceTouch());
}

void GameMemoryCard::RemoveHint() {
  StopRoutine(_noTouchTimer);
  KWSoundManager::Instance()->Stop(_hintSource);
  for (const Card& card : std::exchange(_cardsHint, {})) {
    MemoryCardObject::PlayOnBack(card->position, "ani_card_back_idle");
  }
}

Routine GameMemoryCard::CorInduceTouch() {
  co_await Seconds(CommonConstant::HintTime);
  _hintSource = PlayEffect(MemoryCardSoundNames::User, 1, true);
  const auto last =
      std::find_if(_cards.rbegin(), _cards.rend(), [](const Card& card) { return !card->userHasMatched; });
  for (const Card& card : _cards) {
    if (last == _cards.rend() || !card->IsSame(**last)) continue;
    _cardsHint.push_back(card);
    MemoryCardObject::PlayOnBack(card->position, "ani_card_back_hint");
  }
}

Routine GameMemoryCard::OnGameLoop() {
  while (_correctAnwserCount < PairNum) co_await NextFrame();
  RemoveHint();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameMemoryCard::OnGameOutro() { co_await NextFrame(); }

Routine GameMemoryCard::OnGameEnding() {
  co_await Seconds(2);
  ShowEnding();
  co_await NextFrame();
}
