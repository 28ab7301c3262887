#pragma once
// The help dialog every screen opens: the sub-menus of a help menu as a strip of tabs, the
// selected tab's panel of pages below it. A tab whose menu has sub-menus descends into them;
// back climbs out again (the way down is kept as a stack), home jumps to the whole help tree.
//
//   dialogHelp->Load();
//   dialogHelp->Show(menu, nullptr);            // or ShowAll() for the whole tree
//   dialogHelp->UpdateOpenedCount(menu->Name());
//   dialogHelp->OnAfterClose([](DialogHelp&) { ... }).Open(0);
//
// Each Show or ShowAll starts from the menu it is given: the way down of an earlier opening is
// forgotten, so home and back always belong to this opening.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/resources/Template.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogHelp.h"

namespace HelpInfo {
class HelpMenu;
class HelpMenuButton;
}  // namespace HelpInfo
namespace Monetization {
class IMonetizationEvents;
}

namespace Controllers {

class DialogHelp : public UI::DialogBase<DialogHelp, Views::DialogHelp> {
 public:
  struct HierarchyEntry {
    int index = 0;
    HelpInfo::HelpMenu* menu = nullptr;
  };

  void Inject(Engine::Di::Container& container) override;

  // The menu's sub-menus as tabs, `subMenu` (one of them, or none: the first) selected; plays
  // "button_click".
  void Show(HelpInfo::HelpMenu* menu, HelpInfo::HelpMenu* subMenu);
  // The whole help tree, its first tab selected; no sound.
  void ShowAll();
  // The player's opened count of the help id + 1; the save of the dialog's opening writes it.
  void UpdateOpenedCount(const std::string& helpId);

  // What the tests and the showcase look at.
  int CurrentMenuIndex() const { return currentMenuIndex_; }
  std::vector<HelpInfo::HelpMenuButton*> MenuButtons() const;
  const std::vector<HierarchyEntry>& MenuHierarchy() const { return menuHierarchy_; }
  HelpInfo::HelpMenu* RootMenu() const { return helpMenu; }

  HelpInfo::HelpMenu* helpMenu = nullptr;
  const Engine::Template* helpMenuButtonTemplate = nullptr;
  float firstPanelDelay = 0.2f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Setup() override;

 private:
  void CreateMenus(HelpInfo::HelpMenu* menu);
  HelpInfo::HelpMenuButton* CreateMenu(HelpInfo::HelpMenu* subMenu, HelpInfo::HelpMenu* parent,
                                       Engine::SceneObject* strip);
  void ShowMenuButtons();
  // Scales the tabs out, destroys them and builds the tabs of `menu`.
  void ChangeMenu(HelpInfo::HelpMenu* menu);
  void DestroyMenuButtons();
  void UnselectAll();
  // From next and previous: the tab at `index` selected and its panel shown.
  void SelectMenu(int index);
  void ShowPanelOf(HelpInfo::HelpMenu* menu, float delay);
  // A panel whose old one is still fading out shows only if its tab is still the selected one:
  // a later switch or a descent has the page area by then.
  bool GetIsMenuSelected(const HelpInfo::HelpMenu* menu) const;
  void UpdateButtons();
  void SetViewInteractable(bool value);
  int IndexOf(const HelpInfo::HelpMenuButton* button) const;
  void LogIndex();

  void OnMenuButtonClicked(Engine::Ref<HelpInfo::HelpMenuButton> button, HelpInfo::HelpMenu* parent);
  void OnHomeClicked();
  void OnBackClicked();
  void OnNextClicked();
  void OnPrevClicked();

  static const std::shared_ptr<Loomlog::ILog> log;
  std::vector<Engine::Ref<HelpInfo::HelpMenuButton>> menuButtons_;
  std::vector<HierarchyEntry> menuHierarchy_;
  int currentMenuIndex_ = 0;
  Engine::Di::Container* container_ = nullptr;
  Monetization::IMonetizationEvents* monetizationEvents_ = nullptr;
};

}  // namespace Controllers
