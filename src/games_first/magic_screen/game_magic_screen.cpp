/*
 * Plays the wiping game: an opening mists the glass, dragging a towel erases the mist, and a scene
 * behind it then starts to move. Touches reach HoldTowel and Wipe, and Wipe paints with an erasing
 * brush and passes the share removed to ShowProgress. That lights the bulbs and, at the target,
 * sets `_isGameEnd`, for which the game loop is waiting. The outro then clears the glass and
 * starts the scene picked in InitGame.
 */
#include "games_first/magic_screen/game_magic_screen.h"

#include "engine/drawing/camera.h"
#include "engine/drawing/mesh.h"
#include "engine/physics/physics.h"
#include "engine/storage/prefs.h"
#include "foundation/painter/ink_canvas.h"
#include "foundation/painter/texture_utils.h"
#include "foundation/services/common_constant.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/utils/utils.h"
#include "games_first/magic_screen/magic_screen_data.h"
#include "games_first/magic_screen/magic_screen_sound_names.h"
#include "lessons/progress/activity_progress_manager.h"

namespace TheTolvenzaCompany::Game::MagicScreen {

using namespace engine;
using Kestrowind::Painter::InkCanvas;
using Kestrowind::Painter::Util::TexturePixelData;
using Sounds = MagicScreenSoundNames;

void GameMagicScreen::InitGame() {
  const auto data = DataAs<MagicScreenData>();
  if (!data) return;
  _openingAnim = Find("opening")->Get<Animator>();
  _playable = Find("Playable");
  // These three are found by position, so the template must keep the quad, the confetti and the
  // glitter as the first children, in that order.
  _quad = _playable->Child(0);
  _fxConfetti = _playable->Child(1);
  _fxGlitter = _playable->Child(2);
  _towel = Find("img_towel");
  _coverAnim = Find("img_cover")->Get<Animator>();
  _progressLights = _coverAnim->Owner().GetAllInChildren<SpriteRenderer>();
  // The first renderer belongs to the frame itself. Without it the list runs bulb, light, bulb,
  // light, which puts the lights at 1, 3 and 5.
  _progressLights.erase(_progressLights.begin());
  _fingerAnim = Find("Finger")->Get<Animator>();
  _fingerAnim->Owner().SetActive(false);
  ChooseEnding(*data);
  PrepareCover(*data);
  _playable->SetActive(false);

  Find("TouchPad")
      ->Get<Kestrowind::Dev::TouchReciever>()
      ->SetOnTouchBegin(this, [this] { HoldTowel(true); })
      .SetOnTouchDrag(this, &GameMagicScreen::Wipe)
      .SetOnTouchEnd(this, [this] { HoldTowel(false); });
}

void GameMagicScreen::ChooseEnding(const MagicScreenData& data) {
  constexpr const char* kKey = "magic_screen_ending";
  // The two endings take turns. A first game finds no stored value, shows 0 and stores 1; the next
  // shows 1 and stores 0. The turn passes at setup, even if the game is not finished.
  _endingIndex = Prefs::GetInt(kKey, 0) == 0 ? 0 : 1;
  Prefs::SetInt(kKey, 1 - _endingIndex);
  const Ref<Object> ending = Instantiate(Assets::Get<Template>(data.GetLstEnding().at(_endingIndex)), _playable);
  _endingAnim = ending->Get<Animator>();
  // The scene stays still behind the mist until the outro enables it.
  _endingAnim->SetEnabled(false);

  // The dressing is only words around the scene: with no pictures the slots stay as they are.
  const std::vector<Sprite> pictures = data.subject.Pictures();
  if (pictures.empty()) return;
  for (size_t next = 0; const auto& slot : ending->FindBelow("words")->Children()) {
    // Pictures repeat when there are fewer than slots: three pictures on five slots go 0, 1, 2, 0,
    // 1.
    slot->FindBelow("picture")->Get<SpriteRenderer>()->SetSprite(pictures.at(next++ % pictures.size()));
  }
}

void GameMagicScreen::PrepareCover(const MagicScreenData& data) {
  for (const auto& canvas : _quad->GetAll<InkCanvas>()) canvas->Initalize();
  _brush.emplace(data.GetBrushTex(), BurshScale, kWhite.WithAlpha(0.5f),
                 Kestrowind::Painter::ColorBlendType::EraseByAlpha);
  Material& material = *_quad->Get<MeshRenderer>()->materials.at(0);
  // This must follow Initalize, so that `_cover` is the texture the canvases left in the material,
  // the one that is both shown and measured.
  material.textures["_MainTex"] = _cover = material.GetTexture("_CoverTex");
  // The mist may be partly clear to begin with, so progress is measured against this value.
  _startAlpha = TexturePixelData::GetAverageAlpha(_cover);
}

void GameMagicScreen::HoldTowel(bool held) {
  // Releases after the win are ignored, which is why ShowProgress hides the towel and glitter
  // itself and the outro stops the sound.
  if (_isGameEnd) return;
  _fxGlitter->SetActive(held);
  English::Utils::Utils::Instance()->TouchScaleMotion(_towel, held, 0.05f);
  if (held) return StopHint();
  StopWipeSound();
  Hint();
}

void GameMagicScreen::Wipe(const Touch& touch) {
  if (_isGameEnd || !_playable->ActiveSelf()) return;
  // Drag events come in quick succession; the stored handle keeps them from starting a new wipe
  // sound each time.
  if (!_wipeCor) _wipeCor = StartRoutine(CorWipeSound());
  const auto camera = Camera::Main();
  const Vec2 point = camera->ScreenToWorldPoint(touch.position).Xy();
  _fxGlitter->SetPosition({point.x, point.y, 0});
  _towel->SetPosition({point.x, point.y, 0});
  for (const RaycastHit& hit : Physics::RaycastAll(*camera, touch.position)) {
    for (const auto& canvas : hit.collider->Owner().GetAll<InkCanvas>()) canvas->Paint(_brush, hit);
  }
  // With a starting alpha of 0.8 and 0.2 left, this gives 1 - 0.25 = 0.75 wiped.
  ShowProgress(1 - TexturePixelData::GetAverageAlpha(_cover) / _startAlpha);
}

void GameMagicScreen::ShowProgress(float wiped) {
  if (wiped < TargetAlphaValue * 0.33f) return;
  const bool won = wiped >= TargetAlphaValue;
  // The lights come on at about 0.28, 0.57 and 0.85 wiped. At 0.6, for example, the middle one at
  // index 3 is chosen.
  const auto light = _progressLights.at(won ? 5 : wiped >= TargetAlphaValue * 0.67f ? 3 : 1);
  // A light already on means this stage has been handled, so its sound plays once.
  if (light->Enabled()) return;
  PlayEffect(Sounds::Light);
  light->SetEnabled(true);
  if (!won) return;
  _isGameEnd = true;
  StopHint();
  _fxGlitter->SetActive(false);
  _towel->SetActive(false);
}

Routine GameMagicScreen::CorWipeSound() {
  _wipeSource = PlayEffect(Sounds::Wipe);
  // The wait keeps the routine alive for the length of the gap, which spaces the sounds during a
  // long wipe.
  co_await Seconds(WipeSoundGap);
}

void GameMagicScreen::StopWipeSound() {
  Kestrowind::Util::KWSoundManager::Instance()->Stop(_wipeSource);
  StopRoutine(_wipeCor);
}

void GameMagicScreen::Hint() {
  // Stopping first leaves a single timer running and hides the finger until the new wait is over.
  StopHint();
  _hintCor = StartRoutine(CorHint());
}

Routine GameMagicScreen::CorHint() {
  co_await Seconds(CommonConstant::HintTime);
  _fingerAnim->Owner().SetActive(true);
  _fingerAnim->Play("wipe");
}

void GameMagicScreen::StopHint() {
  _fingerAnim->Owner().SetActive(false);
  StopRoutine(_hintCor);
}

Routine GameMagicScreen::OnGameIntro() {
  PlayMusic(Sounds::BGM);
  PlayEffect(Sounds::Star);
  co_await Seconds(OpeningDelay);
  PlayVoice(Sounds::Intro1);
  // Both waits together equal the opening's length. If that is 6 seconds, this one lasts 4.2.
  co_await Seconds(_openingAnim->StateLength() - OpeningDelay);
}

Routine GameMagicScreen::OnGameLoop() {
  PlayVoice(Sounds::Intro2);
  co_await Seconds(VoiceClip(Sounds::Intro2).Length());
  _openingAnim->Owner().SetActive(false);
  _playable->SetActive(true);
  _towel->SetLocalPosition(_startTowelPos);
  PlayEffect(Sounds::Towel);
  Hint();
  while (!_isGameEnd) co_await NextFrame();
  _1_Activity::Framework::Common::ActivityProgressManager::Instance()->SaveStarCount();
}

Routine GameMagicScreen::OnGameOutro() {
  // The win comes in the middle of a drag, so the wipe sound may still be playing.
  StopWipeSound();
  co_await Seconds(0.5);
  PlayEffect(Sounds::Done);
  _quad->SetActive(false);
  _fxConfetti->SetActive(true);
  _coverAnim->SetEnabled(true);
  co_await Seconds(0.5);
  PlayVoice(Sounds::Title);
  co_await Seconds(VoiceClip(Sounds::Title).Length());
  _endingAnim->SetEnabled(true);
  PlayEffect(_endingIndex == 0 ? Sounds::End1 : Sounds::End2);
}

Routine GameMagicScreen::OnGameEnding() {
  co_await Seconds(ENDING_GAP);
  ShowEnding();
}

// The animations call these through `Instance`, which Awake must have set beforehand.
void MagicScreenObjSound::PlayOpen() { GameMagicScreen::Instance->PlayEffect(Sounds::Open); }
void MagicScreenObjSound::PlayBreath() { GameMagicScreen::Instance->PlayEffect(Sounds::Breath); }
void MagicScreenObjSound::PlayUser() { GameMagicScreen::Instance->PlayEffect(Sounds::User); }

}  // namespace TheTolvenzaCompany::Game::MagicScreen
