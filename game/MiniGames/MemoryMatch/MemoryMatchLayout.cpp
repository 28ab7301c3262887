/*
 * Registers the memory level asset under its type name and fills it from JSON: the base class
 * reads its own fields first, then come the texts, grid, card sizes and picture pairs. The number
 * of pairs read here becomes the level's pair count.
 */
#include "game/MiniGames/MemoryMatch/MemoryMatchLayout.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::MemoryMatchLayout, "MiniGames.MemoryMatchLayout");

namespace MiniGames {

void MemoryMatchLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "textId", textId);
  ctx.Read(data, "descriptionTextId", descriptionTextId);
  ctx.Read(data, "maxRows", maxRows);
  ctx.Read(data, "maxCols", maxCols);
  ctx.Read(data, "tileSize", tileSize);
  ctx.Read(data, "spacing", spacing);
  // Clearing first keeps a repeated read from appending to the old pairs; a missing or non-array
  // "matchPairs" leaves the list empty.
  matchPairs.clear();
  if (auto it = data.find("matchPairs"); it != data.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      MatchPair pair;
      ctx.ReadAsset(entry, "first", pair.first);
      ctx.ReadAsset(entry, "second", pair.second);
      matchPairs.push_back(pair);
    }
  }
}

}  // namespace MiniGames
