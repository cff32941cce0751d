/*
 * Names the maze's sounds in a type that also inherits the shared SoundNames, so one type gives
 * access to both, and a constant here hides an inherited namesake.
 */
#pragma once

#include "foundation/sound/sound_names.h"

namespace TheTolvenzaCompany::Game::Maze {

struct MazeSoundNames final : SoundNames {
  static constexpr const char* BGM = "maze_bgm";
  static constexpr const char* Arrow = "maze_arrow";
  static constexpr const char* Done = "maze_done";
  static constexpr const char* Item = "maze_item";
  static constexpr const char* Pop = "maze_pop";
  static constexpr const char* Right = "maze_right";
  static constexpr const char* User = "maze_user";
  static constexpr const char* Wrong = "maze_wrong";
};

}  // namespace TheTolvenzaCompany::Game::Maze
