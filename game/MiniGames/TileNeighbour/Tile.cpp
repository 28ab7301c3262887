/*
 * Registers the neighbour tile under its data name, creates the logger its instances share and
 * reads one reference beyond the base tile's, the debug label.
 */
#include "game/MiniGames/TileNeighbour/Tile.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::TileNeighbour::Tile, "MiniGames.TileNeighbour.Tile");

namespace MiniGames::TileNeighbour {

const std::shared_ptr<Loomlog::ILog> Tile::log = Loomlog::LogManager::GetLogger("TileNeighbour.Tile");

// An unset reference is skipped, so a tile may lack any of the three.
void Tile::ShowDebug(bool isDebug) {
  if (label) label->Owner()->SetActive(isDebug);
  if (arc) arc->Owner()->SetActive(isDebug);
  if (debug) debug->Owner()->SetActive(isDebug);
}

void Tile::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  TileBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "debug", debug);
}

}  // namespace MiniGames::TileNeighbour
