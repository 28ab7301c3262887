#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlDrawListRenderer.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/FontMetrics.h"

using Engine::Color;
using Engine::Rect;
using Engine::Render::DrawList;
using SdlTest::AddRect;
using SdlTest::Near;
using SdlTest::Offscreen;
using SdlTest::Rgba;

namespace {

// A 2 x 2 picture, rows top to bottom as decoded: red, green over blue, white.
std::shared_ptr<Engine::SpriteTexture> Checker() {
  auto t = std::make_shared<Engine::SpriteTexture>();
  t->width = 2;
  t->height = 2;
  t->pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  return t;
}

}  // namespace

TEST(SdlRenderer, ColouredQuadLandsWithTheOriginAtTheBottomLeft) {
  Offscreen o(64, 48);
  DrawList list;
  AddRect(list, nullptr, 10, 5, 20, 15, Color(1, 0, 0, 1));
  o.Draw(list);
  EXPECT_EQ(o.At(10, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(o.At(19, 14), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(o.At(15, 15), (Rgba{0, 0, 0, 255}));  // above the top edge
  EXPECT_EQ(o.At(15, 4), (Rgba{0, 0, 0, 255}));   // below the bottom edge
  EXPECT_EQ(o.At(15, 40), (Rgba{0, 0, 0, 255}));  // where it would be were y down
  EXPECT_EQ(o.CountLit(0, 0, 64, 48), 100);
}

TEST(SdlRenderer, VertexColoursBlendAcrossATriangleAndAlphaBlendsOver) {
  Offscreen o(64, 48);
  DrawList list;
  const Engine::Render::Vertex v[6] = {{{0, 0}, {}, Color(1, 0, 0)},  {{0, 48}, {}, Color(1, 0, 0)},
                                       {{64, 48}, {}, Color(0, 0, 1)}, {{0, 0}, {}, Color(1, 0, 0)},
                                       {{64, 48}, {}, Color(0, 0, 1)}, {{64, 0}, {}, Color(0, 0, 1)}};
  list.AddTriangles(nullptr, v, 6);
  AddRect(list, nullptr, 40, 0, 64, 10, Color(1, 1, 1, 0.5f));
  o.Draw(list);
  const Rgba left = o.At(1, 24), mid = o.At(32, 24), right = o.At(62, 24);
  EXPECT_GT(left.r, 240);
  EXPECT_LT(left.b, 15);
  EXPECT_GT(right.b, 240);
  EXPECT_TRUE(Near(mid, Rgba{128, 0, 128, 255}, 12)) << mid;
  // Half-transparent white over the blue end: halfway to white.
  const Rgba under = o.At(60, 30), over = o.At(60, 5);
  EXPECT_TRUE(Near(over, Rgba{(under.r + 255) / 2, (under.g + 255) / 2, (under.b + 255) / 2, 255}, 4)) << over;
}

TEST(SdlRenderer, TexturedQuadShowsThePictureUprightTintedByItsVertexColour) {
  Offscreen o(64, 48);
  Engine::Sprite sprite(Checker(), Rect(0, 0, 2, 2));
  DrawList list;
  AddRect(list, &sprite, 0, 0, 32, 32, Color(1, 1, 1, 1));
  AddRect(list, &sprite, 32, 0, 64, 32, Color(1, 1, 1, 0.5f) * Color(0.5f, 1, 1, 1));
  o.Draw(list);
  // The picture's first row is its top.
  EXPECT_TRUE(Near(o.At(4, 28), Rgba{255, 0, 0, 255}, 2)) << o.At(4, 28);
  EXPECT_TRUE(Near(o.At(28, 28), Rgba{0, 255, 0, 255}, 2)) << o.At(28, 28);
  EXPECT_TRUE(Near(o.At(4, 4), Rgba{0, 0, 255, 255}, 2)) << o.At(4, 4);
  EXPECT_TRUE(Near(o.At(28, 4), Rgba{255, 255, 255, 255}, 2)) << o.At(28, 4);
  // Tinted: white times (0.5, 1, 1) at half alpha over black.
  EXPECT_TRUE(Near(o.At(60, 4), Rgba{64, 128, 128, 255}, 4)) << o.At(60, 4);
  EXPECT_EQ(o.Backend().Renderer().SpriteTextureCount(), 1u);
}

TEST(SdlRenderer, SpriteTexturesAreSharedPerPictureAndLetGoWithIt) {
  Offscreen o(32, 32);
  auto picture = Checker();
  auto whole = std::make_unique<Engine::Sprite>(picture, Rect(0, 0, 2, 2));
  auto part = std::make_unique<Engine::Sprite>(picture, Rect(0, 0, 1, 1));
  DrawList list;
  AddRect(list, whole.get(), 0, 0, 16, 16, Color::White());
  AddRect(list, part.get(), 16, 0, 32, 16, Color::White());
  o.Draw(list);
  EXPECT_EQ(o.Backend().Renderer().SpriteTextureCount(), 1u);
  EXPECT_GE(o.Backend().Renderer().SpriteTextureBytes(), 16u);  // software drawing doubles tiny sides
  // The texture has the colours: only the alpha stays in memory, for hit tests (here all opaque).
  EXPECT_TRUE(picture->pixels.empty());
  EXPECT_EQ(picture->HeldBytes(), 0u);
  EXPECT_NEAR(whole->GetAlphaAt(0.5f, 0.5f), 1, 1e-5);
  // Drawn again from the texture kept, long after.
  for (int i = 0; i < 700; ++i) o.Draw(DrawList{});
  o.Draw(list);
  EXPECT_TRUE(Near(o.At(4, 12), Rgba{255, 0, 0, 255}, 2)) << o.At(4, 12);
  whole.reset();
  part.reset();
  picture.reset();
  o.Draw(DrawList{});
  EXPECT_EQ(o.Backend().Renderer().SpriteTextureCount(), 0u);
  EXPECT_EQ(o.Backend().Renderer().SpriteTextureBytes(), 0u);
}

TEST(SdlRenderer, APictureWithoutPixelsDrawsNothing) {
  Offscreen o(16, 16);
  auto empty = std::make_shared<Engine::SpriteTexture>();
  Engine::Sprite sprite(empty, Rect(0, 0, 0, 0));
  DrawList list;
  AddRect(list, &sprite, 0, 0, 16, 16, Color::White());
  o.Draw(list);
  EXPECT_EQ(o.CountLit(0, 0, 16, 16), 0);
}

TEST(SdlRenderer, NestedClipsIntersectAndPopRestoresTheOuterClip) {
  Offscreen o(64, 48);
  DrawList list;
  list.PushClip(Rect(0, 0, 32, 48));
  list.PushClip(Rect(16, 8, 32, 16));  // reaches past the outer clip's right edge
  AddRect(list, nullptr, 0, 0, 64, 48, Color(0, 1, 0));
  list.PopClip();
  AddRect(list, nullptr, 0, 40, 64, 48, Color(1, 0, 0));  // the outer clip holds again
  list.PopClip();
  AddRect(list, nullptr, 60, 0, 64, 4, Color(0, 0, 1));  // no clip at all
  o.Draw(list);
  EXPECT_EQ(o.CountLit(0, 0, 64, 40), 16 * 16 + 4 * 4);
  EXPECT_EQ(o.At(16, 8), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(o.At(31, 23), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(o.At(32, 23), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(o.CountLit(0, 40, 32, 48), 32 * 8);
  EXPECT_EQ(o.CountLit(32, 40, 64, 48), 0);
  EXPECT_EQ(o.At(62, 2), (Rgba{0, 0, 255, 255}));
}

TEST(SdlRenderer, DisjointClipsDrawNothingAndAStrayPopIsIgnored) {
  Offscreen o(32, 32);
  DrawList list;
  list.PopClip();
  list.PushClip(Rect(0, 0, 8, 8));
  list.PushClip(Rect(16, 16, 8, 8));
  AddRect(list, nullptr, 0, 0, 32, 32, Color::White());
  list.AddText({"", 12, 0, Color::White(), "Hi", {0, 20}});
  list.PopClip();
  list.PopClip();
  o.Draw(list);
  EXPECT_EQ(o.CountLit(0, 0, 32, 32), 0);
}

TEST(SdlRenderer, TextSitsOnItsBaselineAsWideAsTheMetricsSay) {
  Offscreen o(160, 48);
  DrawList list;
  list.AddText({"", 24, 0, Color::White(), "HHHH", {10, 12}});
  o.Draw(list);
  auto& metrics = Engine::UI::FontMetrics();
  const float ascent = metrics.Ascent("", 24, 0);
  const float advance = metrics.Advance("", 24, 0, "HHHH");
  ASSERT_GT(advance, 40);
  // Capitals stand on the baseline: ink above it, none below.
  EXPECT_GT(o.CountLit(10, 12, 160, 48), 200);
  EXPECT_EQ(o.CountLit(0, 0, 160, 11), 0);
  EXPECT_EQ(o.CountLit(0, static_cast<int>(12 + ascent) + 1, 160, 48), 0);
  int right = 0;
  for (int x = 0; x < 160; ++x)
    if (o.CountLit(x, 0, x + 1, 48) > 0) right = x;
  EXPECT_NEAR(right, 10 + advance, 4);
}

TEST(SdlRenderer, TextColourAndAlphaApplyAndRunsAreCachedByLookNotAlpha) {
  Offscreen o(128, 32);
  DrawList list;
  list.AddText({"", 28, 0, Color(1, 0, 0, 1), "\xE2\x96\x88", {4, 6}});            // a full block
  list.AddText({"", 28, 0, Color(1, 0, 0, 0.5f), "\xE2\x96\x88", {64, 6}});
  o.Draw(list);
  EXPECT_TRUE(Near(o.At(10, 14), Rgba{255, 0, 0, 255}, 2)) << o.At(10, 14);
  EXPECT_TRUE(Near(o.At(70, 14), Rgba{128, 0, 0, 255}, 3)) << o.At(70, 14);
  EXPECT_EQ(o.Backend().Renderer().TextTextureCount(), 1u);
  for (std::uint64_t i = 0; i <= Engine::SdlDrawListRenderer::TextIdleFrames; ++i) o.Draw(DrawList{});
  EXPECT_EQ(o.Backend().Renderer().TextTextureCount(), 0u);
}

TEST(SdlRenderer, BoldTextHasMoreInkAndUnderlineDrawsBelowTheBaseline) {
  auto inkOf = [](std::uint8_t style, int& below) {
    Offscreen o(200, 48);
    DrawList list;
    list.AddText({"", 24, style, Color::White(), "Seek", {4, 16}});
    o.Draw(list);
    below = o.CountLit(0, 0, 200, 16);  // every row under the baseline at y = 16
    return o.CountLit(0, 0, 200, 48);
  };
  int belowPlain = 0, belowBold = 0, belowUnder = 0;
  const int plain = inkOf(0, belowPlain);
  const int bold = inkOf(Engine::Render::Bold, belowBold);
  inkOf(Engine::Render::Underline, belowUnder);
  EXPECT_GT(bold, plain * 6 / 5);
  EXPECT_GT(belowUnder, belowPlain + 20);
}

TEST(SdlRenderer, ColourEmojiStandsInForWhatTheFontLacks) {
  if (!std::filesystem::exists("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"))
    GTEST_SKIP() << "no colour emoji font installed";
  Offscreen o(96, 48);
  DrawList list;
  // A grinning face and a red apple: pictures, not text, even where the text font has a glyph.
  list.AddText({"", 32, 0, Color::White(), "\xF0\x9F\x98\x80\xF0\x9F\x8D\x8E", {4, 12}});
  o.Draw(list);
  int coloured = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 96; ++x) {
      const Rgba c = o.At(x, y);
      if (std::abs(c.r - c.g) > 60 || std::abs(c.g - c.b) > 60) ++coloured;
    }
  EXPECT_GT(coloured, 300);
  // Measured as drawn: two pictures about an em wide each.
  const float advance = Engine::UI::FontMetrics().Advance("", 32, 0, "\xF0\x9F\x98\x80\xF0\x9F\x8D\x8E");
  EXPECT_GT(advance, 50);
  EXPECT_LT(advance, 100);
}

TEST(SdlRenderer, BlurBackdropSoftensEdgesOnlyInsideItsArea) {
  Offscreen o(64, 32);
  DrawList list;
  AddRect(list, nullptr, 0, 0, 32, 32, Color::White());
  list.BlurBackdrop(Rect(0, 16, 64, 16), 1.0f, 0.5f);  // the top half only, as far as on a 1280 x 800 screen
  o.Draw(list);
  // Inside the area the edge at x = 32 is a ramp; below the area it stays hard.
  const Rgba nearLeft = o.At(30, 24), nearRight = o.At(34, 24);
  EXPECT_LT(nearLeft.r, 250);
  EXPECT_GT(nearRight.r, 5);
  EXPECT_GT(nearLeft.r, nearRight.r);
  EXPECT_EQ(o.At(31, 8), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(o.At(32, 8), (Rgba{0, 0, 0, 255}));
  // Far from the edge the picture is as it was.
  EXPECT_TRUE(Near(o.At(4, 24), Rgba{255, 255, 255, 255}, 3)) << o.At(4, 24);
  EXPECT_TRUE(Near(o.At(60, 24), Rgba{0, 0, 0, 255}, 3)) << o.At(60, 24);
}

// A backdrop with a key is read back once and kept while its key, its area and the frame's size
// stay: what is drawn behind it then counts as unchanged. Without a key it is read back each time.
TEST(SdlRenderer, AKeptBackdropIsReadBackOnceAndShowsWhatWasBehindItThen) {
  Offscreen o(64, 32);
  const Rect whole(0, 0, 64, 32), half(0, 0, 64, 16);
  struct Step {
    const char* what;
    Color behind;
    std::uint64_t key;
    Rect area;
    bool blur;
    std::uint64_t reads;  // read-backs so far
    bool showsWhite;      // at the left, inside the blur
  };
  const Step steps[] = {
      {"first blur", Color::White(), 7, whole, true, 1, true},
      {"same key: kept", Color(1, 0, 0), 7, whole, true, 1, true},
      {"still kept", Color(0, 0, 1), 7, whole, true, 1, true},
      {"new key", Color(1, 0, 0), 8, whole, true, 2, false},
      {"other area", Color::White(), 8, half, true, 3, true},
      {"no key", Color(1, 0, 0), 0, half, true, 4, false},
      {"no key again", Color::White(), 0, half, true, 5, true},
      {"a frame without it", Color::White(), 9, whole, false, 5, true},
      {"back: blurred afresh", Color(1, 0, 0), 8, half, true, 6, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    DrawList list;
    AddRect(list, nullptr, 0, 0, 32, 32, step.behind);
    if (step.blur) list.BlurBackdrop(step.area, 1.0f, 0.5f, step.key);
    o.Draw(list);
    EXPECT_EQ(o.Backend().Renderer().BackdropBlurCount(), step.reads);
    const Rgba inside = o.At(4, 4);
    EXPECT_TRUE(Near(inside, step.showsWhite ? Rgba{255, 255, 255, 255} : Rgba{255, 0, 0, 255}, 6)) << inside;
  }
}

// The blur's reach is in canvas units: at twice the screen size and twice the canvas scale, the
// same picture blurs the same, pixel for pixel of the smaller screen.
TEST(SdlRenderer, TheBlurLooksTheSameAtEveryScreenSize) {
  auto profile = [](int scale) {
    Offscreen o(64 * scale, 32 * scale);
    DrawList list;
    AddRect(list, nullptr, 0, 0, 32.0f * scale, 32.0f * scale, Color::White());
    list.BlurBackdrop(Rect(0, 0, 64.0f * scale, 32.0f * scale), 1.0f, 0.5f * scale, 1);
    o.Draw(list);
    std::vector<int> reds;
    for (int x = 0; x < 64; ++x) {
      int sum = 0;
      for (int dx = 0; dx < scale; ++dx)
        for (int dy = 0; dy < scale; ++dy) sum += o.At(x * scale + dx, 16 * scale + dy).r;
      reds.push_back(sum / (scale * scale));
    }
    return reds;
  };
  const std::vector<int> small = profile(1), large = profile(2);
  // A real ramp over the edge at x = 32, 8 units either way...
  EXPECT_LT(small[28], 245);
  EXPECT_GT(small[36], 10);
  for (int x = 0; x < 64; ++x) EXPECT_NEAR(large[x], small[x], 8) << "at " << x;
}

// Colour, alpha and scale apply when a run is drawn: a run that changes them every frame (a
// tween) is rasterised once.
TEST(SdlRenderer, ARunTintedAndScaledAnewEachFrameIsRasterisedOnce) {
  Offscreen o(160, 64);
  auto& r = o.Backend().Renderer();
  const std::uint64_t before = r.TextRenderCount();
  auto widthAt = [&](float scale, Color color) {
    DrawList list;
    Engine::Render::TextRun run{"", 24, 0, color, "\xE2\x96\x88\xE2\x96\x88", {4, 8}};  // two full blocks
    run.scale = scale;
    list.AddText(run);
    o.Draw(list);
    int right = 0;
    for (int x = 0; x < 160; ++x)
      if (o.CountLit(x, 0, x + 1, 64) > 0) right = x;
    return right - 4;
  };
  const int plain = widthAt(1, Color(0, 1, 0));
  EXPECT_TRUE(Near(o.At(8, 12), Rgba{0, 255, 0, 255}, 2)) << o.At(8, 12);
  for (int i = 1; i <= 10; ++i) widthAt(1 + 0.05f * static_cast<float>(i), Color(1, 0.1f * static_cast<float>(i), 0, 0.9f));
  const int doubled = widthAt(2, Color(1, 0, 0));
  EXPECT_TRUE(Near(o.At(8, 12), Rgba{255, 0, 0, 255}, 2)) << o.At(8, 12);
  EXPECT_NEAR(doubled, 2 * plain, 3);
  EXPECT_EQ(r.TextRenderCount() - before, 1u);
  EXPECT_EQ(r.TextTextureCount(), 1u);
}

// The faces used last stay open; past the cap the one used longest ago is closed.
TEST(SdlRenderer, FontFacesStayOpenForTheSizesUsedLast) {
  Offscreen o(64, 48);
  auto& fonts = o.Backend().Fonts();
  auto& metrics = Engine::UI::FontMetrics();
  constexpr int kSizes = static_cast<int>(Engine::SdlFonts::MaxOpenFaces) + 6;
  const std::uint64_t before = fonts.FaceOpenCount();
  for (int i = 0; i < kSizes; ++i) metrics.Advance("", static_cast<float>(10 + i), 0, "a");
  for (int i = 0; i < kSizes; ++i) metrics.Advance("", static_cast<float>(10 + i), 0, "b");  // reopens each in turn
  EXPECT_EQ(fonts.OpenFaceCount(), Engine::SdlFonts::MaxOpenFaces);
  const std::uint64_t opened = fonts.FaceOpenCount();
  EXPECT_EQ(opened - before, 2u * kSizes);
  for (int i = kSizes - 10; i < kSizes; ++i) metrics.Advance("", static_cast<float>(10 + i), 0, "c");
  EXPECT_EQ(fonts.FaceOpenCount(), opened) << "the sizes used last are open";
  metrics.Advance("", 10, 0, "c");
  EXPECT_EQ(fonts.FaceOpenCount(), opened + 1);
}

TEST(SdlRenderer, BlurOfNothingChangesNothing) {
  Offscreen o(32, 32);
  DrawList list;
  AddRect(list, nullptr, 0, 0, 16, 32, Color::White());
  list.BlurBackdrop(Rect(0, 0, 32, 32), 0.0f);
  o.Draw(list);
  EXPECT_EQ(o.At(15, 10), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(o.At(16, 10), (Rgba{0, 0, 0, 255}));
}

TEST(SdlRenderer, ScreenshotIsAPngOfTheLastFrame) {
  Offscreen o(40, 30);
  const auto dir = SdlTest::TempFolder("shot");
  const auto path = dir / "sub" / "frame.png";
  EXPECT_FALSE(o.Backend().SaveScreenshot(path.string()));  // nothing drawn yet
  DrawList list;
  AddRect(list, nullptr, 0, 0, 10, 10, Color(0, 0, 1));
  o.Draw(list);
  ASSERT_TRUE(o.Backend().SaveScreenshot(path.string()));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 40);
  EXPECT_EQ(rgba->h, 30);
  const auto* px = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t bottomLeft = static_cast<std::size_t>(29) * rgba->pitch;
  EXPECT_EQ((Rgba{px[bottomLeft], px[bottomLeft + 1], px[bottomLeft + 2], px[bottomLeft + 3]}), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ((Rgba{px[0], px[1], px[2], px[3]}), (Rgba{0, 0, 0, 255}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

// The quality level's blur passes: a hard edge under a full-strength blur ramps over more pixels
// the more passes smooth it; changing them smooths a kept backdrop again without reading it back.
TEST(SdlRenderer, MoreBlurPassesSmoothABackdropOverMorePixels) {
  // Wide enough that the widest ramp ends before the frame's edges.
  constexpr int kWidth = 256;
  auto ramp = [](Offscreen& o) {
    int between = 0;
    for (int x = 0; x < kWidth; ++x)
      if (const int r = o.At(x, 16).r; r > 8 && r < 247) ++between;
    return between;
  };
  Offscreen o(kWidth, 32);
  EXPECT_EQ(o.Backend().Renderer().BlurPasses(), 3) << "until a level says otherwise";
  std::vector<int> widths;
  for (int passes = 0; passes <= 5; ++passes) {
    o.Backend().Renderer().SetQuality(Engine::TextureFilter::Linear, passes);
    DrawList list;
    AddRect(list, nullptr, 0, 0, kWidth / 2, 32, Color::White());
    list.BlurBackdrop(Rect(0, 0, kWidth, 32), 1.0f, 0.5f, 1);
    o.Draw(list);
    widths.push_back(ramp(o));
    EXPECT_EQ(o.Backend().Renderer().BackdropBlurCount(), 1u) << "read back once, smoothed again";
    EXPECT_EQ(o.At(0, 16), (Rgba{255, 255, 255, 255})) << "far from the edge it stays";
    EXPECT_EQ(o.At(kWidth - 1, 16), (Rgba{0, 0, 0, 255}));
  }
  for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_GT(widths[i], widths[i - 1]) << "passes " << i;
}

// The backend draws each frame with the quality level in force.
TEST(SdlRenderer, EachFrameIsDrawnWithTheQualityLevelInForce) {
  Offscreen o(16, 16);
  auto& backend = o.Backend();
  Engine::Platform platform(std::move(o.Made().platform));
  Engine::Platform::SetCurrent(&platform);
  for (int level = 0; level < static_cast<int>(platform.QualitySettings().Levels().size()); ++level) {
    ASSERT_TRUE(platform.QualitySettings().SetLevel(level));
    ASSERT_TRUE(backend.DrawFrame(DrawList{}));
    const Engine::QualityLevel& chosen = platform.QualitySettings().Levels()[static_cast<std::size_t>(level)];
    EXPECT_EQ(backend.Renderer().GetTextureFilter(), chosen.textureFilter) << chosen.name;
    EXPECT_EQ(backend.Renderer().BlurPasses(), chosen.blurPasses) << chosen.name;
  }
  Engine::Platform::SetCurrent(nullptr);
}
