/*
 * Connects the audio view to its authored sliders, mute switches and percentage labels. Only
 * references are read here: no volume is applied and no label text is set, which is left to the
 * code using the accessors.
 */
#include "game/Views/Dialogs/DialogSettingsAudio.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSettingsAudio, "Views.DialogSettingsAudio");

namespace Views {

void DialogSettingsAudio::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogSettingsBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "musicSlider", musicSlider);
  ctx.ReadRef(data, "sfxSlider", sfxSlider);
  ctx.ReadRef(data, "musicToggle", musicToggle);
  ctx.ReadRef(data, "sfxToggle", sfxToggle);
  ctx.ReadRef(data, "musicSliderValue", musicSliderValue);
  ctx.ReadRef(data, "sfxSliderValue", sfxSliderValue);
}

}  // namespace Views
