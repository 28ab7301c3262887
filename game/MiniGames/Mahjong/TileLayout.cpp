/*
 * Reads the authored Mahjong assets from JSON and copies them out as the plain records the rules
 * use. Order carries meaning throughout: pairings name tiles by their place in the layout, faces
 * are numbered by their place in a set, and sets by their slot in the catalogue.
 */
#include "game/MiniGames/Mahjong/TileLayout.h"

#include <algorithm>
#include <cctype>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::Mahjong::TileLayout, "Mahjong.TileLayout");
SEEKSCAPE_REGISTER_ASSET(MiniGames::Mahjong::TileSet, "Mahjong.TileSet");
SEEKSCAPE_REGISTER_ASSET(MiniGames::Mahjong::TileSets, "Mahjong.TileSets");
SEEKSCAPE_REGISTER_ASSET(MiniGames::Mahjong::Grid, "Mahjong.Grid");

namespace MiniGames::Mahjong {

void TileLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadRecords(data, "layout", "tile positions", layout, [&ctx](const nlohmann::json& entry, TilePosition& p) {
    ctx.Read(entry, "row", p.row);
    ctx.Read(entry, "col", p.col);
    ctx.Read(entry, "layer", p.layer);
  });
  std::vector<int> types;
  // The old list is replaced only when the read succeeds. The numbers are cast as they come;
  // Validate reports a set the catalogue lacks.
  if (ctx.Read(data, "tileSetTypes", types)) {
    tileSetTypes.clear();
    for (int type : types) tileSetTypes.push_back(static_cast<TileSetType>(type));
  }
  ctx.Read(data, "pairIndices", pairIndices);
}

namespace {
// "Red" equals "rED". The size test comes first because std::equal takes no end for b, and the
// casts are there because std::tolower is undefined for negative values.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

// The first of several equal values wins. The pointer leads into tileInfos and holds only while
// that vector is unchanged.
const TileInfo* TileSet::GetTileInfoForValue(const std::string& value) const {
  for (const TileInfo& info : tileInfos)
    if (EqualsIgnoreCase(info.value, value)) return &info;
  return nullptr;
}

SetInfo TileSet::GetSetInfo() const {
  SetInfo set;
  set.type = tileSetType;
  set.name = Name();
  set.numOfEachTile = numOfEachTile;
  set.scoring = scoring;
  // Kept in tileInfos order, since Rules::ValueOf looks a face's value up by its index here.
  for (const TileInfo& info : tileInfos) set.values.push_back(info.value);
  return set;
}

void TileSet::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "tileSetType", tileSetType);
  ctx.Read(data, "numOfEachTile", numOfEachTile);
  ctx.Read(data, "scoring", scoring);
  ctx.ReadRecords(data, "tileInfos", "faces", tileInfos, [&ctx](const nlohmann::json& entry, TileInfo& info) {
    ctx.Read(entry, "value", info.value);
    ctx.ReadAsset(entry, "sprite", info.sprite);
  });
}

// Each slot yields a record, even an empty one, because Rules::SetOf uses the slot as index. A set
// of type 2 placed in slot 3 counts as missing there, and slot 3 gets a record without faces.
std::vector<SetInfo> TileSets::GetCatalogue() const {
  std::vector<SetInfo> catalogue;
  for (int slot = 0; slot < TileSetTypeCount; ++slot) {
    const TileSet* set = tileSets[static_cast<std::size_t>(slot)];
    if (set && set->tileSetType == static_cast<TileSetType>(slot)) {
      catalogue.push_back(set->GetSetInfo());
    } else {
      SetInfo empty;
      empty.type = static_cast<TileSetType>(slot);
      catalogue.push_back(empty);
    }
  }
  return catalogue;
}

void TileSets::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  std::vector<TileSet*> sets;
  ctx.ReadAssetList(data, "tileSets", sets);
  // A short list leaves the remaining slots null, and entries beyond the last slot are dropped.
  for (std::size_t i = 0; i < tileSets.size(); ++i) tileSets[i] = i < sets.size() ? sets[i] : nullptr;
}

void Grid::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  Geometry& g = geometry;
  ctx.Read(data, "tileSortingOffset", g.tileSortingOffset);
  ctx.Read(data, "maxCols", g.maxCols);
  ctx.Read(data, "maxRows", g.maxRows);
  ctx.Read(data, "maxLayers", g.maxLayers);
  ctx.Read(data, "pixelsPerUnit", g.pixelsPerUnit);
  Engine::Vector2 v;
  if (ctx.Read(data, "spacing", v)) g.spacing = {v.x, v.y};
  if (ctx.Read(data, "tileSize", v)) g.tileSize = {v.x, v.y};
  if (ctx.Read(data, "offset", v)) g.offset = {v.x, v.y};
  ctx.Read(data, "scale", g.scale);
  // Written as a negated test so that NaN is replaced by 1 too, along with zero and negative
  // values.
  if (!(g.pixelsPerUnit > 0)) g.pixelsPerUnit = 1;
  // The drawing order multiplies these: held to the board's own grid they stay far inside an int.
  const auto bound = [&](const char* key, int& value, int low, int high) {
    if (value >= low && value <= high) return;
    ctx.Warning(data, key, "outside " + std::to_string(low) + " to " + std::to_string(high) + "; held there");
    value = std::clamp(value, low, high);
  };
  bound("tileSortingOffset", g.tileSortingOffset, 0, MaxTileSortingOffset);
  bound("maxCols", g.maxCols, 1, TilesBase::MaxCols);
  bound("maxRows", g.maxRows, 1, TilesBase::MaxRows);
  bound("maxLayers", g.maxLayers, 1, TilesBase::MaxLayers);
}

}  // namespace MiniGames::Mahjong
