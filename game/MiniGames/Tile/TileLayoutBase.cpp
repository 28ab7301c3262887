/*
 * Fills the fields shared by the tile levels from their data, after the base asset has read its
 * own; a derived layout adds its fields afterwards.
 */
#include "game/MiniGames/Tile/TileLayoutBase.h"

#include "engine/authoring/ReadContext.h"

namespace MiniGames {

void TileLayoutBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadAsset(data, "tilePrefab", tilePrefab);
  ctx.Read(data, "maxRows", maxRows);
  ctx.Read(data, "maxCols", maxCols);
  ctx.Read(data, "tileSize", tileSize);
  ctx.ReadAsset(data, "picture", picture);
}

}  // namespace MiniGames
