#pragma once
// The base of the picture-tile levels: the tile template made for every cell, the board's size
// (the swap puzzle works out its own from its play area) and the distance between cell centres.
// `picture` is the level's own picture, shown when no location's picture is current (a level
// opened straight from its screen).
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "game/MiniGames/MiniGameLayoutBase.h"

namespace MiniGames {

class TileLayoutBase : public MiniGameLayoutBase {
 public:
  const Engine::Template* TilePrefab() const { return tilePrefab; }
  int MaxRows() const { return maxRows; }
  int MaxCols() const { return maxCols; }
  Engine::Vector2 TileSize() const { return tileSize; }
  bool GetIsInBounds(int row, int col) const { return row >= 0 && row < maxRows && col >= 0 && col < maxCols; }

  const Engine::Template* tilePrefab = nullptr;
  int maxRows = 0;
  int maxCols = 0;
  Engine::Vector2 tileSize{200, 200};
  Engine::Sprite* picture = nullptr;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames
