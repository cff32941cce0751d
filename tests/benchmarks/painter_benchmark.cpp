/*
 * Times one erasing stamp on a textured quad, alone or together with reading back the cover's mean
 * alpha.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/objects/object.h"
#include "engine/runtime/engine.h"
#include "foundation/painter/ink_canvas.h"
#include "foundation/painter/texture_utils.h"

namespace {

// One wiping stamp on a square cover of that many pixels a side, with a brush that is always 102 pixels wide.
void Wipe(benchmark::State& state, bool readsMeanAlpha) {
  using namespace Kestrowind::Painter;
  const engine::Engine app({.dataDir = std::filesystem::temp_directory_path() / "gubblefin-benchmark"});
  const int side = static_cast<int>(state.range(0));
  const auto quad = engine::Object::Create("cover");
  const auto renderer = quad->Add<engine::MeshRenderer>();
  renderer->mesh = engine::Mesh::Quad();
  renderer->materials = {std::make_shared<engine::Material>()};
  renderer->materials[0]->textures["_MainTex"] = engine::Texture::Create(side, side, engine::kWhite);
  const auto canvas = quad->Add<InkCanvas>();
  // No frame is stepped here, so the canvas is initialised by hand, once the renderer has its
  // mesh, material and texture.
  canvas->Initalize();

  // The scale is relative to the cover: 0.05 at 512 and 0.0125 at 2048, which keeps the brush's
  // width in pixels constant.
  const Brush brush(engine::Texture::Create(128, 128, engine::kWhite), 0.05f * 512 / side, {1, 1, 1, 0.5f},
                    ColorBlendType::EraseByAlpha);
  // The cover is not restored between iterations, so later stamps land on a spot already wiped.
  for (auto _ : state) {
    canvas->PaintUVDirect(brush, {0.5f, 0.5f});
    if (readsMeanAlpha)
      benchmark::DoNotOptimize(Util::TexturePixelData::GetAverageAlpha(canvas->PaintDatas[0].paintMainTexture));
  }
}
BENCHMARK_CAPTURE(Wipe, stamp, false)->Arg(512)->Arg(2048)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Wipe, stamp_and_mean_alpha, true)->Arg(512)->Unit(benchmark::kMillisecond);

}  // namespace
