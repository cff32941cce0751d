/*
 * Paints on a textured quad and compares the painted texture pixel by pixel. The fixture builds a
 * blue quad of 400 x 400 units with a texture of 100 x 100 pixels, so one pixel is four units
 * wide. Brushes are green with red as their color, which tells apart the blends that use the one,
 * the other or both. The canvas paints on a copy of the material, found under its instance name,
 * and the original texture has to stay as it was.
 */
#include "foundation/painter/ink_canvas.h"
#include "foundation/painter/texture_utils.h"
#include "tests/foundation/foundation_test.h"

namespace {

using Kestrowind::Painter::Brush;
using Kestrowind::Painter::ColorBlendType;
using Kestrowind::Painter::InkCanvas;
using Kestrowind::Painter::Util::TexturePixelData;

class Painter : public FoundationTest {
 protected:
  static constexpr engine::Pixel kPaper{0, 0, 255, 255}, kRed{255, 0, 0, 255};

  Painter() {
    Build([this](engine::Node root) {
      const auto quad = root.Child("quad").At(200, 0);
      const auto renderer = quad.Add<engine::MeshRenderer>();
      renderer->mesh = engine::Mesh::Quad({400, 400});
      renderer->materials = {std::make_shared<engine::Material>(std::string("paper"))};
      renderer->materials[0]->textures["_MainTex"] = engine::Texture::Create(100, 100, kPaper.ToColor());
      quad.Add<engine::MeshCollider>(renderer->mesh);
      canvas = quad.Add<InkCanvas>();
    });
    Step();
  }

  // A green square that covers 20 x 20 pixels.
  static Brush Square(ColorBlendType blending, engine::Color color = kRed.ToColor()) {
    return Brush(engine::Texture::Create(8, 8, {0, 1, 0, 1}), 0.05f, color, blending);
  }
  engine::TexturePtr Painted() const { return canvas->GetPaintMainTexture("paper (Instance)"); }
  // The paper has 100 * 100 pixels; those no longer exactly of its color count as changed.
  long Changed() const { return 10000 - std::ranges::count(Painted()->Pixels(), kPaper); }

  engine::Ref<InkCanvas> canvas;
};

TEST_F(Painter, EachBlendChangesJustThePixelsUnderTheBrush) {
  using enum ColorBlendType;
  // NeutralBrush halves red and green to 128 each. The last two keep the blue and change only its
  // alpha: 0.2 * 255 is 51, and erasing half of 255 leaves 127.
  const std::tuple<ColorBlendType, float, engine::Pixel> cases[] = {{UseColor, 1, kRed},
                                                                    {UseBrush, 1, {0, 255, 0, 255}},
                                                                    {UsePattern, 1, {255, 255, 255, 255}},
                                                                    {NeutralBrush, 1, {128, 128, 0, 255}},
                                                                    {AlphaOnly, 0.2f, {0, 0, 255, 51}},
                                                                    {EraseByAlpha, 0.5f, {0, 0, 255, 127}}};
  for (const auto& [blending, alpha, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(blending));
    // Each case starts from clean paper, or the count below would include the marks of the one
    // before.
    canvas->ResetPaint();
    Brush brush = Square(blending, kRed.ToColor().WithAlpha(alpha));
    brush.PatternTexture = engine::Texture::Create(4, 4, engine::kWhite);
    ASSERT_TRUE(canvas->PaintUVDirect(brush, {0.3f, 0.7f}));
    EXPECT_EQ(Painted()->At(30, 70), expected);
    EXPECT_EQ(Changed(), 400);
  }
  // The last case left 400 pixels at 127 / 255 and 9600 at 1, which averages 0.98. Another order
  // of the cases would change this number.
  EXPECT_NEAR(TexturePixelData::GetAverageAlpha(Painted()), 0.98f, 1e-3f);
  EXPECT_EQ(canvas->GetMainTexture("paper")->At(30, 70), kPaper);
}

TEST_F(Painter, RaysAndWorldPointsFindTheirPixelAndErasingRestoresIt) {
  const Brush brush = Square(ColorBlendType::UseColor);
  // The quad's middle is at x = 2 in the world, where a unit is 100 canvas units. The point lies
  // 100 units right of it and 100 below, or 25 pixels each way, hence pixel (75, 25).
  const engine::Vec3 point{3, -1};
  ASSERT_TRUE(canvas->Paint(brush, point));
  EXPECT_EQ(Painted()->At(75, 25), kRed);

  const auto camera = engine::Camera::Main();
  // The ray goes from the camera through the same point, so it must hit the same pixels for the
  // erasing to leave none changed.
  ASSERT_TRUE(canvas->Erase(brush, engine::Physics::Raycast(*camera, camera->WorldToScreenPoint(point)).value()));
  EXPECT_EQ(Changed(), 0);

  EXPECT_FALSE(canvas->Paint(brush, engine::Vec3{2.1f, 9})) << "the nearest surface is tried once";
  EXPECT_FALSE(canvas->PaintUVDirect(std::nullopt, {}));
  ASSERT_TRUE(canvas->PaintUVDirect(brush, {0, 0}));
  // Centered on the corner, only a quarter of the 20 x 20 square falls on the texture. The rest is
  // cut off and does not wrap around to the other edges.
  EXPECT_EQ(Changed(), 100);
}

}  // namespace
