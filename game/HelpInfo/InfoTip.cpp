/*
 * Registers the tip asset type under the key "HelpInfo.InfoTip".
 */
#include "game/HelpInfo/InfoTip.h"

#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(HelpInfo::InfoTip, "HelpInfo.InfoTip");
