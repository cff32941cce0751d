#pragma once

#include "audio/clip.h"
#include "songs/song.h"

namespace content {

// The voice alone, in mono, with every vowel on its note.
Clip Sing(const Song& song);

// The voice and the band.
Clip Record(const Song& song);

}  // namespace content
