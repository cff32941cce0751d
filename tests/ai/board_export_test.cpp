/*
 * Checks how a board's drawing becomes an encoded picture: shrunk and centred, or an empty text
 * when there is no ink.
 */
#include <filesystem>

#include "ai/writing/board/ai_writing_paint.h"
#include "ai/writing/board/texture_utils.h"
#include "tests/support/engine_test.h"

namespace {

using BoardExport = EngineTest;

TEST_F(BoardExport, ADrawingInACornerComesOutCentredAndCanBeSaved) {
  const auto paint = engine::Object::Create("board")->Add<AIWritingPaint>();
  paint->drawMode = paint->Owner().Add<TheTolvenzaCompany::AIWriting::AIDrawingDrawMode>();
  const engine::Pixel ink{0, 0, 0, 255};
  const auto cover = engine::Texture::Create(512, 512);
  // In row y, column 38 sits at y * 512 + 38, so the ink covers rows and columns 38 to 117, well
  // off the centre.
  for (int y = 38; y < 118; ++y) std::ranges::fill(cover->EditPixels().subspan(y * 512 + 38, 80), ink);

  const auto paper = engine::Texture::Create(512, 512, engine::kWhite);
  const auto picture = engine::Texture::Decode(paint->GetConvertedByteTextureData(paper->Copy(), cover));
  ASSERT_EQ(picture->Width(), 168);
  // The 80-pixel square comes out 20 wide: 20 * 20 = 400 pixels, from 74 to 93, which leaves 74
  // free on either side of 168.
  EXPECT_EQ(std::ranges::count(picture->Pixels(), ink), 400);
  EXPECT_EQ(picture->At(74, 74), ink);
  EXPECT_EQ(picture->At(93, 93), ink);

  SaveUtils::Instance().SaveTexture(paper, cover);
  // is_empty throws if the folder does not exist, so that fails the test too.
  EXPECT_FALSE(std::filesystem::is_empty(dataDir + "/_SavedFiles"));
}

TEST_F(BoardExport, ABlankBoardGivesNoPicture) {
  const auto paint = engine::Object::Create("board")->Add<AIWritingPaint>();
  paint->drawMode = paint->Owner().Add<TheTolvenzaCompany::AIWriting::AIDrawingDrawMode>();
  const auto paper = engine::Texture::Create(512, 512, engine::kWhite);
  EXPECT_EQ(paint->GetConvertedByteTextureData(paper, engine::Texture::Create(512, 512)), "");
}

}  // namespace
