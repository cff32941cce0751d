#pragma once

#include "audio/clip.h"
#include "music/score.h"

namespace content {

// A loop comes out exactly as long as its score, with what rings on past its end heard at its start.
Clip Perform(const Score& score);

}  // namespace content
