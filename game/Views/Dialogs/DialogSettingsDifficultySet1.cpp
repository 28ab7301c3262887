/*
 * Reads the first difficulty page: its title group, the continue button's container and eight
 * toggles. The keys match the member names, but they are plain strings, so a key changed here has
 * to change in the authored data too.
 */
#include "game/Views/Dialogs/DialogSettingsDifficultySet1.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSettingsDifficultySet1, "Views.DialogSettingsDifficultySet1");

namespace Views {

void DialogSettingsDifficultySet1::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  // The base reads both of its containers here as well; cancel comes from there, while this page
  // adds its own container for going on.
  DialogSettingsBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "titleGroup", titleGroup);
  ctx.ReadRef(data, "continueButtonContainer", continueButtonContainer);
  ctx.ReadRef(data, "noTimerToggleButton", noTimerToggleButton);
  ctx.ReadRef(data, "relaxedModeToggleButton", relaxedModeToggleButton);
  ctx.ReadRef(data, "timedToggleButton", timedToggleButton);
  ctx.ReadRef(data, "unlimitedHintsToggleButton", unlimitedHintsToggleButton);
  ctx.ReadRef(data, "oneHintPerLevelToggleButton", oneHintPerLevelToggleButton);
  ctx.ReadRef(data, "noHintsToggleButton", noHintsToggleButton);
  ctx.ReadRef(data, "superHintToggleButton", superHintToggleButton);
  ctx.ReadRef(data, "noSuperHintToggleButton", noSuperHintToggleButton);
}

}  // namespace Views
