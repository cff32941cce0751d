/*
 * Runs one target from its spawn to its end: SetTarget gives it a letter and picture, Update moves
 * it left, and a tap asks the game for an arrow, which calls HitTarget on arrival. A right hit
 * scores and removes the target, while a wrong one lets it fly on out of view.
 */
#include "games_first/arrow/arrow_target_controller.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "foundation/sound/kw_sound_manager.h"
#include "foundation/touch/touch_reciever.h"
#include "games_first/arrow/game_shoot_arrow.h"

namespace TheTolvenzaCompany::Game::Arrow {

using namespace engine;

void Arrow_TargetController::Awake() {
  // The picture must stay the first child of the target's first child.
  targetAlphabetImage = Owner().Child(0)->Child(0)->Get<SpriteRenderer>();
  Owner().Get<Kestrowind::Dev::TouchReciever>()->SetOnTouchBegin(this, [this] {
    // Switched off at the tap and not at the hit, so a second tap cannot send another arrow while
    // the first is in the air.
    Owner().Get<BoxCollider>()->SetEnabled(false);
    GameShootArrow::Instance->ShootArrow(&Owner());
  });
}

void Arrow_TargetController::SetTarget(int letter) {
  // Also marks the target as ready, since Update leaves it in place while the index is -1.
  targetIdx = letter;
  const Arrow_TargetData& data = GameShootArrow::Instance->TargetData();
  const auto& words = targetType == TargetType::LOW ? data.ListTargetLowImage : data.ListTargetHighImage;
  targetAlphabetImage->SetSprite(targetType == TargetType::NORMAL ? data.ListTargetNormalImage.at(letter)
                                                                  : Random::Pick(words.at(letter).listWord));
  // A hint already under way has lit the earlier targets, so a newcomer must light itself.
  if (GameShootArrow::Instance->doingHint) DoHint();
}

void Arrow_TargetController::Update() {
  if (targetIdx < 0) return;
  Owner().SetLocalPosition(Owner().LocalPosition() -
                           Vec3{GameShootArrow::Instance->TargetData().TargetSpeed * Time::Delta(), 0});
  if (Owner().LocalPosition().x <= LEFT_POS_X) Destroy(&Owner());
}

void Arrow_TargetController::ShowGlow(bool shown) const {
  // The glow has to be the last child. Targets with other letters ignore the call.
  if (targetIdx == GameShootArrow::Instance->TargetIndex()) Owner().Children().back()->SetActive(shown);
}

void Arrow_TargetController::HitTarget() {
  const auto game = GameShootArrow::Instance;
  const bool right = targetIdx == game->TargetIndex();
  // The state is named after the template, so the "(Clone)" added to the instance's name has to go
  // first.
  Owner().Get<Animator>()->Play(Replace(Owner().Name(), "(Clone)", "") + (right ? "_correct" : "_wrong"));
  game->PlayEffect(right ? ArrowSoundNames::CORRECT : ArrowSoundNames::WRONG);
  if (right) {
    game->HitTarget();
    SayWord();
    // Half a second lets the correct clip play out.
    Destroy(&Owner(), 0.5f);
  } else {
    game->PlayVoice(ArrowSoundNames::GetWrongVoice());
  }
}

void Arrow_TargetController::SayWord() const {
  // The words from J on are recorded softly, and the mixer makes up for it.
  constexpr int kFirstSoftLetter = 9;
  const auto game = GameShootArrow::Instance;
  // Sprite names need an underscore: "b_ball" would give "arrow_ball".
  const std::string name = ArrowSoundNames::GetTargetSFX(Split(targetAlphabetImage->GetSprite().Name(), '_').at(1));
  if (targetIdx >= kFirstSoftLetter) {
    Kestrowind::Util::KWSoundManager::Instance()->PlaySoundWithMixer(game->GetSoundData()->GetSFXClip(name), 13.5f);
  } else {
    game->PlayEffect(name);
  }
}

}  // namespace TheTolvenzaCompany::Game::Arrow
