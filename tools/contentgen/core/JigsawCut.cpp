#include "tools/contentgen/core/JigsawCut.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "tools/contentgen/core/AlphaOps.h"

namespace ContentGen {

namespace {

struct Cell {
  float w, h;      // cell size
  float r, d;      // knob radius, and its centre's distance past the edge
  int sides[4];    // left, top, right, bottom: +1 knob out, -1 knob in, 0 flat border
};

float Sq(float v) { return v * v; }

// Inside the piece at (x, y), measured from the cell's top-left corner, y down.
bool Inside(const Cell& c, float x, float y) {
  const float cx[4] = {0, c.w / 2, c.w, c.w / 2};
  const float cy[4] = {c.h / 2, 0, c.h / 2, c.h};
  const float nx[4] = {-1, 0, 1, 0};
  const float ny[4] = {0, -1, 0, 1};
  bool in = x >= 0 && x <= c.w && y >= 0 && y <= c.h;
  for (int i = 0; i < 4; ++i) {
    if (c.sides[i] == 0) continue;
    const float sign = static_cast<float>(c.sides[i]);
    const float kx = cx[i] + nx[i] * c.d * sign, ky = cy[i] + ny[i] * c.d * sign;
    const bool inKnob = Sq(x - kx) + Sq(y - ky) <= Sq(c.r);
    if (sign > 0 && inKnob) in = true;
    if (sign < 0 && inKnob) in = false;
  }
  return in;
}

}  // namespace

JigsawEdges DrawJigsawEdges(const JigsawCutRecipe& recipe) {
  std::mt19937 random(recipe.seed);
  const auto side = [&random] { return (random() & 1u) ? 1 : -1; };
  JigsawEdges edges;
  for (int r = 0; r < recipe.rows; ++r)
    for (int c = 0; c + 1 < recipe.cols; ++c) edges.vertical.push_back(side());
  for (int r = 0; r + 1 < recipe.rows; ++r)
    for (int c = 0; c < recipe.cols; ++c) edges.horizontal.push_back(side());
  return edges;
}

std::vector<JigsawPieceImages> CutJigsaw(const JigsawCutRecipe& recipe) {
  const JigsawEdges edges = DrawJigsawEdges(recipe);
  const float w = static_cast<float>(recipe.boardWidth) / static_cast<float>(recipe.cols);
  const float h = static_cast<float>(recipe.boardHeight) / static_cast<float>(recipe.rows);
  const float r = std::min(w, h) * recipe.knob;
  const float d = r * 0.75f;
  const int pad = 16;
  const int margin = static_cast<int>(std::ceil(d + r)) + pad;
  const int width = static_cast<int>(std::ceil(w)) + 2 * margin;
  const int height = static_cast<int>(std::ceil(h)) + 2 * margin;
  constexpr int kSamples = 4;
  std::vector<JigsawPieceImages> pieces;
  for (int row = 0; row < recipe.rows; ++row) {
    for (int col = 0; col < recipe.cols; ++col) {
      Cell cell{w, h, r, d, {0, 0, 0, 0}};
      // An edge's knob goes out of one cell and into the other.
      if (col > 0) cell.sides[0] = -edges.vertical[static_cast<size_t>(row * (recipe.cols - 1) + col - 1)];
      if (col + 1 < recipe.cols) cell.sides[2] = edges.vertical[static_cast<size_t>(row * (recipe.cols - 1) + col)];
      if (row > 0) cell.sides[1] = -edges.horizontal[static_cast<size_t>((row - 1) * recipe.cols + col)];
      if (row + 1 < recipe.rows) cell.sides[3] = edges.horizontal[static_cast<size_t>(row * recipe.cols + col)];
      JigsawPieceImages piece;
      piece.mask = Image(width, height);
      const float ox = static_cast<float>(width) / 2 - w / 2, oy = static_cast<float>(height) / 2 - h / 2;
      for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
          int hits = 0;
          for (int sy = 0; sy < kSamples; ++sy)
            for (int sx = 0; sx < kSamples; ++sx)
              hits += Inside(cell, static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / kSamples - ox,
                             static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / kSamples - oy)
                          ? 1
                          : 0;
          const float a = static_cast<float>(hits) / (kSamples * kSamples);
          piece.mask.At(px, py) = Pixel{a, a, a, a};
        }
      }
      piece.shadow = Blur(Silhouette(piece.mask, Color{0.08f, 0.05f, 0.02f, 0.55f}), 6);
      piece.overlay = Outline(piece.mask, Color{0.23f, 0.16f, 0.09f, 0.55f}, 2.5f, OutlineAlign::Inside);
      Image glow = Silhouette(piece.mask, Color{1.0f, 0.9f, 0.35f, 0.35f});
      DrawAt(glow, Outline(piece.mask, Color{1.0f, 0.78f, 0.1f, 1.0f}, 7.0f, OutlineAlign::Inside), 0, 0);
      piece.hint = std::move(glow);
      piece.x = (static_cast<float>(col) + 0.5f) * w - static_cast<float>(recipe.boardWidth) / 2;
      piece.y = static_cast<float>(recipe.boardHeight) / 2 - (static_cast<float>(row) + 0.5f) * h;
      pieces.push_back(std::move(piece));
    }
  }
  return pieces;
}

}  // namespace ContentGen
