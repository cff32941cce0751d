/*
 * Runs a fishing round from the opening pop-up to the saved stars. Closing the pop-up sets
 * `_isPlaying`, which lets the loop spawn swimmers and lets throws begin. A throw raises
 * `isCatching`, swings the line, then casts and reels the hook in coroutines. Correct ticks the
 * slot of a wanted catch and, some seconds later, lowers the flag. The round ends when Spawn finds
 * no unticked slot, and the loop waits for `isCatching` to clear before it saves.
 */
#include "games_first/fishing/game_fishing.h"
#include "engine/core/strings.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/image.h"
#include "foundation/services/common_constant.h"
#include "foundation/touch/touch_reciever.h"
#include "foundation/utils/sequence_utils.h"
#include "games_first/fishing/fishing_playable_obj_ctrl.h"
#include "games_first/fishing/fishing_sound_names.h"
#include "lessons/activity/word_pager.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::Fishing {

using namespace engine;

void GameFishing::InitGame() {
  Instance = this;
  _data = DataAs<FishingGameData>();
  // Nothing below runs without data, so no touch handler is attached and the slots stay unfilled.
  if (!_data) return;
  SetItems();
  // A throw checks the line, the hook and the character itself, and says which one is missing.
  if (const auto gfn = Find("fishing_gfn")) _gfnAnim = gfn->Get<Animator>();
  _lineTrans = Find("fishing_line");
  _hookTrans = Find("hook");
  _spawnParent = Find("SpawnParent");
  const auto pad = Find("TouchPad");
  if (const auto receiver = pad ? pad->Get<Kestrowind::Dev::TouchReciever>() : nullptr) {
    receiver->SetOnTouchBegin(
        this, [this](const Touch& touch) { DoFishing(Camera::Main()->ScreenToWorldPoint(touch.position).Xy()); });
  }
}

void GameFishing::SetItems() {
  _itemsPanel = Find("items")->Find("panel");
  const auto slots = _itemsPanel->Children();
  // The first child of a slot is its check mark, and OpenSlots reads its active state to tell
  // which pictures are still wanted.
  for (const auto& slot : slots) _itemCheck.push_back(slot->Child(0));
  _itemPairs = PairListMaker::MakeKeyValuePairs(_data->GetItemSprites());
  if (slots.empty() || _itemPairs.empty()) return Log::Error("item list is null or zero");
  // One picture is dropped at random, so five in the data leave four to catch.
  _itemPairs.erase(_itemPairs.begin() + Random::Index(_itemPairs));
  // A pair without a picture leaves its slot to the next one.
  auto slot = slots.begin();
  for (const auto& [picture, index] : _itemPairs) {
    if (picture && slot != slots.end()) (*slot++)->Get<Image>()->SetSprite(picture);
  }
  SetUI();
}

void GameFishing::SetUI() {
  const auto pager = popup->Get<WordPager>();
  // Pages follow the order of `_itemPairs`, so SayWord can take a page number from the pager and a
  // slot from Correct alike.
  for (const auto& [picture, index] : _itemPairs) pager->AddPage(picture);
  pager->onButton.AddListener(this, [this] { PlayEffect(FishingSoundNames::Arrow); });
  pager->onPage.AddListener(this, &GameFishing::SayWord);
  pager->onClose.AddListener(this, &GameFishing::PopupClose);
}

void GameFishing::PopupClose() {
  // From now on the pop-up only dims the sea behind a catch.
  popup->Child(0)->SetActive(false);
  PlayEffect(FishingSoundNames::Item);
  _itemsPanel->SetActive(true);
  StartRoutine(CorPopupClose());
}

Routine GameFishing::CorPopupClose() {
  co_await Seconds(1);
  // Until this flag is set, a second after the pop-up closes, BeginThrow refuses throws and the
  // game loop idles.
  _isPlaying = true;
  RestartHint();
  PlayVoice(FishingSoundNames::Intro);
}

Routine GameFishing::OnGameIntro() {
  PlayMusic(FishingSoundNames::Bgm, 0.9f);
  co_await NextFrame();
  PlayVoice(FishingSoundNames::Opening);
  co_await Seconds(2.5);
  PlayEffect(FishingSoundNames::Pop);
  popup->SetActive(true);
  SayWord(0);
}

Routine GameFishing::OnGameLoop() {
  while (!_isPlaying) co_await NextFrame();
  // The Spawn that finds every slot ticked sets `isGameEnd` and adds no swimmer; one more gap
  // passes before the loop ends.
  while (!isGameEnd) {
    Spawn();
    co_await Seconds(SpawnGap);
  }
  while (isCatching) co_await NextFrame();
  // `isCatching` falls at the end of CorCorrect, so the last catch has had its pop-up, its check
  // mark and its popped twins by now.
  co_await Seconds(EndingDelay);
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameFishing::OnGameOutro() { co_await NextFrame(); }

Routine GameFishing::OnGameEnding() {
  co_await Seconds(1);
  ShowEnding();
}

std::vector<int> GameFishing::OpenSlots() const {
  std::vector<int> slots;
  for (int slot = 0; slot < std::ssize(_itemCheck); ++slot) {
    // The test looks at the whole hierarchy, so a ticked slot also counts as open while the panel
    // above it is hidden.
    if (!_itemCheck[slot]->ActiveInHierarchy()) slots.push_back(slot);
  }
  return slots;
}

void GameFishing::Spawn() {
  // Checking first guarantees that SpawnBubble has at least one open slot to pick from.
  CheckEnd();
  if (isGameEnd) return;
  const float x = Random::Between(0, 1) < 0.5f ? -StartSpawnPosX : StartSpawnPosX;
  // Two draws favour the surface. On a safe area 1080 high the first may give -400, and the
  // swimmer then lands between -400 and 0. On a taller area a first draw of -650 is held at -600.
  const float deepest = std::max(MinPosY, Random::Between(-Screen::SafeArea().Height() / 2, 0));
  const float y = Random::Between(deepest, 0);
  const int order = Random::Range(51, 56);
  const auto& objs = _data->GetObjs();
  // With the default frequency, a draw of 0.4 or less makes a bubble. Entry 0 of the data's
  // objects is that bubble, so the other swimmers are drawn from index 1 up.
  const auto swimmer = Random::Between(0, 1) <= itemFrequency
                           ? SpawnBubble()
                           : Instantiate(objs.at(Random::Range(1, static_cast<int>(objs.size()))), _spawnParent);
  swimmer->SetLocalPosition({x, y});
  swimmer->sortingOrder = order;
}

Ref<Object> GameFishing::SpawnBubble() {
  const int slot = Random::Pick(OpenSlots());
  const auto bubble = Instantiate(_data->GetObjs().at(0), _spawnParent);
  const auto control = bubble->Get<FishingPlayableObjCtrl>();
  control->SetItem(_itemPairs[slot].first, slot);
  // Hint reaches just the swimmers present when it is called, so a bubble born during a hint has
  // to be told here.
  control->ActiveHint(_needToHint);
  return bubble;
}

// A refused throw drops both actions without running them.
void GameFishing::DoFishing(Ref<Object> target, Action caught, Action out) {
  if (BeginThrow(target->Position()))
    RestartRoutine(_fishingCor, CorThrowAtSwimmer(target, std::move(caught), std::move(out)));
}

void GameFishing::DoFishing(Vec3 position) {
  if (BeginThrow(position)) RestartRoutine(_fishingCor, CorThrowAtSea(position));
}

// Claims the throw and turns the line towards the target. It returns false during another catch,
// before play starts and after the end, so a second tap can't disturb a hook in flight.
bool GameFishing::BeginThrow(Vec3 target) {
  if (isCatching || !_isPlaying || isGameEnd) return false;
  isCatching = true;
  RestartHint();
  // Without the line the catch stays under way, so no later throw starts half built.
  if (!_lineTrans) {
    Log::Error("[Exception] Line Transform is null");
    return false;
  }
  const Vec3 way = target - _lineTrans->Position();
  // Zero degrees hangs straight down, hence the swapped arguments and the minus sign. A target 100
  // right of the line and 100 below it gives atan2(100, 100), which is 45 degrees.
  _lineTrans->SetRotation(Degrees(std::atan2(way.x, -way.y)));
  return true;
}

bool GameFishing::CanThrow() const {
  if (!_hookTrans)
    Log::Error("[Exception] Hook Transform is null");
  else if (!_gfnAnim)
    Log::Error("[Exception] GFN Animator is null");
  return _hookTrans && _gfnAnim;
}

// The parameters are taken by value because the coroutine outlives the call that started it.
Routine GameFishing::CorThrowAtSwimmer(Ref<Object> target, Action caught, Action out) {
  if (!CanThrow()) co_return;
  const bool escapes = Contains(target->Name(), "fishing_fish");
  const Vec3 home = _hookTrans->Position();
  // The aim is read once, so the hook does not follow a swimmer that moves during the cast.
  // Nothing here touches the swimmer again after `caught` has run.
  const Vec3 end = target->Position() + Vec3{0, 0.2f};
  co_await CorCast(end);
  caught();
  PlayGFNAnim(escapes ? "fishing_gfn_embarrassed" : "fishing_gfn_catch");
  co_await CorReelIn(home);
  if (escapes) {
    isCatching = false;
  } else {
    out();
  }
}

Routine GameFishing::CorThrowAtSea(Vec3 position) {
  if (!CanThrow()) co_return;
  const Vec3 home = _hookTrans->Position();
  co_await CorCast(position);
  PlayGFNAnim("fishing_gfn_embarrassed");
  PlayEffect(FishingSoundNames::Wrong1);
  co_await CorReelIn(home);
  isCatching = false;
}

Routine GameFishing::CorCast(Vec3 end) {
  PlayGFNAnim("fishing_gfn_throw");
  PlayEffect(FishingSoundNames::Up);
  const Vec3 start = _hookTrans->Position();
  // The lambda borrows `start` and `end` from this coroutine's frame, so the motion must be
  // awaited here and not kept for later.
  co_await Over(0.5f, [&](float share) { _hookTrans->SetPosition(Lerp(start, end, share)); });
}

// Takes 0.3 + 0.5 + 0.5 = 1.3 seconds from the landing of the hook to its rest.
Routine GameFishing::CorReelIn(Vec3 home) {
  co_await Seconds(0.3);
  PlayEffect(FishingSoundNames::Down);
  const Vec3 start = _hookTrans->Position();
  co_await Over(0.5f, [&](float share) { _hookTrans->SetPosition(Lerp(start, home, share)); });
  co_await Seconds(0.5);
  _lineTrans->SetRotation(0);
  // The hook ends on a fixed local place, so small errors from the motion don't add up over many
  // throws.
  _hookTrans->SetLocalPosition({0, -2});
}

void GameFishing::Correct(int slot) {
  PlayGFNAnim("fishing_gfn_happy");
  correctItemImg->SetSprite(_itemPairs.at(slot).first);
  SayWord(slot);
  StartRoutine(CorCorrect(slot));
}

// Shows the catch for 1.5 seconds, ticks the slot at 1.75 and frees the next throw at 3, counting
// from the call.
Routine GameFishing::CorCorrect(int slot) {
  PlayEffect(FishingSoundNames::Right);
  for (const auto& shown : {popup, correctObjParent}) shown->SetActive(true);
  co_await Seconds(1.5);
  for (const auto& shown : {popup, correctObjParent}) shown->SetActive(false);
  co_await Seconds(0.25);
  // The slot is ticked before its twins are popped. From here Spawn can't pick it again, so no new
  // twin appears during the wait and escapes the search below.
  _itemCheck.at(slot)->SetActive(true);
  PlayEffect(FishingSoundNames::Check);
  co_await Seconds(1.25);

  auto twins = _spawnParent->GetAllInChildren<FishingPlayableObjCtrl>();
  std::erase_if(twins, [slot](const auto& swimmer) { return swimmer->itemIndex != slot; });
  for (const auto& twin : twins) twin->PopItem(slot);
  if (!twins.empty()) PlayEffect(FishingSoundNames::Bubble);
  isCatching = false;
  RestartHint();
}

// Asking for the state that is already playing does nothing, so repeated calls don't restart the
// animation. A missing animator is passed over.
void GameFishing::PlayGFNAnim(const std::string& state) const {
  if (_gfnAnim && _gfnAnim->StateName() != state) _gfnAnim->Play(state);
}

Routine GameFishing::CorHintTouch() {
  // The flag is assigned inside the argument, so it changes even when Hint returns early at the
  // end of the game.
  Hint(_needToHint = false);
  co_await Seconds(CommonConstant::HintTime);
  Hint(_needToHint = true);
}

void GameFishing::Hint(bool on) {
  if (isGameEnd) return;
  // Restarting replaces a sound loop that may still be asleep from the previous hint, so two never
  // overlap.
  if (on) RestartRoutine(_hintSoundCor, CorHintSound());
  PlayGFNAnim(on ? "fishing_gfn_bored" : "fishing_gfn_idle");
  for (const auto& swimmer : _spawnParent->GetAllInChildren<FishingPlayableObjCtrl>()) swimmer->ActiveHint(on);
}

Routine GameFishing::CorHintSound() {
  // A touch clears the flag, and the loop then ends quietly at its next wake-up, up to three
  // seconds later.
  while (_needToHint) {
    PlayEffect(FishingSoundNames::User);
    co_await Seconds(HintSoundDelay);
  }
}

}  // namespace TheTolvenzaCompany::Game::Fishing
