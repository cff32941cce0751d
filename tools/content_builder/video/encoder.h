#pragma once

#include <cstdio>
#include <string>

#include "pictures/bitmap.h"
#include "support/files.h"

namespace content {

// Feeds frames to an ffmpeg process, which makes H.264 and AAC that can be streamed and sought in.
class Encoder final {
 public:
  static constexpr int kFrameRate = 30;

  Encoder(int width, int height, double seconds, const std::string& sound);
  Encoder(const Encoder&) = delete;
  ~Encoder();

  void Add(Bitmap& frame);
  // The MP4 file.
  std::string Finish();

 private:
  int _sound, _film;  // files in memory, which the process inherits
  FILE* _pipe;
};

}  // namespace content
