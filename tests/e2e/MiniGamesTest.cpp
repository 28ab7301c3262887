// The mini-games through the binary: a Memory level opened with --scene is played to its win from
// the deal its seed makes (read from a first run's log), the win dialog is closed, and the stored
// progress holds the score (a skip and the back key during the completed delay change nothing); at 1280 x 800 and 2560 x 1600, with a screenshot of a turn and of the
// win dialog (SEEKSCAPE_SHOTS_DIR keeps copies in DIR/minigames/); a Match-One level likewise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MemoryTaps.h"
#include "MiniGameRun.h"
#include "game/MiniGames/MatchOne/Rules.h"
#include "game/Playkit/Random.h"
#include "RunBinary.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using Size = E2e::ScreenSize;

void ExpectAPicture(const fs::path& shot, const Size& size) { E2e::ExpectAPicture(shot, size.width, size.height, "minigames"); }

E2e::RunResult RunMemory(const fs::path& data, const Size& size, const std::string& script, const std::string& seconds) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "memorymatch", "--seed", "5", "--log-level", "Debug", "-screen-width",
            std::to_string(size.width), "-screen-height", std::to_string(size.height)};
  if (!seconds.empty()) o.args.insert(o.args.end(), {"--seconds", seconds});
  o.inputScript = script;
  return E2e::Run(o);
}

class MemoryRun : public ::testing::TestWithParam<Size> {};

TEST_P(MemoryRun, ALevelPlaysFromItsDealToTheWinAndTheScoreIsStored) {
  const Size size = GetParam();
  // The first run shows the deal of seed 5.
  const E2e::RunResult deal = RunMemory(E2e::FreshFolder("memory-deal-" + size.Name()), size, "", "2");
  ASSERT_EQ(deal.exitCode, 0) << deal.output;
  std::map<int, std::vector<std::pair<int, int>>> pairs = E2e::MemoryPairs(deal.output);
  ASSERT_EQ(pairs.size(), 6u) << deal.output;

  const E2e::MemoryGeometry geometry = E2e::ReadMemoryGeometry();
  const fs::path shots = E2e::FreshFolder("memory-shots-" + size.Name());
  const fs::path turnShot = shots / ("memory_turn_" + size.Name() + ".png");
  const fs::path winShot = shots / ("memory_win_" + size.Name() + ".png");
  std::ostringstream script;
  float t = 2.0f;
  const auto click = [&](std::pair<int, int> rc) {
    const auto [x, y] = geometry.At(rc.first, rc.second, size.width, size.height);
    script << t << " click " << x << " " << y << "\n";
    t += 0.5f;
  };
  // A turn of two different pairs first: shown, then turned back.
  click(pairs[0][0]);
  click(pairs[1][0]);
  script << t - 0.2f << " screenshot " << turnShot.string() << "\n";
  t += 2.0f;
  for (const auto& [match, cards] : pairs) {
    click(cards[0]);
    click(cards[1]);
    t += 0.8f;
  }
  // During the completed delay the view takes no input: neither the skip button nor the back key
  // may start a second way back.
  const float scale = size.height / 1600.0f;
  script << t - 0.4f << " click " << static_cast<int>(size.width - 190 * scale) << " " << static_cast<int>(size.height - 85 * scale) << "\n";
  script << t - 0.2f << " key Escape\n";
  script << t + 1.6f << " screenshot " << winShot.string() << "\n";
  // The win dialog's button closes it; the way back runs once.
  const auto [okX, okY] = std::pair<int, int>{size.width / 2, size.height / 2 + static_cast<int>(300 * size.height / 1600.0f)};
  script << t + 2.5f << " click " << okX << " " << okY << "\n";
  script << t + 5.0f << " quit\n";

  const fs::path data = E2e::FreshFolder("memory-play-" + size.Name());
  const E2e::RunResult run = RunMemory(data, size, script.str(), "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::size_t matches = E2e::CountOf(run.output, "MATCH!");
  EXPECT_EQ(matches, 6u) << run.output;
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  const int score = std::stoi(completed[1]);
  // Six pairs of 2 x 100, and the mismatch before them kept no points.
  EXPECT_GE(score, 1200);
  EXPECT_EQ(E2e::StoredTotalScore(data), score);
  const std::size_t returns = E2e::CountOf(run.output, "leave the level");
  EXPECT_EQ(returns, 1u) << run.output;
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True"));
  EXPECT_FALSE(run.GetHasOutput("ReturnToMap skipped True"));
  ExpectAPicture(turnShot, size);
  ExpectAPicture(winShot, size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MemoryRun, ::testing::Values(Size{1280, 800}, Size{2560, 1600}),
                         [](const ::testing::TestParamInfo<Size>& info) { return "At" + info.param.Name(); });

}  // namespace

namespace {

// A Match-One level through the binary: the run's game seed (read from a first run's log) drives
// the same rules here, which choose each tap (a named item on a covered cell first), so the taps
// follow the targets and the falls the binary makes, to the win and the stored score.
class MatchOneRun : public ::testing::TestWithParam<Size> {};

MiniGames::MatchOne::Level ReadMatchOneLevel() {
  const fs::path resources = fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources";
  std::ifstream levelFile(resources / "Levels.SE/Main/matchone/matchone_level_1.json");
  const Json file = Json::parse(levelFile);
  std::ifstream setFile(resources / "MiniGames/MatchOne/item_set.json");
  const Json set = Json::parse(setFile);
  MiniGames::MatchOne::Level level;
  level.maxRows = file["maxRows"];
  level.maxCols = file["maxCols"];
  for (const Json& cell : file["gridLayout"]) level.holes.push_back(cell["isEmpty"].get<bool>());
  for (const Json& info : set["itemInfos"]) level.items.push_back({info["id"], info["group"], info.value("IsWildCard", false)});
  level.isGrouped = file["isGrouped"];
  level.wildCardChance = file["wildCardChance"];
  level.missedPenalty = file["missedPenalty"];
  level.clearFactor = file["clearFactor"];
  level.panels = 3;
  level.matchScore = 50;
  level.clearScore = 100;
  return level;
}

E2e::RunResult RunMatchOne(const fs::path& data, const Size& size, const std::string& script, const std::string& seconds) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "matchone", "--seed", "9", "--log-level", "Verbose", "-screen-width",
            std::to_string(size.width), "-screen-height", std::to_string(size.height)};
  if (!seconds.empty()) o.args.insert(o.args.end(), {"--seconds", seconds});
  o.inputScript = script;
  return E2e::Run(o);
}

TEST_P(MatchOneRun, ALevelPlaysItsTargetsToTheWinAndTheScoreIsStored) {
  const Size size = GetParam();
  const E2e::RunResult first = RunMatchOne(E2e::FreshFolder("matchone-seed-" + size.Name()), size, "", "2");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  std::smatch seedMatch;
  ASSERT_TRUE(std::regex_search(first.output, seedMatch, std::regex(R"(MiniGameBase ► seed (-?\d+))"))) << first.output;
  Playkit::Random random(std::stoi(seedMatch[1]));
  MiniGames::MatchOne::Rules rules(ReadMatchOneLevel(), random);

  const float scale = size.height / 1600.0f;
  const auto screen = [&](int row, int col) {
    const float x = 150 * (col - (rules.GetLevel().maxCols - 1) / 2.0f) - 160;
    const float y = 150 * (row - (rules.GetLevel().maxRows - 1) / 2.0f) - 10;
    return std::pair<int, int>{static_cast<int>(size.width / 2.0f + x * scale), static_cast<int>(size.height / 2.0f - y * scale)};
  };
  const auto named = [&](bool coveredOnly) -> const MiniGames::MatchOne::BoardItem* {
    for (const auto& target : rules.Targets())
      for (const auto& item : rules.BoardItems())
        if (target == item.record && (!coveredOnly || rules.GetCell(item.row, item.col).isCovered)) return &item;
    return nullptr;
  };
  const fs::path shots = E2e::FreshFolder("matchone-shots-" + size.Name());
  const fs::path playShot = shots / ("matchone_play_" + size.Name() + ".png");
  const fs::path winShot = shots / ("matchone_win_" + size.Name() + ".png");
  std::ostringstream script;
  float t = 2.0f;
  int taps = 0;
  while (!rules.GetIsWon() && taps < 200) {
    const MiniGames::MatchOne::BoardItem* item = named(true);
    if (!item) item = named(false);
    if (!item && !rules.BoardItems().empty()) item = &rules.BoardItems().front();  // through the wildcard
    ASSERT_TRUE(item);
    const auto [x, y] = screen(item->row, item->col);
    script << t << " click " << x << " " << y << "\n";
    ASSERT_EQ(rules.TapItem(item->serial).kind, MiniGames::MatchOne::Rules::Tap::Kind::Match);
    rules.FallColumn();
    rules.Land();
    if (++taps == 3) script << t + 0.1f << " screenshot " << playShot.string() << "\n";
    t += 0.9f;
  }
  script << t + 1.6f << " screenshot " << winShot.string() << "\n";
  script << t + 2.5f << " click " << size.width / 2 << " " << size.height / 2 + static_cast<int>(300 * scale) << "\n";
  script << t + 5.0f << " quit\n";

  const fs::path data = E2e::FreshFolder("matchone-play-" + size.Name());
  const E2e::RunResult run = RunMatchOne(data, size, script.str(), "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::size_t matches = E2e::CountOf(run.output, "match! ");
  EXPECT_EQ(matches, static_cast<std::size_t>(taps)) << run.output;
  EXPECT_FALSE(run.GetHasOutput("DOH!")) << run.output;
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  const int score = std::stoi(completed[1]);
  EXPECT_GE(score, 14 * 100);
  EXPECT_EQ(E2e::StoredTotalScore(data), score);
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True"));
  ExpectAPicture(playShot, size);
  ExpectAPicture(winShot, size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchOneRun, ::testing::Values(Size{1280, 800}, Size{2560, 1600}),
                         [](const ::testing::TestParamInfo<Size>& info) { return "At" + info.param.Name(); });

}  // namespace
