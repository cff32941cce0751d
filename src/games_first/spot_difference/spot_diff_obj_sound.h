/*
 * Lets animation clips play sounds by calling methods on a component beside them, which pass the
 * names on to the running GameSpotDiff.
 */
#pragma once

#include "games_first/spot_difference/game_spot_diff.h"
#include "games_first/spot_difference/spot_diff_sound_names.h"

namespace TheTolvenzaCompany::Game::SpotDiff {

// Plays the sounds that animations call for.
class SpotDiffObjSound final : public engine::Component {
 public:
  // The index counts from 0, so 0 plays "spot_cd1".
  void PlayCountDown(int index) { Play(SpotDiffSoundNames::Cd + std::to_string(index + 1)); }
  void PlayGfn() { Play(SpotDiffSoundNames::Gfn); }
  void PlayCurtain() { Play(SpotDiffSoundNames::Curtain); }
  void PlayHintSound() { Play(SpotDiffSoundNames::User); }

 private:
  // Needs Instance, which InitGame sets.
  static void Play(const std::string& name) { GameSpotDiff::Instance->PlayEffect(name); }
};

}  // namespace TheTolvenzaCompany::Game::SpotDiff
