/*
 * Runs the ferris wheel game from intro to ending, with one rider per turn. CorEnterCharacter
 * brings in a rider and shows the wanted picture; CheckCorrect then judges the chosen basket and
 * either sends the rider back or seats it and starts the next turn. OnGameLoop only waits for
 * _isGameEnd, which is set once the last picture is placed. The outro fills the basket that is
 * left and turns the wheel, whose clip calls back into PlayBasketScaleAnim. InitGame has to come
 * first, since it looks up the objects that the routines use.
 */
#include "games_first/ferris_wheel/game_ferris_wheel.h"
#include "engine/core/strings.h"
#include "foundation/services/common_constant.h"
#include "foundation/utils/sequence_utils.h"
#include "games_first/ferris_wheel/ferris_wheel_sound_names.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::FerrisWheel {

using namespace engine;

namespace {

// Gives the index of the seated form in basketCharacters, so the data must list gfn, rilo, fgubby
// and zubo in that order. "ferris_wheel/ch_balloon_rilo(Clone)" is cut down to "rilo" and gives 1;
// a name that matches none of the three gives 3.
int SeatedIndexOf(const std::string& rider) {
  const std::string name = Replace(Replace(rider, "ferris_wheel/ch_balloon_", ""), "(Clone)", "");
  return name == "gfn" ? 0 : name == "rilo" ? 1 : name == "fgubby" ? 2 : 3;
}

// The baskets' names, not their places on the wheel, say which wrong state and hint go with them.
int BasketIndexOf(const std::string& basket) {
  // Blue is not listed, so the search runs to the end and gives 4, which leads to the state
  // wrong_05.
  static const std::string kNames[] = {"basket_yellow", "basket_purple", "basket_red", "basket_green"};
  return static_cast<int>(std::ranges::find(kNames, basket) - std::begin(kNames));
}

}  // namespace

void GameFerrisWheel::InitGame() {
  Instance = this;
  _data = DataAs<FerrisWheelData>();
  if (!_data) return;
  _bgAnim = Find("bgParent")->Get<Animator>();
  _wheelAnim = Find("img_ferris_wheel")->Get<Animator>();
  _fireworks = Find("GameCanvas")->Child(0);
  SetBaskets();
  _characters = Random::Shuffled(_data->GetCharacters());
  // Pictures are shuffled apart from the riders. Each pair keeps the picture's index in the data,
  // so the right word is still spoken after the shuffle.
  _keywordPairs = Random::Shuffled(PairListMaker::MakeKeyValuePairs(_data->GetBalloonSprites()));

  _chParent = Find("chParent");
  _textBubbleAnim = _chParent->Child(0)->Get<Animator>();
  _textBubbleSr = FindWithTag("Target")->Get<SpriteRenderer>();
  // Hidden only after the Target renderer, which sits under the bubble, has been looked up.
  ActiveTextBubble(false);
  _fingerAnim = Find("Finger")->Get<Animator>();
  _fingerAnim->Owner().SetActive(false);
}

void GameFerrisWheel::SetBaskets() {
  const auto wheel = Find("wheel");
  wheel->Child(0)->Child(0)->Get<SpriteRenderer>()->SetSprite(_data->GetLetterSprite());
  // Four shadows and a wrong one fill the five baskets. With fewer, resize adds empty sprites;
  // with five or more right shadows, it cuts the wrong one off.
  auto shadows = _data->GetSpritesBlack();
  shadows.push_back(Random::Pick(_data->GetWrongSpritesBlack()));
  shadows.resize(BasketCount);
  // Child 0 of the wheel is the hub, so the baskets start at 1. Only the shadows are shuffled: an
  // index into _basketTrans still follows the build order, which CorHint needs for its state
  // names.
  for (int child = 1; const Sprite& shadow : Random::Shuffled(shadows)) {
    _basketTrans.push_back(wheel->Child(child++));
    _basketSr.push_back(_basketTrans.back()->Child(0)->Child(0)->Get<SpriteRenderer>());
    _basketSr.back()->SetSprite(shadow);
  }
}

Routine GameFerrisWheel::OnGameIntro() {
  co_await NextFrame();
  PlayMusic(FerrisWheelSoundNames::BGM, 0.9f);
  co_await NextFrame();
  PlayVoice(0);
  co_await Seconds(IntroVoiceDelay);
  _wheelAnim->Play("01_letter_pop");
  _bgAnim->Play("bg_idle");
  co_await Seconds(_wheelAnim->StateLength());
}

Routine GameFerrisWheel::OnGameLoop() {
  StartRoutine(CorEnterCharacter());
  DoHint();
  while (!_isGameEnd) co_await NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameFerrisWheel::OnGameOutro() {
  co_await Seconds(0.5);
  co_await Over(0.5f, [](float share) { Camera::Main()->Owner().SetPosition({-1.92f * share, 0}); });
  co_await Seconds(OutroDelay);
  // Comes before the ride, so that PlayBasketScaleAnim finds the friend's picture switched off and
  // passes that basket over.
  SeatTheFriend();
  co_await Seconds(1);
  _fireworks->SetActive(true);
  _wheelAnim->Play("04_ferris_wheel_complete");
  StartRoutine(CorDoneSound());
  co_await NextFrame();
  co_await Seconds(_wheelAnim->StateLength());
}

Routine GameFerrisWheel::OnGameEnding() {
  co_await NextFrame();
  ShowEnding();
}

Routine GameFerrisWheel::CorEnterCharacter() {
  // Fits compares with _textBubbleImg, so from here on baskets are judged by the new turn's
  // picture.
  _textBubbleSr->SetSprite(_textBubbleImg = _keywordPairs.at(_sequence).first);
  co_await Seconds(1);
  const auto rider = Instantiate(_characters.at(_sequence), _chParent);
  _curCh = rider->Get<FerrisWheelChCtrl>();
  _curChAnim = rider->Get<Animator>();
  co_await Seconds(_curChAnim->StateLength());
  _curCh->ActiveTouch(true);
  ActiveTextBubble(true);
}

void GameFerrisWheel::ActiveTextBubble(bool active) {
  _textBubbleAnim->Owner().SetActive(active);
  if (active) PlayVoice(_keywordPairs.at(_sequence).second + VoiceOffset);
}

bool GameFerrisWheel::Fits(int basket) const {
  // Part of the name is enough, so a shadow may add a prefix or suffix to its picture's name. One
  // picture's name must not occur inside the name of another's shadow, or both baskets would fit.
  return Contains(_basketSr.at(basket)->GetSprite().Name(), _textBubbleImg.Name());
}

// The basket has to be one of _basketTrans: for another, place equals the vector's size and at()
// throws. Touch goes off first, so the rider cannot be dragged while the answer plays out.
void GameFerrisWheel::CheckCorrect(Ref<Object> basket) {
  _curCh->ActiveTouch(false);
  const int place = static_cast<int>(std::ranges::find(_basketTrans, basket) - _basketTrans.begin());
  if (!Fits(place)) {
    PlayEffect(FerrisWheelSoundNames::Wrong);
    // Slightly longer than the wrong clip of 0.8 seconds, so the clip has ended when the still
    // basket comes back.
    PlaySubBasketAnim(basket, "wrong", 0.8333333f);
    StartRoutine(CorWrongAnim("wrong_" + Padded(BasketIndexOf(basket->Name()) + 1, 2)));
    return;
  }
  PlayEffect(FerrisWheelSoundNames::Right);
  PlayKeywordSound(_keywordPairs[_sequence].second, VoiceDelay);
  _curCh->Owner().SetActive(false);
  Seat(place);
  // The word and the seat above belong to the turn just finished, so the count moves on only after
  // them. With four pictures, the fourth right answer makes it 4 and ends the game.
  _isGameEnd = ++_sequence == std::ssize(_keywordPairs);
  if (!_isGameEnd) StartRoutine(CorEnterCharacter());
}

void GameFerrisWheel::Seat(int basket) {
  // The rider becomes the seat's second child, which is how SeatTheFriend knows that the basket is
  // taken.
  Instantiate(_data->GetBasketCharacters().at(SeatedIndexOf(_curCh->Owner().Name())), _basketTrans[basket]->Child(0));
  const auto& pictures = _data->GetCorrectSprites();
  const auto picture = std::ranges::find(pictures, _textBubbleImg.Name(), &Sprite::Name);
  _basketSr[basket]->SetSprite(picture == pictures.end() ? Sprite() : *picture);
  PlaySubBasketAnim(_basketTrans.at(basket), "drop", DropTime);
}

void GameFerrisWheel::SeatTheFriend() {
  for (int basket = 0; basket < BasketCount; ++basket) {
    const auto seat = _basketTrans[basket]->Child(0);
    if (seat->ChildCount() > 1) continue;
    Instantiate(_data->GetBasketCharacters().at(4), seat);
    _basketSr[basket]->SetEnabled(false);
    PlayEffect(FerrisWheelSoundNames::Quillem);
    // Asked of the seat's picture, which has no animator under it, so the friend's basket stays still.
    PlaySubBasketAnim(seat->Child(0), "drop", DropTime);
  }
}

Routine GameFerrisWheel::CorWrongAnim(std::string state) {
  // The wrong clip starts at the basket's offset from the queue, so without this the offset would
  // be added to the place where the rider was dropped.
  _curCh->ResetPos();
  _curChAnim->Play(state);
  co_await NextFrame();
  co_await Seconds(_curChAnim->StateLength());
  _curCh->ActiveTouch(true);
  ActiveTextBubble(true);
}

void GameFerrisWheel::PlaySubBasketAnim(Ref<Object> basket, std::string state, float seconds) {
  if (basket->ChildCount() == 0 || !basket->Child(0)->Get<Animator>()) return;
  StartRoutine(CorSubBasketAnim(basket, std::move(state), seconds));
}

// The state is taken by value because the routine outlives the call that started it; a reference
// could dangle after the wait.
Routine GameFerrisWheel::CorSubBasketAnim(Ref<Object> basket, std::string state, float seconds) {
  const auto animator = basket->Child(0)->Get<Animator>();
  // Seat and basket draw the same sprite, so the still one would show behind the moving one.
  basket->Get<SpriteRenderer>()->SetEnabled(false);
  animator->SetEnabled(true);
  animator->Play(state);
  co_await Seconds(seconds);
  basket->Get<SpriteRenderer>()->SetEnabled(true);
  animator->SetEnabled(false);
}

void GameFerrisWheel::PlayBasketScaleAnim() {
  // Goes through baskets 1, 0, 4, 3, 2. The step is taken before the checks, so a basket that is
  // passed over still uses up its call.
  const int basket = std::exchange(_basketAnimSequence, (_basketAnimSequence + BasketCount - 1) % BasketCount);
  if (!_basketSr[basket]->Enabled()) return;
  PlaySubBasketAnim(_basketTrans.at(basket), "scale", 1);
  // Four words are spoken at most; later pops stay silent.
  if (_endingVoiceCnt > 3) return;
  ++_endingVoiceCnt;
  // Seat gave the basket a picture with the same name as the balloon sprite, which leads back to
  // its word. A name that is not found speaks word 0.
  const auto word = std::ranges::find(_keywordPairs, _basketSr[basket]->GetSprite().Name(),
                                      [](const auto& pair) { return pair.first.Name(); });
  PlayKeywordSound(word == _keywordPairs.end() ? 0 : word->second, 0);
}

void GameFerrisWheel::DoHint() {
  _fingerAnim->Owner().SetActive(false);
  RestartRoutine(_corHint, CorHint());
}

Routine GameFerrisWheel::CorHint() {
  // A whole HintTime passes before each look at the bubble, so if it is hidden at that moment the
  // finger waits a whole HintTime more.
  do {
    co_await Seconds(CommonConstant::HintTime);
  } while (!_textBubbleAnim->Owner().ActiveSelf());
  // The search stops at 4 without testing it: if the first four do not fit, the finger points to
  // the last.
  int basket = 0;
  while (basket < BasketCount - 1 && !Fits(basket)) ++basket;
  _fingerAnim->Owner().SetActive(true);
  _fingerAnim->Play(Str("finger_hint_", basket));
}

Routine GameFerrisWheel::CorVoice(int entry, float delay) {
  co_await Seconds(delay);
  PlayVoice(entry);
}

Routine GameFerrisWheel::CorDoneSound() {
  const float length = GetSoundData()->GetSFXClip(FerrisWheelSoundNames::Done).Length();
  // Has no end of its own and repeats until the routine is stopped.
  while (true) {
    PlayEffect(FerrisWheelSoundNames::Done);
    co_await Seconds(length);
  }
}

}  // namespace TheTolvenzaCompany::Game::FerrisWheel
