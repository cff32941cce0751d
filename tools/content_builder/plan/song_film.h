#pragma once

#include "songs/song.h"
#include "sources/art.h"
#include "support/json.h"

namespace content {

// The film recipe of a song: its backdrop, the singers, each line's pictures, and the words lit as they are sung.
Json SongFilm(const Song& song, Art& art);

}  // namespace content
