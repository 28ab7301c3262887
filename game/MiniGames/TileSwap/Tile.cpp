/*
 * Switches the debug label and answers presses for a tile that can be selected.
 */
#include "game/MiniGames/TileSwap/Tile.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(MiniGames::TileSwap::Tile, "MiniGames.TileSwap.Tile");

namespace MiniGames::TileSwap {

const std::shared_ptr<Loomlog::ILog> Tile::log = Loomlog::LogManager::GetLogger("TileSwap.Tile");

void Tile::ShowDebug(bool isDebug) {
  if (label) label->Owner()->SetActive(isDebug);
}

bool Tile::OnPressed() {
  // A selected tile refuses a second press. The flag is not set here; that is left to
  // SetIsSelected.
  if (isSelected_) return false;
  ShowHighlight();
  return true;
}

}  // namespace MiniGames::TileSwap
