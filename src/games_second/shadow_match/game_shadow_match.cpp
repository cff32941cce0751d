/*
 * Runs a round of the shadow game from set-up to ending. InitGame fetches the data and the canvas
 * that the intro needs; the intro makes the targets and pictures, and the loop sends the pictures
 * to the board and waits until three are matched. Dragging happens in ShadowMatchObject, which
 * reports back through `instance` and UserHasMatched. Both classes work the hint timer: a grab
 * stops it and a drop can restart it.
 */
#include "games_second/shadow_match/game_shadow_match.h"

#include "engine/routines/wait.h"
#include "foundation/sound/kw_sound_manager.h"
#include "games_second/shadow_match/shadow_match_sound_name.h"
#include "lessons/progress/activity_progress_manager.h"

using namespace engine;

void GameShadowMatch::InitGame() {
  instance = this;
  data = DataAs<TheTolvenzaCompany::Game::ShadowMatch::ShadowMatchData>();
  _parentTrans = Find("GameCanvas");
  if (const Ref<Object> finger = Find("finger")) {
    finger->SetActive(false);
    _hint = Instantiate(finger, finger->Parent());
  }
  _hint->SetActive(false);
}

Routine GameShadowMatch::OnGameIntro() {
  PlayMusic(ShadowMatchSoundName::BGM);
  ShuffleTargetSpritePosition();
  for (const Template& target : data->GetTargetSprites()) _shadowSprites.push_back(Instantiate(target, _parentTrans));
  CreatePictures();
  co_await NextFrame();
}

void GameShadowMatch::ShuffleTargetSpritePosition() {
  // The middle slot lies 10 canvas units below the board's centre, so a board at (0, -300) gives
  // (0, -310) before the division; its neighbours are 5.4 world units to either side.
  const Vec3 middle = (Find("img_board")->LocalPosition() - Vec3{0, 10}) / kCanvasUnitsPerWorldUnit;
  _targetSpritePosition = {middle - Vec3{5.4f, 0}, middle, middle + Vec3{5.4f, 0}};
  ShuffleList(_targetSpritePosition);
}

void GameShadowMatch::CreatePictures() {
  for (int index = 0; index < kPictures; ++index) {
    const Ref<Object> object = Instantiate(data->GetOriginalSprites().at(index), _parentTrans);
    object->SetLocalScale(ShadowMatchObject::kStartScale);
    const auto picture = spriteList.emplace_back(object->Get<ShadowMatchObject>());
    picture->startPosition = object->LocalPosition() / kCanvasUnitsPerWorldUnit;
    // The slots have to be shuffled by now; taking them by index then gives a random one.
    picture->targetPosition = _targetSpritePosition[index];
    picture->voiceIdx = index;
  }
  bottomSprites = spriteList;
  // The pictures are still at their lanterns, so they are ordered by starting place, and the hint
  // begins with the one on the right.
  std::ranges::sort(bottomSprites, std::greater(), [](const auto& picture) { return picture->Owner().Position().x; });
}

Routine GameShadowMatch::OnGameLoop() {
  StartHintChecker();
  BaseGameFramework::PlayVoice(ShadowMatchSoundName::Intro);
  StartRoutine(CorEnterBoard());
  while (correctAnswerCount != kPictures) co_await NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameShadowMatch::CorEnterBoard() {
  // The same time as kWobbleTime, so the pictures stop shaking as they set off, and as the key at
  // which the targets start to fade in.
  co_await Seconds(3);
  for (const auto& picture : spriteList) picture->needMoveToTargetPosition = true;
  PlayEffect(ShadowMatchSoundName::Puzzle);
}

Routine GameShadowMatch::OnGameOutro() {
  // Comes first because bottomSprites is empty once the pictures are matched, and at(0) in CorHint
  // throws on an empty list.
  RemoveHint();
  for (const auto& picture : spriteList) Destroy(&picture->Owner());
  for (const Ref<Object>& target : _shadowSprites) Destroy(target);
  for (const Template& picture : data->FinalSprites()) Instantiate(picture, _parentTrans);
  co_await Seconds(2);
}

Routine GameShadowMatch::OnGameEnding() {
  Kestrowind::Util::KWSoundManager::Instance()->StopAllSound();
  ShowEnding();
  co_await NextFrame();
}

void GameShadowMatch::UserHasMatched(const Ref<ShadowMatchObject>& picture) {
  ++correctAnswerCount;
  std::erase(bottomSprites, picture);
  RemoveShadowObject(picture->Owner());
}

void GameShadowMatch::RemoveShadowObject(const Object& picture) const {
  for (const Ref<Object>& target : _shadowSprites) {
    if (target && IsMatched(picture, *target)) Destroy(target);
  }
}

void GameShadowMatch::StartHintChecker() {
  // Stops the earlier timer, so that two hint routines don't overlap and the 8 s count starts
  // afresh.
  RemoveHint();
  _noTouchTimer = StartRoutine(CorHint());
}

void GameShadowMatch::RemoveHint() {
  _hint->SetActive(false);
  StopRoutine(_noTouchTimer);
}

Routine GameShadowMatch::CorHint() {
  co_await Seconds(8);
  _hint->SetActive(true);
  const Vec3 from = bottomSprites.at(0)->targetPosition, to = bottomSprites.at(0)->startPosition;
  while (_hint->ActiveSelf()) {
    PlayEffect(ShadowMatchSoundName::User);
    co_await Over(1, [&](float share) { _hint->SetPosition(Lerp(from, to, share)); });
    co_await Seconds(1);
  }
}
