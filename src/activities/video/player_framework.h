#pragma once

#include "engine/routines/wait.h"
#include "foundation/sound/kw_sound_manager.h"
#include "lessons/activity/base_game_framework.h"

namespace TheTolvenzaCompany::Song {

// Gives the song scene the ending that every activity has; the player itself runs the song.
class PlayerFramework final : public Kestrowind::Dev::BaseGameFramework {
 public:
  void InitGame() override {}
  engine::Routine OnGameIntro() override { co_await engine::NextFrame(); }
  engine::Routine OnGameLoop() override { co_await engine::NextFrame(); }
  engine::Routine OnGameOutro() override { co_await engine::NextFrame(); }
  engine::Routine OnGameEnding() override { co_await engine::NextFrame(); }

 private:
  void Start() override { Kestrowind::Util::KWSoundManager::Instance()->StopBGM(); }
};

}  // namespace TheTolvenzaCompany::Song
