/*
 * Reads level JSON into plain structs with nlohmann's value(key, default), so an absent key gives
 * the default while a present one of the wrong type throws. A template fills the fields both games
 * share, and each public reader then adds what only its own game has.
 */
#include "game/MiniGames/SolitaireBase/LevelJson.h"

namespace MiniGames::SolitaireBase {

namespace {

// The numbers are cast to the enums without a range check. An entry with none of the keys becomes
// suit 4, rank 13 and type 0.
CardInfoBase ReadBase(const nlohmann::json& j) {
  return {static_cast<CardSuits>(j.value("suit", 4)), static_cast<CardRank>(j.value("rank", 13)),
          static_cast<CardTypes>(j.value("cardType", 0))};
}

template <class L>
void ReadTable(const nlohmann::json& file, L& level) {
  level.seed = file.value("seed", 0);
  level.goal = file.value("goal", 0);
  level.minScore = file.value("minScore", 0);
  // A name that does not parse leaves the rule the level type starts with, such as Same for the
  // pair game.
  if (const auto rule = ParseMatchRule(file.value("matchRule", std::string()))) level.matchRule = *rule;
  for (const nlohmann::json& s : file.value("layout", nlohmann::json::array())) {
    CardInfo info;
    static_cast<CardInfoBase&>(info) = ReadBase(s);
    const std::vector<float> t = s.value("transform", std::vector<float>{0, 0, 0});
    // Any length other than three leaves x, y and angle at CardInfo's own defaults.
    if (t.size() == 3) {
      info.x = t[0];
      info.y = t[1];
      info.angle = t[2];
    }
    info.order = s.value("order", 0);
    level.layout.push_back(info);
  }
  for (const nlohmann::json& n : file.value("nodes", nlohmann::json::array()))
    level.nodes.push_back({n.value("index", 0), n.value("nodesAbove", std::vector<int>{}), n.value("nodesBelow", std::vector<int>{})});
}

}  // namespace

Solitaire::Level ReadSolitaireLevel(const nlohmann::json& file) {
  Solitaire::Level level;
  ReadTable(file, level);
  level.timeLimit = file.value("timeLimit", 0.0f);
  if (file.contains("foundation")) level.foundation = ReadBase(file["foundation"]);
  for (const nlohmann::json& r : file.value("reserve", nlohmann::json::array())) level.reserve.push_back(ReadBase(r));
  for (const nlohmann::json& s : file.value("steps", nlohmann::json::array()))
    level.steps.push_back({s.value("index", 0), s.value("isTableau", true)});
  return level;
}

SolitaireMatch::Level ReadSolitaireMatchLevel(const nlohmann::json& file) {
  SolitaireMatch::Level level;
  ReadTable(file, level);
  // With the flag off or absent the pile stays empty, even when the file lists stockPile entries.
  if (file.value("hasCardPile", false))
    for (const nlohmann::json& s : file.value("stockPile", nlohmann::json::array())) level.stockPile.push_back(ReadBase(s));
  return level;
}

}  // namespace MiniGames::SolitaireBase
