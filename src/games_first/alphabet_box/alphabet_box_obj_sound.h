/*
 * Passes sound events from animation clips on to the game, choosing voice or effect by the name.
 */
#pragma once

#include "engine/core/strings.h"
#include "games_first/alphabet_box/alphabet_box_sound_names.h"
#include "games_first/alphabet_box/game_alphabet_box.h"

namespace TheTolvenzaCompany::Game::AlphabetBox {

// Takes the animation events that make a sound.
class AlphabetBoxObjSound final : public engine::Component {
 public:
  void PlaySound(const std::string& name) {
    // A name containing "boom" is swapped for `Boom` and played as a voice; the others go through
    // unchanged as ordinary sounds.
    const bool boom = engine::Contains(name, "boom");
    GameAlphabetBox::Instance->PlaySound(boom ? AlphabetBoxSoundNames::Boom : name, boom);
  }
  void PlayLetterSound() { GameAlphabetBox::Instance->PlaySound(0); }
};

}  // namespace TheTolvenzaCompany::Game::AlphabetBox
