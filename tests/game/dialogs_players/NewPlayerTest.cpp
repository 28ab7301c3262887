// The new-player form on its own: what Init shows, the avatar choice and its sounds, the empty
// name hint, and apply and cancel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "tests/game/dialogs_players/PlayersFixture.h"

namespace PlayersTest {
namespace {

// Opens the form without the player list and checks what it shows and what it hands back. OpenForm
// loads, initialises and opens the dialog and stores its view in form, which the tests then click,
// type into and read. A confirmed entry arrives in calls as one string, made of the avatar, a
// space and the name, while closes counts the closings. Tests of a refused or cancelled entry
// expect calls to stay empty.
class NewPlayer : public PlayersFixture {
 protected:
  // Loaded, set up with Init and open; the action records what it is called with.
  void OpenForm(bool isBrandNew, bool isEditing, std::optional<std::string> avatar, std::optional<std::string> name) {
    newPlayer->Load();
    newPlayer->Init(isBrandNew, isEditing, avatar, name, [this](const std::string& a, const std::string& n) {
      calls.push_back(a + " " + n);
    });
    newPlayer->OnAfterClose([this](Controllers::DialogNewPlayer&) { ++closes; });
    newPlayer->Open(0);
    WaitUntilOpen(*newPlayer);
    form = newPlayer->DialogView();
    // A fatal assertion leaves this helper but not the test that called it.
    ASSERT_NE(form, nullptr);
  }

  Views::DialogNewPlayer* form = nullptr;
  std::vector<std::string> calls;
  int closes = 0;
};

struct AvatarCase {
  std::optional<std::string> given;
  const char* shown;
};

TEST_F(NewPlayer, InitShowsTheGivenAvatarWithZubboForNoneOrAnUnknownOne) {
  for (const AvatarCase& c : {AvatarCase{"bear", "bear"}, AvatarCase{"ninja", "ninja"}, AvatarCase{"zubbo", "zubbo"},
                              AvatarCase{"", "zubbo"}, AvatarCase{std::nullopt, "zubbo"}, AvatarCase{"dragon", "zubbo"}}) {
    OpenForm(false, false, c.given, std::nullopt);
    const std::string label = c.given ? "'" + *c.given + "'" : "none";
    EXPECT_EQ(form->Avatar(), c.shown) << label;
    // Three checks against the same name, so one toggle must be on and the other two off.
    EXPECT_EQ(form->bearToggle->IsOn(), std::string(c.shown) == "bear") << label;
    EXPECT_EQ(form->ninjaToggle->IsOn(), std::string(c.shown) == "ninja") << label;
    EXPECT_EQ(form->zubboToggle->IsOn(), std::string(c.shown) == "zubbo") << label;
    newPlayer->Close(true);
    stepper.Frames(2);
  }
}

TEST_F(NewPlayer, TitleNameAndCancelFollowTheUse) {
  OpenForm(true, false, "zubbo", std::nullopt);
  EXPECT_EQ(form->TitleGroup()->labels.front()->GetText(), "New player") << "every stacked label";
  EXPECT_EQ(form->TitleGroup()->labels.back()->GetText(), "New player");
  EXPECT_EQ(form->PlayerName(), "");
  EXPECT_FALSE(form->CancelButtonContainer()->Owner()->ActiveSelf()) << "the first player must be named";
  // Alone, the button sits at offset 0; with cancel showing, the second half of the test expects
  // it moved to the right.
  EXPECT_FLOAT_EQ(form->ApplyButtonContainer()->Owner()->GetLayoutRect()->AnchoredPosition().x, 0.0f);
  stepper.Key(Engine::KeyCode::Escape);
  // Time for a close to get under way, had Escape started one.
  stepper.Seconds(1.0f);
  EXPECT_EQ(newPlayer->State(), UI::DialogBaseCore::States::Open) << "nor does Escape let it go unnamed";
  newPlayer->Close(true);
  stepper.Frames(2);

  OpenForm(false, true, "bear", std::string("Anna"));
  EXPECT_EQ(form->TitleGroup()->labels.back()->GetText(), "Edit player");
  EXPECT_EQ(form->PlayerName(), "Anna");
  EXPECT_TRUE(form->CancelButtonContainer()->Owner()->ActiveSelf());
  EXPECT_GT(form->ApplyButtonContainer()->Owner()->GetLayoutRect()->AnchoredPosition().x, 0.0f);
  stepper.Key(Engine::KeyCode::Escape);
  WaitUntilClosed(*newPlayer);
  EXPECT_TRUE(calls.empty()) << "Escape is a cancel";
}

TEST_F(NewPlayer, TheAvatarTogglesPlayTheirSoundsAsTheyComeOn) {
  OpenForm(false, false, "zubbo", std::nullopt);
  // Drops whatever the opening itself played, so the list below holds the sounds of the clicks
  // alone.
  sfx.played.clear();
  Click(form->bearToggle.Get());
  Click(form->ninjaToggle.Get());
  Click(form->zubboToggle.Get());
  // Starting from zubbo, each click turns one toggle on and another off, so a sound for going off
  // as well would make six entries instead of three.
  EXPECT_THAT(sfx.played, ::testing::ElementsAre("bear1_found", "ninja1_found", "zubbo_found"))
      << "only the toggle coming on plays";
  EXPECT_EQ(form->Avatar(), "zubbo");
  Click(form->bearToggle.Get());
  EXPECT_EQ(form->Avatar(), "bear");
}

TEST_F(NewPlayer, AnEmptyNameShowsTheHintAndKeepsTheFormOpen) {
  OpenForm(false, false, "zubbo", std::nullopt);
  Engine::SceneObject* hint = form->MissingPlayerName()->Owner();
  EXPECT_FALSE(hint->ActiveSelf()) << "hidden until needed";
  Click(form->ApplyButton());
  EXPECT_TRUE(hint->ActiveSelf());
  // It grows in from (nearly) nothing, a little past full size, and settles at full size.
  std::vector<float> scales{hint->GetTransform()->LocalScale().x};
  // Eleven samples in all: one right after the click and one after each of ten frames, half a
  // second at 0.05 s. The first must be below 0.7, the largest above 1 and the last equal to 1.
  for (int i = 0; i < 10; ++i) {
    stepper.Frames(1);
    scales.push_back(hint->GetTransform()->LocalScale().x);
  }
  EXPECT_LT(scales.front(), 0.7f);
  EXPECT_GT(*std::max_element(scales.begin(), scales.end()), 1.0f);
  EXPECT_FLOAT_EQ(scales.back(), 1.0f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(newPlayer->State(), UI::DialogBaseCore::States::Open);
}

TEST_F(NewPlayer, ANameIsTakenAsTypedSpacesIncluded) {
  OpenForm(false, false, "ninja", std::nullopt);
  TypeName("   ");
  WaitUntilClosed(*newPlayer);
  // Three typed spaces after the separator that OpenForm adds make four in the string.
  EXPECT_THAT(calls, ::testing::ElementsAre("ninja    "));
  EXPECT_EQ(closes, 1);
}

TEST_F(NewPlayer, TheNameIsCutAtTheFieldsLimit) {
  OpenForm(false, false, "bear", std::nullopt);
  TypeName("Maximiliane-Sophie");
  WaitUntilClosed(*newPlayer);
  // 18 characters go in and 16 come out: the final "ie" is dropped.
  EXPECT_THAT(calls, ::testing::ElementsAre("bear Maximiliane-Soph"));
}

TEST_F(NewPlayer, CancelClosesWithoutTheAction) {
  // Anna is already filled in, so an apply would have had a name to pass on; that calls stays
  // empty is due to the cancel.
  OpenForm(false, false, "bear", std::string("Anna"));
  Click(form->CancelButton());
  WaitUntilClosed(*newPlayer);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(closes, 1);
}

TEST_F(NewPlayer, EndingTheEditLetsGoOfTheField) {
  OpenForm(false, false, "bear", std::nullopt);
  Click(form->PlayerNameField());
  // Fatal, because the null selection checked further down means something only if the field was
  // selected first.
  ASSERT_EQ(Engine::UI::EventSystem::Current().CurrentSelectedGameObject(), form->PlayerNameField()->Owner());
  stepper.Type("Jo");
  stepper.Key(Engine::KeyCode::Return);
  EXPECT_EQ(Engine::UI::EventSystem::Current().CurrentSelectedGameObject(), nullptr);
  EXPECT_EQ(form->PlayerName(), "Jo");
}

}  // namespace
}  // namespace PlayersTest
