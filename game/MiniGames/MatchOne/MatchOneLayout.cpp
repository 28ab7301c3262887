/*
 * Reads a level and its item set from JSON and flattens them into the plain Level the rules run
 * on. Each asset fills itself in Deserialize; GetLevel then copies the settings, holes and item
 * records and adds the caller's panel count and scores. Sprites stay behind in the item set.
 */
#include "game/MiniGames/MatchOne/MatchOneLayout.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::ItemSet, "MiniGames.ItemSet");
SEEKSCAPE_REGISTER_ASSET(MiniGames::MatchOneLayout, "MiniGames.MatchOneLayout");

namespace MiniGames {

void ItemSet::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadAsset(data, "wildCard", wildCard);
  // Cleared first, so reading again replaces the list, and data without an itemInfos array leaves
  // it empty.
  itemInfos.clear();
  if (auto it = data.find("itemInfos"); it != data.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      ItemInfo info;
      ctx.Read(entry, "id", info.id);
      ctx.Read(entry, "group", info.group);
      ctx.ReadAsset(entry, "itemSprite", info.itemSprite);
      ctx.ReadAsset(entry, "highlightSprite", info.highlightSprite);
      ctx.Read(entry, "IsWildCard", info.isWildCard);
      itemInfos.push_back(info);
    }
  }
}

MatchOne::Level MatchOneLayout::GetLevel(int panels, int matchScore, int clearScore) const {
  MatchOne::Level level;
  level.maxRows = maxRows;
  level.maxCols = maxCols;
  // An entry's position in the list picks its cell: with 5 columns, entry 7 becomes row 1, column
  // 2.
  for (const LayoutInfo& info : gridLayout) level.holes.push_back(info.isEmpty);
  // Order is kept, so a record index in the rules is also an index into itemInfos. Without a set
  // the items stay empty, and Validate turns the level down.
  if (itemSet)
    for (const ItemInfo& info : itemSet->itemInfos) level.items.push_back({info.id, info.group, info.isWildCard});
  level.isGrouped = isGrouped;
  level.wildCardChance = wildCardChance;
  level.missedPenalty = missedPenalty;
  level.clearFactor = clearFactor;
  level.panels = panels;
  level.matchScore = matchScore;
  level.clearScore = clearScore;
  return level;
}

void MatchOneLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "isGrouped", isGrouped);
  ctx.Read(data, "wildCardChance", wildCardChance);
  ctx.Read(data, "missedPenalty", missedPenalty);
  ctx.Read(data, "clearFactor", clearFactor);
  ctx.ReadAsset(data, "itemSet", itemSet);
  ctx.Read(data, "maxRows", maxRows);
  ctx.Read(data, "maxCols", maxCols);
  gridLayout.clear();
  if (auto it = data.find("gridLayout"); it != data.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      LayoutInfo info;
      ctx.Read(entry, "col", info.col);
      ctx.Read(entry, "row", info.row);
      ctx.Read(entry, "isEmpty", info.isEmpty);
      gridLayout.push_back(info);
    }
  }
}

}  // namespace MiniGames
