// Match-3 through the binary: each demo level, opened with --scene match3 and --minigame-level, is
// played from the seed its first run logs: the level's own rules choose every move on a settled
// board (Match3Plan.h), the script drags (or, in tap mode, taps) those pieces, and the run must
// end as the rules did: won, the win dialog closed, the score stored. Screenshots of play and of
// the win (SEEKSCAPE_SHOTS_DIR keeps copies in DIR/match3/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "Match3Plan.h"
#include "PngCompare.h"
#include "RunBinary.h"

namespace {

namespace fs = std::filesystem;
namespace M3 = MiniGames::Match3;

struct Case {
  std::string level;
  int width;
  int height;
  bool isTouch = false;  // --mobile: the touch screen, tapped
  std::string Name() const { return level + "_" + std::to_string(width) + "x" + std::to_string(height); }
};

E2e::RunResult RunMatch3(const fs::path& data, const Case& c, const std::string& script, const std::string& seconds) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "match3", "--minigame-level", "Levels.SE/Main/match3/" + c.level, "--seed", "5", "--log-level", "Debug",
            "-screen-width", std::to_string(c.width), "-screen-height", std::to_string(c.height)};
  if (!seconds.empty()) o.args.insert(o.args.end(), {"--seconds", seconds});
  if (c.isTouch) o.args.push_back("--mobile");
  o.inputScript = script;
  return E2e::Run(o);
}

class Match3Run : public ::testing::TestWithParam<Case> {};

TEST_P(Match3Run, TheLevelIsPlayedToItsWinAndTheScoreIsStored) {
  const Case c = GetParam();
  const E2e::RunResult first = RunMatch3(E2e::FreshFolder("match3-seed-" + c.Name()), c, "", "1.5");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  std::smatch seed;
  ASSERT_TRUE(std::regex_search(first.output, seed, std::regex(R"(MiniGameBase ► seed (-?\d+))"))) << first.output;
  ASSERT_TRUE(first.GetHasOutput("Match3 ► level " + c.level + " goal ")) << first.output;

  const M3::Level level = E2e::Match3::ReadLevel(SEEKSCAPE_CONTENT_DIR, c.level);
  const E2e::Match3::Plan plan = E2e::Match3::PlanGame(level, E2e::Match3::ReadSettings(SEEKSCAPE_CONTENT_DIR), std::stoi(seed[1]));
  ASSERT_EQ(plan.outcome, M3::Rules::Outcome::Won) << c.level << " cannot be won from this seed";

  // Where a cell stands on the screen: the board is centred 170 canvas units left of the middle
  // and 10 below it, on a 2560 x 1600 canvas scaled to the height; row 0 at the bottom.
  const float scale = static_cast<float>(c.height) / 1600.0f;
  const auto screen = [&](const M3::Cell& cell) {
    const float x = -170 + 140 * (static_cast<float>(cell.col) - (level.maxCols - 1) / 2.0f);
    const float y = -10 + 140 * (static_cast<float>(cell.row) - (level.maxRows - 1) / 2.0f);
    return std::pair<int, int>{static_cast<int>(c.width / 2.0f + x * scale), static_cast<int>(c.height / 2.0f - y * scale)};
  };
  const fs::path shots = E2e::FreshFolder("match3-shots-" + c.Name());
  const fs::path playShot = shots / ("match3_play_" + c.Name() + ".png");
  const fs::path winShot = shots / ("match3_win_" + c.Name() + ".png");
  std::ostringstream script;
  // The first-run help of a screen opened on its own (a tutorial's at every start), then the goal
  // dialog's button; play has begun by `start` whatever the dialog's close takes.
  script << "1.9 key Escape\n";
  script << "4.6 click " << c.width / 2 << " " << static_cast<int>(c.height / 2.0f + 395 * scale) << "\n";
  const float start = 5.4f;
  for (std::size_t i = 0; i < plan.moves.size(); ++i) {
    const E2e::Match3::Move& m = plan.moves[i];
    const auto [x0, y0] = screen(m.from);
    const auto [x1, y1] = screen(m.to);
    if (c.isTouch) script << start + m.at << " tap " << x0 << " " << y0 << "\n";
    else script << start + m.at << " drag " << x0 << " " << y0 << " " << x1 << " " << y1 << " 0.2\n";
    if (i == plan.moves.size() / 2) script << start + m.at - 0.3f << " screenshot " << playShot.string() << "\n";
  }
  const float end = start + plan.end;
  script << end + 1.8f << " screenshot " << winShot.string() << "\n";
  script << end + 2.6f << " click " << c.width / 2 << " " << c.height / 2 + static_cast<int>(300 * scale) << "\n";
  script << end + 5.0f << " quit\n";

  const fs::path data = E2e::FreshFolder("match3-play-" + c.Name());
  const E2e::RunResult run = RunMatch3(data, c, script.str(), "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.GetHasOutput("Match3 ► won score " + std::to_string(plan.score) + " moves ")) << run.output;
  // The score from the run's log: each scoring it logged (a line, a power-up, a piece a power-up
  // took, a tapped piece) adds its entry of the level's score table.
  int expected = 0;
  const std::regex scored(R"(Match3 ► scored (\w+))");
  for (std::sregex_iterator it(run.output.begin(), run.output.end(), scored), end; it != end; ++it) {
    M3::MatchType kind = M3::MatchType::None;
    for (int v = 0; v <= static_cast<int>(M3::MatchType::MatchShock); ++v)
      if (M3::ToString(static_cast<M3::MatchType>(v)) == (*it)[1].str()) kind = static_cast<M3::MatchType>(v);
    const auto entry = level.scores.find(kind);
    ASSERT_NE(entry, level.scores.end()) << (*it)[1];
    expected += entry->second;
  }
  EXPECT_EQ(expected, plan.score) << "the rules played here scored as the binary did";
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), expected);
  EXPECT_EQ(E2e::StoredTotalScore(data), expected);
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True")) << run.output;
  EXPECT_FALSE(run.GetHasOutput("[ERR]")) << run.output;
  for (const fs::path& shot : {playShot, winShot}) {
    E2e::Image image;
    std::string error;
    ASSERT_TRUE(E2e::LoadPng(shot, image, &error)) << shot << ": " << error;
    EXPECT_EQ(image.width, c.width);
    E2e::KeepShot(shot, "match3");
  }
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  // The tap-mode level is played by touch.
  for (int i = 1; i <= 10; ++i) cases.push_back({"match3_level_" + std::to_string(i), 1280, 800, i == 9});
  cases.push_back({"match3_level_8", 2560, 1600});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, Match3Run, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<Case>& info) { return info.param.Name(); });

}  // namespace
