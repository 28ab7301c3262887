#pragma once
// One node of the help tree: a data asset whose asset name is its help id. Its tab shows the term
// "HELP_MENU_" + textId; its panel is what the tab shows (none: a blank page area); its
// sub-menus are the tabs shown when this menu is shown.
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "engine/resources/Template.h"

namespace HelpInfo {

class HelpMenu : public Engine::DataAsset {
 public:
  static constexpr const char* TermPrefix = "HELP_MENU_";

  const std::string& TextId() const { return textId; }
  const Engine::Template* Panel() const { return panel; }
  const std::vector<HelpMenu*>& SubMenus() const { return subMenus; }
  bool GetHasSubMenus() const { return !subMenus.empty(); }
  // The tab's term.
  std::string TermKey() const { return TermPrefix + textId; }

  std::string textId;
  const Engine::Template* panel = nullptr;
  std::vector<HelpMenu*> subMenus;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace HelpInfo
