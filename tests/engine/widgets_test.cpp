/*
 * Runs widgets, fonts, masks and textures through whole frames and checks what a user would see or
 * what the engine keeps in memory. A test builds a tree of nodes, feeds input or changes state,
 * advances the engine by steps or draws, and then reads back layout, text or captured pixels.
 * Changes are seen in the frames that follow, so the order of feeding, stepping and checking
 * matters. The fixtures differ in their screen: one draws offscreen at a tenth of the canvas size,
 * one adds helpers for pictures that are decoded and sent piecemeal, and one has a pixel for each
 * row of its picture.
 */
#include "engine/core/time.h"
#include "engine/drawing/font.h"
#include "engine/drawing/grouping.h"
#include "engine/drawing/texture_data.h"
#include "engine/input/input.h"
#include "engine/runtime/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "tests/support/engine_test.h"

namespace widgets_test {

using namespace engine;
using Widgets = EngineTest;

// Lets the view clip and scroll a content far longer than itself along one axis. It returns that
// content, not the view, so calls can be nested and whatever is built in the innermost content
// moves with both. The content is named after its view, which is how a test finds "row content"
// and "page content".
Node Scroller(Node view, bool horizontal) {
  const auto scroll = view.With<RectMask>().Add<ScrollView>();
  scroll->horizontal = horizontal;
  scroll->vertical = !horizontal;
  return scroll->content =
             view.Child(view->Name() + " content").Size(horizontal ? 5000 : 1000, horizontal ? 300 : 5000);
}

// The cell lies under the middle of the screen, so each drag begins on its button and either view
// could claim it. The row may take only sideways movement and has to leave the rest to the page
// around it.
TEST_F(Widgets, NestedScrollViewsShareDragsByDirectionAndADragIsNoClick) {
  int clicks = 0;
  const Node root = Build([&](Node canvas) {
    const Node row =
        Scroller(Scroller(canvas.Child("page").Size(1000, 1000), false).Child("row").Size(1000, 300), true);
    row.Child("cell").Size(900, 300).Add<Button>()->onClick.AddListener([&] { ++clicks; });
  });
  const Vec2 middle = Screen::Size() / 2;
  // So short a movement is not yet a drag and still counts as a click.
  Drag(middle, middle + Vec2{5, 5});
  EXPECT_EQ(clicks, 1);

  // Far more sideways than upward, so the row alone moves and the page stays at exactly 0 even
  // while the row coasts.
  Drag(middle, middle + Vec2{-150, 10});
  const float released = root["row content"]->AnchoredPosition().x;
  StepSeconds(5);
  EXPECT_LT(root["row content"]->AnchoredPosition().x, released - 100) << "it coasts on";
  EXPECT_EQ(root["page content"]->AnchoredPosition().y, 0);

  // This one begins on the row too, but it is vertical and goes to the page, which must stop at
  // the end of its content instead of coasting past it.
  Drag(middle, middle + Vec2{0, -500}, 2);
  StepSeconds(5);
  EXPECT_NEAR(root["page"].Get<ScrollView>()->NormalizedPosition().y, 1, 1e-3) << "it comes to rest at its end";
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, OnlyTheTopmostTakesAClickEvenWhenPressAndReleaseComeTogether) {
  std::string clicked;
  Build([&](Node canvas) {
    // All three lie on the same spot. "faded" has the highest order but is fully transparent and
    // is passed over, and "raised" beats "later" although it was made first.
    for (const char* name : {"raised", "later", "faded"})
      canvas.Child(name).Size(200, 200).Add<Button>()->onClick.AddListener([&, name] { clicked += name; });
    canvas["raised"].Order(1);
    canvas["faded"].Order(2).Alpha(0);
  });
  // Both are fed before the next step, so press and release arrive in one frame and neither may be
  // lost.
  Input::FeedPress(3, Screen::Size() / 2);
  Input::FeedRelease(3, Screen::Size() / 2);
  Step(2);
  EXPECT_EQ(clicked, "raised");
}

TEST_F(Widgets, AFittedRowLaysOutItsActiveChildren) {
  const Node root = Build([](Node canvas) {
    const Node row = canvas.Child("row").With<SizeFitter>(true, true);
    row.Add<LinearLayout>(LinearLayout::Axis::Horizontal, 10.f)->padding = {.left = 30};
    for (const char* name : {"a", "off", "b"}) row.Child(name).Size(100, 50);
    row["off"].Inactive();
  });
  Step();
  // 30 of padding, two children of 100 and one gap of 10 make 240. Counting the inactive child
  // would make it 350.
  EXPECT_EQ(root["row"]->Size(), (Vec2{240, 50}));
  // The row reaches from -120 to 120 around its middle, so b begins at -120 + 30 + 100 + 10 = 20
  // and has its own middle at 70.
  EXPECT_EQ(root["b"]->LocalPosition(), Vec3(70, 0));
}

TEST_F(Widgets, TextWrapsAndShrinksIntoItsRectangle) {
  for (const char* words : {"A rather long sentence that has to be wrapped",
                            "네트워크 연결을 확인한 뒤 다시 시도해 주세요", "Unbreakableunbreakable"}) {
    const Vec2 size =
        Node(Object::Create("text")).Size(400, 300).Text(words, {.size = 80}).Get<Text>()->PreferredSize();
    EXPECT_LE(size.x, 400) << words;
    // The lower bound catches text that was shrunk much further than the rectangle demands.
    EXPECT_GT(size.x, 250) << words;
    EXPECT_LE(size.y, 320) << words;
  }
}

TEST_F(Widgets, LinesStandAsFarApartAsTheirSpacingSaysButTheirLettersNeverOverlap) {
  const auto height = [](const char* text, float spacing) {
    return Node(Object::Create("text"))
        .Text(text, {.size = 100, .lineSpacing = spacing})
        .Get<Text>()
        ->PreferredSize()
        .y;
  };
  // The height that a second line adds, divided by the font size of 100, is the distance between
  // lines in multiples of the font size, the unit that glyph bounds use too.
  const auto step = [&](float spacing) { return (height("ball\ngirl", spacing) - height("ball", spacing)) / 100; };
  EXPECT_NEAR(step(2), 2 * step(1), 1e-3);
  // From the foot of the upper line's g to the top of the lower line's l.
  const float reach = Font::Get(U'l', true, 100, 0).bounds.max.y - Font::Get(U'g', true, 100, 0).bounds.min.y;
  // Spacings this small may not bring the lines nearer than a g above an l allows, although "ball"
  // has no g. If the l rose 0.75 and the g hung 0.2 below its baseline, the least distance would
  // be 0.95.
  for (const float tight : {0.6f, 0.5f, 0.1f}) {
    EXPECT_GE(step(tight), reach) << tight;
    EXPECT_LT(step(tight), step(1)) << tight;
  }
}

TEST_F(Widgets, ALetterTooLargeToShareAPageOfLettersGetsOneOfItsOwn) {
  const Font::Glyph& huge = Font::Get(U'W', true, 512, 0.15f);
  const Font::Glyph &a = Font::Get(U'a', false, 40, 0), &b = Font::Get(U'b', false, 40, 0);
  ASSERT_TRUE(huge.page && a.page);
  EXPECT_EQ(a.page, b.page);
  EXPECT_NE(huge.page, a.page);
  // A page of its own is cut to its letter, so the letter covers all of it, and the letter's width
  // in font sizes times 512 is the page's width to within a pixel.
  EXPECT_EQ(huge.uv.Size(), Vec2(1, 1));
  EXPECT_NEAR(huge.bounds.Size().x * 512, static_cast<float>(huge.page->Width()), 1);
  EXPECT_TRUE(std::ranges::any_of(huge.page->Pixels(), [](Pixel pixel) { return pixel.a == 255; }));
}

// The three letters land on three pages, and the last page is still being filled. A survives
// because it was used at 10, after the limit of 5, and H because its page is open, so only E has
// to be drawn again.
TEST_F(Widgets, FullPagesOfLettersThatNothingDrewAreLetGo) {
  const auto page = [](char32_t letter) { return Font::Get(letter, true, 300, 0.1f).page; };
  const TexturePtr drawn = page(U'A'), unused = page(U'E'), open = page(U'H');
  ASSERT_TRUE(drawn != unused && unused != open && drawn != open) << "each letter fills much of a page";
  drawn->Internal().lastUsed = 10;
  Font::DropPagesUnusedSince(5);
  EXPECT_EQ(page(U'A'), drawn);
  EXPECT_EQ(page(U'H'), open) << "the page being filled stays";
  EXPECT_NE(page(U'E'), unused) << "drawn again";
}

// The limit counts characters, not bytes: three of the four syllables stay, nine bytes in UTF-8,
// and one Backspace removes a whole syllable.
TEST_F(Widgets, AnInputFieldEditsByCharacters) {
  const auto field =
      Build([](Node canvas) { canvas.Child("name").Size(600, 150).With<InputField>(); })["name"].Get<InputField>();
  field->characterLimit = 3;
  Click(Screen::Size() / 2);
  Input::FeedText("민아야호");
  Step();
  Input::FeedKey(Key::Backspace, true);
  Step();
  // A click outside the field ends the editing, so the x must not arrive although there is room
  // for one more character.
  Click({10, 10});
  Input::FeedText("x");
  Step();
  EXPECT_EQ(field->GetText(), "민아");
}

// The 192 x 144 pixels show 1920 x 1440 canvas units. Positions count from the middle and upward,
// so At(-500, 300) reads pixel (96 - 50, 72 + 30), which is (46, 102).
struct Drawing : EngineTest {
  Drawing() : EngineTest({.display = EngineOptions::Display::Offscreen, .width = 192, .height = 144}) {}

  // One pixel is ten canvas units.
  static Pixel At(int x, int y) { return Screen::Capture()->At(96 + x / 10, 72 + y / 10); }

  const Color red{1, 0, 0}, green{0, 1, 0};
};

TEST_F(Drawing, MasksCutTheirChildrenAndAWidgetCanLieBetweenSprites) {
  const TexturePtr topHalf = Texture::Create(8, 8), white = Texture::Create(400, 400, kWhite);
  // Rows count from the bottom, so the pixels from index 32 on are rows 4 to 7, the upper half of
  // the mask.
  std::ranges::fill(topHalf->EditPixels().subspan(32), Pixel::From(kWhite));
  Build([&](Node canvas) {
    canvas.Child("back").Stretch().Fill(kBlack);
    canvas.Child("masked")
        .At(-500, 200)
        .Size(400, 400)
        .With<SpriteMask>(Sprite::FromTexture(topHalf))
        .Child("ink")
        .Size(900, 900)
        .Fill(red);
    canvas.Child("clipped").At(-500, -400).Size(200, 200).With<RectMask>().Child("ink").Size(500, 500).Fill(green);
    // The last three overlap in a chain: "behind" covers x from 0 to 400, "between" 200 to 600 and
    // "front" 400 to 800. White at 100, green at 300 and red at 500 come out only if the widget is
    // drawn after one sprite and before the other.
    canvas.Child("front").At(600, 0).Order(3).Sprite(Sprite::FromTexture(white)).Tint(red);
    canvas.Child("between").At(400, 0).Order(2).Size(400, 400).Fill(green);
    canvas.Child("behind").At(200, 0).Order(1).Sprite(Sprite::FromTexture(white));
  });
  Step();
  // The mask spans y from 0 to 400 but lets through only 200 to 400, and the clipped square ends
  // at -300, so the ink must be missing at 100 and at -250.
  const std::tuple<int, int, Color> expected[] = {{-500, 300, red},    {-500, 100, kBlack},  {-500, 500, kBlack},
                                                  {-500, -400, green}, {-500, -250, kBlack}, {100, 0, kWhite},
                                                  {300, 0, green},     {500, 0, red}};
  for (const auto& [x, y, color] : expected) EXPECT_EQ(At(x, y), Pixel::From(color)) << x << ", " << y;

  // Indices count from the start of the whole picture, not of the rectangle that is passed, so 300
  // * 400 is the first pixel of row 300. The point checked next, (100, 150), lies on column 100 of
  // row 350.
  for (int i = 300 * 400; i < 400 * 400; ++i) white->EditPixels({0, 300, 200, 100})[i] = {};
  EXPECT_EQ(At(100, 150), Pixel::From(kBlack)) << "painting shows";
  // PNG stores its top row first, so the rows have to be turned over both on writing and on
  // reading for row 7 to stay the white one.
  EXPECT_EQ(Texture::Decode(topHalf->EncodePng())->At(0, 7), Pixel::From(kWhite));
}

TEST_F(Drawing, AHeldCaptureKeepsItsPixels) {
  const Node back = Build([&](Node canvas) { canvas.Child("back").Stretch().Fill(red); })["back"];
  Step();
  const TexturePtr first = Screen::Capture();
  back.Get<Image>()->color = green;
  // A second capture that wrote into the first one's pixels would turn the held picture green as
  // well.
  EXPECT_EQ(Screen::Capture()->At(0, 0), Pixel::From(green));
  EXPECT_EQ(first->At(0, 0), Pixel::From(red));
}

TEST_F(Drawing, ASealedTextureShowsItsLastChangeAndKeepsNoPixels) {
  const TexturePtr page = Texture::Create(64, 64, red);
  Build([&](Node canvas) { canvas.Child("page").Stretch().Image(Sprite::FromTexture(page)); });
  Step();
  EXPECT_EQ(At(0, 0), Pixel::From(red));
  // Nothing is drawn between the change and the sealing, so the new pixels must still reach the
  // screen before the texture lets go of them.
  std::ranges::fill(page->EditPixels(), Pixel::From(green));
  page->Seal();
  EXPECT_EQ(At(0, 0), Pixel::From(green));
  EXPECT_TRUE(page->Internal().bitmap.pixels.empty());
  EXPECT_EQ(page->Width(), 64);
  EXPECT_THROW(page->Pixels(), std::logic_error);
}

// Drawn larger than itself, a lazy picture of this size is some sixteen frames' worth of sending.
struct LargePicture : Drawing {
  static TexturePtr Lazy(Color color) {
    return Texture::Lazy("large", [color] { return Texture::Create(1024, 1024, color)->EncodePng(); });
  }
  // Sizes run from the full one down to the smallest. Both helpers need a picture that is already
  // decoded, as it is after Show, because the front or back of an empty list is undefined.
  static Texture::Data::Level& Full(const TexturePtr& picture) { return picture->Internal().levels.front(); }
  static Texture::Data::Level& Smallest(const TexturePtr& picture) { return picture->Internal().levels.back(); }

  // At scale 40 the 1024 pixels of a picture cover 40960 canvas units, or 4096 pixels of the
  // screen, so its full size is wanted. The former picture is taken down first.
  void Show(const TexturePtr& picture) {
    if (shown) Destroy(shown);
    shown = Build([&](Node canvas) { canvas.Child("large").Scale(40).Sprite(Sprite::FromTexture(picture)); });
    Step();
  }

  Ref<Object> shown;
};

TEST_F(LargePicture, ShowsASmallerSizeUntilItsOwnHasReachedTheCard) {
  const TexturePtr picture = Lazy(red);
  Show(picture);
  app->Draw();
  EXPECT_FALSE(Full(picture).Ready());
  EXPECT_TRUE(Smallest(picture).Ready()) << "something is drawn at once";
  // The full size arrives over several draws. The limit ends the loop if it never does, and the
  // check below then fails.
  for (int frame = 0; frame < 20 && !Full(picture).Ready(); ++frame) app->Draw();
  EXPECT_TRUE(Full(picture).Ready());
}

TEST_F(LargePicture, SmallOnesThatDoNotFitInAFramesSendingGoUpInTheirOwnSize) {
  std::vector<TexturePtr> pictures;
  for (int i = 0; i < 12; ++i)
    pictures.push_back(Texture::Lazy("small", [] { return Texture::Create(96, 96, kWhite)->EncodePng(); }));
  Build([&](Node canvas) {
    for (const TexturePtr& picture : pictures) canvas.Child("small").Scale(10).Sprite(Sprite::FromTexture(picture));
  });
  Step();
  app->Draw();
  for (const TexturePtr& picture : pictures) {
    ASSERT_EQ(picture->Internal().levels.size(), 3u);
    EXPECT_TRUE(Full(picture).Ready());
    EXPECT_FALSE(Smallest(picture).Ready());
  }
}

TEST_F(LargePicture, AReusedTextureShowsTheNewPicture) {
  const TexturePtr first = Lazy(red), second = Lazy(green);
  Show(first);
  EXPECT_EQ(At(0, 0), Pixel::From(red));
  // Unloading leaves the textures for the next picture of the same size. Their old red would show
  // if they counted as ready before the green was sent.
  first->Internal().Unload();
  Show(second);
  EXPECT_EQ(At(0, 0), Pixel::From(green));
}

TEST_F(LargePicture, IsNotLetGoWhileItIsStillDrawn) {
  const TexturePtr picture = Lazy(red);
  Show(picture);
  At(0, 0);
  // A time in the future makes everything count as unused. The picture is let go only in later
  // draws, and being drawn before then must save it.
  Texture::Data::UnloadUnusedSince(Time::UnscaledNow() + 1);
  app->Draw();
  EXPECT_FALSE(picture->Internal().levels.empty()) << "drawn after it was put on the list";
  Destroy(shown);
  Step();
  Texture::Data::UnloadUnusedSince(Time::UnscaledNow() + 1);
  for (int frame = 0; frame < 8; ++frame) app->Draw();
  EXPECT_TRUE(picture->Internal().levels.empty());
}

TEST_F(LargePicture, LetsGoOfASizeNothingDrawsAndDecodesItAgainWhenOneDoes) {
  const TexturePtr picture = Lazy(green);
  Show(picture);
  app->Draw();
  for (int frame = 0; frame < 20 && !Full(picture).Ready(); ++frame) app->Draw();
  // This refers into the list of sizes, so it stays valid only as long as dropping and decoding a
  // size leave the list itself in place.
  const Texture::Data::Level& half = picture->Internal().levels.at(1);
  ASSERT_FALSE(half.Dropped());
  Texture::Data::UnloadUnusedSince(Time::UnscaledNow());
  EXPECT_TRUE(half.Dropped());
  EXPECT_TRUE(Full(picture).Ready()) << "a size on the card stays";

  // Drawn at half its width, it wants that size again.
  Node(shown)["large"]->SetLocalScale(5);
  // The picture is now 5120 canvas units or 512 pixels wide. The size for that was dropped, so it
  // has to be decoded again before it can be sent.
  for (int frame = 0; frame < 20 && !half.Ready(); ++frame) {
    Step();
    app->Draw();
  }
  EXPECT_TRUE(half.Ready());
  EXPECT_EQ(At(0, 0), Pixel::From(green));
}

TEST_F(LargePicture, KeepsItsTexturesForAnotherPictureForAWhileThenFreesThem) {
  const TexturePtr picture = Lazy(red);
  Show(picture);
  app->Draw();
  for (int frame = 0; frame < 20 && !Full(picture).Ready(); ++frame) app->Draw();
  Destroy(shown);
  Step();
  // Taken before the unloading, so that the textures count as kept after this moment and the first
  // call to free them must leave them all.
  const double before = Time::UnscaledNow();
  picture->Internal().Unload();
  const size_t spare = Texture::Data::SpareBytes();
  // The full size alone takes 1024 * 1024 * 4 bytes, which is 4 << 20.
  ASSERT_GE(spare, size_t{4} << 20) << "each size waits for another";
  Texture::Data::FreeSparesKeptBefore(before);
  for (int frame = 0; frame < 8; ++frame) app->Draw();
  EXPECT_EQ(Texture::Data::SpareBytes(), spare);
  Texture::Data::FreeSparesKeptBefore(Time::UnscaledNow() + 1);
  app->Draw();
  EXPECT_LT(Texture::Data::SpareBytes(), spare) << "freed over frames";
  for (int frame = 0; frame < 8; ++frame) app->Draw();
  EXPECT_EQ(Texture::Data::SpareBytes(), 0u);
}

struct Bands : EngineTest {
  Bands() : EngineTest({.display = EngineOptions::Display::Offscreen, .width = 1024, .height = 1024}) {}
  // Bands alternate every 100 rows: row 99 is red and row 100 green.
  static Pixel Band(int row) { return Pixel::From(row / 100 % 2 ? Color{0, 1, 0} : Color{1, 0, 0}); }
};

TEST_F(Bands, APictureSentInStripsShowsEachRowInItsPlace) {
  // Bands of 100 rows, which do not line up with the strips.
  const TexturePtr bands = Texture::Lazy("bands", [] {
    const TexturePtr picture = Texture::Create(1024, 1024);
    const std::span<Pixel> pixels = picture->EditPixels();
    for (int row = 0; row < 1024; ++row) std::ranges::fill(pixels.subspan(row * 1024, 1024), Band(row));
    return picture->EncodePng();
  });
  Build([&](Node canvas) { canvas.Child("bands").Stretch().Image(Sprite::FromTexture(bands)); });
  Step();
  const TexturePtr shown = Screen::Capture();
  ASSERT_GT(bands->Internal().levels.front().strips.size(), 1u);
  // Rows close to the edge of a band are left out, as scaling may blend the two colors there: 98
  // and 102 are skipped, 94 and 106 are compared.
  for (int row = 2; row < 1024; row += 4) {
    if (row % 100 > 2 && row % 100 < 98) {
      EXPECT_EQ(shown->At(512, row), Band(row)) << row;
    }
  }
}

}  // namespace widgets_test
