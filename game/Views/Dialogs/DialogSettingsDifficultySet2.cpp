/*
 * Reads the second difficulty page's title group and nine toggles, once the settings base has read
 * the apply and cancel containers.
 */
#include "game/Views/Dialogs/DialogSettingsDifficultySet2.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSettingsDifficultySet2, "Views.DialogSettingsDifficultySet2");

namespace Views {

void DialogSettingsDifficultySet2::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogSettingsBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "titleGroup", titleGroup);
  ctx.ReadRef(data, "noMissClickPenaltyToggleButton", noMissClickPenaltyToggleButton);
  ctx.ReadRef(data, "missClickPenaltyToggleButton", missClickPenaltyToggleButton);
  // This key and the next three make up the sequence mode's row. Page 1 also has a
  // timedToggleButton key, for its time mode, but each class fills a member of its own, so the two
  // stay separate.
  ctx.ReadRef(data, "easyToggleButton", easyToggleButton);
  ctx.ReadRef(data, "relaxedToggleButton", relaxedToggleButton);
  ctx.ReadRef(data, "timedToggleButton", timedToggleButton);
  ctx.ReadRef(data, "hardToggleButton", hardToggleButton);
  ctx.ReadRef(data, "wordToggleButton", wordToggleButton);
  ctx.ReadRef(data, "fiftyFiftyToggleButton", fiftyFiftyToggleButton);
  ctx.ReadRef(data, "riddleToggleButton", riddleToggleButton);
}

}  // namespace Views
