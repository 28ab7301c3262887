// The pause menu: resume hands back to the opener's continuation; leaving goes through the skip
// dialog and then runs the opener's return action instead; the skip dialog's stay returns to the
// menu; help opens over it; the settings slot acts as options.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogHelp.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogOptions.h"
#include "game/Controllers/Dialogs/DialogSkip.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"

namespace MenuTest {
namespace {

using Controllers::DialogMenu;
using Controllers::DialogSkip;

// Opens the pause menu and follows what its buttons set off, with the callbacks writing into one
// events list so that tests compare their order as well as their number. Resume and Escape end in
// the resume continuation; the map and main menu buttons lead through the skip dialog, whose
// choice arrives as a bool and is kept in skipped. Dialogs opened from the menu lie over it: a
// stack of 1 is the menu alone, 2 a dialog above it, 0 everything closed. Settle must run between
// a press and any check of what its transition leads to.
class Menu : public MenuFixture {
 protected:
  DialogMenu& Dialog() { return *showcase->dialogMenu; }
  DialogSkip& Skip() { return *showcase->dialogSkip; }
  Views::DialogMenu* View() { return Dialog().DialogView(); }

  // The play screen's idiom: both return actions, a before-close and a resume continuation.
  void Open(bool withMapAction = true) {
    Dialog().Load();
    // Both return actions write to the same skipped flag; the name pushed to events tells which of
    // them ran.
    Dialog().SetOnReturnToMainMenu([this](bool isSkipped) {
      events.push_back("main menu");
      skipped = isSkipped;
    });
    if (withMapAction) {
      Dialog().SetOnReturnToMap([this](bool isSkipped) {
        events.push_back("map");
        skipped = isSkipped;
      });
    } else {
      // Two separate measures: no action to run, and no button to show. The test for a menu
      // without a map action checks each on its own.
      Dialog().SetOnReturnToMap(nullptr).SetEnableMapButton(false);
    }
    Dialog().OnBeforeClose([this](DialogMenu&) { events.push_back("menu before close"); });
    // Stands for the play screen taking up the game again. On leaving it must not run, so a
    // "resume" in events there is a failure.
    Dialog().OnAfterClose([this](DialogMenu&) { events.push_back("resume"); });
    Dialog().Open(0);
    Settle();
  }
  // A menu without a view counts as not interactable instead of being dereferenced.
  bool GetIsMenuInteractable() { return View() && View()->GetIsInteractable(); }

  std::vector<std::string> events;
  // Three states: empty while no return action has run, false after leaving without a skip, true
  // after leaving with one.
  std::optional<bool> skipped;
};

TEST_F(Menu, ResumeClosesTheMenuAndRunsTheOpenersContinuation) {
  Open();
  ASSERT_EQ(StackSize(), 1u);
  EXPECT_TRUE(GetIsMenuInteractable());
  Press(View()->ResumeButton());
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"menu before close", "resume"}));
  EXPECT_FALSE(skipped.has_value());
  EXPECT_EQ(StackSize(), 0u);
}

TEST_F(Menu, EscapeIsAResumeToo) {
  Open();
  Escape();
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"menu before close", "resume"}));
}

// One way out of the menu. The two flags make four combinations, and the instantiation below lists
// them all.
struct LeaveCase {
  const char* name;
  bool toMap;        // else the main menu
  bool chooseSkip;   // else the plain leave button
};

class MenuLeaves : public Menu, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(MenuLeaves, TheSkipDialogConfirmsThenTheMenuClosesAndTheReturnActionRuns) {
  const LeaveCase c = GetParam();
  Open();
  Press(c.toMap ? View()->MapButton() : View()->MainMenuButton());
  // Checked before Settle on purpose: the menu must be locked from the press on, not only once the
  // skip dialog has finished opening, or a quick second tap would reach it.
  EXPECT_FALSE(GetIsMenuInteractable()) << "nothing behind the skip dialog reacts";
  Settle();
  ASSERT_EQ(StackSize(), 2u);
  // The last label of the title group carries the destination, so only that one is compared.
  EXPECT_EQ(Texts(Skip().DialogView()->TitleGroup()).back(), Term(c.toMap ? "RETURN_TO_MAP" : "RETURN_TO_MAIN_MENU"));
  Press(c.chooseSkip ? Skip().DialogView()->SkipButton() : Skip().DialogView()->AbortButton());
  Settle();
  // The whole list is compared, so a stray "resume" or the other action fails too. MapNotSkipped,
  // for example, presses the map button and then AbortButton, which gives "menu before close",
  // "map" and a skipped of false.
  EXPECT_EQ(events, (std::vector<std::string>{"menu before close", c.toMap ? "map" : "main menu"}))
      << "the resume continuation gives way to the return action";
  ASSERT_TRUE(skipped.has_value());
  EXPECT_EQ(*skipped, c.chooseSkip);
  EXPECT_EQ(StackSize(), 0u);
  EXPECT_EQ(Dialog().State(), UI::DialogBaseCore::States::Closed);
}

INSTANTIATE_TEST_SUITE_P(, MenuLeaves,
                         ::testing::Values(LeaveCase{"MapSkipped", true, true}, LeaveCase{"MapNotSkipped", true, false},
                                           LeaveCase{"MainMenuSkipped", false, true},
                                           LeaveCase{"MainMenuNotSkipped", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Menu, StayingInTheSkipDialogReturnsToTheOpenMenuWhichReactsAgain) {
  Open();
  Press(View()->MapButton());
  Settle();
  ASSERT_EQ(StackSize(), 2u);
  // Escape is the way to stay. AbortButton, for all its name, leaves without skipping, as the end
  // of this test shows.
  Escape();
  Settle();
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_EQ(Dialog().State(), UI::DialogBaseCore::States::Open);
  EXPECT_TRUE(GetIsMenuInteractable());
  // Empty also means that the menu's own before-close callback hasn't run: the menu was covered,
  // not closed and opened again.
  EXPECT_TRUE(events.empty());
  // The menu works as before: leaving now runs the action once.
  Press(View()->MapButton());
  Settle();
  Press(Skip().DialogView()->AbortButton());
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"menu before close", "map"}));
  EXPECT_EQ(skipped, std::optional<bool>(false));
}

TEST_F(Menu, WhereNoSkipIsAllowedTheSkipDialogOffersOnlyLeaving) {
  Game::GameManager* game = showcase->GetGameManager();
  ASSERT_NE(game, nullptr);
  struct Case {
    const char* name;
    std::string map;
    std::optional<Game::SceneLevelInfo> level;
    bool canSkip;
  };
  // Declared ahead of the cases because the level infos made below take its address.
  Game::GameMode word;
  word.SetName("word");
  word.sceneMode = Game::SceneMode::Word;
  // Builds a word level whose only difference between the two cases is the specialItem flag, so a
  // different outcome can come from nothing else.
  const auto level = [&](bool shield) {
    Game::SceneLevelInfo::SceneModeInfo info;
    info.specialItem = shield;
    return Game::SceneLevelInfo(&word, false, true, info);
  };
  const Case cases[] = {
      {"no level", "", std::nullopt, true},
      {"bonus map", std::string(Game::GameManager::BonusMapName), std::nullopt, false},
      {"word level with a shield", "", level(true), false},
      {"word level without a shield", "", level(false), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Map and level are both set in each round, before the menu opens; otherwise the bonus map of
    // the second case would still hold during the word levels. The third case expects no skip
    // because of its shield, the fourth allows it with the map empty again.
    game->SetMap(c.map);
    game->SetCurrentSceneLevelInfo(c.level);
    // All four rounds share one fixture, so the record of the last round is dropped first.
    events.clear();
    skipped.reset();
    Open();
    Press(View()->MapButton());
    Settle();
    ASSERT_EQ(StackSize(), 2u);
    // The skip button and the panel beside it must appear and vanish together.
    EXPECT_EQ(GetIsShown(Skip().DialogView()->SkipButtonContainer()->Owner()), c.canSkip);
    EXPECT_EQ(GetIsShown(Skip().DialogView()->SkipPanel()), c.canSkip);
    Press(Skip().DialogView()->AbortButton());
    Settle();
    EXPECT_EQ(skipped, std::optional<bool>(false));
    EXPECT_EQ(StackSize(), 0u);
  }
}

TEST_F(Menu, WithoutAMapActionTheMapButtonIsHiddenAndDoesNothing) {
  Open(false);
  EXPECT_FALSE(GetIsShown(View()->mapButtonContainer->Owner()));
  // Even pressed from code, it opens nothing.
  View()->MapButton()->onClick.Invoke();
  Settle();
  // Still the menu alone: the invoked click opened no skip dialog and didn't close the menu
  // either.
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_TRUE(GetIsMenuInteractable());
  Press(View()->ResumeButton());
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"menu before close", "resume"}));
}

TEST_F(Menu, TheSettingsSlotReadsAsOptionsWhateverItsTemplateSays) {
  Open();
  // The label is kept across the language change below, so it must translate itself again without
  // the menu being reopened.
  Engine::UI::Label* caption = View()->SettingsButtonContainer()->Label();
  EXPECT_EQ(caption->GetText(), Term("OPTIONS"));
  // Keeps the check above meaningful: with equal texts, a caption left at the template's term
  // would pass as well.
  EXPECT_NE(Term("OPTIONS"), Term("BTN_SETTINGS"));
  ASSERT_TRUE(localization.SetCurrentLanguageCode("de"));
  EXPECT_EQ(caption->GetText(), Term("OPTIONS"));
  EXPECT_FALSE(GetIsShown(View()->supportButtonContainer->Owner()));
}

TEST_F(Menu, ReopeningNeverDoublesAHandler) {
  for (int i = 0; i < 3; ++i) {
    Open();
    Press(View()->ResumeButton());
    Settle();
  }
  // The three rounds above left six entries, two for each resume; only the last opening is to be
  // compared.
  events.clear();
  Open();
  for (UI::UIButton* b : {View()->MainMenuButton(), View()->MapButton(), View()->SettingsButton(),
                          View()->HelpButton(), View()->ResumeButton()})
    EXPECT_EQ(b->onClick.ListenerCount(), 1u);
  // The support button is hidden in this menu and gets no handler at all.
  EXPECT_EQ(View()->SupportButton()->onClick.ListenerCount(), 0u);
  Press(View()->MapButton());
  Settle();
  EXPECT_EQ(StackSize(), 2u) << "one skip dialog over the menu";
  Press(Skip().DialogView()->SkipButton());
  Settle();
  EXPECT_EQ(events, (std::vector<std::string>{"menu before close", "map"}));
}

TEST_F(Menu, HelpOpensOverTheMenuWhichReactsAgainOnceItCloses) {
  ASSERT_NE(showcase->dialogHelp, nullptr);
  Open();
  Press(View()->HelpButton());
  EXPECT_FALSE(GetIsMenuInteractable());
  Settle();
  ASSERT_EQ(StackSize(), 2u);
  EXPECT_EQ(showcase->dialogHelp->State(), UI::DialogBaseCore::States::Open);
  // Escape goes to the dialog on top, so it closes help and not the menu.
  Escape();
  Settle();
  EXPECT_EQ(StackSize(), 1u);
  EXPECT_TRUE(GetIsMenuInteractable());
  EXPECT_TRUE(events.empty()) << "closing help leaves the menu open";
}

TEST_F(Menu, TheSettingsSlotOpensOptionsOverTheMenuWhichReactsAgainOnceTheyClose) {
  ASSERT_NE(showcase->dialogOptions, nullptr);
  Open();
  Press(View()->SettingsButton());
  // The lock is expected at once here too, before the options dialog has opened.
  EXPECT_FALSE(GetIsMenuInteractable());
  Settle();
  ASSERT_EQ(StackSize(), 2u);
  EXPECT_EQ(showcase->dialogOptions->State(), UI::DialogBaseCore::States::Open);
  Escape();
  Settle();
  EXPECT_EQ(StackSize(), 1u);
  // The options controller must have reached Closed, not just left the stack, before the menu
  // counts as usable again.
  EXPECT_EQ(showcase->dialogOptions->State(), UI::DialogBaseCore::States::Closed);
  EXPECT_TRUE(GetIsMenuInteractable());
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace MenuTest
