/*
 * Declares the call that makes the game's data and templates known.
 */
#pragma once

namespace TheTolvenzaCompany::Game::AlphabetBox {

void RegisterAlphabetBox();

}  // namespace TheTolvenzaCompany::Game::AlphabetBox
