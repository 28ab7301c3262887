/*
 * Reads a tip asset and a button container from authored data, and hands out the container's
 * button.
 */
#include "game/HelpInfo/InfoTipButton.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/HelpInfo/InfoTip.h"

SEEKSCAPE_REGISTER_COMPONENT(HelpInfo::InfoTipButton, "HelpInfo.InfoTipButton");

namespace HelpInfo {

// Returns null when no container is set, so callers have to check the result.
UI::UIButton* InfoTipButton::Button() const {
  const UI::UIButtonContainer* container = uiButtonContainer.Get();
  return container ? container->Button() : nullptr;
}

void InfoTipButton::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadAsset(data, "infoTip", infoTip);
  ctx.ReadRef(data, "uiButtonContainer", uiButtonContainer);
}

}  // namespace HelpInfo
