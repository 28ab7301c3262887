// Mahjong through the binary: each demo level (the screen's own with --scene, the others named by
// the level argument) is cleared by taking its saved pairs in their saved order, which the deal
// guarantees to be matching free tiles whatever the seed; the win dialog closes and the stored
// progress holds the score. The first level runs with the mouse at 1280 x 800 and 2560 x 1600 and
// with touch on the phone variant, the second in German at 2560 x 1600, the full board at
// 1280 x 800, each with screenshots of a selection, of play and of the win (SEEKSCAPE_SHOTS_DIR
// keeps copies in DIR/mahjong/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MiniGameRun.h"
#include "PngCompare.h"
#include "RunBinary.h"
#include "game/MiniGames/Mahjong/Geometry.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
namespace Mj = MiniGames::Mahjong;

struct Case {
  std::string level;
  int width;
  int height;
  bool touch;
  std::string language = "en-US";
  std::string Name() const {
    return level + "_" + std::to_string(width) + "x" + std::to_string(height) + (touch ? "_touch" : "") +
           (language == "en-US" ? "" : "_" + language);
  }
};

Json ReadJson(const fs::path& relative) {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources" / relative);
  return Json::parse(in);
}

Mj::Geometry ReadGeometry() {
  const Json g = ReadJson("MiniGames/Mahjong/grid.json");
  Mj::Geometry geometry;
  geometry.tileSortingOffset = g["tileSortingOffset"];
  geometry.maxCols = g["maxCols"];
  geometry.maxRows = g["maxRows"];
  geometry.pixelsPerUnit = g["pixelsPerUnit"];
  geometry.spacing = {g["spacing"][0], g["spacing"][1]};
  geometry.tileSize = {g["tileSize"][0], g["tileSize"][1]};
  geometry.offset = {g["offset"][0], g["offset"][1]};
  geometry.scale = g["scale"];
  return geometry;
}



std::size_t Count(const std::string& text, const std::string& fragment) {
  std::size_t n = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

class MahjongRun : public ::testing::TestWithParam<Case> {};

TEST_P(MahjongRun, TheLevelIsClearedInItsSavedOrderToTheWinAndTheScoreIsStored) {
  const Case c = GetParam();
  const Json level = ReadJson("Levels.SE/Main/mahjong/" + c.level + ".json");
  const Mj::Geometry geometry = ReadGeometry();
  const std::vector<int> pairs = level["pairIndices"].get<std::vector<int>>();
  // The board stands 150 canvas units left of and 10 below the middle of a canvas 1600 high.
  const float scale = c.height / 1600.0f;
  const auto screen = [&](int tile) {
    const Json& p = level["layout"][static_cast<std::size_t>(tile)];
    const Mj::Vec3 at = geometry.GridToLocalPosition({p["row"], p["col"], p["layer"]});
    return std::pair<int, int>{static_cast<int>(c.width / 2.0f + (at.x - 150) * scale),
                               static_cast<int>(c.height / 2.0f - (at.y - 10) * scale)};
  };
  const fs::path shots = E2e::FreshFolder("mahjong-shots-" + c.Name());
  const fs::path selectShot = shots / ("mahjong_select_" + c.Name() + ".png");
  const fs::path playShot = shots / ("mahjong_play_" + c.Name() + ".png");
  const fs::path winShot = shots / ("mahjong_win_" + c.Name() + ".png");
  const std::string press = c.touch ? " tap " : " click ";
  std::ostringstream script;
  // The first-run help of a screen opened on its own, closed as a player closes it.
  // The bigger the board, the longer its tiles fly in before the help opens.
  const float helpClosesAt = c.level == "mahjong_level_3" ? 4.5f : c.level == "mahjong_level_2" ? 3.4f : 2.9f;
  script << helpClosesAt << " key Escape\n";
  float t = helpClosesAt + 1.6f;
  const auto tap = [&](int tile) {
    const auto [x, y] = screen(tile);
    script << t << press << x << " " << y << "\n";
    t += 0.3f;
  };
  // A tile at the start with a neighbour on either side in its row and layer is not free.
  const auto isBlocked = [&](int tile) {
    const Json& p = level["layout"][static_cast<std::size_t>(tile)];
    bool left = false, right = false;
    for (const Json& q : level["layout"])
      if (q["row"] == p["row"] && q["layer"] == p["layer"]) {
        left = left || q["col"].get<int>() == p["col"].get<int>() - 2;
        right = right || q["col"].get<int>() == p["col"].get<int>() + 2;
      }
    return left && right;
  };
  int blocked = -1;
  for (int tile = 0; tile < static_cast<int>(level["layout"].size()) && blocked < 0; ++tile)
    if (isBlocked(tile) && tile != pairs[1] && tile != pairs[2]) blocked = tile;
  ASSERT_GE(blocked, 0) << "the level has a tile that is not free at the start";
  // A tile selected (its glow, its face in the first slot) and deselected again: nothing matched.
  tap(pairs[1]);
  script << t + 0.2f << " screenshot " << selectShot.string() << "\n";
  t += 0.5f;
  tap(pairs[1]);
  std::vector<float> matchedAt;  // the second tap of each pair
  for (std::size_t k = 0; k < pairs.size(); k += 3) {
    tap(pairs[k + 1]);
    // A tile that is not free refuses the tap: taken, it would replace the selection and the
    // pair's second tile would match nothing.
    if (k == 0) tap(blocked);
    matchedAt.push_back(t);
    tap(pairs[k + 2]);
    t += 0.1f;
    if (k == 9) script << t << " screenshot " << playShot.string() << "\n";
  }
  script << t + 1.6f << " screenshot " << winShot.string() << "\n";
  script << t + 2.5f << press << c.width / 2 << " " << c.height / 2 + static_cast<int>(300 * scale) << "\n";
  script << t + 5.0f << " quit\n";

  E2e::RunOptions o;
  o.dataDir = E2e::FreshFolder("mahjong-play-" + c.Name());
  o.args = {"--offscreen", "--scene", "mahjong", "--seed", "7", "--log-level", "Debug", "-screen-width",
            std::to_string(c.width), "-screen-height", std::to_string(c.height)};
  if (c.language != "en-US") {
    // A first run makes the player, whose language the play run then reads.
    E2e::RunOptions first = o;
    first.args = {"--headless", "--scene", "mahjong", "--seconds", "0.5"};
    ASSERT_EQ(E2e::Run(first).exitCode, 0);
    E2e::UseLanguage(o.dataDir, c.language);
  }
  if (c.touch) o.args.push_back("--mobile");
  if (c.level != "mahjong_level_1") o.args.insert(o.args.end(), {"--minigame-level", "Levels.SE/Main/mahjong/" + c.level});
  o.inputScript = script.str();
  const E2e::RunResult run = E2e::Run(o);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Count(run.output, "Mahjong ► matched "), pairs.size() / 3) << run.output;
  EXPECT_FALSE(run.GetHasOutput("no pair left")) << run.output;
  // The score from the logged pairs: each scores its set's points, and a pair taken within the
  // speed-bonus time of the pair before adds the bonus.
  const Json authored = E2e::SceneComponent("mahjong", "Controllers.Mahjong");
  int expected = 0;
  std::size_t k = 0;
  const std::regex matched(R"(Mahjong ► matched (\w+):)");
  for (std::sregex_iterator it(run.output.begin(), run.output.end(), matched), end; it != end; ++it, ++k) {
    expected += ReadJson("MiniGames/Mahjong/Sets/" + (*it)[1].str() + ".json")["scoring"].get<int>();
    if (k > 0 && matchedAt[k] - matchedAt[k - 1] <= authored["speedBonusTime"].get<float>()) expected += authored["speedBonus"].get<int>();
  }
  ASSERT_EQ(k, pairs.size() / 3);
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), expected);
  EXPECT_EQ(E2e::StoredTotalScore(o.dataDir), expected);
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True")) << run.output;
  EXPECT_EQ(Count(run.output, "leave the level"), 1u);
  for (const fs::path& shot : {selectShot, playShot, winShot}) {
    E2e::Image image;
    std::string error;
    ASSERT_TRUE(E2e::LoadPng(shot, image, &error)) << shot << ": " << error;
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    E2e::KeepShot(shot, "mahjong");
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, MahjongRun,
                         ::testing::Values(Case{"mahjong_level_1", 1280, 800, false}, Case{"mahjong_level_1", 2560, 1600, false},
                                           Case{"mahjong_level_1", 1280, 800, true}, Case{"mahjong_level_2", 2560, 1600, false, "de"},
                                           Case{"mahjong_level_3", 1280, 800, false}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.Name(); });

// A level that cannot be played (a tile beyond the grid) is refused at load with its reason, and
// the screen's own level plays instead.
TEST(MahjongRun, ALevelOutsideTheGridIsRefusedAndTheDefaultLevelPlays) {
  E2e::RunOptions o;
  o.dataDir = E2e::FreshFolder("mahjong-refused");
  o.args = {"--headless", "--scene", "mahjong", "--seconds", "3", "--log-level", "Debug", "--minigame-level",
            "MiniGames/Mahjong/Tests/beyond_the_grid"};
  const E2e::RunResult run = E2e::Run(o);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.GetHasOutput("level beyond_the_grid cannot be played (tile 1 at row 0 col 48 layer 0 lies outside the grid)")) << run.output;
  EXPECT_TRUE(run.GetHasOutput("layout mahjong_level_1 tiles 36")) << run.output;
}

}  // namespace
