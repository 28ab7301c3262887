#pragma once
// The tile rotation screen's view: the picture-tile view as it is; the board keeps its authored layers.
#include "game/Views/TileBase.h"

namespace Views {

class TileRotation : public TileBase {};

}  // namespace Views
