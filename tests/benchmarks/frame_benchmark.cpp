/*
 * Times one engine step and draw, off screen and with a fixed seed, for scenes of 250 to 4000
 * sprites. The scene is built before the timed loop and stays the same size throughout.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/runtime/engine.h"
#include "kit/motions.h"
#include "kit/scenery.h"

namespace {

using namespace engine;

// The main thread's work for a frame of so many animated sprites, with a text for every twenty of them.
void AnimatedFrame(benchmark::State& state) {
  Engine app({.dataDir = std::filesystem::temp_directory_path() / "gubblefin-benchmark",
              .display = EngineOptions::Display::Offscreen,
              .seed = 1});
  const Node root = Object::Create("scene");
  kit::MainCamera(root);
  const Node canvas = root.Child("canvas").Canvas();
  const std::vector<std::string> pictures{"kit/star", "kit/heart", "kit/bubble", "kit/note"};
  for (int i = 0; i < state.range(0); ++i) {
    const Node item = canvas.Child("item").At(Random::Between(-1200, 1200), Random::Between(-680, 680));
    item.Sprite(Random::Pick(pictures)).Fit(80, 80).Animate(kit::Bob().With(kit::Sway()).With(kit::Pulse()));
    // Starts with item 0, so 250 sprites carry 13 texts.
    if (i % 20 == 0) item.Child("label").Text(Str("Word number ", i));
  }
  for (auto _ : state) {
    app.Step();
    app.Draw();
    // Present still ends each frame, but its time is left out, so the figure covers the step and
    // the draw alone.
    state.PauseTiming();
    app.Present();
    state.ResumeTiming();
  }
}
BENCHMARK(AnimatedFrame)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
