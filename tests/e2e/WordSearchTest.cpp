// The word search through the binary: the level opened with --scene (or the second one, named by
// --minigame-level) makes its grid from its seed
// and its word list (English, or German when the player's settings say so), and every word is dragged from one
// end to the other (one of them backwards), with the mouse or, on a phone, a finger, to the win;
// a hint before them costs nothing, a drag short of a word's end finds nothing; the win dialog is closed and the stored progress holds the
// score. Screenshots of the play and of
// a drag under way and of the win at 1280 x 800 and 2560 x 1600 (SEEKSCAPE_SHOTS_DIR keeps copies in DIR/minigames/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MiniGameRun.h"
#include "RunBinary.h"
#include "game/MiniGames/WordSearch/Rules.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
namespace Ws = MiniGames::WordSearch;

struct Case {
  int width;
  int height;
  std::string language;
  bool touch;
  int level = 1;
  std::string Name() const {
    return std::to_string(width) + "x" + std::to_string(height) + "_" + (language == "de" ? "German" : "English") +
           (touch ? "_Touch" : "_Mouse") + (level == 1 ? "" : "_Level" + std::to_string(level));
  }
  std::string LevelPath() const { return "Levels.SE/Main/wordsearch/wordsearch_level_" + std::to_string(level); }
};

// The screen's default level as the rules make it for a language.
struct Level {
  Ws::GridSpec spec;
  std::int32_t seed = 0;
};

std::vector<std::string> WordsOf(const Json& list) {
  std::vector<std::string> out;
  for (const Json& w : list["words"]) out.push_back(w["word"]);
  return out;
}

Level ReadLevel(const std::string& path, const std::string& language) {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources" / (path + ".json"));
  const Json file = Json::parse(in);
  Level level;
  level.spec.maxRows = file["maxRows"];
  level.spec.maxCols = file["maxCols"];
  level.spec.maxWords = file["maxWords"];
  level.spec.fillEmptyWithRandom = file["fillEmptyWithRandom"];
  level.spec.words = WordsOf(file);
  level.seed = file["seed"];
  for (const Json& list : file["languages"])
    if (list["language"] == language) {
      level.spec.words = WordsOf(list);
      level.seed = list["seed"];
    }
  return level;
}

class WordSearchRun : public ::testing::TestWithParam<Case> {};

TEST_P(WordSearchRun, EveryWordIsDraggedToTheWinAndTheScoreIsStored) {
  const Case c = GetParam();
  const Level level = ReadLevel(c.LevelPath(), c.language);
  const Ws::Rules rules(level.spec, level.seed);
  ASSERT_TRUE(rules.Dropped().empty());
  ASSERT_EQ(rules.Words().size(), 8u);

  // The grid's origin is 330 canvas units left of and 10 below the middle of a 2560 x 1600 canvas
  // scaled to the height; cells are 104 apart, row 0 at the bottom.
  const float scale = c.height / 1600.0f;
  const auto screen = [&](Ws::Cell cell) {
    const float x = -330 + 104 * (cell.col - (level.spec.maxCols - 1) / 2.0f);
    const float y = -10 + 104 * (cell.row - (level.spec.maxRows - 1) / 2.0f);
    return std::pair<int, int>{static_cast<int>(c.width / 2.0f + x * scale), static_cast<int>(c.height / 2.0f - y * scale)};
  };
  const fs::path shots = E2e::FreshFolder("wordsearch-shots-" + c.Name());
  const fs::path playShot = shots / ("wordsearch_play_" + c.Name() + ".png");
  const fs::path winShot = shots / ("wordsearch_win_" + c.Name() + ".png");
  const fs::path dragShot = shots / ("wordsearch_drag_" + c.Name() + ".png");
  std::ostringstream script;
  // The first-run help of a screen opened on its own, closed as a player closes it.
  script << "2.5 key Escape\n";
  float t = 3.4f;
  // A hint first: one word's letters pulse; it costs no points.
  script << t << (c.touch ? " tap " : " click ") << static_cast<int>(110 * scale) << " " << static_cast<int>(c.height - 95 * scale) << "\n";
  t += 0.6f;
  // A drag that ends where it began selects nothing.
  {
    const auto [x, y] = screen(rules.Words()[0].cells.front());
    script << t << (c.touch ? " swipe " : " drag ") << x << " " << y << " " << x << " " << y << " 0.2\n";
    t += 0.6f;
  }
  // A drag one letter short of a word's end names no word: it is refused and scores nothing.
  {
    const std::vector<Ws::Cell>& cells = rules.Words()[0].cells;
    ASSERT_GE(cells.size(), 3u);
    const Ws::Cell from = cells.front(), to = cells[cells.size() - 2];
    for (const Ws::GridWord& word : rules.Words())
      ASSERT_FALSE((word.cells.front() == from && word.cells.back() == to) || (word.cells.front() == to && word.cells.back() == from))
          << word.word;
    const auto [x1, y1] = screen(from);
    const auto [x2, y2] = screen(to);
    script << t << (c.touch ? " swipe " : " drag ") << x1 << " " << y1 << " " << x2 << " " << y2 << " 0.4\n";
    t += 0.9f;
  }
  for (std::size_t i = 0; i < rules.Words().size(); ++i) {
    const Ws::GridWord& word = rules.Words()[i];
    Ws::Cell from = word.cells.front(), to = word.cells.back();
    if (i == 1) std::swap(from, to);  // backwards counts too
    const auto [x1, y1] = screen(from);
    const auto [x2, y2] = screen(to);
    script << t << (c.touch ? " swipe " : " drag ") << x1 << " " << y1 << " " << x2 << " " << y2 << " 0.4\n";
    if (i == 3) script << t + 0.7f << " screenshot " << playShot.string() << "\n";
    if (i == 4) script << t + 0.3f << " screenshot " << dragShot.string() << "\n";
    t += 0.9f;
  }
  script << t + 1.8f << " screenshot " << winShot.string() << "\n";
  script << t + 2.5f << " click " << c.width / 2 << " " << c.height / 2 + static_cast<int>(300 * scale) << "\n";
  script << t + 5.0f << " quit\n";

  E2e::RunOptions o;
  o.dataDir = E2e::FreshFolder("wordsearch-play-" + c.Name());
  o.args = {"--offscreen", "--scene", "wordsearch", "--seed", "3", "--log-level", "Debug", "-screen-width", std::to_string(c.width),
            "-screen-height", std::to_string(c.height)};
  if (c.touch) o.args.push_back("--mobile");
  // Another level than the screen's own through the game argument.
  if (c.level != 1) o.args.insert(o.args.end(), {"--minigame-level", c.LevelPath()});
  // A first moment makes the profile; its settings then choose the language the level is played in.
  {
    E2e::RunOptions first = o;
    first.args.insert(first.args.end(), {"--seconds", "0.3"});
    ASSERT_EQ(E2e::Run(first).exitCode, 0);
    E2e::UseLanguage(o.dataDir, c.language);
  }
  o.inputScript = script.str();
  const E2e::RunResult run = E2e::Run(o);
  ASSERT_EQ(run.exitCode, 0) << run.output;

  EXPECT_TRUE(run.GetHasOutput("CreateBoard result True attempts 1")) << run.output;
  std::smatch hint;
  ASSERT_TRUE(std::regex_search(run.output, hint, std::regex(R"(hint ([A-Z]+))"))) << run.output;
  EXPECT_NE(rules.FindWord(hint[1]), nullptr);
  std::vector<std::string> found;
  const std::regex line(R"(word found ([A-Z]+))");
  for (std::sregex_iterator it(run.output.begin(), run.output.end(), line), end; it != end; ++it) found.push_back((*it)[1]);
  std::vector<std::string> expected;
  for (const Ws::GridWord& word : rules.Words()) expected.push_back(word.word);
  EXPECT_EQ(found, expected) << run.output;
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), 8 * 100);
  EXPECT_EQ(E2e::StoredTotalScore(o.dataDir), 8 * 100);
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True")) << run.output;
  for (const fs::path& shot : {playShot, winShot, dragShot}) E2e::ExpectAPicture(shot, c.width, c.height, "minigames");
}

INSTANTIATE_TEST_SUITE_P(Runs, WordSearchRun,
                         ::testing::Values(Case{1280, 800, "en-US", false}, Case{2560, 1600, "de", false}, Case{1280, 800, "de", true},
                                           Case{2560, 1600, "en-US", true}, Case{1280, 800, "de", false, 2}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.Name(); });

}  // namespace
