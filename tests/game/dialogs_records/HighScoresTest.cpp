// The high-score list: presets and profiles sorted best first, the current player marked and
// scrolled to, the texts of a row, and the save before the progress files are read.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/text/Culture.h"
#include "engine/threading/FileWriteQueue.h"
#include "game/Controllers/Dialogs/DialogHighScores.h"
#include "game/Game/SceneConfig.h"
#include "game/Player/PlayerHighScoresTable.h"
#include "game/Player/PlayerProfile.h"
#include "tests/game/dialogs_records/RecordsFixture.h"

namespace RecordsTest {
namespace {

// Opens the high-score list over two sources, the presets of a table and the profiles with their
// progress files, and reads back the rows it builds. Each test starts with Ann at 500 and Ben at
// 900 and adds its own presets or profiles before Open, since the rows are built on opening. The
// current player is special: their newest numbers are in the shared progress object and may not be
// on disk yet, so several tests change that object and expect the list to show it.
class HighScores : public RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    // Fixes the comma as the thousands separator, so "1,000" does not depend on the machine's
    // settings.
    Engine::Text::Culture::SetCurrent(Engine::Text::Culture::Invariant());
    // Gives totals of 12 x 4 = 48 special items, 48 bonus items and 12 x 3 = 36 hidden ones, which
    // the row of a new player is checked against.
    config.totalScenes = 12;
    config.maxSpecialItemsInScene = 4;
    config.maxBonusItemsInScene = 4;
    config.maxHiddenItemsInScene = 3;
    gameManager->SetSceneConfig(&config);
    dialog = LoadController<Controllers::DialogHighScores>("Dialogs/dialog_high_scores");
    ASSERT_NE(dialog, nullptr);
    dialog->playerHighScoresTable = &table;
    // The profile that is there at the start is removed only after Ann and Ben have been added, so
    // there is a profile left to become current and the list holds just these two.
    auto firstProfile = profiles->Current();
    a500 = AddProfile("Ann", "bear", 500);
    b900 = AddProfile("Ben", "ninja", 900);
    profiles->Remove(*firstProfile, true);
  }

  Game::SceneConfig config;

  void AddPreset(const std::string& name, int score) {
    Player::PlayerHighScoreInfo info;
    info.SetName(name);
    info.SetScore(score);
    table.playerHighScoreInfos.push_back(info);
  }
  // The progress file is written before the profile is added, so a listed profile already has its
  // score on disk.
  std::shared_ptr<Player::PlayerProfile> AddProfile(const std::string& name, const std::string& avatar, int score) {
    auto profile = profiles->CreateNewPlayerProfile(name, avatar);
    Player::PlayerProgress stored;
    stored.SetTotalScore(score);
    stored.Save(Player::PlayerProfiles::GetPlayerProfileDataPath(*profile));
    profiles->Add(profile);
    return profile;
  }
  // The names in the order in which the rows are shown.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto* row : dialog->PlayerCells()) names.push_back(row->NameLabel()->GetText());
    return names;
  }
  void Open() {
    dialog->Load();
    dialog->Open(0);
    Seconds(1.0f);
  }

  Player::PlayerHighScoresTable table;
  Controllers::DialogHighScores* dialog = nullptr;
  std::shared_ptr<Player::PlayerProfile> a500;
  std::shared_ptr<Player::PlayerProfile> b900;
};

TEST_F(HighScores, PresetsAndProfilesSortBestFirstAndTheCurrentPlayerIsUnderlinedAndScrolledTo) {
  AddPreset("Top", 1000);
  AddPreset("Low", 200);
  profiles->ChangePlayerProfile(b900);
  Open();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Top", "Ben", "Ann", "Low"}));
  const auto& rows = dialog->PlayerCells();
  ASSERT_EQ(rows.size(), 4u);
  using Engine::UI::FontStyles;
  EXPECT_EQ(rows[1]->NameLabel()->FontStyle(), FontStyles::Italic | FontStyles::Underline);
  // Italic is common to all rows; the underline alone marks the current player.
  for (int i : {0, 2, 3}) EXPECT_EQ(rows[static_cast<std::size_t>(i)]->NameLabel()->FontStyle(), FontStyles::Italic);
  EXPECT_EQ(rows[1]->ScoreLabel()->GetText(), "900");
  EXPECT_EQ(rows[0]->ScoreLabel()->GetText(), "1,000");
}

TEST_F(HighScores, TheListScrollsToTheCurrentPlayersRow) {
  // The presets run from 2000 down to 1300, all above Ben's 900. That puts Ben at index 8, Ann at
  // 9 and Tail at 10, so the list has to scroll to a row that is neither the first nor the last.
  for (int i = 0; i < 8; ++i) AddPreset("Preset" + std::to_string(i), 2000 - 100 * i);
  AddPreset("Tail", 100);
  profiles->ChangePlayerProfile(a500);
  Open();
  ASSERT_EQ(Names().size(), 11u);
  EXPECT_EQ(Names()[9], "Ann");
  Views::DialogHighScores* view = dialog->DialogView();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->positions.size(), 11u);
  EXPECT_NE(view->positions[9].y, view->positions[0].y) << "the list is longer than its view";
  EXPECT_FLOAT_EQ(view->Content()->LocalPosition().y, view->positions[9].y);
}

TEST_F(HighScores, AProfileThatNeverPlayedShowsZerosAgainstTheTotalsAndSortsLast) {
  AddPreset("Some", 10);
  // Added without saving any progress, unlike in AddProfile, so there is no score to read and the
  // row has to fall back to zeros.
  auto fresh = profiles->CreateNewPlayerProfile("New", "zubbo");
  profiles->Add(fresh);
  Open();
  ASSERT_EQ(Names().back(), "New");
  const auto* row = dialog->PlayerCells().back();
  EXPECT_EQ(row->ScoreLabel()->GetText(), "0");
  EXPECT_EQ(row->TimeLabel()->GetText(), "00:00:00");
  EXPECT_EQ(row->SpecialItemsLabel()->GetText(), "0 / 48");
  EXPECT_EQ(row->BonusItemsLabel()->GetText(), "0 / 48");
  EXPECT_EQ(row->ZubboLabel()->GetText(), "0 / 12") << "locations that hide a character: 36 / 3";
}

TEST_F(HighScores, TheCurrentPlayersUnsavedProgressIsSavedBeforeTheListReadsIt) {
  profiles->ChangePlayerProfile(b900);
  // Set in memory only, while Ben's file still says 900. The 3725 seconds are 1 hour, 2 minutes
  // and 5 seconds.
  progress.SetTotalScore(1234);
  progress.SetTotalTime(3725);
  Open();
  EXPECT_EQ(Names().front(), "Ben");
  EXPECT_EQ(dialog->PlayerCells().front()->ScoreLabel()->GetText(), "1,234");
  EXPECT_EQ(dialog->PlayerCells().front()->TimeLabel()->GetText(), "01:02:05");
}

TEST_F(HighScores, WithSavesQueuedTheCurrentPlayersRowShowsWhatItsSaveWrites) {
  profiles->ChangePlayerProfile(b900);
  auto& writes = Engine::Runtime::Current().System<Engine::FileWriteQueue>();
  // With a queue the save is written later, so the file may still be old when the rows are built
  // and the current player's row cannot rely on it.
  progress.SetWriteQueue(&writes);
  progress.SetTotalScore(1234);
  progress.SetTotalTime(3725);
  // Creates an entry without item counts; the check near the end makes sure that building the row
  // did not fill it in.
  progress.GetScene("harbor");  // a location with no counts yet
  Open();
  ASSERT_EQ(Names().front(), "Ben");
  EXPECT_EQ(dialog->PlayerCells().front()->ScoreLabel()->GetText(), "1,234");
  EXPECT_EQ(dialog->PlayerCells().front()->TimeLabel()->GetText(), "01:02:05");
  EXPECT_EQ(dialog->PlayerCells()[1]->ScoreLabel()->GetText(), "500") << "another player's row comes from its file";
  // The file is read only once the queue has finished; before that it could still hold the old
  // score.
  writes.WaitIdle();
  Player::PlayerProgress stored;
  stored.Load(Player::PlayerProfiles::GetPlayerProfileDataPath(*b900));
  EXPECT_EQ(stored.TotalScore(), 1234) << "the save happened";
  // Counting the finds for the row added no entries to the progress the next save writes.
  EXPECT_FALSE(progress.GetScene("harbor").ItemCounts().has_value());
  // progress belongs to the fixture and outlasts this test body, so it must not keep pointing to
  // the queue.
  progress.SetWriteQueue(nullptr);
}

TEST_F(HighScores, ATypedNameIsShownAsPlainText) {
  // 50 is the lowest score, which makes this the last row.
  auto tagged = AddProfile("<b>Bold</b>", "bear", 50);
  Open();
  const auto* row = dialog->PlayerCells().back();
  EXPECT_FALSE(row->NameLabel()->RichText());
  EXPECT_EQ(row->NameLabel()->ParsedText(), "<b>Bold</b>");
}

TEST_F(HighScores, EachOpenBuildsTheListAfresh) {
  AddPreset("Top", 1000);
  Open();
  dialog->Close(false);
  Seconds(1.0f);
  Open();
  // Top, Ann and Ben make three; a second opening that added to the old rows would give six.
  EXPECT_EQ(dialog->PlayerCells().size(), 3u);
  // Counts the objects themselves, which also catches old rows that are still in the view but no
  // longer in the list of cells.
  EXPECT_EQ(dialog->DialogView()->Content()->Owner()->ChildCount(), 3);
}

TEST(HighScoresText, PlayTimeIsHoursMinutesAndSecondsOfTwoDigitsEach) {
  // Fractions are cut off, not rounded: 59.9 gives 00:00:59. Hours do not wrap after a day, so
  // 360000 seconds show as 100 hours with three digits, and a negative time counts as zero.
  const std::pair<float, const char*> cases[] = {
      {0, "00:00:00"}, {59.9f, "00:00:59"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Controllers::DialogHighScores::FormatTime(seconds), text) << seconds;
}

TEST(HighScoresText, LocationsWithACharacterAreTheTotalOverThePerLocationCount) {
  EXPECT_EQ(Controllers::DialogHighScores::HiddenCharacterLocations(36, 3), 12);
  EXPECT_EQ(Controllers::DialogHighScores::HiddenCharacterLocations(0, 0), 0);
  // A count of zero per location gives zero instead of a division by zero.
  EXPECT_EQ(Controllers::DialogHighScores::HiddenCharacterLocations(36, 0), 0);
}

}  // namespace
}  // namespace RecordsTest
