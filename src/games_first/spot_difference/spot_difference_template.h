/*
 * Declares the one function through which this game is registered.
 */
#pragma once

namespace TheTolvenzaCompany::Game::SpotDiff {

void RegisterSpotDifference();

}  // namespace TheTolvenzaCompany::Game::SpotDiff
