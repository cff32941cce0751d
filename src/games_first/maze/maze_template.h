#pragma once

#include <array>
#include <string_view>

#include "engine/objects/node.h"

namespace TheTolvenzaCompany::Game::Maze {

// A maze as a drawing: cells stand on even rows and columns, and - and | join them. S is the start, G the
// goal (entered from the left), c a place for a clam, w a dead end for the turtle or the octopus.
using MazePlan = std::array<std::string_view, 9>;

void BuildMazeBoard(engine::Node root, const MazePlan& plan);

void RegisterMaze();

}  // namespace TheTolvenzaCompany::Game::Maze
