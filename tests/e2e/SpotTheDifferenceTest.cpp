// Spot the difference through the binary: a short run of the level opened with --scene names the
// differences the run's seed places and where each shows; the next run taps a miss, asks a hint,
// then finds every difference, some in the picture where it shows and the others at their place
// in the other picture, with the mouse or, on a phone, a finger; the level is won once the last
// found animation has ended, the win dialog is closed and the stored progress holds the score.
// Screenshots of the start, a hint, a find and the win at 1280 x 800 and 2560 x 1600 in English and German
// (SEEKSCAPE_SHOTS_DIR keeps copies in DIR/minigames/).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "MiniGameRun.h"
#include "RunBinary.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  int width;
  int height;
  std::string language;
  bool touch;
  int level = 1;
  std::size_t differences = 5;
  std::string Name() const {
    return std::to_string(width) + "x" + std::to_string(height) + "_" + (language == "de" ? "German" : "English") +
           (touch ? "_Touch" : "_Mouse") + (level == 1 ? "" : "_Level" + std::to_string(level));
  }
};

struct Placed {
  std::string name;
  bool isLeft;
  int x, y;
};

class SpotTheDifferenceRun : public ::testing::TestWithParam<Case> {};

TEST_P(SpotTheDifferenceRun, EveryDifferenceIsFoundInEitherPictureToTheWin) {
  const Case c = GetParam();
  E2e::RunOptions o;
  o.dataDir = E2e::FreshFolder("std-play-" + c.Name());
  o.args = {"--offscreen", "--scene", "std", "--seed", "4", "--log-level", "Debug", "-screen-width", std::to_string(c.width),
            "-screen-height", std::to_string(c.height)};
  if (c.touch) o.args.push_back("--mobile");
  if (c.level != 1) o.args.insert(o.args.end(), {"--minigame-level", "Levels.SE/Main/std/std_level_" + std::to_string(c.level)});
  // A first moment makes the profile and its settings choose the language; a second shows where
  // the seed puts the differences for a run on that profile.
  E2e::RunOptions first = o;
  first.args.insert(first.args.end(), {"--seconds", "0.3"});
  ASSERT_EQ(E2e::Run(first).exitCode, 0);
  E2e::UseLanguage(o.dataDir, c.language);
  const E2e::RunResult placement = E2e::Run(first);
  ASSERT_EQ(placement.exitCode, 0) << placement.output;
  std::vector<Placed> placed;
  const std::regex line(R"(difference (\S+) in the (left|right) picture at (\d+) (\d+))");
  for (std::sregex_iterator it(placement.output.begin(), placement.output.end(), line), end; it != end; ++it)
    placed.push_back({(*it)[1], (*it)[2] == "left", std::stoi((*it)[3]), std::stoi((*it)[4])});
  ASSERT_EQ(placed.size(), c.differences) << placement.output;

  // The two pictures' centres are 1270 canvas units apart, on a canvas scaled to the height.
  const float scale = c.height / 1600.0f;
  const int mirror = static_cast<int>(1270 * scale);
  const std::string tap = c.touch ? " tap " : " click ";
  const fs::path shots = E2e::FreshFolder("std-shots-" + c.Name());
  const fs::path startShot = shots / ("std_start_" + c.Name() + ".png");
  const fs::path winShot = shots / ("std_win_" + c.Name() + ".png");
  const fs::path hintShot = shots / ("std_hint_" + c.Name() + ".png");
  const fs::path foundShot = shots / ("std_found_" + c.Name() + ".png");
  std::ostringstream script;
  // The first-run help of a screen opened on its own, closed as a player closes it.
  script << "1.9 key Escape\n";
  float t = 2.7f;
  script << t << " screenshot " << startShot.string() << "\n";
  // The top left corner of the left picture holds no difference of this seed: a miss costs nothing.
  script << t + 0.3f << tap << static_cast<int>(c.width / 2 - 1200 * scale) << " " << static_cast<int>(c.height / 2 - 560 * scale) << "\n";
  script << t + 0.6f << tap << static_cast<int>(110 * scale) << " " << static_cast<int>(c.height - 95 * scale) << "\n";
  script << t + 1.0f << " screenshot " << hintShot.string() << "\n";
  t += 1.2f;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    int x = placed[i].x;
    // Every other difference is tapped where it is missing.
    if (i % 2 == 1) x += placed[i].isLeft ? mirror : -mirror;
    script << t << tap << x << " " << placed[i].y << "\n";
    if (i == 1) script << t + 0.25f << " screenshot " << foundShot.string() << "\n";
    t += 0.8f;
  }
  script << t + 2.5f << " screenshot " << winShot.string() << "\n";
  script << t + 3.2f << " click " << c.width / 2 << " " << c.height / 2 + static_cast<int>(300 * scale) << "\n";
  script << t + 5.5f << " quit\n";
  o.inputScript = script.str();
  const E2e::RunResult run = E2e::Run(o);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // The same seed places the same differences.
  for (const Placed& p : placed) EXPECT_TRUE(run.GetHasOutput("difference " + p.name + " in the")) << p.name;
  EXPECT_TRUE(run.GetHasOutput("no difference there")) << run.output;
  EXPECT_TRUE(run.GetHasOutput("SpotTheDifference ► hint ")) << run.output;
  for (const Placed& p : placed) EXPECT_TRUE(run.GetHasOutput("item " + p.name + " position")) << p.name << "\n" << run.output;
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  const int score = static_cast<int>(c.differences) * 100;
  EXPECT_EQ(std::stoi(completed[1]), score);
  EXPECT_EQ(E2e::StoredTotalScore(o.dataDir), score);
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True")) << run.output;
  for (const fs::path& shot : {startShot, hintShot, foundShot, winShot}) E2e::ExpectAPicture(shot, c.width, c.height, "minigames");
}

INSTANTIATE_TEST_SUITE_P(Runs, SpotTheDifferenceRun,
                         ::testing::Values(Case{1280, 800, "en-US", false}, Case{2560, 1600, "de", false}, Case{1280, 800, "de", true},
                                           Case{2560, 1600, "en-US", true}, Case{1280, 800, "en-US", false, 2, 7}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.Name(); });

}  // namespace
