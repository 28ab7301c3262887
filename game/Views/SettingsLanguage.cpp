/*
 * Fills one language page from values handed to Setup; the scene data supplies just the label and
 * flag images.
 */
#include "game/Views/SettingsLanguage.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::SettingsLanguage, "Views.SettingsLanguage");

namespace Views {

// Expects the finished name, not its term, as the text goes straight to the label. The language
// code is not authored, so LanguageCode is empty until this runs.
void SettingsLanguage::Setup(const std::string& code, const std::string& localizedName, Engine::Sprite* flag) {
  if (Engine::SceneObject* o = Owner()) o->SetName(code);
  languageCode_ = code;
  if (Engine::UI::Label* l = label.Get()) l->SetText(localizedName);
  if (Engine::UI::Image* i = flagLeft.Get()) i->SetSprite(flag);
  if (Engine::UI::Image* i = flagRight.Get()) i->SetSprite(flag);
}

void SettingsLanguage::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "label", label);
  ctx.ReadRef(data, "flagLeft", flagLeft);
  ctx.ReadRef(data, "flagRight", flagRight);
}

}  // namespace Views
