/*
 * Registers the three tile layouts, then reads and checks the rotation level. Validate puts the
 * template test before ValidateBoard, which stops at the first problem.
 */
#include "game/MiniGames/TileRotation/TileLayout.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/MiniGames/Tile/Board.h"
#include "game/MiniGames/TileNeighbour/TileLayout.h"
#include "game/MiniGames/TileSwap/TileLayout.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::TileSwap::TileLayout, "MiniGames.TileSwap.TileLayout");
SEEKSCAPE_REGISTER_ASSET(MiniGames::TileRotation::TileLayout, "MiniGames.TileRotation.TileLayout");
// The neighbour layout adds no members, so it reads and validates through the rotation code below.
SEEKSCAPE_REGISTER_ASSET(MiniGames::TileNeighbour::TileLayout, "MiniGames.TileNeighbour.TileLayout");

namespace MiniGames::TileRotation {

void TileLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  TileLayoutBase::Deserialize(data, ctx);
  ctx.Read(data, "offset", offset);
  ctx.Read(data, "steps", steps);
}

std::optional<std::string> TileLayout::Validate() const {
  if (!tilePrefab) return std::string("no tile template");
  return ValidateBoard();
}

std::optional<std::string> TileLayout::ValidateBoard() const {
  // Steps are tested first, so a level with bad steps and a bad grid reports only the steps.
  if (auto problem = Tile::ValidateSteps(steps)) return problem;
  return Tile::ValidateGrid(maxRows, maxCols, {tileSize.x, tileSize.y});
}

}  // namespace MiniGames::TileRotation
