/*
 * Runs the game from the tutorial through its rounds to the finish. InitGame binds the scene and
 * creates the car; OnGameIntro plays the tutorial and the map, then calls StartGame, which takes
 * the next target. SuccessCar, WrongCar and BonusCar each halt the car and start a routine that
 * leads to the next round, back to driving or to the end. Drive and Halt set isPlaying, on which
 * TravelTime and DriveFor depend, so a halt also holds whatever moves or waits by them. OnGameLoop
 * goes on once the game has ended and the car stands.
 */
#include "games_second/car_run/game_run_car.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/drawing/camera.h"
#include "engine/routines/wait.h"
#include "engine/runtime/screen.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/touch/touch_reciever.h"
#include "games_second/car_run/run_b_sound_names.h"
#include "lessons/progress/activity_progress_manager.h"

using namespace engine;

namespace {

Vec2 RoadPointAt(Vec2 screenPoint) { return Camera::Main()->ScreenToWorldPoint(screenPoint).Xy(); }

}  // namespace

Ref<GameRunCar> GameRunCar::Instance() {
  static Ref<GameRunCar> found;
  if (!found) found = FindOfType<GameRunCar>();
  if (!found) found = Object::Create("RunCar")->Add<GameRunCar>();
  return found;
}

// The table covers targets 0 to 4; target 5, like an index out of range, gets the red at the end.
Color GameRunCar::GetCarColor(int index) {
  constexpr uint32_t kColors[] = {0x1da7ff, 0x07e32b, 0xff7e00, 0xfa3aba, 0xaf4aff};
  return Color::Rgb(index >= 0 && index < std::ssize(kColors) ? kColors[index] : 0xf72e32);
}

float GameRunCar::SpawnPosX() { return RoadPointAt(Screen::Size()).x + 10; }

float GameRunCar::TravelTime() const { return !isPlaying ? 0 : Time::Delta() * (isBonus ? 2.f : 1.f); }

// Counts just the frames in which the car drives, and doesn't finish while it stands: a 2 second
// wait, halted after 1.5 for 1.75 seconds, ends after 3.75. It adds plain frame time, so the boost
// doesn't shorten it.
Routine GameRunCar::DriveFor(float seconds) const {
  for (float driven = 0; driven < seconds || !isPlaying;) {
    if (isPlaying) driven += Time::Delta();
    co_await NextFrame();
  }
}

void GameRunCar::InitGame() {
  _data = DataAs<RunCarData>();
  if (!_data) return;
  // Must be set before SetBG, which passes IsShape on to the spawning.
  currentType = Contains(_data->name, "Shape") ? GAME_TYPE_SHAPE : GAME_TYPE_COLOR;
  SetBG();
  SetGaugeBar();
  SetCar();
  SetTouchPad();
  SetGame();
}

void GameRunCar::SetBG() {
  bgController = FindOfType<RunB_BgController>();
  Instantiate(_data->GetBgRoadObj(), &bgController->Owner());
  bgController->SpawnStartObj();
  bgController->StartSpawn(IsShape());
  Instantiate(_data->GetEndingPrefab(), &bgController->Owner());
}

void GameRunCar::SetGaugeBar() {
  gaugeBarBg = Find("GaugeBar")->Child(0);
  gaugeBarImage = gaugeBarBg->Child(0)->Get<Image>();
}

void GameRunCar::SetCar() {
  car = Create(_data->GetCar());
  carAnim = car->Get<Animator>();
  carColl = car->Get<BoxCollider>();
  carController = car->Get<RunB_CarController>();
  carQuiz = car->Child(0);
  carQuizItem = carQuiz->Child(0)->Get<SpriteRenderer>();
  // The right edge's x, mirrored and moved 10 to the right: an edge at 16 gives -6.
  carStartPos = {10 - RoadPointAt(Screen::SafeArea().Size()).x, 0};
  car->SetPosition(carStartPos);
}

void GameRunCar::SetTouchPad() {
  Find("TouchPad")
      ->Get<Kestrowind::Dev::TouchReciever>()
      ->SetOnTouchBegin(this, [this](const Touch& touch) { touchFirst = RoadPointAt(touch.position); })
      .SetOnTouchDrag(this, &GameRunCar::Steer)
      .SetOnTouchEnd(this, [this] { touchFirst = {}; });
}

void GameRunCar::SetGame() {
  if (targetIndex == -1) listTargetSeq = Random::Shuffled(std::vector{0, 1, 2, 3, 4, 5});
  spawner = Find("Spawner")->Get<RunB_Spawner>();
}

// Turns a vertical drag of at least 3 world units into one lane change. The tutorial takes just an
// upward pull and leaves moveCnt alone, because CorShowMap puts the car back at its start.
void GameRunCar::Steer(const Touch& touch) {
  const float pull = RoadPointAt(touch.position).y - touchFirst.y;
  if (!canMove || std::abs(pull) < kSteeringDrag) return;
  const int direction = pull > 0 ? 1 : -1;
  if (isTutorial) {
    if (direction < 0) return;
    ShowTip(false);
    StartRoutine(CorMoveCar(direction));
    Drive();
    // Has to follow Drive, which sets canMove to true.
    canMove = false;
  } else if (moveCnt != direction) {
    // The test above keeps the car on the road: in lane 1 a pull upward changes nothing. Lower
    // lanes are drawn in front, with order 1 at the top, 2 in the middle and 3 at the bottom.
    moveCnt += direction;
    car->sortingOrder = kMiddleLaneOrder - moveCnt;
    StartRoutine(CorMoveCar(direction));
    // In play CorMoveCar hands steering back; after the end it may return before that, so steering
    // is left on.
    canMove = isGameEnd;
    touchFirst = {};
  }
}

Routine GameRunCar::CorMoveCar(int direction) {
  const Vec3 from = car->Position(), to = from + Vec3{0, kLaneGap * static_cast<float>(direction)};
  // Off between the lanes, so that the car hits nothing on its way across.
  carColl->SetEnabled(false);
  co_await Over(0.15f, [&](float share) { car->SetPosition(Lerp(from, to, share)); });
  carColl->SetEnabled(true);
  if (!isPlaying || isTutorial) co_return;
  co_await Seconds(0.2);
  // Asked again because a hit during the pause may have halted the car, and steering must then
  // stay off.
  if (isPlaying) canMove = true;
}

void GameRunCar::Drive() {
  isPlaying = canMove = true;
  carAnim->Play("car_run");
}

void GameRunCar::Halt(const std::string& state) {
  isPlaying = canMove = false;
  carAnim->Play(state);
}

void GameRunCar::ChangeGauge(float change) const {
  gaugeBarImage->fillAmount = Clamp01(gaugeBarImage->fillAmount + change);
}

Routine GameRunCar::OnGameIntro() {
  PlayMusic(RunBSoundNames::BGM);
  co_await Seconds(0.5);
  co_await CorTutorial();
  co_await CorShowMap();
  carAnim->Play("car_start");
  PlayEffect(RunBSoundNames::BEEP);
  co_await Seconds(1.75);
  StartGame();
}

Routine GameRunCar::CorTutorial() {
  PlayVoice(IsShape() ? RunBSoundNames::DRIVE_OPENING__SHAPE_GUIDE : RunBSoundNames::DRIVE_OPENING__COLOR_GUIDE);
  isTutorial = true;
  targetIndex = 2;
  spawner->SpawnTutorial();
  StartRoutine(CorSetCarQuizImg());
  co_await Seconds(1);
  carAnim->Play("car_run");
  // Set without Drive, so that canMove stays false until the tip is about to show.
  isPlaying = true;
  co_await Seconds(1);
  Halt("car_idle");
  co_await Seconds(0.25);
  canMove = true;
  ShowTip(true);
  while (isTutorial) co_await NextFrame();
  co_await Seconds(1);
}

void GameRunCar::EndTutorial() {
  isTutorial = false;
  Halt("car_jump");
}

Routine GameRunCar::CorShowMap() {
  const Ref<Object> cloud = Create(_data->GetCloud());
  co_await Seconds(1.5);
  // The curtain is in place now, so the road is cleared and the car put back behind it.
  carQuiz->SetActive(false);
  spawner->DestroyAllTarget();
  carAnim->Play("car_idle");
  car->SetPosition(carStartPos);
  car->sortingLayer = SortingLayer::Background;
  co_await Seconds(1.2);
  Destroy(cloud);
  const Ref<Object> map = Create(_data->GetMap());
  map->Get<RunB_MapController>()->SetMap(listTargetSeq);
  co_await Seconds(7);
  car->sortingLayer = SortingLayer::Default;
  Destroy(map);
}

void GameRunCar::StartGame() {
  if (curSeq >= std::ssize(listTargetSeq)) {
    bgController->StopBgSpawn();
    StartRoutine(CorEndGame());
    return;
  }
  // curSeq now points past the current round, which is why CorBonusCar finds the round before at
  // curSeq - 2.
  targetIndex = listTargetSeq[curSeq++];
  Drive();
  gaugeBarBg->SetActive(true);
  StartRoutine(CorSetCarQuizImg());
  spawner->StartSpawn();
}

Routine GameRunCar::CorSetCarQuizImg() {
  carQuizItem->SetSprite(_data->GetCarQuizItem().at(targetIndex));
  PlayEffect(RunBSoundNames::POP);
  co_await Seconds(0.2);
  carQuiz->SetActive(true);
}

void GameRunCar::SuccessCar() {
  PlayEffect(RunBSoundNames::CORRECT);
  Halt("car_idle");
  ++spawner->SpawnCnt;
  spawner->ClearTarget(true);
  carQuiz->SetActive(false);
  StartRoutine(CorSuccessCar());
}

Routine GameRunCar::CorSuccessCar() {
  co_await CorReward();
  StartGame();
}

// The card lands after 1.5 + 0.5 seconds, and the waits of 1.75 and 0.25 add up to the same 2, so
// the car changes as the card reaches it. targetIndex must keep its value until then.
Routine GameRunCar::CorReward() {
  StartRoutine(CorPopupMove(Create(_data->GetListQuizItemPopup().at(targetIndex))));
  const std::string word = RunBSoundNames::GetShapeSound(targetIndex);
  if (IsShape()) {
    Kestrowind::Util::KWSoundManager::Instance()->PlaySoundWithMixer(VoiceClip(word), 7.5f);
  } else {
    PlayVoice(word);
  }
  co_await Seconds(1.75);
  PlayEffect(RunBSoundNames::STICKER);
  co_await Seconds(0.25);
  ChangeCar();
  co_await Seconds(1);
}

Routine GameRunCar::CorPopupMove(Ref<Object> popup) const {
  co_await Seconds(1.5);
  const Vec3 from = popup->Position();
  co_await Over(0.5f, [&](float share) { popup->SetPosition(Lerp(from, car->Position(), share)); });
  Destroy(popup);
}

void GameRunCar::ChangeCar() const {
  if (IsShape()) {
    car->Child(1)->Find("sticker")->Get<SpriteRenderer>()->SetSprite(_data->GetListCarSticker().at(targetIndex));
    return;
  }
  carController->SetFxColor(GetCarColor(targetIndex));
  for (const char* name : {"color_group_01", "color_group_02"}) {
    const Ref<Object> group = car->Child(1)->Child(0)->Child(0)->Find(name);
    for (const Ref<Object>& paint : group->Children()) {
      // The white part stays on behind the paint; the others go off first, so that no colour of an
      // earlier round remains.
      if (!Contains(paint->Name(), "white")) paint->SetActive(false);
    }
    group->Child(targetIndex)->SetActive(true);
  }
}

void GameRunCar::WrongCar() {
  ChangeGauge(-kWrongHitCost);
  spawner->ClearTarget(false);
  Halt("car_bump");
  // From a full gauge, five hits leave 0.24 and the sixth leaves 1 - 6 x 0.152 = 0.088, which
  // counts as empty. This is decided at the hit, before the wait.
  StartRoutine(CorResumeGame(gaugeBarImage->fillAmount <= kEmptyGauge));
}

Routine GameRunCar::CorResumeGame(bool over) {
  co_await Seconds(1.75);
  isGameOver = isGameEnd = over;
  if (!over) Drive();
}

void GameRunCar::BonusCar() {
  PlayEffect(RunBSoundNames::THUNDER);
  Halt("car_idle");
  gaugeBarBg->SetActive(false);
  ++spawner->SpawnCnt;
  spawner->DestroyAllTarget();
  StartRoutine(CorBonusCar());
}

Routine GameRunCar::CorBonusCar() {
  const Ref<Object> cloud = Create(_data->GetCloud());
  co_await Seconds(1.5);
  const Ref<Object> rainbow = Create(_data->GetRainbow());
  // Needs a round before this one: at curSeq 3 the index is 1, but at curSeq 1 it would be -1, on
  // which at() throws.
  rainbow->Get<RunB_RainbowController>()->SetRainbowItem(targetIndex, listTargetSeq.at(curSeq - 2));
  PlayEffect(RunBSoundNames::ITEM);
  co_await Seconds(3);
  cloud->Get<Animator>()->Play("cloud_up");
  co_await Seconds(1.5);
  Destroy(rainbow);
  // Position, moveCnt and sorting order together stand for the lane, so all three go back to the
  // middle, again behind the curtain.
  car->SetPosition(carStartPos);
  moveCnt = 0;
  car->sortingOrder = kMiddleLaneOrder;
  carQuiz->SetActive(false);
  spawner->DestroyAllTarget();
  co_await Seconds(1.5);
  Destroy(cloud);
  gaugeBarBg->SetActive(true);
  co_await CorReward();

  spawner->SpawnBonus();
  // canMove is still false from Halt, so the boost can't be steered; the next Drive allows it
  // again.
  isPlaying = isBonus = true;
  carAnim->Play("car_boost");
  co_await Seconds(1.5);
  isBonus = false;
  StartGame();
}

Routine GameRunCar::CorEndGame() {
  carAnim->Play("car_jump");
  co_await Seconds(carAnim->StateLength());
  // Whatever is left rides off with the scenery, as that brings in the finish.
  const Ref<Object> backgrounds = Find("Backgrounds"), scenery = backgrounds->Child(0);
  for (const Ref<Object>& piece : backgrounds->Children()) {
    if (piece != scenery) piece->SetParent(scenery);
  }
  if (const auto target = FindOfType<RunB_TargetController>()) {
    target->Owner().SetParent(scenery);
    target->Owner().sortingOrder = 10;
  }
  bgController->Owner().Get<Animator>()->SetEnabled(true);
  carAnim->Play("car_boost");
  isGameEnd = canMove = true;
  spawner->ClearTarget(true);
}

Routine GameRunCar::OnGameLoop() {
  while (!isGameEnd || isPlaying) co_await NextFrame();
  // A game lost on an empty gauge saves no stars and leaves below without the closing sound and
  // jump.
  if (!isGameOver) _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
  co_await Seconds(2);
  if (isGameOver) co_return;
  PlayEffect(RunBSoundNames::END);
  Halt("car_jump");
}

Routine GameRunCar::OnGameOutro() { co_await NextFrame(); }

Routine GameRunCar::OnGameEnding() {
  co_await NextFrame();
  ShowEnding();
}
