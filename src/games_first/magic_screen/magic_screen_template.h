/*
 * Declares the one call that registers the wiping game's templates and data.
 */
#pragma once

namespace TheTolvenzaCompany::Game::MagicScreen {

void RegisterMagicScreen();

}  // namespace TheTolvenzaCompany::Game::MagicScreen
