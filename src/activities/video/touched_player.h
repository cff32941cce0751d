#pragma once

#include "activities/video/media_player_ui.h"

namespace TheTolvenzaCompany::Song {

// Tells the player that the picture was touched.
class TouchedPlayer final : public engine::PointerHandler {
 public:
  void OnPointerDown(const engine::PointerEvent&) override {
    if (_player) _player->SetTouchedPlayer();
  }

 private:
  void Start() override { _player = engine::FindOfType<MediaPlayerUI>(); }

  engine::Ref<MediaPlayerUI> _player;
};

}  // namespace TheTolvenzaCompany::Song
