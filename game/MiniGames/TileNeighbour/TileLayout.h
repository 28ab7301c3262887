#pragma once
// A tile neighbour level: laid out as a rotation level (rows, columns, the odd rows' shift, the
// steps of a turn).
#include "game/MiniGames/TileRotation/TileLayout.h"

namespace MiniGames::TileNeighbour {

class TileLayout : public TileRotation::TileLayout {};

}  // namespace MiniGames::TileNeighbour
