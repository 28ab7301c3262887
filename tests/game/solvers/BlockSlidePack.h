/*
 * Resolves every block-slide level of the built content into a name and a list of block
 * placements, reading three kinds of JSON. The list file names the levels, each level file gives
 * the cells and a prefab path per block, and the prefab's own file gives size, direction and type.
 * Nothing is cached, so every call reads the disk again, and a file that is absent or malformed
 * makes the parse throw.
 */
#pragma once
// The block-slide levels of the built content pack, in the order of their list, as the screen
// hands them to the rules.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/MiniGames/BlockSlide/Solver/Board.h"

namespace BlockSlideTests {

inline std::vector<std::pair<std::string, std::vector<MiniGames::BlockSlide::Solver::BlockPlacement>>> PackLevels() {
  namespace fs = std::filesystem;
  using MiniGames::BlockSlide::Solver::Block;
  const fs::path resources = fs::path(SEEKSCAPE_CONTENT_DIR) / "Resources";
  std::ifstream listFile(resources / "Levels.SE/Main/blockslide_levels.json");
  const nlohmann::json list = nlohmann::json::parse(listFile);
  std::vector<std::pair<std::string, std::vector<MiniGames::BlockSlide::Solver::BlockPlacement>>> levels;
  for (const nlohmann::json& file : list["files"]) {
    const std::string name = fs::path(file.get<std::string>()).stem().string();
    std::ifstream in(resources / "Levels.SE/Main/blockslide" / (name + ".json"));
    const nlohmann::json level = nlohmann::json::parse(in);
    // The reference stays good for this pass only: the next emplace_back may move the vector's
    // storage.
    auto& blocks = levels.emplace_back(name, std::vector<MiniGames::BlockSlide::Solver::BlockPlacement>{}).second;
    for (const nlohmann::json& entry : level["gridLayout"]) {
      std::ifstream templateFile(resources / (entry["prefab"].get<std::string>() + ".json"));
      // Copied by value, since the parsed document is a temporary that dies with this statement.
      const nlohmann::json block = nlohmann::json::parse(templateFile)["$template"]["components"][2];
      blocks.push_back({entry["row"], entry["col"], block["width"], block["height"],
                        block["direction"].get<int>() == 1 ? Block::Orientation::Vertical : Block::Orientation::Horizontal,
                        block["type"] == "MiniGames.BlockSlide.Key"});
    }
  }
  return levels;
}

}  // namespace BlockSlideTests
