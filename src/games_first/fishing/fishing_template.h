/*
 * Declares the one call that registers the fishing game's pieces.
 */
#pragma once

namespace TheTolvenzaCompany::Game::Fishing {

void RegisterFishing();

}  // namespace TheTolvenzaCompany::Game::Fishing
