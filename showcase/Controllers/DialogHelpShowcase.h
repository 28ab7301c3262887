#pragma once
// The screen controller of the showcase scene "dialogs_help": it opens the help dialog the ways
// the screens do, from its buttons or by keys so an input script can run it through the binary:
// 1 the whole help (as the pause menu and the main menu), 2 the zoom help (as the play screen
// before its first pinch), 3 the play modes with the sequence mode's tab selected (as the play
// screen for its mode), 4 the word modes. Escape closes the dialog.
//
// Until the terms of the content pack are loaded at start-up, the showcase loads them itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "showcase/Controllers/DialogsShowcaseBase.h"
#include "game/Loomlog/LogManager.h"

namespace HelpInfo {
class HelpMenu;
}

namespace Controllers {

class DialogHelp;

class DialogHelpShowcase : public DialogsShowcaseBase {
 public:
  DialogHelpShowcase();
  ~DialogHelpShowcase() override;

  void ShowAll();
  // `subMenu` may be none: the menu's first tab.
  void ShowMenu(HelpInfo::HelpMenu* menu, HelpInfo::HelpMenu* subMenu);
  void ShowZoomHelp() { ShowMenu(zoomMenu, nullptr); }
  void ShowModeHelp() { ShowMenu(modesMenu, modeMenu); }
  void ShowWordHelp() { ShowMenu(wordMenu, nullptr); }

  DialogHelp* dialogHelp = nullptr;
  HelpInfo::HelpMenu* zoomMenu = nullptr;
  HelpInfo::HelpMenu* modesMenu = nullptr;
  HelpInfo::HelpMenu* modeMenu = nullptr;
  HelpInfo::HelpMenu* wordMenu = nullptr;
  Engine::Ref<UI::UIButton> allButton;
  Engine::Ref<UI::UIButton> zoomButton;
  Engine::Ref<UI::UIButton> modeButton;
  Engine::Ref<UI::UIButton> wordButton;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  std::vector<Action> Actions() override;
  void InjectMore(Engine::Di::Container& c) override;

 private:
  void OnHelpClosed(const std::string& helpId);

  static inline const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("DialogHelpShowcase");
};

}  // namespace Controllers
