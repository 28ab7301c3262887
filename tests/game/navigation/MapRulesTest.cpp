// What the world map decides from a location's progress, as tables: a card's completed and replay
// marks, the decision after a level, and where the levels-completed dialog leads and whether its
// backdrop stays for a notice.
#include <gtest/gtest.h>

#include <string>

#include "game/Game/MapRules.h"
#include "testkit/ParamName.h"

namespace {

namespace MR = Game::MapRules;

// One row of the card-mark table: the three inputs given to GetCardMarks, then the marks expected
// back. The other two tables in these tests work alike, with a row type, a parameterised test that
// feeds the row to the rules, and a name that labels the case.
struct MarksCase {
  std::string name;
  bool completed, done;
  // Counts from zero: 0 is the first pass through the location, and higher values are later
  // passes.
  int passes;
  // Expected isCompleted, popsCompleted and isReplay, in that order.
  bool shown, pops, replay;
};

class CardMarks : public testing::TestWithParam<MarksCase> {};

TEST_P(CardMarks, FollowCompletedDoneAndPasses) {
  const MarksCase& c = GetParam();
  const MR::CardMarks m = MR::GetCardMarks(c.completed, c.done, c.passes);
  EXPECT_EQ(m.isCompleted, c.shown);
  // Popping has a meaning only for a mark that is shown, so a row without the mark does not have
  // its pops value compared.
  if (m.isCompleted) {
    EXPECT_EQ(m.popsCompleted, c.pops);
  }
  EXPECT_EQ(m.isReplay, c.replay);
}

// The last two rows differ only in passes: completed but not done gives a popping completed mark
// at 0 passes, and the replay mark instead at 2. In the first row completed is false, which hides
// every mark although done is true.
INSTANTIATE_TEST_SUITE_P(Table, CardMarks,
                         testing::Values(MarksCase{"not_completed", false, true, 2, false, false, false},
                                         MarksCase{"done_first_pass", true, true, 0, true, true, false},
                                         MarksCase{"done_later_pass", true, true, 1, true, false, false},
                                         MarksCase{"completed_first_pass_under_way", true, false, 0, true, true, false},
                                         MarksCase{"replay_under_way", true, false, 2, false, false, true}),
                         Testkit::NameBy([](const MarksCase& c) { return c.name; }));

// A main-map location with 3 shields and 2 robots to find; each case changes what it needs.
MR::LocationState Location() {
  MR::LocationState s;
  s.maxSpecialItems = 3;
  s.maxBonusItems = 2;
  // The find-items notice needs a current level, so it is on by default; the last row of the table
  // switches it off to show that the notice then stays away.
  s.hasCurrentLevel = true;
  return s;
}

// Each row starts from Location() and changes only what it needs. arrange is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct DecideCase {
  std::string name;
  void (*arrange)(MR::LocationState&);
  MR::Outcome outcome;
  // Expected marksCompleted, which is separate from the outcome: UnlockUnlimitedMode appears in
  // the table both with and without it.
  bool marks;
  // The notice's text key, empty for outcomes other than FindItemsNotice.
  std::string term;
};

class Decision : public testing::TestWithParam<DecideCase> {};

TEST_P(Decision, FollowsTheStepsInOrder) {
  MR::LocationState s = Location();
  GetParam().arrange(s);
  const MR::Decision d = MR::Decide(s);
  // Comparing the names instead of the enum values makes a failure print readable outcomes.
  EXPECT_STREQ(MR::ToString(d.outcome), MR::ToString(GetParam().outcome));
  EXPECT_EQ(d.marksCompleted, GetParam().marks);
  EXPECT_EQ(d.noticeTerm, GetParam().term);
}

// The rows follow the order of the decision. On a first pass still under way even a newly reached
// unlock gives Nothing. Once levels run out, the missing items choose between a restart, an
// all-found outcome and completion, while unlimited mode completes regardless of items. Later
// passes bring unlocks first, then the find-items notice on word levels only.
INSTANTIATE_TEST_SUITE_P(
    Steps, Decision,
    testing::Values(
        DecideCase{"first_pass_under_way_shows_nothing", [](MR::LocationState& s) { s.specialItems = 3; s.isSpecialItemFound = true; s.isUnlimitedModeNewlyReached = true; },
                   MR::Outcome::Nothing, false, ""},
        DecideCase{"exhausted_both_missing_restarts", [](MR::LocationState& s) { s.isLevelsExhausted = true; s.specialItems = 2; s.bonusItems = 1; },
                   MR::Outcome::RestartSceneLevels, false, ""},
        DecideCase{"exhausted_shields_missing_robots_done", [](MR::LocationState& s) { s.isLevelsExhausted = true; s.specialItems = 1; s.bonusItems = 2; },
                   MR::Outcome::AllBonusItemsFound, false, ""},
        DecideCase{"exhausted_shields_done_robots_missing", [](MR::LocationState& s) { s.isLevelsExhausted = true; s.specialItems = 3; s.bonusItems = 0; },
                   MR::Outcome::AllSpecialItemsFound, false, ""},
        DecideCase{"exhausted_nothing_missing_completes", [](MR::LocationState& s) { s.isLevelsExhausted = true; s.specialItems = 3; s.bonusItems = 2; },
                   MR::Outcome::LevelsCompleted, true, ""},
        DecideCase{"exhausted_already_completed_shows_nothing", [](MR::LocationState& s) { s.isLevelsExhausted = true; s.specialItems = 3; s.bonusItems = 2; s.isCompleted = true; },
                   MR::Outcome::Nothing, false, ""},
        DecideCase{"unlimited_exhausted_with_items_missing_completes", [](MR::LocationState& s) { s.isUnlimitedMode = true; s.isLevelsExhausted = true; },
                   MR::Outcome::LevelsCompleted, true, ""},
        DecideCase{"later_pass_both_unlocks", [](MR::LocationState& s) {
                     // Shields are 3 of 3 and robots 2 of 2, both just found, so the two unlocks
                     // merge into one outcome and the location is marked completed.
                     s.passes = 1; s.specialItems = 3; s.bonusItems = 2; s.isSpecialItemFound = s.isBonusItemFound = true;
                     s.isUnlimitedModeNewlyReached = s.isBonusGamesNewlyReached = true; },
                   MR::Outcome::UnlockBoth, true, ""},
        DecideCase{"later_pass_unlimited_only_not_marked", [](MR::LocationState& s) {
                     // Shields are complete but the bonus games are neither held nor newly
                     // reached, so the unlock is shown without marking the location.
                     s.passes = 2; s.specialItems = 3; s.isSpecialItemFound = true; s.isUnlimitedModeNewlyReached = true; },
                   MR::Outcome::UnlockUnlimitedMode, false, ""},
        DecideCase{"later_pass_unlimited_with_bonus_held_marks", [](MR::LocationState& s) {
                     // The same state as the row above plus isBonusGamesHeld, and that alone turns
                     // the mark on; the robot count is left as it was.
                     s.passes = 2; s.specialItems = 3; s.isSpecialItemFound = true; s.isUnlimitedModeNewlyReached = true; s.isBonusGamesHeld = true; },
                   MR::Outcome::UnlockUnlimitedMode, true, ""},
        DecideCase{"later_pass_bonus_with_unlimited_held_marks", [](MR::LocationState& s) {
                     // The mirror case: robots are full at 2 of 2 and unlimited mode is already
                     // held, so the shields left unset do not prevent the mark.
                     s.passes = 1; s.bonusItems = 2; s.isBonusItemFound = true; s.isBonusGamesNewlyReached = true; s.isUnlimitedModeHeld = true; },
                   MR::Outcome::UnlockBonusMiniGames, true, ""},
        DecideCase{"later_pass_word_level_shields_missing", [](MR::LocationState& s) { s.passes = 1; s.bonusItems = 2; s.isWordLevel = true; },
                   MR::Outcome::FindItemsNotice, false, "SCENELEVELS_FIND_SPECIALITEMS"},
        DecideCase{"later_pass_word_level_both_missing", [](MR::LocationState& s) { s.passes = 1; s.isWordLevel = true; },
                   MR::Outcome::FindItemsNotice, false, "SCENELEVELS_FIND_SPECIALITEMS_AND_BONUSITEMS"},
        DecideCase{"later_pass_word_level_robots_missing", [](MR::LocationState& s) { s.passes = 1; s.specialItems = 3; s.isWordLevel = true; },
                   MR::Outcome::FindItemsNotice, false, "SCENELEVELS_FIND_BONUSITEMS"},
        DecideCase{"later_pass_picture_level_says_nothing", [](MR::LocationState& s) { s.passes = 1; s.bonusItems = 2; },
                   MR::Outcome::Nothing, false, ""},
        DecideCase{"later_pass_without_a_current_level_says_nothing", [](MR::LocationState& s) { s.passes = 1; s.isWordLevel = true; s.hasCurrentLevel = false; },
                   MR::Outcome::Nothing, false, ""}),
    Testkit::NameBy([](const DecideCase& c) { return c.name; }));

struct RouteCase {
  std::string name;
  MR::GameState state;
  MR::Route route;
  // In the table this is false for the three unlock routes, FinaleUnlocked and ReturnToMainMenu,
  // and true for Replay, ReEnableMap and MainMenu.
  bool closesBackdrop;
};

class LevelsCompletedRoute : public testing::TestWithParam<RouteCase> {};

// The route and the backdrop come from two separate functions, so both are asked about the same
// state to keep their answers in step.
TEST_P(LevelsCompletedRoute, LeadsWhereTheUnlocksSay) {
  EXPECT_STREQ(MR::ToString(MR::RouteAfterLevelsCompleted(GetParam().state)), MR::ToString(GetParam().route));
  EXPECT_EQ(MR::GetCanCloseBlurPanelAfterLevelsCompleted(GetParam().state), GetParam().closesBackdrop);
}

// A default state stands for the main game with nothing new, so the rows rely on every flag in
// GameState starting out false.
MR::GameState Main() { return {}; }
MR::GameState Unlimited() {
  MR::GameState g;
  g.isUnlimitedMode = true;
  return g;
}
// Takes the state by value, changes that copy and returns it, so a row can be written as a single
// expression.
template <class F>
MR::GameState With(MR::GameState g, F change) {
  change(g);
  return g;
}

// Neighbouring rows show which flag decides. With every location done, holding both unlocks leads
// to ReturnToMainMenu, but holding one leads only to ReEnableMap. In unlimited mode a finale just
// reached gives FinaleUnlocked, while one reached earlier gives MainMenu.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelsCompletedRoute,
    testing::Values(
        RouteCase{"replay_chosen", With(Main(), [](MR::GameState& g) { g.isReplaySelected = true; }), MR::Route::Replay, true},
        RouteCase{"main_nothing_new", Main(), MR::Route::ReEnableMap, true},
        RouteCase{"main_both_unlocks", With(Main(), [](MR::GameState& g) { g.isUnlimitedModeNewlyReached = g.isBonusGamesNewlyReached = true; }),
                  MR::Route::UnlockBoth, false},
        RouteCase{"main_unlimited", With(Main(), [](MR::GameState& g) { g.isUnlimitedModeNewlyReached = true; }), MR::Route::UnlockUnlimitedMode, false},
        RouteCase{"main_bonus", With(Main(), [](MR::GameState& g) { g.isBonusGamesNewlyReached = true; }), MR::Route::UnlockBonusMiniGames, false},
        RouteCase{"main_every_location_done_both_held", With(Main(), [](MR::GameState& g) { g.isAllScenesCompleted = g.isUnlimitedModeHeld = g.isBonusGamesHeld = true; }),
                  MR::Route::ReturnToMainMenu, false},
        RouteCase{"main_every_location_done_one_held", With(Main(), [](MR::GameState& g) { g.isAllScenesCompleted = g.isUnlimitedModeHeld = true; }),
                  MR::Route::ReEnableMap, true},
        RouteCase{"unlimited_finale_newly_reached", With(Unlimited(), [](MR::GameState& g) { g.isFinaleNewlyReached = g.isFinaleReached = true; }),
                  MR::Route::FinaleUnlocked, false},
        RouteCase{"unlimited_finale_held", With(Unlimited(), [](MR::GameState& g) { g.isFinaleReached = true; }), MR::Route::MainMenu, true},
        RouteCase{"unlimited_nothing", Unlimited(), MR::Route::ReEnableMap, true}),
    Testkit::NameBy([](const RouteCase& c) { return c.name; }));

}  // namespace
