#include "game/HelpInfo/HelpMenu.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(HelpInfo::HelpMenu, "HelpInfo.HelpMenu");

namespace HelpInfo {

void HelpMenu::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "textId", textId);
  Engine::Template* t = nullptr;
  if (ctx.ReadAsset(data, "panel", t)) panel = t;
  // A tab of the tree's last level has none.
  ctx.ReadAssetList(data, "subMenus", subMenus, Engine::Authoring::WhenUnset::Fallback);
  // A missing sub-menu asset was already reported; a hole in the tab strip would not help.
  subMenus.erase(std::remove(subMenus.begin(), subMenus.end(), nullptr), subMenus.end());
}

}  // namespace HelpInfo
