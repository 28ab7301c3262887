/*
 * Keeps the notice open until it is accepted: one flag, set only by Accept, decides whether Close
 * reaches the base dialog or is refused.
 */
#include "game/Views/Dialogs/DialogPrivacy.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogPrivacy, "Views.DialogPrivacy");

namespace Views {

void DialogPrivacy::Accept() {
  isAccepted_ = true;
  SetIsInteractable(false);
  Dialog::Close(false);
}

void DialogPrivacy::Close(bool isImmediate) {
  if (!isAccepted_) {
    // Whoever asked has already made the view non-interactable: give it back.
    if (!GetIsOpening()) SetIsInteractable(true);
    return;
  }
  Dialog::Close(isImmediate);
}

void DialogPrivacy::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "languagesButton", languagesButton);
  ctx.ReadRef(data, "acceptButton", acceptButton);
}

}  // namespace Views
