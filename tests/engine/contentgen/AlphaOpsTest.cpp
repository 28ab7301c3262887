#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/contentgen/core/AlphaOps.h"

namespace ContentGen {
namespace {

// A picture whose alpha is the area of each pixel covered by a shape, found on a fine grid.
template <typename Inside>
Image Coverage(int w, int h, Inside inside) {
  constexpr int kSub = 8;
  Image image(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSub; ++sy) {
        for (int sx = 0; sx < kSub; ++sx) {
          hits += inside(x + (sx + 0.5f) / kSub, y + (sy + 0.5f) / kSub) ? 1 : 0;
        }
      }
      const float a = static_cast<float>(hits) / (kSub * kSub);
      image.At(x, y) = Pixel{0.8f * a, 0.2f * a, 0.1f * a, a};
    }
  }
  return image;
}

Image Square(int size, int x0, int y0, int side) {
  return Coverage(size, size, [=](float x, float y) { return x >= x0 && x < x0 + side && y >= y0 && y < y0 + side; });
}

TEST(AlphaOps, SilhouetteKeepsAlphaAndTakesTheColour) {
  Image source(3, 1);
  source.At(0, 0) = Pixel{0.0f, 0.0f, 0.0f, 0.0f};
  source.At(1, 0) = Pixel{0.5f, 0.1f, 0.0f, 0.5f};
  source.At(2, 0) = Pixel{0.2f, 0.9f, 0.3f, 1.0f};
  const Image s = Silhouette(source, Color{0.2f, 0.4f, 0.6f, 0.5f});
  const float alphas[] = {0.0f, 0.25f, 0.5f};
  for (int x = 0; x < 3; ++x) {
    const Pixel& p = s.At(x, 0);
    EXPECT_FLOAT_EQ(p.a, alphas[x]) << x;
    // Premultiplied: the straight colour is the silhouette's wherever anything shows.
    if (p.a > 0.0f) {
      EXPECT_NEAR(p.r / p.a, 0.2f, 1e-5f);
      EXPECT_NEAR(p.g / p.a, 0.4f, 1e-5f);
      EXPECT_NEAR(p.b / p.a, 0.6f, 1e-5f);
    }
  }
}

TEST(AlphaOps, OutlineBandSitsWhereAsked) {
  // A 12 px square from x = 10 to 22 in a 32 px picture; sample along the middle row.
  const Image square = Square(32, 10, 10, 12);
  struct Case {
    OutlineAlign align;
    int x;
    bool lit;
  };
  const Case cases[] = {
      {OutlineAlign::Outside, 16, false},  // the middle of the square
      {OutlineAlign::Outside, 11, false},  // just inside the edge
      {OutlineAlign::Outside, 9, true},    // just outside
      {OutlineAlign::Outside, 8, true},
      {OutlineAlign::Outside, 5, false},   // past the 3 px band
      {OutlineAlign::Inside, 11, true},
      {OutlineAlign::Inside, 9, false},
      {OutlineAlign::Inside, 16, false},
      {OutlineAlign::Centre, 10, true},
      {OutlineAlign::Centre, 9, true},
      {OutlineAlign::Centre, 6, false},
      {OutlineAlign::Centre, 15, false},
  };
  for (const Case& c : cases) {
    const Image outline = Outline(square, Color{1.0f, 0.9f, 0.2f, 1.0f}, 3.0f, c.align);
    ASSERT_EQ(outline.Width(), 32);
    const float a = outline.At(c.x, 16).a;
    if (c.lit) {
      EXPECT_GT(a, 0.95f) << "align " << static_cast<int>(c.align) << " x " << c.x;
    } else {
      EXPECT_LT(a, 0.05f) << "align " << static_cast<int>(c.align) << " x " << c.x;
    }
  }
}

TEST(AlphaOps, OutlineEdgesAreAntiAliased) {
  // A circle's band meets pixels at every angle, so some must be partly covered.
  const Image circle = Coverage(48, 48, [](float x, float y) { return std::hypot(x - 24.0f, y - 24.0f) < 14.0f; });
  const Image outline = Outline(circle, Color{1.0f, 1.0f, 1.0f, 1.0f}, 2.5f, OutlineAlign::Outside);
  int partial = 0;
  for (const Pixel& p : outline.Pixels()) partial += (p.a > 0.1f && p.a < 0.9f) ? 1 : 0;
  EXPECT_GT(partial, 40);
  EXPECT_LT(outline.At(24, 24).a, 0.01f);
  EXPECT_GT(outline.At(24 + 15, 24).a, 0.9f);  // one pixel past the rim
}

TEST(AlphaOps, ColliderOfACircleHasItsArea) {
  const float radius = 20.0f;
  const Image circle = Coverage(64, 64, [&](float x, float y) { return std::hypot(x - 32.0f, y - 30.0f) < radius; });
  const Polygon polygon = TraceCollider(circle, 1.0f);
  const float area = SignedArea(polygon);
  const float expected = std::numbers::pi_v<float> * radius * radius;
  EXPECT_GT(area, 0.0f) << "counter-clockwise in the y-up frame";
  EXPECT_NEAR(area, expected, expected * 0.03f);
  EXPECT_GE(polygon.size(), 8u);
  EXPECT_LE(polygon.size(), 40u);
  for (const Point& p : polygon) {
    // y is up: the centre at row 30 from the top is 34 from the bottom.
    EXPECT_NEAR(std::hypot(p.x - 32.0f, p.y - 34.0f), radius, 1.1f);
  }
}

TEST(AlphaOps, ColliderOfASquareHasItsArea) {
  // Tracing cuts each corner by half a pixel; a coarse tolerance then keeps one point of each
  // cut, which costs a little area but leaves four sides.
  struct Case {
    float tolerance;
    float areaError;
    size_t maxPoints;
  };
  for (const Case c : {Case{0.25f, 1.0f, 8}, Case{1.0f, 36.0f, 4}}) {
    const Polygon polygon = TraceCollider(Square(40, 5, 8, 30), c.tolerance);
    EXPECT_NEAR(SignedArea(polygon), 900.0f, c.areaError) << c.tolerance;
    EXPECT_LE(polygon.size(), c.maxPoints) << c.tolerance;
    EXPECT_GE(polygon.size(), 4u) << c.tolerance;
    for (const Point& p : polygon) {
      EXPECT_TRUE(p.x >= 4.5f && p.x <= 35.5f) << p.x;
      EXPECT_TRUE(p.y >= 1.5f && p.y <= 32.5f) << p.y;  // rows 8..38 from the top of 40
    }
  }
}

TEST(AlphaOps, ContoursOfARingAreTheRimAndTheHole) {
  const Image ring = Coverage(40, 40, [](float x, float y) {
    const float d = std::hypot(x - 20.0f, y - 20.0f);
    return d < 16.0f && d > 8.0f;
  });
  const std::vector<Polygon> contours = TraceContours(ring, 0.5f);
  ASSERT_EQ(contours.size(), 2u);
  const float a0 = SignedArea(contours[0]);
  const float a1 = SignedArea(contours[1]);
  // The rim and the hole run opposite ways, so each keeps the inside on the same hand.
  EXPECT_LT(a0 * a1, 0.0f);
  const float pi = std::numbers::pi_v<float>;
  const float big = std::max(std::abs(a0), std::abs(a1));
  const float small = std::min(std::abs(a0), std::abs(a1));
  EXPECT_NEAR(big, pi * 256.0f, pi * 256.0f * 0.03f);
  EXPECT_NEAR(small, pi * 64.0f, pi * 64.0f * 0.06f);
  // The collider is the outer rim only.
  EXPECT_NEAR(SignedArea(TraceCollider(ring, 0.5f)), big, big * 0.02f);
}

TEST(AlphaOps, ColliderOfAnEmptyPictureIsEmpty) {
  EXPECT_TRUE(TraceCollider(Image(16, 16), 1.0f).empty());
}

TEST(AlphaOps, SimplifyKeepsAThinShapeAPolygon) {
  const Polygon sliver = {{0, 0}, {5, 0.1f}, {10, 0}, {5, 0.2f}};
  const Polygon simple = SimplifyClosed(sliver, 5.0f);
  EXPECT_GE(simple.size(), 3u);
}

}  // namespace
}  // namespace ContentGen
