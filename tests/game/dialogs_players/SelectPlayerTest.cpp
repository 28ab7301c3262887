// The player list as the main menu uses it: its rows, the selection, deleting after a question,
// creating and editing through the form, and what is saved when.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "game/Player/PlayerProfile.h"
#include "tests/game/dialogs_players/PlayersFixture.h"

namespace PlayersTest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Drives the player list through its real buttons and compares three things with each other: the
// rows shown, the profiles in memory and the stored profile file. Most tests make profiles, open
// the list, click, and wait for a dialog to open or close before they read any state. The form and
// the delete question are dialogs of their own, so a test waits on newPlayer or confirmation first
// and then looks at the list again. Tapping a row moves the selection, while the current profile
// follows once the list closes, which is why the two are often checked separately.
class SelectPlayer : public PlayersFixture {};

TEST_F(SelectPlayer, OpeningListsEveryProfileAndSelectsTheCurrentOneWithOneClick) {
  MakeProfiles({"Anna", "Berta", "Carl"});
  profiles->ChangePlayerProfile(ProfileNamed("Berta"));
  sfx.played.clear();
  selectPlayer->Load();
  // Both start at -1, so a callback that never runs leaves a difference of 0 and fails the check
  // for one click.
  int clicksBefore = -1;
  int clicksAfter = -1;
  // The two counts bracket the selection alone, so sounds from loading or opening the list do not
  // enter the difference.
  selectPlayer->OnAfterOpen([&](Controllers::DialogSelectPlayer& d) {
    clicksBefore = sfx.Count("click");
    d.SetSelected(profiles->Current(), false);
    clicksAfter = sfx.Count("click");
  });
  selectPlayer->Open(0);
  WaitUntilOpen(*selectPlayer);

  EXPECT_THAT(RowNames(), ElementsAre("Anna", "Berta", "Carl"));
  // Row i is paired with profile i by id as well as by name, which catches a row that shows the
  // right name but belongs to another profile.
  for (std::size_t i = 0; i < Rows().size(); ++i) {
    EXPECT_EQ(Rows()[i]->Id(), profiles->Profiles()[i]->Id());
    EXPECT_EQ(Rows()[i]->Owner()->Name(), profiles->Profiles()[i]->Name());
    EXPECT_TRUE(Rows()[i]->DeleteButton()->Interactable()) << "more than one row: each may go";
  }
  EXPECT_EQ(SelectedRowName(), "Berta");
  EXPECT_EQ(clicksAfter - clicksBefore, 1) << "selecting the current player's row plays one click";
  // The selected name turns white and its toggle is locked; an unselected row has its own normal
  // colour and an open toggle.
  const Views::PlayerProfileItem* berta = RowNamed("Berta");
  EXPECT_EQ(berta->PlayerNameLabel()->GetColor(), Engine::Color::White());
  EXPECT_FALSE(berta->SelectedToggle()->Interactable()) << "a selected row cannot be tapped off";
  const Views::PlayerProfileItem* anna = RowNamed("Anna");
  EXPECT_EQ(anna->PlayerNameLabel()->GetColor(), anna->NormalColor());
  EXPECT_TRUE(anna->SelectedToggle()->Interactable());
}

TEST_F(SelectPlayer, TappingARowSelectsItAndTheSelectButtonMakesItCurrent) {
  MakeProfiles({"Anna", "Berta"});
  OpenList();
  EXPECT_EQ(SelectedRowName(), "Anna");
  // Counted after the list is open, because selecting the current player's row on opening can
  // already have played a click.
  const int clicks = sfx.Count("click");
  Click(RowNamed("Berta"));
  EXPECT_EQ(SelectedRowName(), "Berta");
  EXPECT_EQ(sfx.Count("click"), clicks + 1);
  EXPECT_EQ(profiles->Current()->Name(), "Anna") << "the switch waits for the close";

  Click(selectPlayer->DialogView()->SelectPlayerButton());
  WaitUntilClosed(*selectPlayer);
  EXPECT_EQ(beforeCloseCount, 1);
  EXPECT_EQ(profiles->Current()->Name(), "Berta");
  EXPECT_THAT(LogMessages("DialogSelectPlayer"),
              ::testing::Contains("selected name 'Berta' id " + profiles->Current()->Id()));
}

TEST_F(SelectPlayer, TheSelectedProfileIsTheFirstRowWhenNoneIsSelected) {
  MakeProfiles({"Anna", "Berta"});
  selectPlayer->Load();
  selectPlayer->Open(0);
  WaitUntilOpen(*selectPlayer);
  // The toggles leave their group in a loop of their own before any is turned off, so the group
  // has no say in the second loop. The assert on the empty name confirms that no row is left
  // selected.
  for (auto* row : Rows()) row->SelectedToggle()->SetToggleGroup(nullptr);
  for (auto* row : Rows()) row->ShowUnselected();
  ASSERT_EQ(SelectedRowName(), "");
  const auto selected = selectPlayer->GetSelectedPlayerProfile();
  ASSERT_TRUE(selected);
  EXPECT_EQ(selected->Name(), "Anna");
}

// --- deleting ---------------------------------------------------------------------------------

struct DeleteCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores.
  const char* what;
  // The names must differ from each other, since rows and profiles are looked up by name.
  std::vector<std::string> players;
  std::string selected;  // tapped before the delete
  std::string deleted;
  // The answer to the question. It also decides whether the folder and the stored entry are
  // expected to be gone.
  bool yes;
  // Expected of the rows and of the profiles alike, in this order.
  std::vector<std::string> rowsAfter;
  std::string selectedAfter;
  std::string currentAfter;  // before the list closes (the first player starts current)
};

// TEST_P needs a fixture that carries a parameter, which SelectPlayer does not.
class DeleteScenarios : public PlayersFixture, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteScenarios, LeaveTheRowsTheSelectionAndTheFilesAsTheyShould) {
  const DeleteCase& c = GetParam();
  MakeProfiles(c.players);
  // Taken before the delete, because afterwards the name may find nothing. The shared pointer
  // keeps the profile object alive, and the assert on its folder gives the later check for a
  // missing folder its meaning.
  const std::shared_ptr<Player::PlayerProfile> deleted = ProfileNamed(c.deleted);
  const auto deletedFolder = FolderOf(*deleted);
  ASSERT_TRUE(std::filesystem::exists(deletedFolder));
  OpenList();
  // A row that is already selected is not tapped again, as its toggle takes no input.
  if (SelectedRowName() != c.selected) Click(RowNamed(c.selected));
  ASSERT_EQ(SelectedRowName(), c.selected);

  DeleteRow(c.deleted, c.yes);

  EXPECT_THAT(RowNames(), ElementsAreArray(c.rowsAfter));
  EXPECT_THAT(ProfileNames(), ElementsAreArray(c.rowsAfter)) << "the rows match the profiles";
  EXPECT_EQ(SelectedRowName(), c.selectedAfter);
  EXPECT_EQ(profiles->Current()->Name(), c.currentAfter);
  EXPECT_EQ(std::filesystem::exists(deletedFolder), !c.yes);
  // The quotes make the search match a whole JSON string; a bare A could also turn up inside some
  // other text of the file.
  EXPECT_EQ(StoredProfiles().find("\"" + c.deleted + "\"") != std::string::npos, !c.yes) << StoredProfiles();
  // The last remaining row may not be deleted: after TwoLeaveOneUndeletable one row is left, 1 > 1
  // is false, and its button must be disabled.
  for (auto* row : Rows()) EXPECT_EQ(row->DeleteButton()->Interactable(), Rows().size() > 1);
  EXPECT_TRUE(selectPlayer->DialogView()->GetIsInteractable()) << "usable again after the answer";

  // Until this click the selection and the current profile may differ. In SelectedLast row B is
  // selected while A is still current, and closing makes B current.
  Click(selectPlayer->DialogView()->SelectPlayerButton());
  WaitUntilClosed(*selectPlayer);
  EXPECT_EQ(profiles->Current()->Name(), c.selectedAfter) << "the opener switches to the selected row";
}

// Deleting the selected row selects the row above it, or the new first row if none is above: from
// A, B, C, deleting C selects B and deleting A selects B. Deleting another row leaves the
// selection alone. The current profile follows a separate rule: it starts as A and moves to the
// first remaining profile when A is deleted. Answering No deletes nothing but selects the row that
// was asked about.
INSTANTIATE_TEST_SUITE_P(
    Table, DeleteScenarios,
    ::testing::Values(
        DeleteCase{"SelectedFirst", {"A", "B", "C"}, "A", "A", true, {"B", "C"}, "B", "B"},
        DeleteCase{"SelectedMiddle", {"A", "B", "C"}, "B", "B", true, {"A", "C"}, "A", "A"},
        DeleteCase{"SelectedLast", {"A", "B", "C"}, "C", "C", true, {"A", "B"}, "B", "A"},
        DeleteCase{"UnselectedKeepsTheSelection", {"A", "B", "C"}, "C", "A", true, {"B", "C"}, "C", "B"},
        DeleteCase{"UnselectedBelow", {"A", "B", "C"}, "A", "C", true, {"A", "B"}, "A", "A"},
        DeleteCase{"TwoLeaveOneUndeletable", {"A", "B"}, "B", "A", true, {"B"}, "B", "B"},
        DeleteCase{"NoSelectsTheAskedRow", {"A", "B", "C"}, "A", "C", false, {"A", "B", "C"}, "C", "A"}),
    [](const ::testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.what); });

TEST_F(SelectPlayer, TheDeleteQuestionNamesThePlayerAndTheListTakesNoInputMeanwhile) {
  MakeProfiles({"Anna", "Berta"});
  OpenList();
  Views::PlayerProfileItem* berta = RowNamed("Berta");
  Click(berta->DeleteButton());
  WaitUntilOpen(*confirmation);
  Views::DialogConfirmation* question = confirmation->DialogView();
  EXPECT_EQ(question->Body()->GetText(), "'Berta'\n\nAre you sure?");
  Views::DialogSelectPlayer* list = selectPlayer->DialogView();
  EXPECT_FALSE(list->GetIsInteractable());
  // The list is hidden behind the question, but hidden views still take taps: none reach it.
  EXPECT_FALSE(berta->SelectedToggle()->IsInteractable());
  EXPECT_FALSE(list->SelectPlayerButton()->IsInteractable());
  const int clicks = sfx.Count("click");
  Engine::UI::PointerEventData tap;
  // The event goes straight to the toggle's handler, past any search for the view under the
  // pointer, so the toggle itself has to refuse it. The unchanged selection and click count show
  // that it did.
  berta->SelectedToggle()->OnPointerClick(tap);
  EXPECT_EQ(SelectedRowName(), "Anna");
  EXPECT_EQ(sfx.Count("click"), clicks);

  Click(question->NoButton());
  WaitUntilClosed(*confirmation);
  EXPECT_TRUE(list->GetIsInteractable());
  EXPECT_EQ(SelectedRowName(), "Berta") << "No selects the row whose delete was pressed";
  EXPECT_EQ(ProfileNames().size(), 2u);
}

TEST_F(SelectPlayer, DeletingTheCurrentPlayerMakesTheFirstRemainingCurrentAtOnce) {
  MakeProfiles({"A", "B", "C"});
  // B is current and selected, so its deletion sets off both rules at once and both lead to A. The
  // SelectedLast entry of the table tells them apart.
  profiles->ChangePlayerProfile(ProfileNamed("B"));
  OpenList();
  DeleteRow("B", true);
  EXPECT_EQ(profiles->Current()->Name(), "A") << "the profiles' own rule, before the list closes";
  EXPECT_EQ(SelectedRowName(), "A") << "the row above the deleted one";
  // The preferences hold the current player's id, and it has to follow the change at once, not
  // when the list closes.
  EXPECT_EQ(preferences->GetString("playerId", ""), profiles->Current()->Id());
}

// --- creating and editing ----------------------------------------------------------------------

TEST_F(SelectPlayer, ANewPlayerIsAppendedSelectedSavedAndCurrentOnceTheListCloses) {
  MakeProfiles({"Anna"});
  // Set to true first, so that the false expected further down shows a change.
  profiles->SetIsAutoGenerated(true);
  OpenList();
  Click(selectPlayer->DialogView()->CreateNewPlayerButton());
  WaitUntilOpen(*newPlayer);
  EXPECT_FALSE(selectPlayer->DialogView()->GetIsInteractable()) << "the list waits for the form";
  Views::DialogNewPlayer* form = newPlayer->DialogView();
  EXPECT_EQ(form->TitleGroup()->labels.back()->GetText(), "New player");
  EXPECT_EQ(form->PlayerName(), "");
  EXPECT_EQ(form->Avatar(), "zubbo");
  EXPECT_TRUE(form->CancelButtonContainer()->Owner()->ActiveSelf());
  // Picks an avatar other than the preselected one, so the ninja stored later can only come from
  // this tap.
  Click(form->ninjaToggle.Get());
  EXPECT_EQ(sfx.Count("ninja1_found"), 1);
  // Also submits the form: no other click is made here before the wait for it to close.
  TypeName("Dora");
  WaitUntilClosed(*newPlayer);

  EXPECT_THAT(RowNames(), ElementsAre("Anna", "Dora"));
  EXPECT_EQ(SelectedRowName(), "Dora");
  EXPECT_TRUE(selectPlayer->DialogView()->GetIsInteractable());
  EXPECT_FALSE(profiles->IsAutoGenerated()) << "selected in edit mode: the first player counts as named";
  const auto dora = ProfileNamed("Dora");
  ASSERT_TRUE(dora);
  EXPECT_EQ(dora->Avatar(), "ninja");
  EXPECT_EQ(RowNamed("Dora")->Avatar()->Name(), "avatar_ninja");
  // The new player's files exist although the player has not been current yet.
  EXPECT_TRUE(std::filesystem::exists(FolderOf(*dora) / "player_settings.json"));
  EXPECT_TRUE(std::filesystem::exists(FolderOf(*dora) / "player_progress.json"));
  // Name and avatar are matched as one piece, which ties the avatar to Dora rather than to another
  // entry. The match depends on the order of the keys and on there being no spaces between them.
  EXPECT_NE(StoredProfiles().find("\"name\":\"Dora\",\"avatar\":\"ninja\""), std::string::npos) << "saved at once";
  EXPECT_EQ(profiles->Current()->Name(), "Anna");

  Click(selectPlayer->DialogView()->SelectPlayerButton());
  WaitUntilClosed(*selectPlayer);
  // Compares pointers: the current profile is the very object found above, not an equal copy.
  EXPECT_EQ(profiles->Current(), dora);
}

TEST_F(SelectPlayer, EditingRenamesTheRowAndTheProfileAndSavesThem) {
  MakeProfiles({"Anna", "Berta"});
  // Differs from the form's default of zubbo, so the bear shown on opening must have come from the
  // profile.
  ProfileNamed("Berta")->SetAvatar("bear");
  OpenList();
  Click(RowNamed("Berta")->EditButton());
  WaitUntilOpen(*newPlayer);
  Views::DialogNewPlayer* form = newPlayer->DialogView();
  EXPECT_EQ(form->TitleGroup()->labels.back()->GetText(), "Edit player");
  EXPECT_EQ(form->PlayerName(), "Berta");
  EXPECT_EQ(form->Avatar(), "bear");
  Click(form->zubboToggle.Get());
  TypeName("Bertha");
  WaitUntilClosed(*newPlayer);

  EXPECT_THAT(RowNames(), ElementsAre("Anna", "Bertha"));
  EXPECT_EQ(RowNamed("Bertha")->Avatar()->Name(), "avatar_zubbo");
  EXPECT_THAT(ProfileNames(), ElementsAre("Anna", "Bertha"));
  // Read by position, which shows that the second profile itself was changed and kept its place.
  EXPECT_EQ(profiles->Profiles()[1]->Avatar(), "zubbo");
  EXPECT_NE(StoredProfiles().find("\"name\":\"Bertha\",\"avatar\":\"zubbo\""), std::string::npos);
}

TEST_F(SelectPlayer, CancellingTheFormCreatesNothing) {
  MakeProfiles({"Anna"});
  OpenList();
  const std::string before = StoredProfiles();
  Click(selectPlayer->DialogView()->CreateNewPlayerButton());
  WaitUntilOpen(*newPlayer);
  // A name is entered before cancelling, so the form has input to throw away.
  newPlayer->DialogView()->SetPlayerName("Zed");
  Click(newPlayer->DialogView()->CancelButton());
  WaitUntilClosed(*newPlayer);
  EXPECT_THAT(RowNames(), ElementsAre("Anna"));
  EXPECT_EQ(StoredProfiles(), before);
  EXPECT_TRUE(selectPlayer->DialogView()->GetIsInteractable());
}

TEST_F(SelectPlayer, TypedNamesShowAsPlainText) {
  MakeProfiles({"Anna"});
  OpenList();
  Click(selectPlayer->DialogView()->CreateNewPlayerButton());
  WaitUntilOpen(*newPlayer);
  // One tag pair is closed and one tag is left open, so both complete and broken markup must come
  // through unchanged.
  TypeName("<b>Bo</b><i>x");
  WaitUntilClosed(*newPlayer);
  Views::PlayerProfileItem* row = Rows().back();
  EXPECT_EQ(row->PlayerName(), "<b>Bo</b><i>x");
  EXPECT_EQ(row->PlayerNameLabel()->ParsedText(), "<b>Bo</b><i>x") << "no tag is interpreted";

  // The question puts the name into a text of its own, so it is checked separately from the row's
  // label.
  Click(row->DeleteButton());
  WaitUntilOpen(*confirmation);
  EXPECT_EQ(confirmation->DialogView()->Body()->ParsedText(), "'<b>Bo</b><i>x'\n\nAre you sure?");
}

TEST_F(SelectPlayer, AProfileWithoutAvatarShowsTheZubboPicture) {
  MakeProfiles({"Anna"});
  profiles->Profiles().front()->SetStoredAvatar(std::nullopt);
  OpenList();
  EXPECT_EQ(Rows().front()->Avatar()->Name(), "avatar_zubbo");
  EXPECT_EQ(profiles->Profiles().front()->Avatar(), "zubbo") << "filled in memory";
}

TEST_F(SelectPlayer, EachOpeningRebuildsTheRowsAndOneClickRunsItsHandlerOnce) {
  MakeProfiles({"Anna", "Berta"});
  // The same dialog is opened three times. Listeners added on each opening without being removed
  // would raise the counts to 2 and then 3.
  for (int round = 0; round < 3; ++round) {
    OpenList();
    ASSERT_EQ(Rows().size(), 2u) << "round " << round;
    Views::DialogSelectPlayer* list = selectPlayer->DialogView();
    EXPECT_EQ(list->SelectPlayerButton()->onClick.ListenerCount(), 1u);
    EXPECT_EQ(list->CreateNewPlayerButton()->onClick.ListenerCount(), 1u);
    for (auto* row : Rows()) {
      EXPECT_EQ(row->EditButton()->onClick.ListenerCount(), 1u);
      EXPECT_EQ(row->SelectedToggle()->onValueChanged.ListenerCount(), 1u);
    }
    // The count would otherwise add up over the rounds.
    beforeCloseCount = 0;
    Click(list->SelectPlayerButton());
    WaitUntilClosed(*selectPlayer);
    EXPECT_EQ(beforeCloseCount, 1) << "round " << round;
  }
}

TEST_F(SelectPlayer, RowPositionsRunFromTheTopToTheBottomOfTheList) {
  MakeProfiles({"A", "B", "C", "D", "E", "F", "G"});
  OpenList();
  Views::DialogSelectPlayer* list = selectPlayer->DialogView();
  ASSERT_EQ(list->positions.size(), 7u);
  EXPECT_LT(list->positions.front().y, list->positions.back().y) << "the last row needs the content moved up";
  // Positions count from 0, so 6 is the last of the seven rows and the scroll position must end at
  // 0, the bottom.
  list->GotoPosition(6);
  EXPECT_FLOAT_EQ(list->Content()->AnchoredPosition().y, list->positions[6].y);
  EXPECT_NEAR(list->ScrollRect()->VerticalNormalizedPosition(), 0.0f, 1e-3f);
  // Content height: 7 rows of 170, insets of 12 and 12, six gaps of 18.
  EXPECT_FLOAT_EQ(list->Content()->SizeDelta().y, 7 * 170 + 24 + 6 * 18);
}

// One case of the offered name: the term to build it from, the names already taken and the name
// expected.
struct DefaultNameCase {
  const char* what;
  const char* translation;  // none: the pack's "Player {0}"
  std::vector<std::string> players;
  const char* expected;
};

class DefaultName : public PlayersFixture, public ::testing::WithParamInterface<DefaultNameCase> {};

TEST_P(DefaultName, IsTheFirstNumberedNameNoProfileUsesIgnoringCase) {
  const DefaultNameCase& c = GetParam();
  // Replaces the term before the name is asked for; a null translation leaves the pack's own term
  // in place.
  if (c.translation) localization.GetSource(0).SetTranslation("PLAYER_PLAYER", 0, c.translation);
  for (const std::string& name : c.players) profiles->Add(profiles->CreateNewPlayerProfile(name, "bear"));
  EXPECT_EQ(selectPlayer->GetDefaultPlayerName(), c.expected);
}

// Numbers are tried from 1 upwards. With "Player 1" and "PLAYER 2" taken the answer is 3, even
// though 4 is in use too. The number goes where the placeholder stands; a term without one gets it
// at the end after a space, so "Guest" with "Guest 1" taken gives "Guest 2".
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultName,
    ::testing::Values(DefaultNameCase{"NoPlayers", nullptr, {}, "Player 1"},
                      DefaultNameCase{"FirstGap", nullptr, {"Player 1", "PLAYER 2", "Player 4"}, "Player 3"},
                      DefaultNameCase{"TermBeforeTheNumber", "{0}. Spieler", {"1. spieler"}, "2. Spieler"},
                      DefaultNameCase{"TermWithoutPlaceholder", "Guest", {"Guest 1"}, "Guest 2"}),
    [](const ::testing::TestParamInfo<DefaultNameCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace PlayersTest
