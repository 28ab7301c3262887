/*
 * Reads the authored Match-3 assets from JSON and turns a level asset into the plain Level the
 * rules work on. Deserialize fills the fields and converts the text grid into cells. Problem then
 * checks the goal, the type set, the selected names and the score table before handing the built
 * level to Validate, and GetLevel does the conversion itself. Type lookups ignore letter case and
 * throw on duplicates, which Problem turns into a message for the names and scores it looks up.
 */
#include "game/MiniGames/Match3/Match3Layout.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/MiniGames/BoardLimits.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::Match3::TileTypes, "MiniGames.Match3.TileTypes");
SEEKSCAPE_REGISTER_ASSET(MiniGames::Match3::Scoring, "MiniGames.Match3.Scoring");
SEEKSCAPE_REGISTER_ASSET(MiniGames::Match3::GoalBase, "MiniGames.Match3.GoalBase");
SEEKSCAPE_REGISTER_ASSET(MiniGames::Match3::Match3Layout, "MiniGames.Match3.Match3Layout");

namespace MiniGames::Match3 {

namespace {
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
  // The size test comes first because std::equal reads as many characters of b as a has. The
  // characters are taken as unsigned since std::tolower is undefined for negative values other
  // than EOF.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}
}  // namespace

std::vector<std::string> TileTypes::TileTypeNames() const {
  std::vector<std::string> names;
  for (const TileTypeInfo& info : tileTypeInfos) names.push_back(info.name);
  return names;
}

const TileTypeInfo* TileTypes::GetTileTypeInfo(const std::string& tileTypeName) const {
  const TileTypeInfo* found = nullptr;
  // The scan goes on after a hit, as only a full pass can reveal a second entry; "Red" and "red"
  // count as the same name. The returned pointer points into tileTypeInfos and is good only while
  // that vector stays unchanged.
  for (const TileTypeInfo& info : tileTypeInfos) {
    if (!EqualsIgnoreCase(info.name, tileTypeName)) continue;
    if (found) throw std::logic_error("the tile type set names " + tileTypeName + " twice");
    found = &info;
  }
  return found;
}

std::vector<const TileTypeInfo*> TileTypes::GetTypeInfos(const std::vector<std::string>& tileTypeNames) const {
  std::vector<const TileTypeInfo*> out;
  if (tileTypeNames.empty()) {
    for (const TileTypeInfo& info : tileTypeInfos) out.push_back(&info);
    return out;
  }
  // An unknown name leaves a null entry instead of being skipped, so positions still agree with
  // the selected list that the tile targets index into. Callers must test each pointer.
  for (const std::string& name : tileTypeNames) out.push_back(GetTileTypeInfo(name));
  return out;
}

void TileTypes::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadRecords(data, "tileTypeInfos", "tile types", tileTypeInfos, [&ctx](const nlohmann::json& e, TileTypeInfo& info) {
    ctx.Read(e, "name", info.name);
    ctx.ReadAsset(e, "baseSprite", info.baseSprite);
    ctx.ReadAsset(e, "glowSprite", info.glowSprite);
  });
}

const ScoreInfo* Scoring::GetScoreInfo(MatchType matchType) const {
  const ScoreInfo* found = nullptr;
  // Like the type lookup, this runs through the whole table to catch a duplicate; a match type
  // without an entry gives null.
  for (const ScoreInfo& info : scoreInfos) {
    if (info.matchType != matchType) continue;
    if (found) throw std::logic_error("the score table has two entries of " + std::string(ToString(matchType)));
    found = &info;
  }
  return found;
}

void Scoring::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadRecords(data, "scoreInfos", "score entries", scoreInfos, [&ctx](const nlohmann::json& e, ScoreInfo& info) {
    ctx.Read(e, "matchType", info.matchType);
    ctx.Read(e, "score", info.score);
    ctx.Read(e, "color", info.color);
  });
}

void GoalBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "kind", kind);
  ctx.Read(data, "topTextId", topTextId);
  ctx.Read(data, "bottomTextId", bottomTextId);
}

std::vector<const TileTypeInfo*> Match3Layout::GetSelectedTileTypeInfos() const {
  return tileTypes ? tileTypes->GetTypeInfos(selectedTileTypes) : std::vector<const TileTypeInfo*>{};
}

std::optional<std::string> Match3Layout::Problem(const Scoring* scoring) const {
  if (!goal || !goal->Kind()) return "the level has no goal of a known kind";
  if (!tileTypes) return "the level has no tile type set";
  // Counted apart from the text: an empty name has no entry either.
  std::string missing;
  int missingCount = 0;
  try {
    // Gathers all unknown names so the author sees them in one message. If "Sun" and an empty name
    // are both unknown, the text becomes Sun,"" INVALID OR MISSING!
    for (const std::string& name : selectedTileTypes)
      if (!tileTypes->GetTileTypeInfo(name)) missing += (missingCount++ == 0 ? "" : ",") + (name.empty() ? "\"\"" : name);
    // The results are dropped on purpose: the lookup is called only because it throws when a match
    // type has two entries.
    if (scoring)
      for (int t = 0; t <= static_cast<int>(MatchType::MatchShock); ++t) scoring->GetScoreInfo(static_cast<MatchType>(t));
  } catch (const std::logic_error& e) {
    return e.what();
  }
  if (missingCount > 0) return missing + " INVALID OR MISSING!";
  // Reached only when nothing is selected and the set itself has no entries, since a non-empty
  // selection yields one entry per name.
  if (GetSelectedTileTypeInfos().empty()) return "missing selected tile types";
  return Validate(GetLevel(scoring));
}

Level Match3Layout::GetLevel(const Scoring* scoring) const {
  Level level;
  level.maxRows = maxRows;
  level.maxCols = maxCols;
  level.grid = gridLayout;
  level.drops = dropsLayout;
  // A null entry becomes an empty name rather than being left out, which keeps the tile target
  // indices pointing at the right types.
  for (const TileTypeInfo* info : GetSelectedTileTypeInfos()) level.types.push_back(info ? info->name : std::string());
  // Authored names find their type ignoring case; the pieces then carry the set's own spelling.
  for (PlacedTile placed : boardLayout) {
    if (!placed.tileType.empty() && tileTypes)
      if (const TileTypeInfo* info = tileTypes->GetTileTypeInfo(placed.tileType)) placed.tileType = info->name;
    level.boardLayout.push_back(placed);
  }
  if (goal && goal->Kind()) level.goal = *goal->Kind();
  level.targets = targets;
  level.tileTargets = tileTargetInfos;
  level.animateDropIn = animateDropIn;
  level.fillEmptyPrePopulate = fillEmptyPrePopulate;
  level.tutorialHint = tutorialHint;
  level.hintA = hintA;
  level.hintB = hintB;
  level.oneClickPowerUps = oneClickPowerUps;
  if (scoring)
    for (const ScoreInfo& info : scoring->scoreInfos) level.scores[info.matchType] = info.score;
  return level;
}

void Match3Layout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadAsset(data, "goal", goal);
  // When the targets are absent or not an object, the fields keep their present values; in a new
  // asset that means a count of -1, every grey cell.
  if (auto it = data.find("targets"); it != data.end() && it->is_object()) {
    ctx.Read(*it, "score", targets.score);
    ctx.Read(*it, "moves", targets.moves);
    ctx.Read(*it, "count", targets.count);
  }
  // clearedCount is not read, as it is progress made during play and not part of the authored
  // data.
  ctx.ReadRecords(data, "tileTargetInfos", "tile targets", tileTargetInfos, [&ctx](const nlohmann::json& e, TileTargetInfo& t) {
    ctx.Read(e, "tileTypeIndex", t.tileTypeIndex);
    ctx.Read(e, "count", t.count);
  });
  ctx.ReadAsset(data, "tileTypes", tileTypes);
  ctx.Read(data, "selectedTileTypes", selectedTileTypes);
  ctx.Read(data, "animateDropIn", animateDropIn);
  ctx.Read(data, "fillEmptyPrePopulate", fillEmptyPrePopulate);
  ctx.Read(data, "tutorialHint", tutorialHint);
  ctx.Read(data, "oneClickPowerUps", oneClickPowerUps);
  ctx.Read(data, "maxRows", maxRows);
  ctx.Read(data, "maxCols", maxCols);
  const auto readCell = [&ctx](const nlohmann::json& e, Cell& c) {
    ctx.Read(e, "row", c.row);
    ctx.Read(e, "col", c.col);
  };
  if (auto it = data.find("hintA"); it != data.end() && it->is_object()) readCell(*it, hintA);
  if (auto it = data.find("hintB"); it != data.end() && it->is_object()) readCell(*it, hintB);
  // The screen opens its mode's help menu; a level's own takes no part.
  ctx.ReadAsset(data, "helpMenu", helpMenu, Engine::Authoring::WhenUnset::Fallback);
  ctx.ReadRecords(data, "dropsLayout", "drop cells", dropsLayout, readCell);
  ctx.ReadRecords(data, "boardLayout", "board pieces", boardLayout, [&ctx](const nlohmann::json& e, PlacedTile& p) {
    ctx.Read(e, "row", p.row);
    ctx.Read(e, "col", p.col);
    ctx.Read(e, "tileType", p.tileType);
    ctx.Read(e, "lockType", p.lock);
    ctx.Read(e, "matchType", p.matchType);
  });
  // The grid is authored as one string per row, top row first: '.' Normal, 'g' Filled, ' ' Empty,
  // '#' Block; the cells are kept row-major from the bottom row.
  std::vector<std::string> rows;
  ctx.Read(data, "gridLayout", rows);
  // Cleared before the early returns below, so a grid that cannot be read ends up empty and never
  // keeps cells from an earlier read.
  gridLayout.clear();
  // The sizes are checked before the cells are made (the rules then name the problem).
  if (BoardLimits::CheckSides(maxRows, maxCols, "the board")) return;
  // Needs maxRows and maxCols already read and checked: the product is computed as int, and a
  // negative one would become an enormous size in the cast.
  gridLayout.assign(static_cast<std::size_t>(maxRows * maxCols), GridTileType::Normal);
  if (static_cast<int>(rows.size()) != maxRows) {
    if (!rows.empty() || maxRows > 0) ctx.Warning(data, "gridLayout", "expected one row of cells per board row");
    gridLayout.clear();
    return;
  }
  for (int r = 0; r < maxRows; ++r) {
    // Flips the order, as the text starts with the top row and row 0 is the bottom one. With three
    // rows, r = 0 takes rows[2] and r = 2 takes rows[0].
    const std::string& line = rows[static_cast<std::size_t>(maxRows - 1 - r)];
    if (static_cast<int>(line.size()) != maxCols) {
      ctx.Warning(data, "gridLayout", "a row of cells has the wrong length");
      // One bad row discards the whole grid, including rows already converted, so the result is
      // either complete or empty.
      gridLayout.clear();
      return;
    }
    for (int c = 0; c < maxCols; ++c) {
      // Same layout as Board uses: with five columns, row 1 and column 2 land at 2 + 1 * 5 = 7.
      GridTileType& cell = gridLayout[static_cast<std::size_t>(c + r * maxCols)];
      switch (line[static_cast<std::size_t>(c)]) {
        case 'g': cell = GridTileType::Filled; break;
        case ' ': cell = GridTileType::Empty; break;
        case '#': cell = GridTileType::Block; break;
        // Takes '.' and also any unknown character, which becomes a Normal cell without a warning.
        default: cell = GridTileType::Normal; break;
      }
    }
  }
}

}  // namespace MiniGames::Match3
