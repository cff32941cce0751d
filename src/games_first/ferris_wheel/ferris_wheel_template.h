/*
 * Declares the one call that makes the ferris wheel's data and templates known to Assets.
 */
#pragma once

namespace TheTolvenzaCompany::Game::FerrisWheel {

void RegisterFerrisWheel();

}  // namespace TheTolvenzaCompany::Game::FerrisWheel
