/*
 * Registers the credits view under its template name; it adds no behaviour.
 */
#include "game/Views/Dialogs/DialogCredits.h"

#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogCredits, "Views.DialogCredits");
