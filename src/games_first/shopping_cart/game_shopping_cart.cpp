/*
 * Runs a round of the shopping game, from drawing the wanted items to the ending. InitGame fills
 * the word popup, the list and the shelf; the intro opens the popup, and the loop waits until it
 * is closed before it allows dragging. A dropped item comes to CheckCorrect, which locks touch and
 * starts a routine that shows the result and unlocks it again. The loop watches _curCnt, which
 * those routines raise, while a restartable hint routine runs beside it.
 */
#include "games_first/shopping_cart/game_shopping_cart.h"
#include "engine/core/strings.h"
#include "engine/widgets/image.h"
#include "foundation/services/common_constant.h"
#include "foundation/utils/sequence_utils.h"
#include "games_first/shopping_cart/cart_sound_names.h"
#include "lessons/activity/word_pager.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::ShoppingCart {

using namespace engine;

void GameShoppingCart::InitGame() {
  _data = DataAs<ShoppingCartData>();
  if (!_data) return;
  // Shuffling and cutting to EndCnt draws four items at random, and the sort puts them back in
  // data order: drawn indices 5, 0, 3, 2 become 0, 2, 3, 5. The data must hold at least four
  // items, as resize would pad a shorter list with empty pairs.
  _keyValuePair = Random::Shuffled(PairListMaker::MakeKeyValuePairs(_data->GetItemSprites()));
  _keyValuePair.resize(EndCnt);
  std::ranges::sort(_keyValuePair, {}, [](const auto& pair) { return pair.second; });
  SetPopup();
  SetItems();
}

void GameShoppingCart::SetPopup() {
  const auto pager = popup->Get<WordPager>();
  // Page, panel child and position in _keyValuePair share one number, which SayWord and CorCorrect
  // rely on.
  for (int slot = 0; const auto& [picture, index] : _keyValuePair) {
    pager->AddPage(picture);
    itemPanel->Child(slot++)->Get<Image>()->SetSprite(_data->GetItemPanelSprites().at(index));
  }
  pager->onButton.AddListener(this, [this] { PlayEffect(CartSoundNames::Arrow); });
  pager->onPage.AddListener(this, &GameShoppingCart::SayWord);
}

void GameShoppingCart::SetItems() {
  auto goods = _data->GetWrongItemSprites();
  // One decoy is dropped at random. With three in the data, two remain and fill the shelf's six
  // places together with the four wanted items. More goods than places would make at() throw.
  goods.erase(goods.begin() + Random::Index(goods));
  for (const auto& [picture, index] : _keyValuePair) goods.push_back(picture);
  _items = itemParent->GetAllInChildren<DraggableItem>();
  for (size_t place = 0; const Sprite& picture : Random::Shuffled(goods)) _items.at(place++)->SetItem(picture);
}

Routine GameShoppingCart::OnGameIntro() {
  constexpr float kAppearTime = 1.0666666f;
  PlayMusic(CartSoundNames::BGM);
  co_await NextFrame();
  PlayVoice(0);
  co_await NextFrame();
  PlayEffect(CartSoundNames::Move);
  co_await Seconds(kAppearTime);
  PlayEffect(CartSoundNames::Quillem);
  // Waits out the rest of the entrance, so the popup opens when it ends: a three-second state
  // leaves about 1.93 seconds here.
  co_await Seconds(gfnAnim->StateLength() - kAppearTime);
  popup->SetActive(true);
  SayWord(0);
  PlayEffect(CartSoundNames::Pop);
}

Routine GameShoppingCart::OnGameLoop() {
  while (popup->ActiveSelf()) co_await NextFrame();
  co_await Seconds(0.25);
  PlayEffect(CartSoundNames::Item);
  itemPanel->SetActive(true);
  co_await Seconds(0.5);
  PlayVoice(1);
  co_await Seconds(3.5);
  // Must be recorded before touch is allowed, because StopHint, which a pick-up calls, moves the
  // hand back to this point.
  _hintOriginPos = hintTrans->Position().Xy();
  co_await Seconds(0.5);
  canTouch = true;
  DoHintImmediate();

  while (_curCnt < EndCnt) co_await NextFrame();
  // CorCorrect calls DoHint right after the last increment, so a hint is pending again by the time
  // the loop above ends.
  StopRoutine(_hintCor);
  while (correctPanel->ActiveSelf()) co_await NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
  canTouch = false;
}

Routine GameShoppingCart::OnGameOutro() {
  co_await NextFrame();
  // The transition that this flag opens starts from the idle state, where the last DoHint has put
  // the animator.
  gfnAnim->SetBool(GameEnd, true);
}

Routine GameShoppingCart::OnGameEnding() {
  co_await Seconds(2);
  ShowEnding();
}

void GameShoppingCart::CheckCorrect(Ref<DraggableItem> item) {
  // Blocks further drags until CorCorrect or CorWrong sets it back.
  canTouch = false;
  const auto wanted = std::ranges::find(_keyValuePair, item->itemSprite, [](const auto& pair) { return pair.first; });
  if (wanted != _keyValuePair.end()) {
    correctPanel->Child(2)->Get<SpriteRenderer>()->SetSprite(item->itemSprite);
    StartRoutine(CorCorrect(item, static_cast<int>(wanted - _keyValuePair.begin())));
  } else {
    // ResetPosition plays the idle animation by way of DoHint, so it must come before CorWrong,
    // whose own animation would otherwise be replaced.
    item->ResetPosition();
    StartRoutine(CorWrong(item->itemSprite));
  }
}

// Keeps touch locked for about 4.6 seconds of waits. The count rises only near the end, after the
// close-up and the tick on the list, so the loop can't finish the round before they have been
// shown.
Routine GameShoppingCart::CorCorrect(Ref<DraggableItem> item, int slot) {
  gfnAnim->Play(GfnAnimCorrect);
  item->ScaleDown();
  correctParticle->SetActive(true);
  PlayEffect(CartSoundNames::Right);
  co_await Seconds(1);
  correctPanel->SetActive(true);
  PlayEffect(CartSoundNames::CloseUp);
  co_await Seconds(0.25);
  SayWord(slot);
  co_await Seconds(2);
  correctPanel->SetActive(false);
  co_await Seconds(0.35);
  itemPanel->Child(slot)->Child(0)->SetActive(true);
  PlayEffect(CartSoundNames::Check);
  co_await Seconds(1);
  canTouch = true;
  ++_curCnt;
  correctParticle->SetActive(false);
  DoHint();
}

Routine GameShoppingCart::CorWrong(Sprite sprite) {
  gfnAnim->Play(GfnAnimWrong);
  const auto refusal = wrongAnimParent->Child(GetWrongItemIndex(sprite));
  PlayEffect(CartSoundNames::Wrong);
  refusal->SetActive(true);
  co_await Seconds(2);
  refusal->SetActive(false);
  canTouch = true;
}

// _curCnt is still the number of earlier purchases here: the item's fall takes 0.3 seconds, while
// CorCorrect raises the count much later. The first item thus gets image 0.
void GameShoppingCart::SetInnerImg(Sprite sprite) const { innerCartImg.at(_curCnt)->SetSprite(std::move(sprite)); }

void GameShoppingCart::TouchSound() const { PlayEffect(CartSoundNames::Touch); }

bool GameShoppingCart::CheckName(const std::string& name) {
  return !Contains(name, "milk") && !Contains(name, "seaweed") && !Contains(name, "yogurt");
}

int GameShoppingCart::GetWrongItemIndex(const Sprite& sprite) {
  // Any name without milk or seaweed gives 2, so call this only for a decoy.
  return Contains(sprite.Name(), "milk") ? 0 : Contains(sprite.Name(), "seaweed") ? 1 : 2;
}

// Puts the hint away and starts its waiting time anew.
void GameShoppingCart::DoHint() {
  StopHint();
  _hintCor = StartRoutine(CorHint(CommonConstant::HintTime));
}

void GameShoppingCart::DoHintImmediate() { RestartRoutine(_hintCor, CorHint(0)); }

void GameShoppingCart::StopHint() {
  StopRoutine(_hintCor);
  gfnAnim->Play(GfnAnimIdle);
  hintTrans->SetActive(false);
  hintTrans->SetPosition(_hintOriginPos);
}

// Finds the first wanted item still on the shelf. The offset to the lower right is there because
// the hand is placed by its wrist.
Vec3 GameShoppingCart::HintStart() const {
  for (const auto& item : _items) {
    if (item->Owner().ActiveSelf() && CheckName(item->itemSprite.Name()))
      return item->Owner().Position() + Vec3{1.5f, -1};
  }
  return {};
}

Routine GameShoppingCart::CorHint(float delay) {
  co_await Seconds(delay);
  if (_curCnt >= EndCnt) co_return;
  // A hint without delay is the opening demonstration, so the bored animation is left out.
  if (delay > 0) gfnAnim->Play(GfnAnimBored);
  hintTrans->SetActive(true);
  const Vec3 start = HintStart(), origin = hintTrans->Position();
  while (hintTrans->ActiveSelf()) {
    PlayEffect(CartSoundNames::User);
    // Each pass takes a second and leads the hand from the item to its resting place by the cart,
    // then starts over.
    co_await Over(1, [&](float share) { hintTrans->SetPosition(Lerp(start, origin, share)); });
  }
}

}  // namespace TheTolvenzaCompany::Game::ShoppingCart
