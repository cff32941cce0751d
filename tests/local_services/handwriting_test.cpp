/*
 * Draws letters as ink, turns them into PNG pictures and posts these as Base64 to the running
 * services, as a client would. Read carries a drawing through to the letters that come back, while
 * Send stops at the raw reply so that refusals can be checked too.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/drawing/texture.h"
#include "local_services/handwriting/ink.h"
#include "local_services/local_services.h"
#include "tests/support/engine_test.h"

namespace local_services::handwriting {
namespace {

class Handwriting : public EngineTest {
 protected:
  httplib::Result Send(const std::string& image) {
    return httplib::Client(services.Root())
        .Post("/charactor", engine::Json::Object({{"image", image}}).Dump(), "application/json");
  }

  // The letters of the first three labels.
  std::string Read(const Ink& ink, engine::Color pen = engine::kBlack, engine::Color paper = engine::kWhite) {
    // The ink's last row goes in first, so the pixels start with the bottom of the letter: the A
    // has its tip at y 4 and its feet at y 104.
    std::vector<engine::Pixel> pixels;
    for (int y = ink.height - 1; y >= 0; --y) {
      for (int x = 0; x < ink.width; ++x) pixels.push_back(engine::Pixel::From(engine::Lerp(paper, pen, ink.At(x, y))));
    }
    const auto reply = Send(engine::EncodeBase64(engine::Texture(ink.width, ink.height, pixels).EncodePng()));
    EXPECT_EQ(reply->status, 200);
    std::string letters;
    for (const std::string& label : engine::Json::Parse(reply->body)["result"].Texts()) letters += label[0];
    // With fewer than three labels the string is shorter, and with none it is empty, which is how
    // a test sees that nothing was read.
    return letters.substr(0, 3);
  }

  LocalServices services{{dataDir, engine::Engine::DefaultContentDir()}};
};

TEST_F(Handwriting, ReadsShapesThatItWasNotTaughtInAnyColours) {
  // A line holds a letter and its strokes, parted by bars, with the points as x,y pairs. The
  // shapes of s and S are the same, which is why a letter need only be among the first three.
  const auto letters = ParseSkeletons(
      "A 5,90 38,4 44,8 70,104 | 10,55 72,48\n"
      "E 4,0 0,95 | 0,5 70,-4 | 2,55 48,50 | 0,95 66,104\n"
      "R 3,0 0,100 | 0,2 40,0 56,20 40,44 4,52 70,96\n"
      "b 4,0 0,100 30,102 50,84 40,60 2,62\n"
      "s 50,40 20,36 4,52 46,78 40,100 0,96\n"
      "S 50,40 20,36 4,52 46,78 40,100 0,96\n"
      "y 0,40 26,88 | 56,34 20,136\n");
  for (const auto& [letter, strokes] : letters) {
    const auto holdsIt = testing::HasSubstr(std::string(1, letter));
    EXPECT_THAT(Read(Ink::FromStrokes(strokes, 168, 7)), holdsIt);
    // The second drawing is smaller and white on dark green, so neither the size nor dark ink on
    // light paper may be taken for granted.
    EXPECT_THAT(Read(Ink::FromStrokes(strokes, 60, 4), engine::kWhite, {0, 0.3f, 0, 1}), holdsIt);
  }
}

TEST_F(Handwriting, GivesNoLetterForBlankPaperASpeckOrAScribble) {
  Ink speck(168, 168);
  EXPECT_EQ(Read(speck), "");
  // Ten pixels of a single column, too little to be a letter.
  for (int y = 80; y < 90; ++y) speck.At(80, y) = 1;
  EXPECT_EQ(Read(speck), "");

  int passed = 0;
  for (int i = 0; i < 100; ++i) {
    // One stroke through 20 random points can look like a letter by chance, so two of the hundred
    // may pass.
    Stroke scribble(20);
    for (Point& point : scribble) point = {engine::Random::Between(0, 1), engine::Random::Between(0, 1)};
    passed += !Read(Ink::FromStrokes({scribble}, 128, 6)).empty();
  }
  EXPECT_LE(passed, 2);
}

TEST_F(Handwriting, RefusesWhatIsNotASoundPng) {
  const std::string png = engine::Texture::Create(8, 8)->EncodePng();
  const std::string tooWide = engine::Texture::Create(3000, 1)->EncodePng();
  // The cut picture keeps its signature and header, which take 33 bytes, and breaks off in the
  // chunk after them. The last one is a whole PNG, refused for its width of 3000.
  for (const std::string& image : {std::string(), std::string("not Base64!"), engine::EncodeBase64("GIF89a"),
                                   engine::EncodeBase64(png.substr(0, 40)), engine::EncodeBase64(tooWide)}) {
    EXPECT_EQ(Send(image)->status, 400) << image;
  }
}

}  // namespace
}  // namespace local_services::handwriting
