#pragma once
// The Mahjong data assets: a level (`TileLayout`: the tile positions, the sets it deals, the saved
// pairing), a tile set with its faces' pictures and its score (`TileSet`), the catalogue of the
// seven sets (`TileSets`) and the board geometry (`Grid`). The rules read them through the plain
// records they give (Level, SetInfo, Geometry).
#include <array>
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "engine/resources/Sprite.h"
#include "game/MiniGames/Mahjong/Geometry.h"
#include "game/MiniGames/Mahjong/Level.h"
#include "game/MiniGames/MiniGameLayoutBase.h"

namespace MiniGames::Mahjong {

class TileLayout : public MiniGameLayoutBase {
 public:
  std::vector<TilePosition> layout;
  std::vector<TileSetType> tileSetTypes;
  std::vector<int> pairIndices;

  Level GetLevel() const { return {layout, tileSetTypes, pairIndices}; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

struct TileInfo {
  std::string value;
  Engine::Sprite* sprite = nullptr;
};

class TileSet : public Engine::DataAsset {
 public:
  TileSetType tileSetType = TileSetType::Circle;
  int numOfEachTile = 4;
  int scoring = 0;
  std::vector<TileInfo> tileInfos;

  // The face whose value equals `value` ignoring case; none when there is none.
  const TileInfo* GetTileInfoForValue(const std::string& value) const;
  SetInfo GetSetInfo() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

class TileSets : public Engine::DataAsset {
 public:
  std::array<TileSet*, TileSetTypeCount> tileSets{};

  TileSet* GetTileSet(TileSetType type) const { return tileSets[static_cast<std::size_t>(type)]; }
  bool GetHasTileSet(TileSetType type) const { return GetTileSet(type) != nullptr; }
  // One record per slot in slot order; an empty slot gives a set without faces (which a level
  // that deals it fails validation for).
  std::vector<SetInfo> GetCatalogue() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

// The board geometry as authored; its sizes are held to the board's grid (50 x 50 x 10) and the
// sorting step to MaxTileSortingOffset, with a warning.
class Grid : public Engine::DataAsset {
 public:
  static constexpr int MaxTileSortingOffset = 1000;

  Geometry geometry;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames::Mahjong
