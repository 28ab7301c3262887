// The sliding-tile puzzle through the binary: a level opened with --scene is scrambled by its seed
// (read from a first run's log), solved here, and played tap by tap to the win and the stored
// score; another run asks the hint, which solves in the background and plays the path back to a
// win without the completion score. Screenshots of the board and of the solving popup
// (SEEKSCAPE_SHOTS_DIR keeps copies in DIR/minigames/).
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
#include "game/MiniGames/BlockSlide/Solver/Solver.h"
#include "game/MiniGames/TileSlide/Solver/Solver.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

using Size = E2e::ScreenSize;

E2e::RunResult RunTileSlide(const fs::path& data, const Size& size, const std::string& script, const std::string& seconds) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "tileslide", "--seed", "3", "--log-level", "Debug", "-screen-width",
            std::to_string(size.width), "-screen-height", std::to_string(size.height)};
  if (!seconds.empty()) o.args.insert(o.args.end(), {"--seconds", seconds});
  o.inputScript = script;
  return E2e::Run(o);
}

// The screen's default level: its board side and cell size.
struct Board {
  int n;
  float cell;
  // A cell's centre in screenshot pixels: the board is centred 30 canvas units below the middle of
  // a 2560 x 1600 canvas scaled to the height, row 0 at the top.
  std::pair<int, int> At(int row, int col, const Size& size) const {
    const float x = cell * col - (cell * n / 2 - cell / 2);
    const float y = -cell * row + (cell * n / 2 - cell / 2);
    return {static_cast<int>(size.width / 2.0f + x * size.Scale()), static_cast<int>(size.height / 2.0f + (30 - y) * size.Scale())};
  }
};

Board ReadBoard() {
  std::ifstream in(fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Levels.SE/Main/tileslide/tileslide_level_1.json");
  const Json level = Json::parse(in);
  return {level["maxSize"], level["tileSize"][0]};
}

std::vector<std::uint8_t> ReadShuffle(const std::string& output) {
  std::smatch m;
  if (!std::regex_search(output, m, std::regex(R"(shuffled ([0-9,]+))"))) return {};
  std::vector<std::uint8_t> cells;
  std::stringstream in(m[1].str());
  for (std::string v; std::getline(in, v, ',');) cells.push_back(static_cast<std::uint8_t>(std::stoi(v)));
  return cells;
}

// The win dialog's button, then a moment for the way back.
void CloseWinDialog(std::ostringstream& script, float t, const Size& size) {
  script << t << " click " << size.width / 2 << " " << size.height / 2 + static_cast<int>(300 * size.Scale()) << "\n";
  script << t + 2.5f << " quit\n";
}

TEST(TileSlideRun, AScrambleSolvedByHandWinsWithTheCompletionScore) {
  const Size size{1280, 800};
  // The scramble follows the first-run help, closed as a player closes it.
  const E2e::RunResult first = RunTileSlide(E2e::FreshFolder("tileslide-shuffle"), size, "1.9 key Escape\n", "5");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::vector<std::uint8_t> shuffled = ReadShuffle(first.output);
  const Board board = ReadBoard();
  ASSERT_EQ(shuffled.size(), static_cast<std::size_t>(board.n * board.n)) << first.output;

  MiniGames::TileSlide::Solver::Board start(board.n, MiniGames::TileSlide::Solver::Board::Heuristic::Manhattan);
  start.Populate(shuffled);
  const auto solution = MiniGames::TileSlide::Solver::Solver::Solve(start);
  ASSERT_TRUE(solution);
  ASSERT_GT(solution->MoveCount, 0);

  const fs::path shots = E2e::FreshFolder("tileslide-shots");
  const fs::path boardShot = shots / "tileslide_board_1280x800.png";
  std::ostringstream script;
  // The first-run help of a screen opened on its own, closed as a player closes it.
  script << "1.9 key Escape\n";
  float t = 5.0f;
  script << t - 0.5f << " screenshot " << boardShot.string() << "\n";
  // A tile diagonal to the gap does nothing; then each move taps the tile that slides into the gap.
  const int gap = solution->Moves.front().BlankIndex;
  const int diagonalRow = gap / board.n == 0 ? 1 : gap / board.n - 1;
  const int diagonalCol = gap % board.n == 0 ? 1 : gap % board.n - 1;
  const auto [dx, dy] = board.At(diagonalRow, diagonalCol, size);
  script << t << " click " << dx << " " << dy << "\n";
  t += 0.4f;
  for (std::size_t i = 1; i < solution->Moves.size(); ++i) {
    const int from = solution->Moves[i].BlankIndex;  // the tile came from where the gap is now
    const auto [x, y] = board.At(from / board.n, from % board.n, size);
    script << t << " click " << x << " " << y << "\n";
    t += 0.35f;
  }
  CloseWinDialog(script, t + 2.0f, size);

  const fs::path data = E2e::FreshFolder("tileslide-play");
  const E2e::RunResult run = RunTileSlide(data, size, script.str(), "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ReadShuffle(run.output), shuffled) << "the seed scrambles the same way";
  EXPECT_EQ(E2e::CountOf(run.output, "TileSlide ► completed True"), 1u) << run.output;
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), 1000);
  EXPECT_EQ(E2e::StoredTotalScore(data), 1000);
  EXPECT_EQ(E2e::CountOf(run.output, "leave the level"), 1u) << run.output;
  E2e::ExpectAPicture(boardShot, size.width, size.height, "minigames");
}

TEST(TileSlideRun, TheHintSolvesInTheBackgroundAndPlaysThePathBackWithoutTheScore) {
  const Size size{2560, 1600};
  const fs::path shots = E2e::FreshFolder("tileslide-hint-shots");
  const fs::path popupShot = shots / "tileslide_solving_2560x1600.png";
  std::ostringstream script;
  // The first-run help of a screen opened on its own, closed as a player closes it.
  script << "1.9 key Escape\n";
  const float t = 5.0f;
  const auto [hx, hy] = std::pair<int, int>{static_cast<int>(110 * size.Scale()), size.height - static_cast<int>(95 * size.Scale())};
  script << t << " click " << hx << " " << hy << "\n";
  script << t + 0.25f << " screenshot " << popupShot.string() << "\n";
  // The path plays back; the win dialog follows.
  script << t + 20.0f << " click " << size.width / 2 << " " << size.height / 2 + static_cast<int>(300 * size.Scale()) << "\n";
  script << t + 22.0f << " quit\n";
  const fs::path data = E2e::FreshFolder("tileslide-hint");
  const E2e::RunResult run = RunTileSlide(data, size, script.str(), "");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(solution in [1-9]\d* steps, elapsed \d+:\d+\.\d+)"))) << run.output;
  EXPECT_EQ(E2e::CountOf(run.output, "TileSlide ► completed True"), 1u) << run.output;
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), 0) << "a hinted level earns no completion score";
  EXPECT_EQ(E2e::CountOf(run.output, "leave the level"), 1u);
  E2e::ExpectAPicture(popupShot, size.width, size.height, "minigames");
}

}  // namespace


namespace {

namespace BS = MiniGames::BlockSlide::Solver;

struct BlockLevel {
  std::vector<BS::BlockPlacement> blocks;
};

BlockLevel ReadBlockLevel(int number) {
  const fs::path resources = fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources";
  std::ifstream in(resources / ("Levels.SE/Main/blockslide/blockslide_level_" + std::to_string(number) + ".json"));
  const Json level = Json::parse(in);
  BlockLevel out;
  for (const Json& entry : level["gridLayout"]) {
    std::ifstream templateFile(resources / (entry["prefab"].get<std::string>() + ".json"));
    const Json block = Json::parse(templateFile)["$template"]["components"][2];
    BS::BlockPlacement placed;
    placed.row = entry["row"];
    placed.col = entry["col"];
    placed.width = block["width"];
    placed.height = block["height"];
    placed.orientation = block["direction"].get<int>() == 1 ? BS::Block::Orientation::Vertical : BS::Block::Orientation::Horizontal;
    placed.isKey = block["type"] == "MiniGames.BlockSlide.Key";
    out.blocks.push_back(placed);
  }
  return out;
}

// A block's centre in screenshot pixels: 190-unit cells on a board centred 30 units below the middle.
std::pair<int, int> BlockAt(const BS::Block& block, const Size& size) {
  const float w = block.BlockOrientation == BS::Block::Orientation::Horizontal ? static_cast<float>(block.Length) : 1.0f;
  const float h = block.BlockOrientation == BS::Block::Orientation::Vertical ? static_cast<float>(block.Length) : 1.0f;
  const float x = 190 * (block.Col + w / 2 - 3);
  const float y = 190 * (block.Row + h / 2 - 3);
  return {static_cast<int>(size.width / 2.0f + x * size.Scale()), static_cast<int>(size.height / 2.0f + (30 - y) * size.Scale())};
}

// A short drag from the block's centre the way it should slide.
void DragBlock(std::ostringstream& script, float t, const BS::Block& block, BS::Block::Direction direction, const Size& size) {
  const auto [x, y] = BlockAt(block, size);
  const int d = static_cast<int>(40 * size.Scale());
  int dx = 0, dy = 0;
  switch (direction) {
    case BS::Block::Direction::Up: dy = -d; break;
    case BS::Block::Direction::Down: dy = d; break;
    case BS::Block::Direction::Left: dx = -d; break;
    case BS::Block::Direction::Right: dx = d; break;
  }
  script << t << " drag " << x << " " << y << " " << x + dx << " " << y + dy << " 0.2\n";
}

E2e::RunResult RunBlockSlide(const fs::path& data, const Size& size, const std::string& script) {
  E2e::RunOptions o;
  o.dataDir = data;
  o.args = {"--offscreen", "--scene", "blockslide", "--seed", "3", "--log-level", "Debug", "-screen-width",
            std::to_string(size.width), "-screen-height", std::to_string(size.height)};
  o.inputScript = script;
  return E2e::Run(o);
}

TEST(BlockSlideRun, HintsFollowTheKeptPathAndTheKeyLeavesThroughTheExit) {
  const Size size{1280, 800};
  const BlockLevel level = ReadBlockLevel(1);
  BS::Board start;
  start.Populate(level.blocks);
  const auto solution = BS::Solver::Solve(start);
  ASSERT_TRUE(solution);
  ASSERT_GE(solution->MoveCount, 2);

  const fs::path shots = E2e::FreshFolder("blockslide-shots");
  const fs::path hintShot = shots / "blockslide_hint_1280x800.png";
  std::ostringstream script;
  // The first-run help of a screen opened on its own, closed as a player closes it.
  script << "1.9 key Escape\n";
  float t = 2.8f;
  const auto [hx, hy] = std::pair<int, int>{static_cast<int>(110 * size.Scale()), size.height - static_cast<int>(95 * size.Scale())};
  // The first hint solves; after following it the second reads the kept path.
  script << t << " click " << hx << " " << hy << "\n";
  script << t + 2.2f << " screenshot " << hintShot.string() << "\n";
  t += 2.5f;
  BS::Board board = start;
  for (std::size_t i = 1; i < solution->Moves.size(); ++i) {
    const BS::Board& next = solution->Moves[i];
    DragBlock(script, t, board.GetBlock(next.blockIndex), next.blockDirection, size);
    board = board.CreateMovedInstance(next.blockIndex, next.blockDirection, next.blockDistance);
    t += 0.8f;
    if (i == 1) {
      t += 2.5f;  // past the hint's cool-down
      script << t << " click " << hx << " " << hy << "\n";
      t += 1.0f;
    }
  }
  // The way is clear: the key goes out.
  DragBlock(script, t, board.GetBlock(board.KeyIndex), BS::Block::Direction::Right, size);
  CloseWinDialog(script, t + 3.0f, size);

  const fs::path data = E2e::FreshFolder("blockslide-play");
  const E2e::RunResult run = RunBlockSlide(data, size, script.str());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(E2e::CountOf(run.output, "solution in"), 1u) << "the second hint reads the kept path\n" << run.output;
  EXPECT_EQ(E2e::CountOf(run.output, "BlockSlide ► hint "), 2u) << run.output;
  const BS::Board& first = solution->Moves[1];
  EXPECT_TRUE(run.GetHasOutput("direction " + std::string(BS::ToString(first.blockDirection)) + " distance " +
                               std::to_string(first.blockDistance)))
      << run.output;
  EXPECT_TRUE(run.GetHasOutput("EXIT OPEN!!")) << run.output;
  std::smatch completed;
  ASSERT_TRUE(std::regex_search(run.output, completed, std::regex(R"(completed score (\d+) previous -1 total (\d+))"))) << run.output;
  EXPECT_EQ(std::stoi(completed[1]), 1000) << "the exit score is earned with or without hints";
  EXPECT_EQ(E2e::StoredTotalScore(data), 1000);
  EXPECT_EQ(E2e::CountOf(run.output, "leave the level"), 1u);
  E2e::ExpectAPicture(hintShot, size.width, size.height, "minigames");
}

}  // namespace
