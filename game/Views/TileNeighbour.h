#pragma once
// The tile neighbour screen's view: the picture-tile view as it is; the board keeps its authored layers.
#include "game/Views/TileBase.h"

namespace Views {

class TileNeighbour : public TileBase {};

}  // namespace Views
