// The measures that keep a hidden object fair (how much of it is covered, how far it stands out)
// and the light that every picture of a location takes, on small pictures whose answers follow
// from the formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/contentgen/core/SceneArt.h"

namespace ContentGen {
namespace {

Placed Square(int x, int y, int side, Color color) {
  Placed p;
  p.x = x;
  p.y = y;
  p.layer = Image(side, side);
  for (Pixel& px : p.layer.Pixels()) px = Premultiply(color);
  return p;
}

Image Filled(int w, int h, Color color) {
  Image image(w, h);
  for (Pixel& px : image.Pixels()) px = Premultiply(color);
  return image;
}

TEST(SceneArt, TheCoveredShareCountsEachHiddenPixelOnce) {
  const Mask item = MaskOf(Square(0, 0, 10, {1, 0, 0, 1}));
  const Mask right = MaskOf(Square(5, 0, 10, {0, 1, 0, 1}));
  const Mask lowerRight = MaskOf(Square(5, 5, 10, {0, 1, 0, 1}));
  const Mask away = MaskOf(Square(40, 40, 10, {0, 1, 0, 1}));
  EXPECT_EQ(item.Count(), 100);
  EXPECT_FLOAT_EQ(CoveredShare(item, {&right}), 0.5f);
  EXPECT_FLOAT_EQ(CoveredShare(item, {&lowerRight}), 0.25f);
  EXPECT_FLOAT_EQ(CoveredShare(item, {&right, &lowerRight}), 0.5f) << "the overlap of two covers counts once";
  EXPECT_FLOAT_EQ(CoveredShare(item, {&away}), 0.0f);
  EXPECT_TRUE(GetDoOverlap(item, right));
  EXPECT_FALSE(GetDoOverlap(item, away));
  // Half-transparent pixels are not part of the picture.
  Placed faint = Square(0, 0, 10, {1, 0, 0, 0.4f});
  EXPECT_EQ(MaskOf(faint).Count(), 0);
}

TEST(SceneArt, EdgeContrastIsTheColourDistanceToTheSurroundings) {
  const Placed red = Square(20, 20, 20, {1, 0, 0, 1});
  const Mask mask = MaskOf(red);
  EXPECT_NEAR(EdgeContrast(red, mask, Filled(60, 60, {0, 0, 1, 1})), std::sqrt(2.0), 1e-5);
  EXPECT_NEAR(EdgeContrast(red, mask, Filled(60, 60, {1, 0, 0, 1})), 0.0, 1e-6);
  EXPECT_NEAR(EdgeContrast(red, mask, Filled(60, 60, {0.5f, 0, 0, 1})), 0.5, 1e-5);
}

TEST(SceneArt, TheLitSideTurnsWithThePictureAndFarPicturesTakeTheHaze) {
  SceneLight light;
  light.towardX = 1;
  light.towardY = 0;
  light.shade = 0.4f;
  const auto grey = [] { return Filled(20, 20, {0.5f, 0.5f, 0.5f, 1}); };
  // Brightness 1 + shade/2 * (the pixel's offset toward the light, of half the side) - shade * 0.15.
  const auto expected = [&](float toward) { return 0.5f * (1 + 0.2f * toward - 0.06f); };
  Image upright = grey();
  ApplyLight(upright, light, 0, 0);
  EXPECT_NEAR(upright.At(19, 10).r, expected(0.95f), 1e-5);
  EXPECT_NEAR(upright.At(0, 10).r, expected(-0.95f), 1e-5);
  // Turned a quarter counter-clockwise, its bottom faces the light on the right.
  Image turned = grey();
  ApplyLight(turned, light, 0, 90);
  EXPECT_NEAR(turned.At(10, 19).r, expected(0.95f), 1e-5);
  EXPECT_NEAR(turned.At(10, 0).r, expected(-0.95f), 1e-5);

  SceneLight hazy;
  hazy.haze = {0, 0, 1, 0.5f};
  hazy.hazeFar = 0;
  hazy.hazeNear = 100;
  Image far = grey();
  ApplyLight(far, hazy, 50, 0);  // half way: a quarter of the way to the haze
  EXPECT_NEAR(far.At(3, 3).r, 0.375f, 1e-5);
  EXPECT_NEAR(far.At(3, 3).b, 0.625f, 1e-5);
  Image near = grey();
  ApplyLight(near, hazy, 120, 0);
  EXPECT_NEAR(near.At(3, 3).b, 0.5f, 1e-6);
}

TEST(SceneArt, PropsArePaintedFarFirst) {
  // Two props at the same place: the nearer (lower, larger) one ends up on top whatever the order given.
  const Image glyph = Filled(10, 10, {1, 0, 0, 1});
  const Image other = Filled(10, 10, {0, 0, 1, 1});
  const auto glyphs = [&](const std::string& name) -> const Image& { return name == "red" ? glyph : other; };
  Prop nearRed{"red", 50, 52, 40, 0, false, false};
  Prop farBlue{"blue", 50, 48, 30, 0, false, false};
  Image background = Filled(100, 100, {1, 1, 1, 1});
  PaintProps(background, {nearRed, farBlue}, SceneLight{}, glyphs);
  EXPECT_GT(background.At(50, 50).r, 0.99f);
  EXPECT_LT(background.At(50, 50).b, 0.01f);
}

}  // namespace
}  // namespace ContentGen
