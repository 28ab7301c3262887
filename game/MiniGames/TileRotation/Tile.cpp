/*
 * Registers the rotation tile, creates the logger its instances share, and switches label and arc
 * together for both hint and debug display, skipping either if unset.
 */
#include "game/MiniGames/TileRotation/Tile.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::TileRotation::Tile, "MiniGames.TileRotation.Tile");

namespace MiniGames::TileRotation {

const std::shared_ptr<Loomlog::ILog> Tile::log = Loomlog::LogManager::GetLogger("TileRotation.Tile");

void Tile::ShowAngleDisplay(bool isShown) {
  if (label) label->Owner()->SetActive(isShown);
  if (arc) arc->Owner()->SetActive(isShown);
}

}  // namespace MiniGames::TileRotation
