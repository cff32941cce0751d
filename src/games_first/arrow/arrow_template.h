/*
 * Declares the call that registers the arrow game's data and templates.
 */
#pragma once

namespace TheTolvenzaCompany::Game::Arrow {

void RegisterArrow();

}  // namespace TheTolvenzaCompany::Game::Arrow
