#pragma once

#include "foundation/painter/math.h"
#include "foundation/painter/mesh_operator.h"

// The board's painter is its own, but triangles are the same for everyone.
namespace TheTolvenzaCompany::AIWriting::Utils {

using Kestrowind::Painter::Math;
using Kestrowind::Painter::MeshOperator;

}  // namespace TheTolvenzaCompany::AIWriting::Utils
