/*
 * Makes TileBase's behaviour available under the component name Views.TileNeighbour.
 */
#include "game/Views/TileNeighbour.h"

#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::TileNeighbour, "Views.TileNeighbour");
