/*
 * Reads the four preset toggles after the base's apply and cancel containers. Nothing here picks a
 * preset or ties the toggles together; that is left to the code that uses them.
 */
#include "game/Views/Dialogs/DialogSettingsDifficulty.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSettingsDifficulty, "Views.DialogSettingsDifficulty");

namespace Views {

void DialogSettingsDifficulty::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogSettingsBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "noviceToggle", noviceToggle);
  ctx.ReadRef(data, "casualToggle", casualToggle);
  ctx.ReadRef(data, "expertToggle", expertToggle);
  ctx.ReadRef(data, "proToggle", proToggle);
}

}  // namespace Views
