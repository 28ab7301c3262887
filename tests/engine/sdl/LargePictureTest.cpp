#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/SdlDrawListRenderer.h"
#include "engine/resources/Sprite.h"

using Engine::Color;
using Engine::Rect;
using Engine::Render::DrawList;
using SdlTest::Near;
using SdlTest::Offscreen;
using SdlTest::Rgba;

namespace {

// A w x h picture whose red grows to the right and green downwards (rows top to bottom), so a
// pixel's colour says which texel it shows.
std::shared_ptr<Engine::SpriteTexture> Ramp(int w, int h) {
  auto t = std::make_shared<Engine::SpriteTexture>();
  t->width = w;
  t->height = h;
  t->pixels.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &t->pixels[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
      p[2] = 0;
      p[3] = 255;
    }
  return t;
}

struct Case {
  const char* what;
  int screenW, screenH;
  int pictureW, pictureH;
  Rect quad;  // where the whole picture goes, in screen pixels
};

class LargePicture : public ::testing::TestWithParam<Case> {};

}  // namespace

// SDL's software triangles multiply a texel coordinate by the triangle's area in 32 bits; a
// picture as large as the screen drawn over all of it must still show its own texels everywhere.
TEST_P(LargePicture, ShowsEveryPartOfThePictureWhereItBelongs) {
  const Case& c = GetParam();
  Offscreen o(c.screenW, c.screenH);
  Engine::Sprite sprite(Ramp(c.pictureW, c.pictureH), Rect(0, 0, static_cast<float>(c.pictureW), static_cast<float>(c.pictureH)));
  DrawList list;
  SdlTest::AddRect(list, &sprite, c.quad.x, c.quad.y, c.quad.x + c.quad.width, c.quad.y + c.quad.height, Color::White());
  o.Draw(list);
  // Within about a texel: SDL's software sampling rounds its own way.
  const int tolerance = 4 + static_cast<int>(std::ceil(1.5 * 255 / (std::min(c.pictureW, c.pictureH) - 1)));
  int wrong = 0;
  std::string first;
  for (int sy = 1; sy < 16; ++sy)
    for (int sx = 1; sx < 16; ++sx) {
      const int x = sx * c.screenW / 16, y = sy * c.screenH / 16;
      const float u = (static_cast<float>(x) + 0.5f - c.quad.x) / c.quad.width;
      const float v = (static_cast<float>(y) + 0.5f - c.quad.y) / c.quad.height;
      if (u < 0.01f || u > 0.99f || v < 0.01f || v > 0.99f) continue;
      const float column = u * static_cast<float>(c.pictureW) - 0.5f;
      const float rowFromTop = (1 - v) * static_cast<float>(c.pictureH) - 0.5f;
      const Rgba expected{static_cast<int>(std::lround(column * 255 / (c.pictureW - 1))),
                          static_cast<int>(std::lround(rowFromTop * 255 / (c.pictureH - 1))), 0, 255};
      const Rgba got = o.At(x, y);
      if (!Near(got, expected, tolerance)) {
        if (wrong++ == 0) first = "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + ::testing::PrintToString(got) + " for " + ::testing::PrintToString(expected);
      }
    }
  EXPECT_EQ(wrong, 0) << c.what << ": first " << first;
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LargePicture,
    ::testing::Values(Case{"a backdrop filling the screen", 1280, 800, 1280, 800, Rect(0, 0, 1280, 800)},
                      Case{"a smaller picture stretched over the screen", 1280, 800, 640, 400, Rect(0, 0, 1280, 800)},
                      Case{"a picture zoomed past the screen's edges", 640, 400, 1280, 800, Rect(-960, -600, 2560, 1600)},
                      Case{"a small picture on a small screen", 64, 48, 32, 32, Rect(0, 0, 64, 48)}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });
