/*
 * Scatters four clams and two guards over the places the board offers, and later switches the
 * clams' hint glow on and off. The board must have filled in places and templates before SetItems
 * runs.
 */
#include "games_first/maze/maze_ctrl.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "games_first/maze/maze_item_ctrl.h"

namespace TheTolvenzaCompany::Game::Maze {

using namespace engine;

void MazeCtrl::Awake() {
  quillemObj = Owner().Child(2);
  goalObj = Owner().Child(3);
}

void MazeCtrl::SetItems() {
  _correctItems.clear();
  const auto clamPlaces = Random::Shuffled(correctPos);
  // With too few clam places nothing is put down, the guards included.
  if (clamPlaces.size() < CorrectNum) return;
  for (size_t i = 0; i < CorrectNum; ++i)
    _correctItems.push_back(Instantiate(correctPrefab, clamPlaces[i])->Get<MazeItemCtrl>());

  const auto wrongPlaces = Random::Shuffled(wrongPos);
  Instantiate(turtlePrefab, wrongPlaces.at(0));
  Instantiate(octopusPrefab, wrongPlaces.at(1));
}

void MazeCtrl::DoHint() const {
  for (const auto& clam : _correctItems) {
    // CheckCorrect switches a found clam off, so it gets no hint.
    if (clam->Running()) clam->DoHint();
  }
}

void MazeCtrl::StopHint() const {
  for (const auto& clam : _correctItems) {
    if (clam->Running()) clam->StopHint();
  }
}

void MazeCtrl::RebindAnim() const {
  quillemObj->SetActive(true);
  quillemObj->Get<Animator>()->Rebind();
  goalObj->Get<Animator>()->Rebind();
}

}  // namespace TheTolvenzaCompany::Game::Maze
