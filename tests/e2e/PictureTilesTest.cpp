// The picture-tile puzzles through the binary: each screen opened with --scene shows its first-run
// help (closed with Escape), then is played to its win from the arrangement its seed makes (read
// from a first run's log: one line per tile with its home, its cell and its angle), the win dialog
// is closed and the stored progress holds the score; at 1280 x 800 and 2560 x 1600, with
// screenshots of the help, of play and of the win (SEEKSCAPE_SHOTS_DIR keeps copies in
// DIR/picturetiles/). The German texts are looked at once through a run in German.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PngCompare.h"
#include "MiniGameRun.h"
#include "RunBinary.h"
#include "game/MiniGames/Tile/Board.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
namespace Tile = MiniGames::Tile;

struct Size {
  int width;
  int height;
  bool touch = false;  // the phone and tablet variant, played with taps
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height) + (touch ? "_touch" : ""); }
};

void ExpectAPicture(const fs::path& shot, const Size& size) {
  E2e::ExpectAPicture(shot, size.width, size.height, "picturetiles");
}

Json ReadLevel(const std::string& game) {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / ("Resources/Levels.SE/Main/" + game + "/" + game + "_level_1.json"));
  return Json::parse(in);
}

int StoredTotalScore(const fs::path& data) {
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const fs::path progress = entry.path() / "player_progress.json";
    if (!entry.is_directory() || !fs::exists(progress)) continue;
    std::ifstream in(progress);
    return Json::parse(in).value("totalScore", -1);
  }
  return -1;
}

E2e::RunResult RunGame(const std::string& scene, const fs::path& data, const Size& size, const std::string& script,
                       const std::string& seconds, const std::vector<std::string>& extra = {}) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", scene, "--seed", "5", "--log-level", "Debug", "-screen-width",
            std::to_string(size.width), "-screen-height", std::to_string(size.height)};
  if (size.touch) o.args.push_back("--mobile");
  if (!seconds.empty()) o.args.insert(o.args.end(), {"--seconds", seconds});
  o.args.insert(o.args.end(), extra.begin(), extra.end());
  o.inputScript = script;
  return E2e::Run(o);
}

// The board a run made, from its log: rows and columns, and per tile its cell and angle index.
struct Arrangement {
  int rows = 0, cols = 0, angles = 1;
  std::vector<Tile::Cell> homes, cells;
  std::vector<int> angleIndices;
};

Arrangement ReadArrangement(const std::string& output) {
  Arrangement a;
  std::smatch layout;
  if (std::regex_search(output, layout, std::regex(R"(layout (\d+) x (\d+) tileSize)"))) {
    a.rows = std::stoi(layout[1]);
    a.cols = std::stoi(layout[2]);
  }
  const std::regex angleLine(R"(► angle -?\d)");
  const auto angles = std::distance(std::sregex_iterator(output.begin(), output.end(), angleLine), std::sregex_iterator());
  a.angles = std::max(1, static_cast<int>(angles));
  // The last full set of tile lines is the arrangement play starts from.
  const std::regex line(R"(tile (\d+) home r: (\d+), c: (\d+) at r: (\d+), c: (\d+) angle (\d+))");
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it) {
    const std::size_t tile = static_cast<std::size_t>(std::stoi((*it)[1]));
    if (tile == 0) a.homes.clear(), a.cells.clear(), a.angleIndices.clear();
    a.homes.push_back({std::stoi((*it)[2]), std::stoi((*it)[3])});
    a.cells.push_back({std::stoi((*it)[4]), std::stoi((*it)[5])});
    a.angleIndices.push_back(std::stoi((*it)[6]));
  }
  return a;
}

Tile::Board MakeBoard(const Arrangement& a) {
  Tile::Board board(a.homes, a.angles);
  std::vector<int> tileAt(a.homes.size());
  for (std::size_t t = 0; t < a.cells.size(); ++t)
    for (std::size_t k = 0; k < a.homes.size(); ++k)
      if (a.homes[k] == a.cells[t]) tileAt[k] = static_cast<int>(t);
  board.Arrange(tileAt);
  for (std::size_t t = 0; t < a.angleIndices.size(); ++t) board.SetAngleIndex(static_cast<int>(t), a.angleIndices[t]);
  return board;
}

// Canvas units from the board's centre to screenshot pixels: a 2560 x 1600 canvas scaled to the
// height, the board 10 units above the middle.
std::pair<int, int> Screen(Tile::Point p, const Size& size) {
  const float scale = size.height / 1600.0f;
  return {static_cast<int>(size.width / 2.0f + p.x * scale), static_cast<int>(size.height / 2.0f - (10 + p.y) * scale)};
}

struct Script {
  explicit Script(const Size& size) : verb(size.touch ? "tap" : "click") {}
  std::string verb;
  std::ostringstream out;
  float t = 0;
  float middle = 0;  // when half the moves are made: the play screenshot
  void Click(std::pair<int, int> at, float wait) {
    out << t << " " << verb << " " << at.first << " " << at.second << "\n";
    t += wait;
  }
};

// The score of a played board from its moves that locked tiles (when each landed, and how many it
// locked): each locked tile scores the screen's points; a locking move that lands within the
// speed-bonus time of the locking move before adds the bonus once, unless a hint was used.
int LockScore(const std::string& scene, const std::vector<std::pair<float, int>>& locks, bool isHintUsed) {
  const Json screen = E2e::SceneComponent(scene, "Controllers." + std::string(scene == "tileswap" ? "TileSwap" : scene == "tilerotation" ? "TileRotation" : "TileNeighbour"));
  const int points = screen.value("matchScore", screen.value("lockedScore", 0));
  int score = 0;
  for (std::size_t k = 0; k < locks.size(); ++k) {
    score += locks[k].second * points;
    if (isHintUsed || k == 0) continue;
    const float gap = locks[k].first - locks[k - 1].first, bonusTime = screen["speedBonusTime"];
    // A gap within a frame of the limit would make the figure depend on a frame's rounding.
    EXPECT_GT(std::abs(gap - bonusTime), 0.02f) << "move " << k;
    if (gap <= bonusTime) score += screen["speedBonus"].get<int>();
  }
  return score;
}

// What every win leaves behind.
void ExpectTheWinIsStored(const E2e::RunResult& run, const fs::path& data, int tiles, int expected) {
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), expected);
  EXPECT_EQ(StoredTotalScore(data), expected);
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True")) << run.output;
  std::size_t locks = 0;
  for (std::size_t at = run.output.find("► locked r: "); at != std::string::npos; at = run.output.find("► locked r: ", at + 1)) ++locks;
  EXPECT_EQ(locks, static_cast<std::size_t>(tiles));
}

// Opens, closes the first-run help (after a screenshot of it) and plays `moves`; then the win.
std::string Finish(Script& s, const Size& size, const fs::path& playShot, const fs::path& winShot) {
  s.out << s.middle << " screenshot " << playShot.string() << "\n";
  s.out << s.t + 2.4f << " screenshot " << winShot.string() << "\n";
  s.out << s.t + 3.0f << " " << s.verb << " " << size.width / 2 << " " << size.height / 2 + static_cast<int>(300 * size.height / 1600.0f) << "\n";
  s.out << s.t + 5.5f << " quit\n";
  return s.out.str();
}

class PictureTilesRun : public ::testing::TestWithParam<Size> {
 protected:
  // The first run: the arrangement of seed 5, and a screenshot of the help over the board.
  // With `closeAt`, the help is closed then and the run goes on until the board is laid out.
  Arrangement FirstRun(const std::string& scene, float helpAt, float closeAt = 0) {
    const Size size = GetParam();
    const fs::path shots = E2e::FreshFolder(scene + "-help-" + size.Name());
    const fs::path helpShot = shots / (scene + "_help_" + size.Name() + ".png");
    std::ostringstream script;
    script << helpAt << " screenshot " << helpShot.string() << "\n";
    if (closeAt > 0) script << closeAt << " key Escape\n";
    const E2e::RunResult run = RunGame(scene, E2e::FreshFolder(scene + "-deal-" + size.Name()), size, script.str(),
                                       std::to_string((closeAt > 0 ? closeAt + 2.0f : helpAt + 0.5f)));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.GetHasOutput("DialogHelp")) << run.output;
    if (closeAt > 0) {
      // The help opens over the whole picture: the board is mixed (its tile lines) only after.
      const std::size_t help = run.output.find("DialogHelp"), shuffle = run.output.find("► tile 0 home ");
      EXPECT_NE(shuffle, std::string::npos) << run.output;
      EXPECT_LT(help, shuffle) << run.output;
    }
    ExpectAPicture(helpShot, size);
    return ReadArrangement(run.output);
  }
};

TEST_P(PictureTilesRun, TileSwapPlaysFromItsShuffleToTheWin) {
  const Size size = GetParam();
  // The help shows over the whole picture, before the shuffle: the first run closes it and reads
  // the shuffle that follows.
  const Arrangement a = FirstRun("tileswap", 1.7f, 1.9f);
  // A 2300 x 1240 play area of 400-unit tiles: 3 x 5 cells less the four corners.
  ASSERT_EQ(a.rows, 3);
  ASSERT_EQ(a.cols, 5);
  ASSERT_EQ(a.homes.size(), 11u);
  Tile::Board board = MakeBoard(a);
  for (int t = 0; t < board.TileCount(); ++t) ASSERT_FALSE(board.CellOf(t) == board.HomeOf(t)) << "tile " << t << " starts home";
  const Json level = ReadLevel("tileswap");
  const Tile::Point tileSize{level["tileSize"][0], level["tileSize"][1]};
  const auto at = [&](Tile::Cell c) { return Screen(Tile::SwapCellCentre(c, a.rows, a.cols, tileSize), size); };

  Script s(size);
  s.out << "1.9 key Escape\n";
  // A hint first (once the shuffle has ended): it marks a free tile and the one that belongs where
  // it lies. No speed bonus is earned after it.
  const float scale = size.height / 1600.0f;
  s.t = 3.6f;
  s.Click({static_cast<int>(110 * scale), static_cast<int>(size.height - 95 * scale)}, 0.5f);
  int exchanges = 0;
  for (int k = 0; k < board.TileCount(); ++k) {
    if (board.GetIsLocked(k)) continue;
    // Tile k belongs in cell k: press what lies there, then tile k.
    const int there = *board.TileAt(board.HomeOf(k));
    s.Click(at(board.CellOf(there)), 0.15f);
    s.Click(at(board.CellOf(k)), 0.5f);
    ASSERT_TRUE(board.Exchange(there, k));
    if (++exchanges == 4) s.middle = s.t;
  }
  ASSERT_TRUE(board.GetIsCompleted());
  const fs::path shots = E2e::FreshFolder("tileswap-shots-" + size.Name());
  const std::string script = Finish(s, size, shots / ("tileswap_play_" + size.Name() + ".png"), shots / ("tileswap_win_" + size.Name() + ".png"));
  const fs::path data = E2e::FreshFolder("tileswap-play-" + size.Name());
  const E2e::RunResult run = RunGame("tileswap", data, size, script, "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::size_t swaps = 0;
  for (std::size_t p = run.output.find("► swapped "); p != std::string::npos; p = run.output.find("► swapped ", p + 1)) ++swaps;
  EXPECT_EQ(swaps, static_cast<std::size_t>(exchanges));
  std::smatch hint;
  ASSERT_TRUE(std::regex_search(run.output, hint, std::regex(R"(TileSwap ► hint (\d+) (\d+) )"))) << run.output;
  EXPECT_NE(hint[1], hint[2]);
  EXPECT_TRUE(run.GetHasOutput("ReturnToMap skipped False completed True"));
  ExpectTheWinIsStored(run, data, board.TileCount(), LockScore("tileswap", {{0.0f, board.TileCount()}}, true));
  ExpectAPicture(shots / ("tileswap_play_" + size.Name() + ".png"), size);
  ExpectAPicture(shots / ("tileswap_win_" + size.Name() + ".png"), size);
}

TEST_P(PictureTilesRun, TileRotationTurnsEveryTileUpright) {
  const Size size = GetParam();
  const Arrangement a = FirstRun("tilerotation", 1.5f);
  const Json level = ReadLevel("tilerotation");
  ASSERT_EQ(a.rows, level["maxRows"].get<int>());
  ASSERT_EQ(a.angles, 4);
  const Tile::Point tileSize{level["tileSize"][0], level["tileSize"][1]};
  const float rowOffset = level["offset"];
  Tile::Board board = MakeBoard(a);
  std::vector<std::pair<float, int>> locks;  // every turn lasts as long: the tap times are enough
  Script s(size);
  s.out << "1.8 key Escape\n";
  // A peek first: the layers fade out and back, and taps wait for it.
  const float scale = size.height / 1600.0f;
  const fs::path shots = E2e::FreshFolder("tilerotation-shots-" + size.Name());
  s.t = 2.8f;
  s.Click({size.width / 2, static_cast<int>(size.height - 85 * scale)}, 2.4f);
  s.out << 3.5f << " screenshot " << (shots / ("tilerotation_peek_" + size.Name() + ".png")).string() << "\n";
  for (int k = 0; k < board.TileCount(); ++k) {
    ASSERT_FALSE(board.GetIsUpright(k));
    const auto at = Screen(Tile::StaggeredCellCentre(board.CellOf(k), a.rows, a.cols, tileSize, rowOffset), size);
    // One tap a step until upright: a tile at 90 degrees needs one, at 270 three.
    while (!board.GetIsLocked(k)) {
      const float tapAt = s.t;
      s.Click(at, 0.35f);
      board.Turn(k);
      if (board.GetIsLocked(k)) locks.push_back({tapAt, 1});
    }
    if (k == board.TileCount() / 2) s.middle = s.t;
  }
  const std::string script =
      Finish(s, size, shots / ("tilerotation_play_" + size.Name() + ".png"), shots / ("tilerotation_win_" + size.Name() + ".png"));
  const fs::path data = E2e::FreshFolder("tilerotation-play-" + size.Name());
  const E2e::RunResult run = RunGame("tilerotation", data, size, script, "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ExpectTheWinIsStored(run, data, board.TileCount(), LockScore("tilerotation", locks, false));
  ExpectAPicture(shots / ("tilerotation_play_" + size.Name() + ".png"), size);
  ExpectAPicture(shots / ("tilerotation_peek_" + size.Name() + ".png"), size);
  ExpectAPicture(shots / ("tilerotation_win_" + size.Name() + ".png"), size);
}

TEST_P(PictureTilesRun, TileNeighbourExchangesAndTurnsToTheWin) {
  const Size size = GetParam();
  // As in tile swap, the help comes before the exchanges and turns that mix the board.
  const Arrangement a = FirstRun("tileneighbour", 1.5f, 1.8f);
  const Json level = ReadLevel("tileneighbour");
  const Tile::Point tileSize{level["tileSize"][0], level["tileSize"][1]};
  const float rowOffset = level["offset"];
  Tile::Board board = MakeBoard(a);
  const auto at = [&](int tile) {
    return Screen(Tile::StaggeredCellCentre(board.CellOf(tile), a.rows, a.cols, tileSize, rowOffset), size);
  };
  Script s(size);
  s.out << "1.8 key Escape\n";
  s.t = 2.4f;
  // The first free tile is walked home along its partners (a press selects it, a press on a
  // partner exchanges the two), then turned upright (presses on the selected tile).
  const auto order = [&](Tile::Cell c) { return c.row * a.cols + (c.row % 2 == 0 ? c.col : a.cols - 1 - c.col); };
  std::optional<int> selected;
  int turns = 0, exchanges = 0;
  // When each move lands (a turn and an exchange last their own times) and what it locked.
  const Json screen = E2e::SceneComponent("tileneighbour", "Controllers.TileNeighbour");
  std::vector<std::pair<float, int>> locks;
  const auto lockedNow = [&] {
    int n = 0;
    for (int t = 0; t < board.TileCount(); ++t) n += board.GetIsLocked(t) ? 1 : 0;
    return n;
  };
  for (int guard = 0; guard < 2000 && !board.GetIsCompleted(); ++guard) {
    const int tile = board.FreeTiles().front();
    if (selected != tile) {
      s.Click(at(tile), 0.15f);
      selected = tile;
    }
    const int before = lockedNow();
    if (board.CellOf(tile) == board.HomeOf(tile)) {
      const float landsAt = s.t + screen["rotationDuration"].get<float>();
      s.Click(at(tile), 0.35f);
      board.Turn(tile);
      if (lockedNow() > before) locks.push_back({landsAt, lockedNow() - before});
      ++turns;
      if (board.GetIsLocked(tile)) selected.reset();
      continue;
    }
    int best = -1, bestDistance = 1 << 30;
    for (int p : Tile::GetPartners(board, a.rows, a.cols, tile)) {
      const int d = std::abs(order(board.CellOf(p)) - order(board.HomeOf(tile)));
      if (d < bestDistance) bestDistance = d, best = p;
    }
    ASSERT_GE(best, 0);
    const float landsAt = s.t + screen["moveDuration"].get<float>();
    s.Click(at(best), 0.47f);
    ASSERT_TRUE(board.Exchange(tile, best));
    if (lockedNow() > before) locks.push_back({landsAt, lockedNow() - before});
    if (++exchanges == 3) s.middle = s.t - 0.2f;
    selected.reset();
  }
  ASSERT_TRUE(board.GetIsCompleted());
  EXPECT_GT(exchanges, 0);
  EXPECT_GT(turns, 0);
  const fs::path shots = E2e::FreshFolder("tileneighbour-shots-" + size.Name());
  const std::string script =
      Finish(s, size, shots / ("tileneighbour_play_" + size.Name() + ".png"), shots / ("tileneighbour_win_" + size.Name() + ".png"));
  const fs::path data = E2e::FreshFolder("tileneighbour-play-" + size.Name());
  const E2e::RunResult run = RunGame("tileneighbour", data, size, script, "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::size_t swaps = 0;
  for (std::size_t p = run.output.find("► exchanged "); p != std::string::npos; p = run.output.find("► exchanged ", p + 1)) ++swaps;
  EXPECT_EQ(swaps, static_cast<std::size_t>(exchanges));
  ExpectTheWinIsStored(run, data, board.TileCount(), LockScore("tileneighbour", locks, false));
  ExpectAPicture(shots / ("tileneighbour_play_" + size.Name() + ".png"), size);
  ExpectAPicture(shots / ("tileneighbour_win_" + size.Name() + ".png"), size);
}

// Sets the first player's language in the settings file a first run left.
void UseLanguage(const fs::path& data, const std::string& code) {
  for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
    const fs::path settings = entry.path() / "player_settings.json";
    if (!entry.is_directory() || !fs::exists(settings)) continue;
    std::ifstream in(settings);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = "\"languageCode\": \"en-US\"";
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, from.size(), "\"languageCode\": \"" + code + "\"");
    std::ofstream(settings) << text;
  }
}

// The help and the board's buttons in German, for each puzzle: a first run makes the profile, the
// second plays in German.
TEST(PictureTilesGerman, HelpAndButtonsSpeakGerman) {
  const Size size{1280, 800};
  const fs::path shots = E2e::FreshFolder("picturetiles-de");
  for (const std::string scene : {"tileswap", "tilerotation", "tileneighbour"}) {
    const fs::path data = E2e::FreshFolder(scene + "-de");
    ASSERT_EQ(RunGame(scene, data, size, "", "0.2").exitCode, 0);
    UseLanguage(data, "de");
    const fs::path helpShot = shots / (scene + "_help_de.png"), playShot = shots / (scene + "_play_de.png");
    std::ostringstream script;
    script << "3.2 screenshot " << helpShot.string() << "\n3.4 key Escape\n4.2 screenshot " << playShot.string() << "\n";
    const E2e::RunResult run = RunGame(scene, data, size, script.str(), "4.5");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(run.GetHasOutput("[ERR]")) << run.output;
    ExpectAPicture(helpShot, size);
    ExpectAPicture(playShot, size);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PictureTilesRun, ::testing::Values(Size{1280, 800}, Size{2560, 1600, true}),
                         [](const ::testing::TestParamInfo<Size>& info) { return "At" + info.param.Name(); });

}  // namespace
