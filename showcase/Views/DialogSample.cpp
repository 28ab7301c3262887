/*
 * Registers the sample dialog for scene data under "Views.DialogSample" and reads its two labels
 * and two buttons, after the base Dialog has read its own data.
 */
#include "showcase/Views/DialogSample.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSample, "Views.DialogSample");

namespace Views {

void DialogSample::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "title", title);
  ctx.ReadRef(data, "body", body);
  ctx.ReadRef(data, "closeButton", closeButton);
  ctx.ReadRef(data, "moreButton", moreButton);
}

}  // namespace Views
