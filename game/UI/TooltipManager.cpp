#include "game/UI/TooltipManager.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/Tooltip.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::TooltipManager, "UI.TooltipManager");

namespace UI {

bool TooltipManager::GetShowTooltips(const Player::PlayerSettings* settings) {
  if (showTooltipsOverride_) return *showTooltipsOverride_;
  return settings && settings->GetShowTooltips();
}

void TooltipManager::SetTooltip(Tooltip* tooltip) { tooltip_ = tooltip; }

void TooltipManager::Open(const std::string& content, const std::string& header) {
  if (!isEnabled_) return;
  Tooltip* tooltip = tooltip_.Get();
  if (!tooltip) return;
  tooltip->SetText(content, header);
  if (tooltip->Owner()) tooltip->Owner()->SetActive(true);
  tooltip->Open();
}

void TooltipManager::Close() {
  if (Tooltip* tooltip = tooltip_.Get()) tooltip->Close();
}

void TooltipManager::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "tooltip", tooltip_);
  ctx.Read(data, "isEnabled", isEnabled_);
}

}  // namespace UI
