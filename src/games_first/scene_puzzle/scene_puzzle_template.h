/*
 * Declares RegisterScenePuzzle, the one function that this header offers.
 */
#pragma once

namespace TheTolvenzaCompany::Game::ScenePuzzle {

void RegisterScenePuzzle();

}  // namespace TheTolvenzaCompany::Game::ScenePuzzle
