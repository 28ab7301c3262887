/*
 * Reads the settings hub's references and shows or hides two of its entries, difficulty and video.
 * The switch is set on the container rather than on the button inside it, and a view without that
 * container is left as it is.
 */
#include "game/Views/Dialogs/DialogSettings.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSettings, "Views.DialogSettings");

namespace Views {

void DialogSettings::ShowDifficultySettings(bool isShown) {
  if (UI::UIButtonContainer* c = difficultyButtonContainer.Get()) c->SetActive(isShown);
}

void DialogSettings::ShowVideoSettings(bool isShown) {
  if (UI::UIButtonContainer* c = videoButtonContainer.Get()) c->SetActive(isShown);
}

void DialogSettings::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  // The base reads the apply and cancel containers, which the settings views share.
  DialogSettingsBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "audioButtonContainer", audioButtonContainer);
  ctx.ReadRef(data, "difficultyButtonContainer", difficultyButtonContainer);
  ctx.ReadRef(data, "languagesButtonContainer", languagesButtonContainer);
  ctx.ReadRef(data, "videoButtonContainer", videoButtonContainer);
  ctx.ReadRef(data, "skipHelpAndTooltips", skipHelpAndTooltips);
  ctx.ReadRef(data, "info", info);
}

}  // namespace Views
