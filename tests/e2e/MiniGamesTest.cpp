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
#include <set>
#include <algorithm>
#include <optional>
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
  // The first-run help of a screen opened on its own, closed as a player closes it.
  script << "2.6 key Escape\n";
  float t = 3.4f;
  const auto click = [&](std::pair<int, int> rc) {
    const auto [x, y] = geometry.At(rc.first, rc.second, size.width, size.height);
    script << t << " click " << x << " " << y << "\n";
    t += 0.5f;
  };
  // A turn of two different pairs first: shown, then turned back. A third card clicked while the
  // two are shown is refused: taken, it would open a turn that spoils every pair after it.
  click(pairs[0][0]);
  click(pairs[1][0]);
  script << t - 0.2f << " screenshot " << turnShot.string() << "\n";
  click(pairs[2][0]);
  t += 1.5f;
  std::vector<float> matchedAt;  // when each pair's second card is clicked
  for (const auto& [match, cards] : pairs) {
    click(cards[0]);
    matchedAt.push_back(t);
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
  // Each pair scores twice the match score; a pair turned within the speed-bonus time of the pair
  // before earns the bonus (the mismatch and the refused card earn nothing and move no clock).
  const Json screen = E2e::SceneComponent("memorymatch", "Controllers.MemoryMatch");
  int expected = 0;
  for (std::size_t k = 0; k < matchedAt.size(); ++k) {
    expected += 2 * screen["matchScore"].get<int>();
    if (k > 0 && matchedAt[k] - matchedAt[k - 1] <= screen["speedBonusTime"].get<float>()) expected += screen["speedBonus"].get<int>();
  }
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), expected);
  EXPECT_EQ(E2e::StoredTotalScore(data), expected);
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
  // The first-run help of a screen opened on its own, closed as a player closes it.
  script << "1.9 key Escape\n";
  float t = 2.6f;
  int taps = 0;
  int missAfter = -1;  // the matches made before the miss
  std::vector<float> matchTimes;
  while (!rules.GetIsWon() && taps < 200) {
    // Once, after the first matches: a tap on an item no plate shows (no star plate up) is a miss.
    if (taps >= 2 && missAfter < 0 && std::find(rules.Targets().begin(), rules.Targets().end(), MiniGames::MatchOne::WildCard) == rules.Targets().end())
      for (const auto& other : rules.BoardItems())
        if (std::find(rules.Targets().begin(), rules.Targets().end(), std::optional<int>(other.record)) == rules.Targets().end()) {
          const auto [x, y] = screen(other.row, other.col);
          script << t << " click " << x << " " << y << "\n";
          t += 0.9f;
          missAfter = taps;
          break;
        }
    const MiniGames::MatchOne::BoardItem* item = named(true);
    if (!item) item = named(false);
    if (!item && !rules.BoardItems().empty()) item = &rules.BoardItems().front();  // through the wildcard
    ASSERT_TRUE(item);
    const auto [x, y] = screen(item->row, item->col);
    script << t << " click " << x << " " << y << "\n";
    matchTimes.push_back(t);
    ASSERT_EQ(rules.TapItem(item->serial).kind, MiniGames::MatchOne::Rules::Tap::Kind::Match);
    rules.FallColumn();
    rules.Land();
    if (++taps == 3) script << t + 0.1f << " screenshot " << playShot.string() << "\n";
    t += 0.9f;
  }
  ASSERT_GE(missAfter, 0) << "a tap that matches nothing";
  script << t + 1.6f << " screenshot " << winShot.string() << "\n";
  script << t + 2.5f << " click " << size.width / 2 << " " << size.height / 2 + static_cast<int>(300 * scale) << "\n";
  script << t + 5.0f << " quit\n";

  const fs::path data = E2e::FreshFolder("matchone-play-" + size.Name());
  const E2e::RunResult run = RunMatchOne(data, size, script.str(), "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::size_t matches = E2e::CountOf(run.output, "match! ");
  EXPECT_EQ(matches, static_cast<std::size_t>(taps)) << run.output;
  EXPECT_EQ(E2e::CountOf(run.output, "DOH! "), 1u) << "the one miss, refused";
  // The score from the logged matches: a cell's first match takes its cover (the clear score),
  // a later one on the same cell the match score; each match within the speed-bonus time of the
  // match before adds the bonus once; the miss costs the level's penalty.
  const Json authored = E2e::SceneComponent("matchone", "Controllers.MatchOne");
  std::set<std::string> uncovered;
  int expected = 0;
  int k = 0;
  const std::regex matchLine(R"(match! \S+ @ (R\d+ C\d+))");
  for (std::sregex_iterator it(run.output.begin(), run.output.end(), matchLine), end; it != end; ++it, ++k) {
    expected += uncovered.insert((*it)[1]).second ? authored["clearScore"].get<int>() : authored["matchScore"].get<int>();
    if (k > 0 && matchTimes[static_cast<std::size_t>(k)] - matchTimes[static_cast<std::size_t>(k - 1)] <= authored["speedBonusTime"].get<float>())
      expected += authored["speedBonus"].get<int>();
    if (k + 1 == missAfter) expected = std::max(0, expected - rules.GetLevel().missedPenalty);
  }
  ASSERT_EQ(k, taps);
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), expected);
  EXPECT_EQ(E2e::StoredTotalScore(data), expected);
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True"));
  ExpectAPicture(playShot, size);
  ExpectAPicture(winShot, size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchOneRun, ::testing::Values(Size{1280, 800}, Size{2560, 1600}),
                         [](const ::testing::TestParamInfo<Size>& info) { return "At" + info.param.Name(); });

}  // namespace
