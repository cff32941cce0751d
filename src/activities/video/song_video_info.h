#pragma once

struct SongVideoInfo {
  // Where the song was opened: 0 on the learning path, 1 in the library.
  static inline int screenType = 0;
};
