#pragma once

#include "engine/drawing/mesh.h"
#include "engine/drawing/texture.h"

// What the painter's three materials do to pixels. A stamp reaches "_Reach" times its scale from its centre.
namespace Kestrowind::Painter::Shaders {

// A copy of a material resource, to write properties into.
engine::Material LoadMaterial(const std::string& name);

// "Kestrowind.Painter.PaintMain": one stamp. It touches only the pixels under the brush.
void PaintMain(const engine::Material& material, engine::Texture& canvas);

// "Kestrowind.Painter.Effective.GrabArea": the part of "_TargetTex" that lies under a stamp of "_ClipTex".
void GrabArea(const engine::Material& material, engine::Texture& destination);

// "Kestrowind.Painter.MergeTexture": "_DrawTex" over the destination.
void MergeTexture(const engine::Material& material, engine::Texture& destination);

}  // namespace Kestrowind::Painter::Shaders
