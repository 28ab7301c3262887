// The content pack's help: the tree the dialog shows, the help ids the screens open, every tab and
// page text in English and German, and panels whose pages are listed in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/authoring/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Scene.h"
#include "game/Game/GameMode.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/HelpInfo/HelpPage.h"
#include "game/HelpInfo/HelpPanel.h"
#include "game/UI/Localize.h"
#include "tests/game/dialogs_help/HelpFixture.h"

namespace HelpTest {
namespace {

// Keeps the parsed terms file beside the fixture, so texts are checked in the raw data for both
// languages without switching the game's language.
class HelpContent : public HelpFixture {
 protected:
  bool GetHasBothLanguages(const std::string& term) const {
    const nlohmann::json& t = terms["terms"];
    // The key is tested before it is read, because reading a missing key from a const json object
    // is not defined.
    if (!t.contains(term)) return false;
    const nlohmann::json& tr = t[term]["translations"];
    return tr.contains("en-US") && tr.contains("de") && !tr["en-US"].get<std::string>().empty() &&
           !tr["de"].get<std::string>().empty();
  }
  void SetUp() override {
    HelpFixture::SetUp();
    std::ifstream in(ContentFolder() / "Resources" / "Terms" / "Help.json");
    // A missing or broken file makes parse throw, which fails the test during setup instead of
    // leaving the terms empty.
    terms = nlohmann::json::parse(in);
  }
  nlohmann::json terms;
};

TEST_F(HelpContent, TheTermsFileListsExactlyEnglishAndGerman) {
  // Arrays compare by order and length, so a third language or a swapped pair fails. The order of
  // keys inside an entry does not matter.
  EXPECT_EQ(terms["languages"], nlohmann::json::parse(R"([{"name": "English", "code": "en-US"}, {"name": "German", "code": "de"}])"));
}

TEST_F(HelpContent, EveryMenuOfTheTreeHasItsTabTextAndEveryPageItsText) {
  auto* help = Engine::Resources::Load<Controllers::DialogHelp>("Dialogs/dialog_help");
  ASSERT_NE(help, nullptr);
  ASSERT_NE(help->RootMenu(), nullptr);
  ASSERT_NE(help->helpMenuButtonTemplate, nullptr);
  std::set<std::string> seen;
  int pages = 0;
  // Held in a std::function because it calls itself for the sub-menus. A failed ASSERT inside
  // leaves only the current menu's visit.
  std::function<void(const HelpInfo::HelpMenu&)> visit = [&](const HelpInfo::HelpMenu& menu) {
    // A menu reached from two parents is checked once, and a loop in the tree cannot recurse
    // forever.
    if (!seen.insert(menu.Name()).second) return;
    SCOPED_TRACE(menu.Name());
    EXPECT_FALSE(menu.TextId().empty());
    EXPECT_TRUE(GetHasBothLanguages(menu.TermKey())) << menu.TermKey();
    if (const Engine::Template* t = menu.Panel()) {
      // The pages exist only in the instantiated panel, so one is built for each menu and
      // destroyed once its texts are checked.
      Engine::SceneObject* object = Engine::Instantiate(*t, nullptr);
      auto* panel = object->GetComponent<HelpInfo::HelpPanel>();
      ASSERT_NE(panel, nullptr);
      // Equal counts, together with the owner check at each index, prove that the list and the
      // children match one to one.
      ASSERT_EQ(panel->PageCount(), object->ChildCount()) << "every page listed";
      for (int i = 0; i < panel->PageCount(); ++i) {
        EXPECT_EQ(panel->pages[static_cast<std::size_t>(i)]->Owner(), object->GetChild(i)) << "in order";
        auto* text = object->GetChild(i)->GetComponentInChildren<UI::Localize>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(GetHasBothLanguages(text->Term())) << text->Term();
        // Two equal texts would pass the check above, yet mean that the page was never translated.
        EXPECT_NE(terms["terms"][text->Term()]["translations"]["en-US"], terms["terms"][text->Term()]["translations"]["de"])
            << text->Term() << ": a German page of its own";
        ++pages;
      }
      Engine::SceneObject::DestroyImmediate(object);
    } else {
      EXPECT_TRUE(menu.GetHasSubMenus()) << "a tab with neither pages nor sub-menus shows nothing";
    }
    // Runs for menus with a panel as well, since a tab may have both pages and sub-menus.
    for (const HelpInfo::HelpMenu* sub : menu.SubMenus()) visit(*sub);
  };
  visit(*help->RootMenu());
  // Lower bounds, so that a walk that ends early cannot pass by checking almost nothing, while new
  // menus and pages need no change here.
  EXPECT_GE(seen.size(), 15u);
  EXPECT_GE(pages, 20);
}

TEST_F(HelpContent, TheHelpIdsTheScreensOpenAreMenusWithTabs) {
  for (const char* id : {"help_menu", "help_menu_pinchzoom", "help_menu_modes_scene", "help_menu_modes_word",
                         "help_menu_map"}) {
    auto* menu = Engine::Resources::Load<HelpInfo::HelpMenu>(std::string("Help/Menus/") + id);
    ASSERT_NE(menu, nullptr) << id;
    EXPECT_EQ(menu->Name(), id) << "the asset name is the help id";
    EXPECT_TRUE(menu->GetHasSubMenus()) << id << ": a menu the dialog shows needs tabs";
  }
  // The play screen opens the modes menu on its mode's own tab.
  auto* modes = Engine::Resources::Load<HelpInfo::HelpMenu>("Help/Menus/help_menu_modes_scene");
  auto* sequence = Engine::Resources::Load<HelpInfo::HelpMenu>("Help/Menus/help_menu_mode_sequence");
  ASSERT_NE(modes, nullptr);
  // Compares the menu objects themselves, not their names: the tab has to be the asset that
  // loading by path returns.
  EXPECT_NE(std::find(modes->SubMenus().begin(), modes->SubMenus().end(), sequence), modes->SubMenus().end());
  for (const auto& m : stepper.Messages()) EXPECT_NE(m.type, Engine::LogType::Error) << m.message;
}

// A hidden-object level shows its first-run help on its own mode's tab and counts that tab's
// page as seen: every play mode of the pack that is a hidden-object scene has its help page among
// the tabs of the menu its level opens (the word list's, or the scene modes').
TEST_F(HelpContent, EveryHiddenObjectModeOpensItsHelpOnItsOwnTab) {
  int modes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "Resources" / "GameModes")) {
    // The file name without its extension is the id, so a mode added to the folder is tested
    // without being listed here.
    const std::string id = entry.path().stem().string();
    const auto* mode = Engine::Resources::Load<Game::GameMode>("GameModes/" + id);
    ASSERT_NE(mode, nullptr) << id;
    if (mode->GetGameModeType() != Game::GameModeType::Scene) continue;
    SCOPED_TRACE(id);
    ++modes;
    // The controller is created only to be asked for its menu. It needs no more than its mode set,
    // and is removed before the next one.
    auto* scene = Engine::SceneObject::Create("Scene Controller")->AddComponent<Controllers::Scene>();
    scene->gameMode = mode;
    const HelpInfo::HelpMenu* menu = scene->GetHelpMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(mode->GetHelpMenu(), nullptr);
    const auto& tabs = menu->SubMenus();
    // The mode's own help menu must be a direct tab of the menu the level opens; one nested deeper
    // would not be found.
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), mode->GetHelpMenu()), tabs.end())
        << menu->Name() << " has no tab " << mode->GetHelpMenu()->Name();
    Engine::SceneObject::DestroyImmediate(scene->Owner());
  }
  // An exact count, 8 x 2 = 16, so a mode that is lost or changes its type is noticed. Adding a
  // scene mode means raising it.
  EXPECT_EQ(modes, 16) << "eight modes and their unlimited forms";
}

}  // namespace
}  // namespace HelpTest
