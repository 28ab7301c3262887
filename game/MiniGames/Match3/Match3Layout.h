#pragma once
// The authored data of a Match-3 level: the piece type set with its pictures, the score table with
// its colours, the goal asset (its kind and text ids), and the level asset with the board size,
// the cell types, the pieces placed at the start (locks, power-ups), the drop cells, the selected
// types, the goal's numbers and the start options.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/DataAsset.h"
#include "engine/resources/Sprite.h"
#include "game/MiniGames/Match3/Rules.h"
#include "game/MiniGames/MiniGameLayoutBase.h"

namespace HelpInfo {
class HelpMenu;
}

namespace MiniGames::Match3 {

struct TileTypeInfo {
  std::string name;
  Engine::Sprite* baseSprite = nullptr;
  Engine::Sprite* glowSprite = nullptr;
};

class TileTypes : public Engine::DataAsset {
 public:
  std::vector<TileTypeInfo> tileTypeInfos;

  std::vector<std::string> TileTypeNames() const;
  // The entry of that name ignoring letter case; none for an unknown name. Two entries of one
  // name are an authoring error (std::logic_error), never a silent choice.
  const TileTypeInfo* GetTileTypeInfo(const std::string& tileTypeName) const;
  // The named entries in order (none for an unknown name); every entry for an empty list.
  std::vector<const TileTypeInfo*> GetTypeInfos(const std::vector<std::string>& tileTypeNames) const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

struct ScoreInfo {
  MatchType matchType = MatchType::None;
  int score = 0;
  Engine::Color color{1, 1, 1, 1};
};

class Scoring : public Engine::DataAsset {
 public:
  std::vector<ScoreInfo> scoreInfos;
  const ScoreInfo* GetScoreInfo(MatchType matchType) const;  // std::logic_error for two entries of one type

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

// The goal asset: which of the ten kinds, and the ids of the goal dialog's two texts.
class GoalBase : public Engine::DataAsset {
 public:
  std::string kind;
  std::string topTextId;
  std::string bottomTextId;

  std::optional<GoalKind> Kind() const { return GoalKindFromName(kind); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

class Match3Layout : public MiniGameLayoutBase {
 public:
  GoalBase* goal = nullptr;
  GoalTargets targets;
  std::vector<TileTargetInfo> tileTargetInfos;
  TileTypes* tileTypes = nullptr;
  std::vector<std::string> selectedTileTypes;
  bool animateDropIn = false;
  bool fillEmptyPrePopulate = false;
  bool tutorialHint = false;
  bool oneClickPowerUps = false;
  int maxRows = 0;
  int maxCols = 0;
  Cell hintA;
  Cell hintB;
  HelpInfo::HelpMenu* helpMenu = nullptr;
  std::vector<Cell> dropsLayout;
  std::vector<PlacedTile> boardLayout;
  std::vector<GridTileType> gridLayout;

  // The selected types, in order (every type of the set when none is selected).
  std::vector<const TileTypeInfo*> GetSelectedTileTypeInfos() const;
  // Why the level cannot be played: a missing goal or type set, selected names the set lacks
  // ("<names> INVALID OR MISSING!"), or what the rules refuse. None when it can.
  std::optional<std::string> Problem(const Scoring* scoring) const;
  // The rules' level with the score table's points. The level must have no Problem.
  Level GetLevel(const Scoring* scoring) const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames::Match3
