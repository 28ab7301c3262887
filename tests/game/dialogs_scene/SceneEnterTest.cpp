// The scene-entry dialog as the world map opens it: the remembered word variant applied and
// remembered again by Play, Play and Skip with their closes and callbacks, a close by Escape that
// neither plays nor remembers, the collectible states of a location and the level-progress meter.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Controllers/Dialogs/DialogSceneEnter.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/Localize.h"
#include "testkit/LayoutChecks.h"

namespace SceneDialogsTest {
namespace {

using Controllers::DialogSceneEnter;

// The callbacks that Open installs leave their marks in the three fields at the end, and the tests
// read those marks after the close. GoogleTest builds a new fixture object for each test, so the
// marks start empty; within one test, several Open calls add to the same counters.
class SceneEnter : public SceneFixture {
 protected:
  DialogSceneEnter& Dialog() { return *showcase->dialogSceneEnter; }
  Views::DialogSceneEnter* View() { return Dialog().DialogView(); }
  // The map's sequence for a level of `mode`, with its own after-close callback.
  void Open(const std::string& mode, bool canSkip = true) {
    // An ASSERT returns from the function it stands in, so an unknown mode name ends Open here and
    // the calling test runs on.
    Game::GameMode* level = Mode(mode);
    ASSERT_NE(level, nullptr) << mode;
    // Load comes first because it drops what an earlier use configured, the play action among it;
    // the setters then fill the dialog anew. The progress pair 2 of 6 and the zero item counts are
    // the starting values that later tests rely on.
    Dialog()
        .Load()
        .SetAvailable(true)
        .SetModeSelect(Game::GameModeEx::GetIsWord(level))
        .SetGameMode(level)
        .SetCollectorsEdition(false)
        .SetupLevelProgress(2, 6)
        .SetupSpecialItems(0, true)
        .SetupBonusItems(0, true)
        .SetupHiddenItems(0, true)
        .SetLocation("harbor", "Harbor", "Maine", showcase->thumbnail);
    // Registered before the button setups, as a default. Tests expect it to run on Escape
    // (mapCloses is 1) but not after Skip or Play (mapCloses stays 0).
    Dialog().OnAfterClose([this](DialogSceneEnter&) { ++mapCloses; });
    Dialog()
        .SetupSkipButton(canSkip, [this] { ++skips; })
        .SetupPlayButton([this](Game::GameMode* m) { played = m ? m->Name() : "none"; })
        .Open(0);
    Settle();
  }
  std::string Text(const Engine::UI::Label* label) const { return label ? label->GetText() : "<none>"; }
  // The progress file of the current player as the next run reads it.
  std::string StoredVariant() {
    // A fresh object is loaded from the file, so a value that was changed only in the fixture's
    // own progress can't satisfy the check.
    Player::PlayerProgress stored;
    stored.Load(profiles->GetPlayerProfileDataPath());
    return stored.CurrentModeSelectMode();
  }

  int mapCloses = 0;
  int skips = 0;
  // Empty means that the play action never ran; the text "none" means that it ran with a null
  // mode. Comparing with a name therefore checks both the call and its argument.
  std::optional<std::string> played;
};

TEST_F(SceneEnter, TheRememberedRiddleOfAWordLevelIsShownAndPlayedAndStaysRemembered) {
  progress.SetCurrentModeSelectMode("riddle");
  Open("word");
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(View()->IsModeSelectEnabled());
  // Open passed the word mode to the dialog, so riddle can come only from the remembered variant.
  // This compares pointers and needs Load to return the same object for the same path each time.
  EXPECT_EQ(Dialog().SelectedGameMode(), Mode("riddle"));
  EXPECT_EQ(Text(View()->Mode()), "Riddles");
  EXPECT_EQ(Text(View()->ModeDescription()), UI::Localize::GetText("HELP_RIDDLE_DESC"));
  // Without this the next check would also pass if both the view and the mode had no picture.
  ASSERT_NE(Mode("riddle")->Thumbnail(), nullptr);
  EXPECT_EQ(View()->ModeThumbnail()->GetSprite(), Mode("riddle")->Thumbnail());
  EXPECT_TRUE(View()->ModeRiddleToggle()->IsOn());
  EXPECT_FALSE(View()->ModeWordToggle()->IsOn());
  EXPECT_FALSE(View()->Mode5050Toggle()->IsOn());

  // There is no Settle before the next checks: they look at the moment when the dialog has left
  // the stack but the play action is still pending.
  Press(View()->PlayButton());
  EXPECT_EQ(StackSize(), 0u) << "Play closes at once, without a close transition";
  EXPECT_FALSE(played.has_value()) << "the play action waits for the backdrop";
  // The value was riddle before the press too, so this shows only that Play doesn't disturb it;
  // the check on the file covers the saving.
  EXPECT_EQ(progress.CurrentModeSelectMode(), "riddle");
  EXPECT_EQ(StoredVariant(), "riddle") << "saved to the player's folder";
  Settle();
  EXPECT_FALSE(showcase->dialogManager->GetBlurPanel()->GetIsActive()) << "the backdrop goes as usual";
  EXPECT_EQ(Dialog().State(), UI::DialogBaseCore::States::Closed);
  EXPECT_EQ(played, "riddle");
  EXPECT_EQ(mapCloses, 0) << "Play replaces the map's after-close callback";
}

TEST_F(SceneEnter, ChoosingAVariantAndPlayingRemembersTheChoice) {
  // Starts from word, so the 5050 that is played and stored below can come only from the click.
  progress.SetCurrentModeSelectMode("word");
  Open("word");
  ClickObject(*View()->Mode5050Toggle()->Owner());
  EXPECT_EQ(Dialog().SelectedGameMode(), Mode("5050"));
  EXPECT_EQ(Text(View()->Mode()), "50/50");
  EXPECT_FALSE(View()->ModeWordToggle()->IsOn()) << "one variant at a time";
  Press(View()->PlayButton());
  Settle();
  EXPECT_EQ(played, "5050");
  EXPECT_EQ(StoredVariant(), "5050");
}

TEST_F(SceneEnter, WithNothingRememberedTheTogglesKeepTheTemplateAndTheLevelsModeStays) {
  progress.SetCurrentModeSelectMode("");
  Open("word");
  // The selection is the mode that Open gave to SetGameMode, with no variant put in its place.
  EXPECT_EQ(Dialog().SelectedGameMode(), Mode("word"));
  EXPECT_EQ(Text(View()->Mode()), "Word list");
  EXPECT_TRUE(View()->ModeWordToggle()->IsOn()) << "the template's state";
  EXPECT_FALSE(View()->Mode5050Toggle()->IsOn());
  EXPECT_FALSE(View()->ModeRiddleToggle()->IsOn());
}

TEST_F(SceneEnter, ANonWordLevelNeitherAppliesNorChangesTheRememberedVariant) {
  // The remembered 5050 differs from the level's silhouette, so the test catches both mistakes:
  // applying the variant would change what is played, and remembering the level's mode would
  // change the progress.
  progress.SetCurrentModeSelectMode("5050");
  Open("silhouette");
  EXPECT_FALSE(View()->IsModeSelectEnabled());
  EXPECT_EQ(Text(View()->Mode()), "Silhouettes");
  Press(View()->PlayButton());
  Settle();
  EXPECT_EQ(played, "silhouette");
  EXPECT_EQ(progress.CurrentModeSelectMode(), "5050");
}

// The choice (5050) differs from the remembered variant (riddle). If the toggle wrote the progress
// itself instead of leaving that to Play, the last check would read 5050.
TEST_F(SceneEnter, EscapeAfterChoosingAVariantPlaysNothingAndRemembersNothing) {
  progress.SetCurrentModeSelectMode("riddle");
  Open("word");
  ClickObject(*View()->Mode5050Toggle()->Owner());
  Escape();
  Settle();
  EXPECT_EQ(Dialog().State(), UI::DialogBaseCore::States::Closed);
  EXPECT_EQ(mapCloses, 1) << "only the map's own callback";
  EXPECT_FALSE(played.has_value());
  EXPECT_EQ(skips, 0);
  EXPECT_EQ(progress.CurrentModeSelectMode(), "riddle");
}

TEST_F(SceneEnter, SkipClosesWithItsTransitionKeepsTheBackdropAndCallsTheSkipAction) {
  Open("silhouette");
  Press(View()->SkipButton());
  // Read before Settle: Skip goes through the Closing state and its action waits for the end of
  // it, whereas Play takes the dialog off the stack at once.
  EXPECT_EQ(Dialog().State(), UI::DialogBaseCore::States::Closing) << "the close transition runs";
  EXPECT_EQ(skips, 0);
  Settle();
  EXPECT_EQ(Dialog().State(), UI::DialogBaseCore::States::Closed);
  EXPECT_EQ(skips, 1);
  EXPECT_EQ(mapCloses, 0);
  EXPECT_FALSE(played.has_value());
  EXPECT_TRUE(showcase->dialogManager->GetBlurPanel()->GetIsActive()) << "the next level opens over it";
}

TEST_F(SceneEnter, TheSkipButtonShowsExactlyWhenTheCallerAllowsIt) {
  Open("silhouette", false);
  EXPECT_FALSE(View()->SkipButtonContainer()->Owner()->ActiveSelf());
  EXPECT_TRUE(View()->PlayButtonContainer()->Owner()->ActiveSelf());
  Escape();
  Settle();
  // The same dialog is opened again after a full close, so this also shows that a button hidden by
  // the last use comes back.
  Open("silhouette", true);
  EXPECT_TRUE(View()->SkipButtonContainer()->Owner()->ActiveSelf());
}

TEST_F(SceneEnter, ALonePlayButtonStandsInTheMiddleAndWithSkipThePairIsCentred) {
  // The third round repeats the first after Skip has been visible, so a layout that kept the place
  // of the pair would fail there.
  for (const bool canSkip : {false, true, false}) {
    SCOPED_TRACE(canSkip);
    Open("silhouette", canSkip);
    const Engine::SceneObject* play = View()->PlayButtonContainer()->Owner();
    const Engine::SceneObject* skip = View()->SkipButtonContainer()->Owner();
    EXPECT_TRUE(Testkit::StandCentred(*View()->Owner(), canSkip ? std::vector{skip, play} : std::vector{play}));
    Escape();
    Settle();
  }
}

TEST_F(SceneEnter, ANewLoadForgetsThePlayActionOfTheLastUse) {
  Open("silhouette");
  Escape();
  Settle();
  // Only the mode is set after this Load, with no SetupPlayButton. The action from Open would fill
  // played if it had survived; pressing Play without one still closes the dialog.
  Dialog().Load().SetGameMode(Mode("scramble"));
  Dialog().Open(0);
  Settle();
  Press(View()->PlayButton());
  Settle();
  EXPECT_FALSE(played.has_value());
  EXPECT_EQ(Dialog().State(), UI::DialogBaseCore::States::Closed);
}

TEST_F(SceneEnter, TheLocationShowsItsNamesAndPicture) {
  Open("silhouette");
  EXPECT_EQ(Text(View()->Location()), "Harbor");
  EXPECT_EQ(Text(View()->State()), "Maine");
  EXPECT_EQ(View()->SceneThumbnail()->GetSprite(), showcase->thumbnail);
  EXPECT_FALSE(View()->CollectorsEdition()->Owner()->ActiveSelf());
  EXPECT_TRUE(View()->available->ActiveSelf());
  // The setters act on the open view at once, so the checks follow without a Settle. Both flags
  // are the reverse of what Open set.
  Dialog().SetAvailable(false).SetCollectorsEdition(true);
  EXPECT_FALSE(View()->available->ActiveSelf());
  EXPECT_TRUE(View()->CollectorsEdition()->Owner()->ActiveSelf());
}

// One kind's states for a number found in the location, with its maximum there.
struct KindCase {
  int found;
  bool isEnabled;
  // The empty and filled pictures exclude each other while the kind is enabled; when it is
  // disabled, all four of these are hidden.
  bool groupShown, emptyShown, filledShown, allFoundShown;
  // Not the number of missing items: with a maximum of 3 the text is "1" for both 0 and 1 found,
  // and "0" once all 3 are found.
  const char* toFind;
  // Depends on the found number alone: hidden at 0 and shown from 1 up, even in the disabled case,
  // where the group is hidden.
  bool countShown;
};

class SceneEnterItems : public SceneEnter, public ::testing::WithParamInterface<KindCase> {
 protected:
  // Reads the object's own active flag and not that of its parents, so a count can be "shown"
  // inside a hidden group. A null component counts as not shown.
  static bool Shown(const Engine::Component* c) { return c && c->Owner()->ActiveSelf(); }
};

TEST_P(SceneEnterItems, ShieldsAndRobotsShowWhatIsLeftToFindAndTheFoundCount) {
  const KindCase& c = GetParam();
  Open("silhouette");
  // Puts the matching parts of both kinds side by side so that one loop checks them. The pointers
  // are taken after Open, from the view it has set up.
  struct Kind {
    const char* name;
    int max;
    Engine::UI::Image *group, *mark, *empty, *filled;
    Engine::UI::Label *toFind, *count;
  };
  const Kind kinds[] = {
      {"shields", Game().MaxSpecialItemsInScene(), View()->shields.Get(), View()->shieldsAllFound.Get(), View()->shield.Get(),
       View()->shieldFilled.Get(), View()->specialItemsCount.Get(), View()->specialItemCount.Get()},
      {"robots", Game().MaxBonusItemsInScene(), View()->robots.Get(), View()->robotsAllFound.Get(), View()->robot.Get(),
       View()->robotFilled.Get(), View()->bonusItemsCount.Get(), View()->bonusItemCount.Get()},
  };
  // The cases need a maximum above 1, or a found number of 1 would already be the complete state.
  // With 3, the first case sets 3 and expects the count text "3".
  ASSERT_EQ(Game().MaxSpecialItemsInScene(), 3) << "the level set's own maxima";
  ASSERT_EQ(Game().MaxBonusItemsInScene(), 3);
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    // -1 stands for the location's maximum.
    const int found = c.found < 0 ? k.max : c.found;
    // The group pointer tells which kind this round is about; only that kind's setup is called
    // again.
    if (k.group == View()->shields.Get()) Dialog().SetupSpecialItems(found, c.isEnabled);
    else Dialog().SetupBonusItems(found, c.isEnabled);
    EXPECT_EQ(Shown(k.group), c.groupShown);
    EXPECT_EQ(Shown(k.mark), c.allFoundShown);
    EXPECT_EQ(Shown(k.empty), c.emptyShown);
    EXPECT_EQ(Shown(k.filled), c.filledShown);
    EXPECT_EQ(Text(k.toFind), c.toFind);
    EXPECT_EQ(Shown(k.count), c.countShown);
    // The text is checked even where the count is hidden: with 0 found the label reads "0" though
    // it isn't shown.
    EXPECT_EQ(Text(k.count), std::to_string(found));
  }
}

INSTANTIATE_TEST_SUITE_P(, SceneEnterItems,
                         ::testing::Values(KindCase{-1, true, true, false, true, true, "0", true},
                                           KindCase{0, true, true, true, false, false, "1", false},
                                           KindCase{1, true, true, true, false, false, "1", true},
                                           KindCase{1, false, false, false, false, false, "1", true},
                                           KindCase{0, false, false, false, false, false, "1", false}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           const KindCase& c = info.param;
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them unique, so -1 becomes "all", as in
                           // "all_found_enabled", and the flag keeps "1_found_enabled" apart from
                           // "1_found_disabled".
                           return fmt::format("{}_found_{}", c.found < 0 ? std::string("all") : std::to_string(c.found),
                                              c.isEnabled ? "enabled" : "disabled");
                         });

TEST_F(SceneEnter, TheHiddenCharactersAreFullAtTheLocationsMaximumAndHaveNoCount) {
  Open("silhouette");
  // Read from the game instead of being written as a number, so the test holds for any maximum
  // above zero; the check below keeps max - 1 from going negative.
  const int max = Game().MaxHiddenItemsInScene();
  ASSERT_GT(max, 0);
  Dialog().SetupHiddenItems(max - 1, true);
  EXPECT_TRUE(View()->cat->Owner()->ActiveSelf());
  EXPECT_FALSE(View()->catFilled->Owner()->ActiveSelf());
  EXPECT_EQ(Text(View()->hiddenItemsCount.Get()), "1");
  Dialog().SetupHiddenItems(max, true);
  EXPECT_FALSE(View()->cat->Owner()->ActiveSelf());
  EXPECT_TRUE(View()->catFilled->Owner()->ActiveSelf());
  EXPECT_EQ(Text(View()->hiddenItemsCount.Get()), "0");
  // Disabling wins over completeness: the number is still the maximum, but the filled picture
  // goes.
  Dialog().SetupHiddenItems(max, false);
  EXPECT_FALSE(View()->catFilled->Owner()->ActiveSelf());
  EXPECT_FALSE(View()->hiddenItemsCount->Owner()->ActiveSelf());
}

TEST_F(SceneEnter, TheLevelProgressIsShownAtOnceAndATotalOfZeroLeavesIt) {
  Open("silhouette");
  // Open set 2 of 6, which gives a fill of 0.333 and the rounded text "33%".
  const Views::SceneProgress* meter = View()->sceneProgress.Get();
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(Text(meter->progressLevelsLabel.Get()), "2 / 6");
  EXPECT_EQ(Text(meter->progressPercentLabel.Get()), "33%");
  EXPECT_FLOAT_EQ(meter->progressMeter->FillAmount(), 2.f / 6.f);
  EXPECT_FLOAT_EQ(meter->CanvasGroup()->Alpha(), 1);
  // A total of zero gives no fraction to show, so the call changes nothing and the 2 of 6 from
  // Open stays.
  Dialog().SetupLevelProgress(3, 0);
  EXPECT_EQ(Text(meter->progressLevelsLabel.Get()), "2 / 6");
  EXPECT_FLOAT_EQ(meter->progressMeter->FillAmount(), 2.f / 6.f);
}

TEST_F(SceneEnter, AMissingVariantKeepsTheSelectedMode) {
  progress.SetCurrentModeSelectMode("");
  Open("word");
  // An unknown name gives null, and the lookup has no effect on the selection.
  EXPECT_EQ(Dialog().GetGameMode("nosuchmode"), nullptr);
  EXPECT_EQ(Dialog().SelectedGameMode(), Mode("word"));
  EXPECT_EQ(Dialog().GetGameMode("riddle"), Mode("riddle")) << "loaded from the pack and cached";
}

}  // namespace
}  // namespace SceneDialogsTest
