#pragma once
// The board geometry: where a tile's centre lies on the board (the board centred on its origin)
// and its drawing order. Higher layers draw above lower ones; within a layer a tile with a smaller
// row + col draws above one with a larger sum, so a tile covers the tiles to its upper right.
#include "game/MiniGames/Mahjong/Board.h"

namespace MiniGames::Mahjong {

struct Vec2 {
  float x = 0, y = 0;
};
struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct Geometry {
  int tileSortingOffset = 4;
  int maxCols = 16;  // whole tiles
  int maxRows = 9;
  int maxLayers = 10;
  float pixelsPerUnit = 1;
  Vec2 spacing;   // each layer's shift against the one below, before scaling
  Vec2 tileSize{100, 130};  // pixels
  Vec2 offset;    // the whole layout's shift, before scaling
  float scale = 1;

  float TileWidth() const { return tileSize.x * scale / pixelsPerUnit; }
  float TileHeight() const { return tileSize.y * scale / pixelsPerUnit; }
  float HalfTileWidth() const { return TileWidth() / 2; }
  float HalfTileHeight() const { return TileHeight() / 2; }
  float Width() const { return TileWidth() * static_cast<float>(maxCols); }
  float Height() const { return TileHeight() * static_cast<float>(maxRows); }
  int MaxSubCols() const { return 2 * maxCols; }
  int MaxSubRows() const { return 2 * maxRows; }
  Vec2 Centre() const { return {Width() / 2, Height() / 2}; }
  Vec2 Spacing() const { return {spacing.x * scale, spacing.y * scale}; }
  Vec2 Offset() const { return {offset.x * scale, offset.y * scale}; }
  int LayerOffset() const { return 4 * maxCols * maxRows * tileSortingOffset; }
  int MaxLayerOffset() const { return LayerOffset() * maxLayers; }

  int CalcSortingOrder(const TilePosition& p) const {
    return tileSortingOffset * (2 * maxCols + 2 * maxRows - p.col - p.row + 4 * maxCols * maxRows * p.layer);
  }
  // The tile's centre in the board's space; z is nearer the camera for higher layers.
  Vec3 GridToLocalPosition(const TilePosition& p) const {
    const Vec2 o = Offset(), s = Spacing();
    return {o.x + HalfTileWidth() + HalfTileWidth() * static_cast<float>(p.col) + s.x * static_cast<float>(p.layer) - Width() / 2,
            o.y + HalfTileHeight() + HalfTileHeight() * static_cast<float>(p.row) + s.y * static_cast<float>(p.layer) - Height() / 2,
            p.layer > 0 ? 90.0f - static_cast<float>(p.layer) : 90.0f};
  }
  bool GetIsInsideGridBounds(int row, int col) const { return col >= 0 && col < MaxSubCols() && row >= 0 && row < MaxSubRows(); }
};

}  // namespace MiniGames::Mahjong
