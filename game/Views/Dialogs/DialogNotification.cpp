/*
 * Fills the notification view from authored data and lets a caller fix the button's caption: the
 * localizers that write to that label are switched off first, then the text is set.
 */
#include "game/Views/Dialogs/DialogNotification.h"

#include <vector>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/UI/Localize.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogNotification, "Views.DialogNotification");

namespace Views {

void DialogNotification::SetButtonCaption(const std::string& caption) {
  Engine::UI::Label* label = button.Get();
  if (!label) return;
  // The term may sit on the label or on the button around it.
  for (Engine::SceneObject* object = label->Owner(); object; object = object->Parent()) {
    std::vector<UI::Localize*> localizers;
    object->GetComponents<UI::Localize>(localizers);
    // An ancestor can carry localizers for other labels too, so the target is checked and those
    // keep following the language.
    for (UI::Localize* localize : localizers)
      if (localize->Target() == label) localize->SetEnabled(false);
  }
  label->SetText(caption);
}

void DialogNotification::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "titleGroup", titleGroup);
  ctx.ReadRef(data, "body", body);
  ctx.ReadRef(data, "button", button);
}

}  // namespace Views
