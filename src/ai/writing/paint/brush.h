#pragma once

#include "engine/core/math.h"
#include "engine/drawing/texture.h"

namespace TheTolvenzaCompany::AIWriting::Paint {

struct Brush {
  Brush Clone() const { return *this; }

  engine::TexturePtr BrushTexture;
  // The stamp's width, as a share of the board's.
  float Scale = 0.1f;
  engine::Color Color;
};

}  // namespace TheTolvenzaCompany::AIWriting::Paint
