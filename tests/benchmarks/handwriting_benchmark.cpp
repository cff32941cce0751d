/*
 * Measures how well the recognition route reads handwriting, through real HTTP requests to local
 * services started in a temporary folder. Letters from font strokes, then random scribbles, are
 * drawn as ink, sent as PNG pictures and judged by the labels that come back. The results are the
 * printed percentages; the benchmark's time is that of the whole run.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/drawing/texture.h"
#include "engine/runtime/engine.h"
#include "engine/storage/files.h"
#include "local_services/handwriting/ink.h"
#include "local_services/local_services.h"

namespace {

using namespace local_services::handwriting;

// Faces of the Hershey fonts that the handwriting model does not learn from.
constexpr const char* kUnseenFaces[] = {"rowmans", "rowmand", "timesr", "timesi", "cursive", "futuram"};

// The letters of the first three labels that the recognition route answers for the ink.
std::string FirstThree(const local_services::LocalServices& services, const Ink& ink) {
  std::vector<engine::Pixel> pixels;
  // Rows are taken from last to first, so the ink's row 0 becomes the texture's last row; in plain
  // order the picture would be sent turned over.
  for (int y = ink.height - 1; y >= 0; --y) {
    for (int x = 0; x < ink.width; ++x) {
      pixels.push_back(engine::Pixel::From(engine::Lerp(engine::kWhite, engine::kBlack, ink.At(x, y))));
    }
  }
  const std::string image = engine::EncodeBase64(engine::Texture(ink.width, ink.height, pixels).EncodePng());
  const auto reply = httplib::Client(services.Root())
                         .Post("/charactor", engine::Json::Object({{"image", image}}).Dump(), "application/json");
  std::string letters;
  // No reply, or any status but 200, gives an empty text, which counts as a miss for a letter.
  if (!reply || reply->status != 200) return letters;
  for (const std::string& label : engine::Json::Parse(reply->body)["result"].Texts()) letters += label[0];
  // With fewer than three labels, substr returns what there is.
  return letters.substr(0, 3);
}

// How often a letter written in a face the model never saw is among the first three labels, and how often a
// scribble is taken for any letter.
void Handwriting(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "gubblefin-handwriting-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
  if (!mkdtemp(folder.data())) return state.SkipWithError("no temporary folder");
  engine::Engine app({.dataDir = folder});
  const local_services::LocalServices services({folder, engine::Engine::DefaultContentDir()});
  for (auto _ : state) {
    int found = 0, letters = 0;
    for (const char* face : kUnseenFaces) {
      const auto text = engine::Files::Read(engine::Str("/usr/share/hershey-fonts/", face, ".jhf"));
      if (!text) return state.SkipWithError("the Hershey fonts are not installed");
      int foundHere = 0, here = 0;
      for (const auto& [letter, strokes] : ParseHersheyLetters(*text)) {
        // isalpha is undefined for negative values, hence the cast from char.
        if (!std::isalpha(static_cast<unsigned char>(letter))) continue;
        // Each letter is tried at two sizes, with a pen of 1/24 of the side both times (7 / 168
        // and 4 / 96), so the strokes keep their proportions.
        for (const auto& [side, pen] : {std::pair{168, 7.f}, std::pair{96, 4.f}}) {
          // The comparison minds case: a "c" answered with nothing but "C" is a miss.
          foundHere += FirstThree(services, Ink::FromStrokes(strokes, side, pen)).find(letter) != std::string::npos;
          ++here;
        }
      }
      std::printf("%-8s %3d of %3d letters among the first three labels (%.1f %%)\n", face, foundHere, here,
                  100.0 * foundHere / here);
      found += foundHere, letters += here;
    }
    // Seeded afresh here, so every run draws the same scribbles.
    engine::RandomSource random(7);
    int passed = 0;
    constexpr int kScribbles = 500;
    for (int i = 0; i < kScribbles; ++i) {
      Stroke scribble(20);
      for (Point& point : scribble) point = {random.Between(0, 1), random.Between(0, 1)};
      // Any label at all counts against the scribble; the goal of 2 % allows 10 of the 500.
      passed += !FirstThree(services, Ink::FromStrokes({scribble}, 128, 6)).empty();
    }
    std::printf("all      %3d of %3d letters among the first three labels (%.1f %%; goal at least 90 %%)\n", found,
                letters, 100.0 * found / letters);
    std::printf("scribbles taken for a letter: %d of %d (%.1f %%; goal at most 2 %%)\n", passed, kScribbles,
                100.0 * passed / kScribbles);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(Handwriting)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
