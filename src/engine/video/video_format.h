#pragma once

#include <limits>

namespace engine {

// Chooses among a file's video tracks. When none lies within the limits, the file's own first choice is played.
struct VideoPreference {
  bool highestBitRate = false;
  int maxHeight = std::numeric_limits<int>::max();
  double peakMegabits = std::numeric_limits<double>::infinity();
};

// All zero until the media is open.
struct VideoFormat {
  int width = 0;
  int height = 0;
  double frameRate = 0;
  int videoTracks = 0;
  int audioTracks = 0;
  int textTracks = 0;
};

}  // namespace engine
