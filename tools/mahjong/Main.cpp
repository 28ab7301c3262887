// Makes the Mahjong level assets from their shapes: positions, sets and a saved pairing that the
// game's solvability check found clearable. Usage: mahjong_levels SHAPES.json OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/MiniGames/Mahjong/Board.h"
#include "game/MiniGames/Mahjong/Deal.h"
#include "game/MiniGames/Mahjong/Level.h"
#include "game/MiniGames/Mahjong/Solver/Solver.h"
#include "game/Playkit/Random.h"

namespace fs = std::filesystem;
namespace Mj = MiniGames::Mahjong;
using Json = nlohmann::json;

namespace {

// Turns text drawings, one list of lines per layer, into tile positions in half-tile steps. A mark
// is a tile's cell; '>' shifts it half a tile in column, '^' half a tile in row and '+' both. Dots
// and spaces are gaps, and lines may differ in length.
std::vector<Mj::TilePosition> ReadShape(const Json& layers, int gridCols, int gridRows) {
  std::vector<Mj::TilePosition> out;
  std::size_t height = 0;
  for (const Json& layer : layers) height = std::max(height, layer.size());
  for (std::size_t l = 0; l < layers.size(); ++l) {
    const Json& rows = layers[l];
    // Rows are numbered from the bottom using the common height, so a layer with fewer lines would
    // be shifted against the others.
    if (rows.size() != height) throw std::runtime_error("every layer needs " + std::to_string(height) + " rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string line = rows[i].get<std::string>();
      for (std::size_t j = 0; j < line.size(); ++j) {
        const char c = line[j];
        if (c == '.' || c == ' ') continue;
        if (c != 'X' && c != '>' && c != '^' && c != '+') throw std::runtime_error(std::string("unknown tile mark '") + c + "'");
        Mj::TilePosition p;
        p.layer = static_cast<int>(l);
        // The first line of text gets the highest row. With a height of 4, an 'X' on the last line
        // (i = 3) has row 0 and a '^' there has row 1; on the first line they have 6 and 7.
        p.row = 2 * static_cast<int>(height - 1 - i) + (c == '^' || c == '+' ? 1 : 0);
        p.col = 2 * static_cast<int>(j) + (c == '>' || c == '+' ? 1 : 0);
        out.push_back(p);
      }
    }
  }
  if (out.empty()) throw std::runtime_error("a shape without tiles");
  // Centred on the board: the layout's cells (each tile two by two) in the middle of the grid's.
  const Mj::Bounds b = Mj::CalcMinMax(out);
  // A tile reaches two steps beyond its own position, hence the + 2. For 8 grid rows and tiles in
  // rows 0 to 6, the shift is (16 - 8) / 2 - 0 = 4, leaving four free steps on both sides. When
  // the free space is odd, the division leaves the extra step on the high side.
  const int dr = (2 * gridRows - (b.maxRow + 2 - b.minRow)) / 2 - b.minRow;
  const int dc = (2 * gridCols - (b.maxCol + 2 - b.minCol)) / 2 - b.minCol;
  for (Mj::TilePosition& p : out) {
    p.row += dr;
    p.col += dc;
  }
  // Sorting comes last because the order is final from here on: main uses each place in this list
  // as the tile's index.
  Mj::Sort(out);
  return out;
}

// Builds the JSON by hand, with one tile or one group of three pair numbers to a line. The size of
// pairIndices must be a multiple of three, as the loop reads k + 1 and k + 2 unchecked.
std::string Write(const Mj::Level& level) {
  std::ostringstream out;
  out << "{\n \"$type\": \"Mahjong.TileLayout\",\n \"layout\": [\n";
  for (std::size_t i = 0; i < level.layout.size(); ++i) {
    const Mj::TilePosition& p = level.layout[i];
    out << "  {\"row\": " << p.row << ", \"col\": " << p.col << ", \"layer\": " << p.layer << "}"
        << (i + 1 < level.layout.size() ? "," : "") << "\n";
  }
  out << " ],\n \"tileSetTypes\": [";
  for (std::size_t i = 0; i < level.tileSetTypes.size(); ++i) out << (i ? ", " : "") << static_cast<int>(level.tileSetTypes[i]);
  out << "],\n \"pairIndices\": [\n";
  for (std::size_t k = 0; k < level.pairIndices.size(); k += 3)
    out << "  " << level.pairIndices[k] << ", " << level.pairIndices[k + 1] << ", " << level.pairIndices[k + 2]
        << (k + 3 < level.pairIndices.size() ? "," : "") << "\n";
  out << " ]\n}\n";
  return out.str();
}

}  // namespace

// Returns 2 for wrong usage and 1 for any exception. Levels are written one by one, so those
// finished before a failure stay in the output folder.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mahjong_levels SHAPES.json OUT_DIR\n");
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    // The last two arguments keep exceptions on and let the shapes file contain comments.
    const Json shapes = Json::parse(in, nullptr, true, true);
    const int gridCols = shapes.at("grid").at(0), gridRows = shapes.at("grid").at(1);
    const std::vector<Mj::SetInfo> catalogue = Mj::DefaultCatalogue();
    fs::create_directories(argv[2]);
    for (const Json& entry : shapes.at("levels")) {
      const std::string file = entry.at("file");
      Mj::Level level;
      level.layout = ReadShape(entry.at("layers"), gridCols, gridRows);
      for (int type : entry.at("sets")) level.tileSetTypes.push_back(static_cast<Mj::TileSetType>(type));
      const int attempts = entry.value("attempts", 100000);
      std::vector<Mj::BoardTile> tiles(level.layout.size());
      int maxLayer = 0;
      for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].index = static_cast<int>(i);
        tiles[i].position = level.layout[i];
        maxLayer = std::max(maxLayer, level.layout[i].layer);
      }
      Mj::TilesBase board(tiles, maxLayer);
      for (std::size_t i = 0; i < tiles.size(); ++i) board.AddTile(static_cast<int>(i));
      const std::vector<Mj::Face> faces = Mj::GetAvailable(catalogue, Mj::DealtTypes(level));
      // One generator serves all attempts of a level, so each deal continues its sequence;
      // creating it inside the loop would restart from the same seed every time.
      Playkit::Random random(entry.value("seed", 1));
      Mj::Solver::Solver solver;
      int tried = 0;
      bool solvable = false;
      // Deals and checks until a deal can be cleared or the limit is reached. A limit of 0 tries
      // nothing and ends in the error below.
      while (!solvable && tried < attempts) {
        Mj::Redeal(board, faces, random);
        ++tried;
        solvable = solver.GetIsSolvable(board);
      }
      if (!solvable) throw std::runtime_error(file + ": no clearable deal in " + std::to_string(attempts) + " attempts");
      // Must follow the successful check with no new deal between, so that the solver and the
      // board still describe the same deal.
      level.pairIndices = solver.GetPairIndices(board);
      // Validated before the output file is opened, so a rejected level does not overwrite an
      // existing one.
      if (auto problem = Mj::Validate(level, catalogue)) throw std::runtime_error(file + ": " + *problem);
      std::ofstream out(fs::path(argv[2]) / (file + ".json"));
      out << Write(level);
      std::printf("%s: %zu tiles, %zu layers, a clearable deal after %d attempts\n", file.c_str(), level.layout.size(),
                  static_cast<std::size_t>(maxLayer + 1), tried);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mahjong_levels: %s\n", e.what());
    return 1;
  }
  return 0;
}
