// The jigsaw's cut: the pieces of a board, laid at their places, cover it once everywhere (every
// knob out of one piece fills the hole in its neighbour), their borders are straight, and the same
// seed cuts the same way.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/contentgen/core/JigsawCut.h"

namespace ContentGen {
namespace {

TEST(JigsawCut, ThePiecesAtTheirPlacesCoverTheBoardOnce) {
  struct Case {
    int cols, rows, width, height;
  };
  for (const Case& c : {Case{3, 2, 150, 100}, Case{4, 3, 180, 120}, Case{5, 4, 200, 160}}) {
    JigsawCutRecipe recipe;
    recipe.cols = c.cols;
    recipe.rows = c.rows;
    recipe.boardWidth = c.width;
    recipe.boardHeight = c.height;
    recipe.seed = 7;
    const std::vector<JigsawPieceImages> pieces = CutJigsaw(recipe);
    ASSERT_EQ(pieces.size(), static_cast<size_t>(c.cols * c.rows));
    std::vector<float> cover(static_cast<size_t>(c.width * c.height), 0.0f);
    float outside = 0;
    for (const JigsawPieceImages& piece : pieces) {
      const int left = static_cast<int>(std::lround(c.width / 2.0f + piece.x - piece.mask.Width() / 2.0f));
      const int top = static_cast<int>(std::lround(c.height / 2.0f - piece.y - piece.mask.Height() / 2.0f));
      for (int y = 0; y < piece.mask.Height(); ++y)
        for (int x = 0; x < piece.mask.Width(); ++x) {
          const int bx = left + x, by = top + y;
          const float a = piece.mask.At(x, y).a;
          if (bx < 0 || by < 0 || bx >= c.width || by >= c.height) outside += a;
          else cover[static_cast<size_t>(by * c.width + bx)] += a;
        }
    }
    // Anti-aliased edges add up to about one; nothing is left open or covered twice.
    int wrong = 0;
    for (float a : cover) wrong += std::abs(a - 1.0f) > 0.5f ? 1 : 0;
    EXPECT_LT(wrong, c.width * c.height / 200) << c.cols << " x " << c.rows;
    // The board's border is straight: no knob leaves it.
    EXPECT_LT(outside, static_cast<float>(c.width + c.height)) << c.cols << " x " << c.rows;
  }
}

TEST(JigsawCut, TheSameSeedCutsTheSameEdges) {
  JigsawCutRecipe recipe;
  recipe.cols = 5;
  recipe.rows = 4;
  recipe.seed = 3;
  const JigsawEdges a = DrawJigsawEdges(recipe), b = DrawJigsawEdges(recipe);
  EXPECT_EQ(a.vertical, b.vertical);
  EXPECT_EQ(a.horizontal, b.horizontal);
  EXPECT_EQ(a.vertical.size(), 4u * 4u);
  EXPECT_EQ(a.horizontal.size(), 5u * 3u);
  recipe.seed = 4;
  const JigsawEdges c = DrawJigsawEdges(recipe);
  EXPECT_TRUE(c.vertical != a.vertical || c.horizontal != a.horizontal);
}

}  // namespace
}  // namespace ContentGen
