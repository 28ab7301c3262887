#pragma once
// The cut of a jigsaw level: a board of cols x rows cells whose inner edges each carry one knob,
// out of one piece and into its neighbour, the sides drawn from a seed. Each piece is its mask (the
// cell with its knobs, anti-aliased), the drop shadow of that shape, an overlay that lines its edge
// and the glow of its hint, all of one size around the cell's centre.
#include <cstdint>
#include <vector>

#include "tools/contentgen/core/Image.h"

namespace ContentGen {

struct JigsawCutRecipe {
  int cols = 3;
  int rows = 2;
  int boardWidth = 1536;
  int boardHeight = 960;
  float knob = 0.2f;  // knob radius as a share of the cell's shorter side
  std::uint32_t seed = 1;
};

struct JigsawPieceImages {
  Image mask;
  Image shadow;
  Image overlay;
  Image hint;
  float x = 0;  // the cell's centre from the board's centre, y up
  float y = 0;
};

// The knob of each inner edge: +1 out of the left or upper cell, -1 into it.
struct JigsawEdges {
  std::vector<int> vertical;    // (cols - 1) per row, between cell c and c + 1
  std::vector<int> horizontal;  // cols per inner row line, between row r and r + 1
};

JigsawEdges DrawJigsawEdges(const JigsawCutRecipe& recipe);
// Row by row from the top left.
std::vector<JigsawPieceImages> CutJigsaw(const JigsawCutRecipe& recipe);

}  // namespace ContentGen
