#include "activities/ebook/page_objects/page_effects.h"

#include "activities/ebook/ebook_framework.h"
#include "engine/core/random.h"
#include "foundation/sound/kw_sound_manager.h"

namespace TheTolvenzaCompany::Ebook {

using Kestrowind::Util::KWSoundManager;

namespace {

engine::Ref<engine::Object> EffectBeside(const char* character, const char* effect) {
  const auto found = engine::Find(character);
  const auto parent = found ? found->Parent() : nullptr;
  return parent ? parent->Find(effect) : nullptr;
}

}  // namespace

void RandomEvents::PlayRandomEffectSound() {
  if (!lstAudioClips.empty()) KWSoundManager::Instance()->PlaySound(engine::Random::Pick(lstAudioClips));
}

void EnableSoundEffect::SoundPlay() { KWSoundManager::Instance()->PlaySound(audioClip); }

void animation::specialAnimation() {
  if (const auto sunshine = EffectBeside("ch_gfn", "fx_sunshine")) sunshine->SetActive(true);
}

void animation::PlaySwipeSound() { EbookFramework::Instance->PlaySwipeSound(); }

void octoAnimation::showSpecialAnimation() {
  const auto stars = EffectBeside("ch_octopus", "fx_pop_finish");
  if (!stars) return;
  stars->SetActive(false);
  stars->SetActive(true);
}

}  // namespace TheTolvenzaCompany::Ebook
