// Each mini-game's own help, on the content pack: every mini-game's play mode names a menu of its
// own (not the map's general one) whose tabs each show pages with a picture and a text in English
// and German; and a mini-game screen opened on its own (no play mode current, as --scene opens it)
// shows that menu at its first visit and again from its Help button.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogMatchThreeGoal.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/MiniGameBase.h"
#include "game/Game/GameMode.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/HelpInfo/HelpMenuButton.h"
#include "game/HelpInfo/HelpPanel.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/DialogBaseCore.h"
#include "game/UI/Localize.h"
#include "testkit/SandboxRun.h"

namespace {

namespace fs = std::filesystem;
using States = UI::DialogBaseCore::States;

// Runs two parameterised tests for each name in this list; the name serves as game mode asset,
// scene and test suffix alike. The first test walks from the mode to its menu, tabs, panels and
// pages, holding each term against the pack's terms files and each picture against the general
// one. The second loads the scene and steps the runtime until the help dialog or the game reaches
// the awaited state, so its steps depend on their order. Both begin with the fixture's ModeMenu
// and stop at once if it gives null.
const std::vector<std::string> kMiniGames = {"memorymatch", "matchone",  "match3",       "mahjong",       "solitaire",
                                             "solitairematch", "wordsearch", "jigsaw",   "std",           "tileswap",
                                             "tilerotation",   "tileneighbour", "tileslide", "blockslide"};

// Every term of the pack's terms files: its English and German texts.
std::map<std::string, std::pair<std::string, std::string>> PackTerms() {
  std::map<std::string, std::pair<std::string, std::string>> terms;
  for (const auto& entry : fs::directory_iterator(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources" / "Terms")) {
    // Other files in the folder are passed over, as parse throws on text that isn't JSON.
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json file = nlohmann::json::parse(in);
    // A missing language is stored as an empty text, so the tests can tell an untranslated term
    // from an unknown one: a term with only "en-US": "Back" gives {"Back", ""}. A key found in two
    // files keeps the texts of the file read last, and directory_iterator promises no order.
    for (const auto& [key, term] : file["terms"].items())
      terms[key] = {term["translations"].value("en-US", ""), term["translations"].value("de", "")};
  }
  return terms;
}

class MiniGameHelp : public Testkit::SandboxRun, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    MakeFolders("seekscape-minigame-help");
    // A fatal assertion inside MakeFolders leaves only that function, so SetUp has to look for the
    // failure itself before it builds on the folders.
    if (HasFatalFailure()) return;
    InstallServices(SEEKSCAPE_CONTENT_DIR);
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), SEEKSCAPE_CONTENT_DIR);
    Engine::Di::ProjectContext::Install(stepper.Runtime());
  }
  // For "match3" this loads "GameModes/match3". Null stands both for a mode that doesn't load and
  // for one without a menu, so callers assert on the result before using it.
  const HelpInfo::HelpMenu* ModeMenu() const {
    const auto* mode = Engine::Resources::Load<Game::GameMode>("GameModes/" + GetParam());
    return mode ? mode->GetHelpMenu() : nullptr;
  }
};

TEST_P(MiniGameHelp, ThePlayModeNamesAMenuOfItsOwnWithPicturedPagesInBothLanguages) {
  const HelpInfo::HelpMenu* menu = ModeMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Name(), "help_menu_" + GetParam());
  // Fatal, because a menu without tabs would run the loop below zero times and pass unchecked.
  ASSERT_TRUE(menu->GetHasSubMenus()) << "the dialog shows a menu's tabs";
  const auto terms = PackTerms();
  for (const HelpInfo::HelpMenu* tab : menu->SubMenus()) {
    SCOPED_TRACE(tab->Name());
    // Has to stop the test here: at() on the next line throws for a key the map doesn't hold.
    ASSERT_TRUE(terms.count(tab->TermKey())) << tab->TermKey();
    EXPECT_FALSE(terms.at(tab->TermKey()).first.empty() || terms.at(tab->TermKey()).second.empty());
    ASSERT_NE(tab->Panel(), nullptr);
    Engine::SceneObject* object = Engine::Instantiate(*tab->Panel(), nullptr);
    auto* panel = object->GetComponent<HelpInfo::HelpPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->PageCount(), 1);
    for (int i = 0; i < panel->PageCount(); ++i) {
      // Page i is taken to be child i of the panel object, so the pages must be its first
      // children, ahead of anything else in the prefab.
      Engine::SceneObject* page = object->GetChild(i);
      const auto* text = page->GetComponentInChildren<UI::Localize>(true);
      ASSERT_NE(text, nullptr);
      ASSERT_TRUE(terms.count(text->Term())) << text->Term();
      const auto& [english, german] = terms.at(text->Term());
      EXPECT_FALSE(english.empty());
      EXPECT_FALSE(german.empty());
      // Catches an English text copied into the German field, which the two checks for empty texts
      // would let through.
      EXPECT_NE(english, german) << text->Term() << ": a German page of its own";
      // The page's picture is the game's own, not the map's general one.
      Engine::SceneObject* picture = page->Find("Frame/Picture");
      ASSERT_NE(picture, nullptr);
      const auto* image = picture->GetComponent<Engine::UI::Image>();
      ASSERT_NE(image, nullptr);
      ASSERT_NE(image->GetSprite(), nullptr);
      // Compares the sprite pointers, not the pictures' contents.
      EXPECT_NE(image->GetSprite(), Engine::Resources::Load<Engine::Sprite>("UI/Dialogs/Help/Pages/minigames"));
    }
    // Each tab's panel is gone before the next one is instantiated.
    Engine::SceneObject::DestroyImmediate(object);
  }
}

TEST_P(MiniGameHelp, AScreenOpenedOnItsOwnShowsItsHelpFirstAndFromItsHelpButton) {
  const HelpInfo::HelpMenu* menu = ModeMenu();
  ASSERT_NE(menu, nullptr);
  auto* help = Project().TryResolve<Controllers::DialogHelp>();
  ASSERT_NE(help, nullptr);
  // Reads the buttons anew at each call, so the same check serves both openings. Comparing the
  // vectors covers the number and the order of the tabs too.
  const auto tabs = [&] {
    std::vector<const HelpInfo::HelpMenu*> shown;
    for (HelpInfo::HelpMenuButton* button : help->MenuButtons()) shown.push_back(button->GetHelpMenu());
    return shown;
  };
  const std::vector<const HelpInfo::HelpMenu*> own(menu->SubMenus().begin(), menu->SubMenus().end());
  stepper.Runtime().Scenes().LoadSceneAsync(GetParam(), Engine::LoadSceneMode::Single);
  ASSERT_TRUE(StepUntil([&] { return help->State() == States::Open; }, 900)) << "the first-run help";
  EXPECT_EQ(tabs(), own);
  auto* progress = Project().TryResolve<Player::PlayerProgress>();
  ASSERT_NE(progress, nullptr);
  // Counted under the menu's name: 1 after the first visit and 2 after the Help button below, so
  // each opening adds exactly one.
  EXPECT_EQ(progress->GetHelpOpenedCount(menu->Name()), 1);
  help->Close(false);
  // The opening dialogs that follow the help (a goal notice) are closed as a player closes them.
  Controllers::MiniGameBase* game = nullptr;
  // The predicate acts as well as tests: it looks for the game until found, closes whichever
  // notice is open, and ends the wait once play runs. A notice still in its opening transition is
  // left for a later call, as only the Open state is closed.
  ASSERT_TRUE(StepUntil(
      [&] {
        const Engine::Scene* active = stepper.Runtime().Scenes().GetActiveScene();
        if (active && !game)
          for (Engine::SceneObject* root : active->GetRootObjects())
            if (auto* found = root->GetComponentInChildren<Controllers::MiniGameBase>()) game = found;
        for (UI::DialogBaseCore* dialog : std::initializer_list<UI::DialogBaseCore*>{
                 Project().TryResolve<Controllers::DialogNotification>(), Project().TryResolve<Controllers::DialogMatchThreeGoal>()})
          if (dialog && dialog->State() == States::Open) dialog->Close(false);
        return game && game->GetIsPlaying();
      },
      900));
  game->OnHelpButtonClicked();
  ASSERT_TRUE(StepUntil([&] { return help->State() == States::Open; }, 120)) << "the Help button";
  EXPECT_EQ(tabs(), own);
  EXPECT_EQ(progress->GetHelpOpenedCount(menu->Name()), 2);
  // Play was running when the button was clicked, since the wait above ended on GetIsPlaying, so
  // the change comes from the help.
  EXPECT_FALSE(game->GetIsPlaying()) << "the help pauses play";
  help->Close(false);
  EXPECT_TRUE(StepUntil([&] { return game->GetIsPlaying(); }, 120));
}

// The parameter becomes the test's suffix unchanged, so the names must be unique and hold only
// letters, digits and underscores; googletest rejects one like "match-3".
INSTANTIATE_TEST_SUITE_P(Pack, MiniGameHelp, ::testing::ValuesIn(kMiniGames),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
