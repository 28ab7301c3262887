/*
 * Turns a logged Memory deal into a click script. The cards are grouped by match index with a
 * regex, and the level file's sizes place each card on screen. PairClicks joins the two, walking
 * the map in ascending match index.
 */
#include "MemoryTaps.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

namespace E2e {

std::pair<int, int> MemoryGeometry::At(int row, int col, int width, int height) const {
  const float scale = height / 1600.0f;
  // Centre of column 0, measured from the grid's middle: with w 200, sx 20 and 4 columns it is 100
  // - (400 + 30) = -330, so the columns stand at -330, -110, 110 and 330.
  const float x0 = w / 2 - (w / 2 * cols + sx / 2 * (cols - 1));
  const float y0 = h / 2 - (h / 2 * rows + sy / 2 * (rows - 1));
  const float x = width / 2.0f + (x0 + col * (w + sx)) * scale;
  // Pixel rows count downwards, so the card's height is subtracted.
  const float y = height / 2.0f + (30 - (y0 + row * (h + sy))) * scale;
  return {static_cast<int>(x), static_cast<int>(y)};
}

MemoryGeometry ReadMemoryGeometry(const std::string& level) {
  std::ifstream in(std::filesystem::path(SEEKSCAPE_CONTENT_DIR) / "Resources/Levels.SE/Main/memorymatch" / (level + ".json"));
  const nlohmann::json l = nlohmann::json::parse(in);
  return {l["tileSize"][0], l["tileSize"][1], l["spacing"][0], l["spacing"][1], l["maxRows"], l["maxCols"]};
}

std::map<int, std::vector<std::pair<int, int>>> MemoryPairs(const std::string& output) {
  std::map<int, std::vector<std::pair<int, int>>> pairs;
  const std::regex line(R"(deal r: (\d+), c: (\d+) match (\d+))");
  for (std::sregex_iterator it(output.begin(), output.end(), line), end; it != end; ++it)
    pairs[std::stoi((*it)[3])].push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
  return pairs;
}

MemoryPlay PairClicks(const std::map<int, std::vector<std::pair<int, int>>>& pairs, const MemoryGeometry& geometry,
                      int width, int height, float startAt) {
  std::ostringstream script;
  float t = startAt;
  for (const auto& [match, cards] : pairs) {
    for (const auto& [row, col] : cards) {
      const auto [x, y] = geometry.At(row, col, width, height);
      script << t << " click " << x << " " << y << "\n";
      t += 0.5f;
    }
    // Also added after the last pair: one pair from 3.0 clicks at 3.0 and 3.5 and ends at 4.8.
    t += 0.8f;
  }
  return {script.str(), t};
}

}  // namespace E2e
