// The player's files through the real binary: a save that fails tells the player once, on
// whichever screen is showing, and the high-score list shows the numbers of the save it makes
// when it opens, with preset rows the pack's locations can give.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "DialogRun.h"
#include "RunBinary.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kScoresX = 420, kScoresY = 734;     // the main menu's scores button at 1280 x 800
constexpr int kNoticeOkX = 640, kNoticeOkY = 540;  // the notification's button
constexpr int kCardX = 447, kCardY = 245;          // the world map's first card

Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in, nullptr, false);
}

E2e::RunResult RunOn(const fs::path& data, const std::string& scene, const std::string& script, double seconds) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", scene, "--seconds", std::to_string(seconds), "--fixed-dt", "0.05", "--tmsdk",
            "simulator", "-screen-width", "1280", "-screen-height", "800"};
  o.inputScript = script;
  o.env = {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};
  return E2e::Run(o);
}

// A screen, and what the player does there that saves the progress (a dialog opening counts it):
// done once, then again after the notice and that dialog have closed.
struct Screen {
  const char* name;
  const char* scene;
  double at;  // when the screen is up
  std::function<void(E2e::DialogScript&)> save;
  std::function<void(E2e::DialogScript&)> close;  // the dialog that saved
  bool savesOnOpen = false;  // its first-run help opens at start and saves before the player does anything
};

class SaveFailed : public ::testing::TestWithParam<Screen> {};

TEST_P(SaveFailed, TheNoticeOpensOnceOnTheScreenShowingThen) {
  const Screen& screen = GetParam();
  const fs::path data = E2e::MadePlayer(std::string("save-failed-") + screen.scene);
  const fs::path player = E2e::PlayerFolder(data);
  ASSERT_FALSE(player.empty());
  // The progress file can't be replaced: every save of it fails.
  fs::remove(player / "player_progress.json");
  fs::create_directory(player / "player_progress.json");

  const fs::path shots = E2e::ShotsFolder(data);
  E2e::DialogScript s(1, shots);
  s.Wait(screen.at);
  if (!screen.savesOnOpen) screen.save(s);
  s.Shot(1.5, std::string("notice-") + screen.scene + ".png");
  s.Click(0.2, kNoticeOkX, kNoticeOkY);
  s.Shot(1.3, std::string("after-") + screen.scene + ".png");
  s.Wait(0.2);
  screen.close(s);
  s.Wait(1.3);
  screen.save(s);
  s.Shot(1.5, std::string("again-") + screen.scene + ".png");
  s.Quit(0.2);
  const E2e::RunResult r = RunOn(data, screen.scene, s.Text(), s.Time() + 1);
  ASSERT_EQ(r.exitCode, 0) << r.output;

  EXPECT_EQ(E2e::Count(r.output, "SaveFailedNotice ► a save failed: the player is told"), 1) << r.output;
  EXPECT_EQ(E2e::Count(r.output, "DialogManager ► Open DialogNotification"), 1) << r.output;
  EXPECT_TRUE(E2e::InOrder(r.output, {"unable to save", "Open DialogNotification", "Close DialogNotification",
                                      "saving player progress", "unable to save"}));
  // Every save of the progress failed and said so; the notice told of them once.
  const int saves = E2e::Count(r.output, "saving player progress...");
  EXPECT_GE(saves, 3) << r.output;
  EXPECT_EQ(E2e::Count(r.output, "[ERR] PlayerProgress ► unable to save"), saves) << r.output;
  E2e::CheckShots(shots, {std::string("notice-") + screen.scene + ".png", std::string("after-") + screen.scene + ".png",
                          std::string("again-") + screen.scene + ".png"},
                  "saves", "");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SaveFailed,
    ::testing::Values(Screen{"MainMenuScores", "mainMenu", 2.0, [](E2e::DialogScript& s) { s.Click(0, kScoresX, kScoresY); },
                             [](E2e::DialogScript& s) { s.Key(0, "Escape"); }},
                      Screen{"MapCard", "map", 4.0, [](E2e::DialogScript& s) { s.Click(0, kCardX, kCardY); },
                             [](E2e::DialogScript& s) { s.Key(0, "Escape"); }},
                      // The help shown first saves its count; Escape then closes it, and opens the pause menu.
                      Screen{"MiniGameMenu", "memorymatch", 4.0, [](E2e::DialogScript& s) { s.Key(0, "Escape"); },
                             [](E2e::DialogScript& s) { s.Key(0, "Escape"); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

// "hh:mm:ss" of whole seconds, as the list shows a play time.
std::string Clock(double seconds) {
  const long whole = static_cast<long>(std::floor(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", whole / 3600, whole % 3600 / 60, whole % 60);
  return text;
}

struct Row {
  std::string name, time;
  int score;
  int counts[5][2];  // shields, robots, cat, bear, ninja: found / of
};

std::vector<Row> Rows(const std::string& output) {
  static const std::regex line(
      R"(DialogHighScores ► row (.+) score (\d+) time (\S+) shields (\d+) / (\d+) robots (\d+) / (\d+) cat (\d+) / (\d+) bear (\d+) / (\d+) ninja (\d+) / (\d+))");
  std::vector<Row> rows;
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
    const std::smatch& m = *it;
    Row row{m[1], m[3], std::stoi(m[2]), {}};
    for (int i = 0; i < 5; ++i) {
      row.counts[i][0] = std::stoi(m[4 + 2 * i]);
      row.counts[i][1] = std::stoi(m[5 + 2 * i]);
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(HighScores, ThePlayersRowShowsWhatTheOpeningSaveWroteAndThePresetsFitThePack) {
  const fs::path data = E2e::MadePlayer("high-scores");
  const fs::path progressFile = E2e::PlayerFolder(data) / "player_progress.json";
  const double before = ReadJson(progressFile).value("totalTime", 0.0);

  // The list opened twice, ten seconds apart (200 frames of 0.05 s): the play time goes on.
  const fs::path shots = E2e::ShotsFolder(data);
  E2e::DialogScript s(1, shots);
  s.Click(20.5, kScoresX, kScoresY);
  s.Shot(1.5, "scores-first.png");
  s.Key(0.2, "Escape");
  s.Click(8.3, kScoresX, kScoresY);
  s.Shot(1.5, "scores-again.png");
  s.Quit(0.2);
  const E2e::RunResult r = RunOn(data, "mainMenu", s.Text(), s.Time() + 1);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_FALSE(r.GetHasOutput("[ERR]")) << r.output;

  const std::vector<Row> rows = Rows(r.output);
  const Json stored = ReadJson(progressFile);
  const double written = stored.value("totalTime", 0.0);  // by the second opening's save
  ASSERT_EQ(rows.size() % 2, 0u) << r.output;
  const std::size_t perOpening = rows.size() / 2;
  std::vector<const Row*> player;
  for (const Row& row : rows)
    if (row.name == "Player 1") player.push_back(&row);
  ASSERT_EQ(player.size(), 2u) << r.output;
  // The row shows the play time the opening's save wrote; the file held the time of the save
  // before (the first run's) until then.
  EXPECT_EQ(player[1]->time, Clock(written));
  EXPECT_EQ(player[0]->time, Clock(written - 10.0));
  EXPECT_NE(player[0]->time, Clock(before)) << "the numbers from before the save";
  EXPECT_EQ(player[0]->score, stored.value("totalScore", 0));

  // The preset rows: what the pack's locations let a player find, against the game's totals.
  const Json config = ReadJson(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Levels.SE/Scenes/scene_config.json");
  const int locations = config["totalScenes"].get<int>();
  const int totals[5] = {config["maxSpecialItemsInScene"].get<int>() * locations,
                         config["maxBonusItemsInScene"].get<int>() * locations, locations, locations, locations};
  const Json presets = ReadJson(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources/player_high_scores.json")["playerHighScoreInfos"];
  ASSERT_EQ(perOpening, presets.size() + 1);
  int checked = 0;
  for (std::size_t i = 0; i < perOpening; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(row.counts[k][1], totals[k]);
      EXPECT_LE(row.counts[k][0], row.counts[k][1]);
    }
    if (row.name != "Player 1") ++checked;
  }
  EXPECT_EQ(checked, static_cast<int>(presets.size()));
  E2e::CheckShots(shots, {"scores-first.png", "scores-again.png"}, "saves", "");
}

}  // namespace
