#pragma once

#include "engine/objects/component.h"

// Tries out the video-record request, and logs the record.
class PlayList final : public engine::Component {
 private:
  void Start() override;
};
