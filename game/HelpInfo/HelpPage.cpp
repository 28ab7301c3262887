/*
 * Registers the page marker component under the key "HelpInfo.HelpPage".
 */
#include "game/HelpInfo/HelpPage.h"

#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(HelpInfo::HelpPage, "HelpInfo.HelpPage");
