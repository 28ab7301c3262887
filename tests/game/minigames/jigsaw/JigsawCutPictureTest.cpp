// A piece's picture is the part of the state's picture under its mask at its solved place, at the
// scale the board shows the picture, with the mask's alpha; without the picture's colours there
// is no cut.
#include <gtest/gtest.h>

#include <memory>

#include "engine/resources/Sprite.h"
#include "game/MiniGames/Jigsaw/JigsawPiece.h"

namespace {

// A picture of w x h pixels whose pixel (x, row) has red x and green row.
std::shared_ptr<Engine::SpriteTexture> Picture(int w, int h) {
  auto t = std::make_shared<Engine::SpriteTexture>();
  t->width = w;
  t->height = h;
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) t->pixels.insert(t->pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(row), 0, 255});
  return t;
}

// A mask of w x h pixels, opaque but for its left column (clear) and its top row (half).
Engine::Sprite Mask(int w, int h) {
  auto t = std::make_shared<Engine::SpriteTexture>();
  t->width = w;
  t->height = h;
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) t->pixels.insert(t->pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(x == 0 ? 0 : row == 0 ? 128 : 255)});
  return Engine::Sprite(t, {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

TEST(JigsawCutPicture, APieceShowsThePictureUnderItsSolvedPlace) {
  // A board of 20 x 10 units showing a picture of 40 x 20 pixels: two pixels a unit.
  const auto picture = Picture(40, 20);
  const Engine::Sprite mask = Mask(4, 2);
  // Centred 4 units right of and 2 up from the board's centre: units x 12..16, rows 2..4 from the top.
  const std::unique_ptr<Engine::Sprite> cut = MiniGames::Jigsaw::CutPicture(*picture, {20, 10}, mask, {4, 2});
  ASSERT_TRUE(cut);
  const Engine::SpriteTexture& t = cut->Texture();
  ASSERT_EQ(t.width, 4);
  ASSERT_EQ(t.height, 2);
  const auto at = [&](int x, int row) { return &t.pixels[static_cast<std::size_t>(row * 4 + x) * 4]; };
  // Unit (13.5, row 2.5) is picture pixel (27, 5).
  EXPECT_EQ(at(1, 0)[0], 27);
  EXPECT_EQ(at(1, 0)[1], 5);
  EXPECT_EQ(at(3, 1)[0], 31);
  EXPECT_EQ(at(3, 1)[1], 7);
  // The mask's alpha: clear where it is clear, half where it is half.
  EXPECT_EQ(at(0, 1)[3], 0);
  EXPECT_EQ(at(2, 0)[3], 128);
  EXPECT_EQ(at(2, 1)[3], 255);
}

TEST(JigsawCutPicture, APictureWithoutItsColoursCutsNothing) {
  auto picture = Picture(8, 8);
  picture->DropColors();
  EXPECT_FALSE(MiniGames::Jigsaw::CutPicture(*picture, {8, 8}, Mask(2, 2), {0, 0}));
}

}  // namespace
