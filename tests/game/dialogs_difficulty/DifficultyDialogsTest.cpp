// The difficulty dialogs as a player meets them: the two pages over the settings hub (what each
// close stores, what the hub looks like afterwards), the presets, and the click sounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/UI/UICanvasGroup.h"
#include "game/UI/UIMultiTextGroup.h"
#include "game/UI/UIToggleButton.h"
#include "tests/game/dialogs_difficulty/DifficultyFixture.h"

namespace DifficultyTest {
namespace {

using ::testing::ElementsAre;
using Settings = Player::PlayerSettings;
using Difficulty = Settings::Difficulty;
using TimeMode = Settings::TimeMode;
using HintMode = Settings::HintMode;
using SuperHintMode = Settings::SuperHintMode;
using MissClick = Settings::MissClickPenaltyMode;
using WordMode = Settings::DefaultWordMode;
using Page1 = Views::DialogSettingsDifficultySet1;
using Page2 = Views::DialogSettingsDifficultySet2;
using Toggle1 = Engine::Ref<UI::UIToggleButton> Page1::*;
using Toggle2 = Engine::Ref<UI::UIToggleButton> Page2::*;

// The six modes the pages edit.
struct Modes {
  // The three page 1 modes come first, then the three of page 2. The tables below fill this struct
  // by position, so moving a field changes what their rows mean.
  TimeMode time;
  HintMode hint;
  SuperHintMode superHint;
  MissClick missClick;
  Difficulty sequence;
  WordMode word;
  // Comparing all six at once means a page that changes a mode it does not show fails the same
  // check as one that loses a choice.
  bool operator==(const Modes&) const = default;
};

// The getters are listed in the field order of Modes. Works on the live settings, on the working
// copy and on settings read back from the file alike.
Modes ModesOf(const Settings& s) {
  return {s.CurrentTimeMode(),           s.CurrentHintMode(),         s.CurrentSuperHintMode(),
          s.CurrentMissClickPenaltyMode(), s.CurrentSequenceDifficulty(), s.CurrentDefaultWordMode()};
}

// Found by gtest when a comparison of Modes fails, so the report shows six names split by slashes
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Modes& m) {
  return os << Player::ToString(m.time) << "/" << Player::ToString(m.hint) << "/" << Player::ToString(m.superHint) << "/"
            << Player::ToString(m.missClick) << "/" << Player::ToString(m.sequence) << "/" << Player::ToString(m.word);
}

// Index of the last log line holding `fragment`, -1 when none does.
int LastLineWith(const std::string& fragment) {
  const auto lines = LogLines();
  // Counts down in int because an unsigned index could never fall below zero and end the loop.
  // With the lines "a", "b", "a", a search for "a" gives 2.
  for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i)
    if (lines[static_cast<std::size_t>(i)].find(fragment) != std::string::npos) return i;
  return -1;
}

// Binary mode keeps line ends as they are on disk, so two reads compare byte for byte. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds the two steps the page tests share: going from page 1 to an open page 2, and checking that
// the hub is back after the chain.
class DifficultyDialogs : public DifficultyFixture {
 protected:
  // The hub's whole chain with page 1 continued through its button.
  void ContinuePage1(const std::vector<Toggle1>& clicks) {
    Page1* view = page1->DialogView();
    ASSERT_NE(view, nullptr);
    // The parentheses are needed: a dot binds tighter than the member-pointer access, so without
    // them Get would be looked up on the pointer itself.
    for (Toggle1 t : clicks) Click((view->*t).Get());
    Click(view->ContinueButton());
    RunUntilClosed(*page1);
    // Page 2 is opened by the handler that runs when page 1 has closed, so its opening transition
    // only begins then and needs time of its own before the state is Open.
    Settle();
    ASSERT_EQ(page2->State(), States::Open);
  }

  void ExpectHubBackAndUsable() {
    UI::UICanvasGroup* hubView = HubView();
    ASSERT_NE(hubView, nullptr);
    EXPECT_FLOAT_EQ(hubView->CanvasGroup()->Alpha(), 1.0f) << "the hub is shown again";
    EXPECT_TRUE(hubView->GetIsInteractable());
    // Compares the whole list, so a page that closed but stayed in the dialog manager fails here
    // even if the hub looks right.
    EXPECT_EQ(dialogManager->Dialogs(), std::vector<UI::UICanvasGroup*>{hubView}) << "only the hub is listed";
    // Page 1 leaves a working copy for page 2. Whichever way the chain ends, it has to be gone, or
    // the next opening would start from old choices.
    EXPECT_EQ(settings.Temp(), nullptr) << "no working copy left behind";
  }
};

TEST_F(DifficultyDialogs, ThePacksTemplatesFillEveryFieldOfTheViewsWithoutAWarning) {
  // Drops what the fixture's setup logged, so the check at the end sees only messages from
  // building these three views.
  stepper.ClearMessages();
  // Load alone is enough to create a view. Nothing is opened in this test, so no transition has to
  // be waited for.
  page1->Load();
  page2->Load();
  presets->Load();
  const Page1* v1 = page1->DialogView();
  const Page2* v2 = page2->DialogView();
  const Views::DialogSettingsDifficulty* v3 = presets->DialogView();
  ASSERT_NE(v1, nullptr);
  ASSERT_NE(v2, nullptr);
  ASSERT_NE(v3, nullptr);
  // The toggles are bound by the template, and one left unbound is an empty reference, which tests
  // as false.
  for (Toggle1 t : {&Page1::noTimerToggleButton, &Page1::relaxedModeToggleButton, &Page1::timedToggleButton,
                    &Page1::unlimitedHintsToggleButton, &Page1::oneHintPerLevelToggleButton, &Page1::noHintsToggleButton,
                    &Page1::superHintToggleButton, &Page1::noSuperHintToggleButton})
    EXPECT_TRUE(v1->*t);
  for (Toggle2 t : {&Page2::noMissClickPenaltyToggleButton, &Page2::missClickPenaltyToggleButton, &Page2::easyToggleButton,
                    &Page2::relaxedToggleButton, &Page2::timedToggleButton, &Page2::hardToggleButton,
                    &Page2::wordToggleButton, &Page2::fiftyFiftyToggleButton, &Page2::riddleToggleButton})
    EXPECT_TRUE(v2->*t);
  EXPECT_TRUE(v3->noviceToggle && v3->casualToggle && v3->expertToggle && v3->proToggle);
  EXPECT_NE(v1->TitleGroup(), nullptr);
  EXPECT_NE(v1->ContinueButton(), nullptr);
  EXPECT_NE(v1->CancelButton(), nullptr);
  EXPECT_EQ(v1->ApplyButton(), nullptr) << "page 1 goes on, it does not apply";
  EXPECT_NE(v2->TitleGroup(), nullptr);
  EXPECT_NE(v2->ApplyButton(), nullptr);
  EXPECT_NE(v2->CancelButton(), nullptr);
  EXPECT_NE(v3->ApplyButton(), nullptr);
  EXPECT_NE(v3->CancelButton(), nullptr);
  // Warnings and errors both fail here, since only plain log messages are let through, and the
  // message text is printed with the failure.
  for (const auto& m : stepper.Messages()) EXPECT_EQ(m.type, Engine::LogType::Log) << m.message;
}

// --- the two pages ---

struct ChainCase {
  const char* name;
  Difficulty start;
  // Toggles clicked in this order. A row of options left out keeps the value that the starting
  // difficulty gave it.
  std::vector<Toggle1> page1Clicks;
  std::vector<Toggle2> page2Clicks;
  // What must be stored in the end. In the "mixed" case the start is Relaxed and neither the super
  // hint nor the miss-click row is touched, so Off and On come from the Relaxed defaults, while
  // the other four modes come from clicks.
  Modes stored;
  // The play mode the progress must hold, which follows the word mode: "word" for Word, "5050" for
  // FiftyFifty and "riddle" for Riddle.
  const char* modeSelect;
};

TEST_F(DifficultyDialogs, ApplyOnPage2StoresTheChoicesOfBothPagesAndSavesEachFileOnce) {
  const ChainCase cases[] = {
      {"easy to hard choices", Difficulty::Easy,
       {&Page1::timedToggleButton, &Page1::noHintsToggleButton, &Page1::noSuperHintToggleButton},
       {&Page2::missClickPenaltyToggleButton, &Page2::hardToggleButton, &Page2::fiftyFiftyToggleButton},
       {TimeMode::Timed, HintMode::None, SuperHintMode::Off, MissClick::On, Difficulty::Hard, WordMode::FiftyFifty},
       "5050"},
      {"hard to easy choices", Difficulty::Hard,
       {&Page1::noTimerToggleButton, &Page1::unlimitedHintsToggleButton, &Page1::superHintToggleButton},
       {&Page2::noMissClickPenaltyToggleButton, &Page2::easyToggleButton, &Page2::wordToggleButton},
       {TimeMode::None, HintMode::Unlimited, SuperHintMode::On, MissClick::Off, Difficulty::Easy, WordMode::Word},
       "word"},
      {"mixed", Difficulty::Relaxed, {&Page1::timedToggleButton, &Page1::oneHintPerLevelToggleButton},
       {&Page2::riddleToggleButton, &Page2::timedToggleButton},
       {TimeMode::Timed, HintMode::OnePerLevel, SuperHintMode::Off, MissClick::On, Difficulty::Timed, WordMode::Riddle},
       "riddle"},
      {"nothing changed", Difficulty::Relaxed, {}, {},
       {TimeMode::Relaxed, HintMode::Unlimited, SuperHintMode::Off, MissClick::On, Difficulty::Relaxed,
        WordMode::FiftyFifty},
       "5050"},
  };
  // All cases run on one fixture with the same dialogs and player, so each one has to reset its
  // state first and close the hub at the end.
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(c.start);
    // Taken before any dialog opens, as the reference for proving that page 1 leaves the real
    // settings alone.
    const Modes before = ModesOf(settings);
    const auto helpFlags = settings.CurrentHelpAndTooltipsMode();
    // The player had chosen another play mode before; applying sets it from the word mode.
    progress.SetCurrentModeSelectMode("other");
    chain.clear();
    OpenHub();
    OpenChain();
    Settle();
    // Cleared before page 1 continues, not just before the apply, so a save made by page 1 would
    // raise the count above one as well.
    ClearLog();
    ContinuePage1(c.page1Clicks);
    // Page 1 wrote only the working copy; page 2 shows the stored values.
    EXPECT_EQ(ModesOf(settings), before);
    // The working copy has to outlive page 1, because it is how the choices of page 1 reach the
    // apply on page 2.
    ASSERT_NE(settings.Temp(), nullptr);
    EXPECT_EQ(settings.Temp()->CurrentTimeMode(), c.stored.time);
    EXPECT_EQ(settings.Temp()->CurrentHintMode(), c.stored.hint);
    EXPECT_EQ(settings.Temp()->CurrentSuperHintMode(), c.stored.superHint);
    Page2* view = page2->DialogView();
    ASSERT_NE(view, nullptr);
    // From Easy the first is on and the second off, from Hard the reverse, and from Relaxed both
    // are off.
    EXPECT_EQ(view->EasyToggleButton()->IsOn(), before.sequence == Difficulty::Easy);
    EXPECT_EQ(view->HardToggleButton()->IsOn(), before.sequence == Difficulty::Hard);

    for (Toggle2 t : c.page2Clicks) Click((view->*t).Get());
    Click(view->ApplyButton());
    RunUntilClosed(*page2);

    EXPECT_EQ(ModesOf(settings), c.stored);
    EXPECT_EQ(settings.CurrentDifficulty(), c.start) << "the overall difficulty stays";
    EXPECT_EQ(settings.CurrentHelpAndTooltipsMode(), helpFlags) << "the help flags stay";
    // Read from disk into a separate settings object, so a change that only reached memory does
    // not pass.
    EXPECT_EQ(ModesOf(*ReadStoredSettings()), c.stored) << "written to the player's file";
    EXPECT_EQ(progress.CurrentModeSelectMode(), c.modeSelect);
    EXPECT_EQ(StoredModeSelect(), c.modeSelect);
    EXPECT_EQ(CountLogLines("saving player settings"), 1);
    const int progressSaved = LastLineWith("saving player progress");
    // Needed beside the order check: a missing line gives -1, which would count as earlier than
    // any settings line.
    EXPECT_GE(progressSaved, 0);
    EXPECT_LT(progressSaved, LastLineWith("saving player settings")) << "the progress first, then the settings";
    // The exact list also shows that each close handler ran once, though the same pages were
    // opened by the cases before.
    EXPECT_THAT(chain, ElementsAre("page 1 continued", "page 2 closed", "hub interactable"));
    ExpectHubBackAndUsable();
    // The next case opens this same hub again, so it is closed here and given half a second to
    // finish.
    hub->Close(true);
    stepper.Seconds(0.5f);
  }
}

// Every close that is not the apply of page 2 stores nothing, leaves no working copy and brings
// the hub back: the way the page closes must not matter.
TEST_F(DifficultyDialogs, AnyCloseButApplyStoresNothingAndBringsTheHubBack) {
  // A cancel is a click on the button of one page, while Escape is sent without naming a dialog
  // and has to reach the one on top.
  enum class Close { CancelButton, EscapeKey };
  struct Case {
    const char* name;
    bool continuePage1;
    Close close;
    std::vector<const char*> chain;
  };
  const Case cases[] = {
      {"cancel on page 1", false, Close::CancelButton, {"page 1 cancelled", "hub interactable"}},
      {"Escape on page 1", false, Close::EscapeKey, {"page 1 cancelled", "hub interactable"}},
      {"cancel on page 2", true, Close::CancelButton, {"page 1 continued", "page 2 closed", "hub interactable"}},
      {"Escape on page 2", true, Close::EscapeKey, {"page 1 continued", "page 2 closed", "hub interactable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWith(Difficulty::Easy);
    const Modes before = ModesOf(settings);
    // Kept as raw bytes, so any difference in the file counts, not only one in the six modes.
    const std::string fileBefore = ReadFile(SettingsFile());
    chain.clear();
    OpenHub();
    OpenChain();
    Settle();
    Page1* view1 = page1->DialogView();
    ASSERT_NE(view1, nullptr);
    // Easy starts with no timer and unlimited hints, so both clicks make a real change that would
    // show if the close stored it.
    Click(view1->TimedToggleButton());
    Click(view1->NoHintsToggleButton());
    // The dialog whose closing is waited for: page 1, unless the case goes on to page 2. The
    // shared base type lets one variable hold either.
    UI::DialogBaseCore* top = page1;
    if (c.continuePage1) {
      ContinuePage1({});
      Page2* view2 = page2->DialogView();
      // Again both differ from the Easy values, which are Easy and Word, so now each page has
      // unsaved choices to lose.
      Click(view2->HardToggleButton());
      Click(view2->RiddleToggleButton());
      top = page2;
    }
    if (c.close == Close::EscapeKey) {
      Escape();
    } else if (c.continuePage1) {
      Click(page2->DialogView()->CancelButton());
    } else {
      Click(view1->CancelButton());
    }
    RunUntilClosed(*top);
    stepper.Seconds(0.5f);  // the hub's restore

    // The table holds C strings and the recorded chain holds std::string, and vectors of different
    // element types cannot be compared.
    std::vector<std::string> expected(c.chain.begin(), c.chain.end());
    EXPECT_EQ(chain, expected);
    EXPECT_EQ(ModesOf(settings), before);
    EXPECT_EQ(ReadFile(SettingsFile()), fileBefore) << "the settings file is not written";
    if (!c.continuePage1) {
      // Page 2 gets a view only when it is loaded. The page 1 cases stand first in the table, so
      // no earlier case has loaded it; keep that order when adding rows.
      EXPECT_EQ(page2->View(), nullptr) << "page 2 never opened";
    }
    ExpectHubBackAndUsable();

    // The hub answers its own buttons again.
    Click(hub->DialogView()->closeButton.Get());
    RunUntilClosed(*hub);
    EXPECT_EQ(hub->State(), States::Closed);
    stepper.Seconds(0.5f);
  }
}

// Without page 1 there is no working copy to take the first three modes from. They must then stay
// as stored: only the word mode differs from the Easy rules in the expected values, Riddle in
// place of Word.
TEST_F(DifficultyDialogs, Page2OpenedWithoutPage1AppliesItsOwnChoicesOverTheStoredOnes) {
  StartWith(Difficulty::Easy);
  page2->Load();
  page2->Open(0);
  Settle();
  // Makes sure the case is really the one without a working copy.
  ASSERT_EQ(settings.Temp(), nullptr);
  Click(page2->DialogView()->RiddleToggleButton());
  Click(page2->DialogView()->ApplyButton());
  RunUntilClosed(*page2);
  EXPECT_EQ(ModesOf(settings),
            (Modes{TimeMode::None, HintMode::Unlimited, SuperHintMode::On, MissClick::Off, Difficulty::Easy,
                   WordMode::Riddle}));
  EXPECT_EQ(settings.Temp(), nullptr);
  EXPECT_EQ(StoredModeSelect(), "riddle");
}

// Starts from Easy so that it is known which toggles are on, since the number of sounds depends on
// how many toggles change.
TEST_F(DifficultyDialogs, OpeningPlaysNoClickAndEveryToggleChangeAfterwardsPlaysOne) {
  StartWith(Difficulty::Easy);
  OpenChain();
  Settle();
  EXPECT_TRUE(sfx.played.empty()) << "setting the states at opening is silent";
  Page1* view = page1->DialogView();
  // "No timer" goes off and "timed" comes on: two changes.
  Click(view->TimedToggleButton());
  EXPECT_THAT(sfx.played, ElementsAre("click", "click"));
  // Emptied so that the next check counts the sounds of one click, not of both.
  sfx.played.clear();
  // A row of its own: "super hint" goes off, "no super hint" comes on.
  Click(view->NoSuperHintToggleButton());
  EXPECT_THAT(sfx.played, ElementsAre("click", "click"));
  EXPECT_TRUE(view->TimedToggleButton()->IsOn()) << "rows do not touch each other";
  EXPECT_FALSE(view->NoTimerToggleButton()->IsOn());
}

TEST_F(DifficultyDialogs, ThePageTitlesFollowALanguageChangeWhileOpen) {
  OpenChain();
  Settle();
  auto titleText = [](UI::UIMultiTextGroup* group) {
    // The last label stands for the whole group. A missing group, an empty one or an unset label
    // gives an empty string, so the comparison fails with a readable message instead of a crash.
    return group && !group->labels.empty() && group->labels.back() ? group->labels.back()->GetText() : std::string();
  };
  EXPECT_EQ(titleText(page1->DialogView()->TitleGroup()), "Difficulty 1/2");
  // The page is not reopened between the two checks, so the title has to be renewed by the
  // language change itself.
  localization.SetCurrentLanguageCode("de");
  EXPECT_EQ(titleText(page1->DialogView()->TitleGroup()), "Schwierigkeit 1/2");
  // Page 2 opens with German already set, which covers a title built in the current language.
  // Switching back then covers the change while it is open.
  Click(page1->DialogView()->ContinueButton());
  RunUntilClosed(*page1);
  Settle();
  EXPECT_EQ(titleText(page2->DialogView()->TitleGroup()), "Schwierigkeit 2/2");
  localization.SetCurrentLanguageCode("en-US");
  EXPECT_EQ(titleText(page2->DialogView()->TitleGroup()), "Difficulty 2/2");
}

// --- the presets ---

TEST_F(DifficultyDialogs, APresetDerivesEveryRuleFromItsDifficultyAndIsSaved) {
  using PresetToggle = Engine::Ref<UI::UIToggleButton> Views::DialogSettingsDifficulty::*;
  using Help = Settings::HelpAndTooltipsMode;
  // One row for each preset. The starting difficulty always differs from the one chosen, so an
  // apply that did nothing would fail.
  struct Case {
    PresetToggle toggle;
    Difficulty start;
    Difficulty difficulty;
    Modes modes;
    // The help and tooltip flags as a number: 3 after Easy and Relaxed, 0 after Timed and Hard.
    int helpFlags;
    const char* modeSelect;
  };
  const Case cases[] = {
      {&Views::DialogSettingsDifficulty::noviceToggle, Difficulty::Hard, Difficulty::Easy,
       {TimeMode::None, HintMode::Unlimited, SuperHintMode::On, MissClick::Off, Difficulty::Easy, WordMode::Word}, 3,
       "word"},
      {&Views::DialogSettingsDifficulty::casualToggle, Difficulty::Easy, Difficulty::Relaxed,
       {TimeMode::Relaxed, HintMode::Unlimited, SuperHintMode::Off, MissClick::On, Difficulty::Relaxed,
        WordMode::FiftyFifty},
       3, "5050"},
      {&Views::DialogSettingsDifficulty::expertToggle, Difficulty::Easy, Difficulty::Timed,
       {TimeMode::Timed, HintMode::OnePerLevel, SuperHintMode::Off, MissClick::On, Difficulty::Timed, WordMode::Riddle},
       0, "riddle"},
      {&Views::DialogSettingsDifficulty::proToggle, Difficulty::Easy, Difficulty::Hard,
       {TimeMode::Timed, HintMode::None, SuperHintMode::Off, MissClick::On, Difficulty::Hard, WordMode::Riddle}, 0,
       "riddle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Player::ToString(c.difficulty));
    StartWith(c.start);
    // Rules changed by hand since: the preset replaces them.
    settings.SetCurrentSequenceDifficulty(Difficulty::Timed);
    // This and the sequence set above no longer fit the starting difficulty, so the preset has to
    // rewrite each rule and not only the difficulty.
    settings.SetCurrentHelpAndTooltipsMode(Help::ShowHelp);
    OpenPresets();
    Settle();
    auto* view = presets->DialogView();
    ASSERT_NE(view, nullptr);
    // Read before any click. The toggle follows the stored difficulty, which the hand-made changes
    // above did not touch.
    EXPECT_EQ(view->noviceToggle->IsOn(), c.start == Difficulty::Easy) << "shows the stored difficulty";
    EXPECT_EQ(view->proToggle->IsOn(), c.start == Difficulty::Hard);
    ClearLog();
    Click((view->*c.toggle).Get());
    Click(view->ApplyButton());
    RunUntilClosed(*presets);
    EXPECT_EQ(settings.CurrentDifficulty(), c.difficulty);
    EXPECT_EQ(ModesOf(settings), c.modes);
    EXPECT_EQ(static_cast<int>(settings.CurrentHelpAndTooltipsMode()), c.helpFlags);
    // A fresh object filled from the player's file, checked beside the live settings so that both
    // have to agree with the row.
    const auto stored = ReadStoredSettings();
    EXPECT_EQ(stored->CurrentDifficulty(), c.difficulty);
    EXPECT_EQ(ModesOf(*stored), c.modes);
    EXPECT_EQ(StoredModeSelect(), c.modeSelect);
    // With no settings line the right side is -1 and nothing can be less, so a missing settings
    // save fails too.
    EXPECT_LT(LastLineWith("saving player progress"), LastLineWith("saving player settings"));
    stepper.Seconds(0.5f);
  }
}

// The player stays on Relaxed while pro is selected, so a close that applied the selection would
// show in the difficulty, in the time mode (Timed) and in the file.
TEST_F(DifficultyDialogs, CancelOrEscapeOnThePresetsStoresNothing) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "cancel");
    StartWith(Difficulty::Relaxed);
    const std::string fileBefore = ReadFile(SettingsFile());
    OpenPresets();
    Settle();
    Click(presets->DialogView()->proToggle.Get());
    if (escape) {
      Escape();
    } else {
      Click(presets->DialogView()->CancelButton());
    }
    RunUntilClosed(*presets);
    EXPECT_EQ(presets->State(), States::Closed);
    EXPECT_EQ(settings.CurrentDifficulty(), Difficulty::Relaxed);
    EXPECT_EQ(settings.CurrentTimeMode(), TimeMode::Relaxed);
    EXPECT_EQ(ReadFile(SettingsFile()), fileBefore);
    stepper.Seconds(0.5f);
  }
}

// Guards against handlers piling up when the same dialog is loaded again: the first opening is
// cancelled, the second applied.
TEST_F(DifficultyDialogs, AReopenedDialogRunsItsApplyOncePerClick) {
  StartWith(Difficulty::Easy);
  OpenPresets();
  Settle();
  Click(presets->DialogView()->CancelButton());
  RunUntilClosed(*presets);
  stepper.Seconds(0.5f);
  OpenPresets();
  Settle();
  // Only the second opening is to be counted. An apply handler left from the first would run
  // beside the new one and log a second save.
  ClearLog();
  Click(presets->DialogView()->casualToggle.Get());
  Click(presets->DialogView()->ApplyButton());
  RunUntilClosed(*presets);
  EXPECT_EQ(CountLogLines("saving player settings"), 1);
  // One entry for each opening. If the close handler of the first were still attached, the second
  // close would add two and the list would hold three.
  EXPECT_THAT(chain, ElementsAre("presets closed", "presets closed"));
  EXPECT_EQ(settings.CurrentDifficulty(), Difficulty::Relaxed);
}

}  // namespace
}  // namespace DifficultyTest
