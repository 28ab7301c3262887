#pragma once
// A tile swap level: the tile template and size; the board fills the screen's play area.
#include "game/MiniGames/Tile/TileLayoutBase.h"

namespace MiniGames::TileSwap {

class TileLayout : public TileLayoutBase {};

}  // namespace MiniGames::TileSwap
