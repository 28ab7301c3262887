/*
 * Makes TileBase's behaviour available under the component name Views.TileRotation.
 */
#include "game/Views/TileRotation.h"

#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::TileRotation, "Views.TileRotation");
