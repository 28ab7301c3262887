#pragma once
// A Match-One level: how items are drawn from the groups, the wildcard's chance, the miss
// penalty, the clear factor, the item set, and the grid with its holes (one entry per cell,
// row-major, row 0 at the bottom).
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "engine/resources/Sprite.h"
#include "game/MiniGames/MatchOne/Rules.h"
#include "game/MiniGames/MiniGameLayoutBase.h"

namespace MiniGames {

struct ItemInfo {
  std::string id;
  int group = 0;
  Engine::Sprite* itemSprite = nullptr;
  Engine::Sprite* highlightSprite = nullptr;
  bool isWildCard = false;
};

// The items of a level, in authored order (the order makes the groups).
class ItemSet : public Engine::DataAsset {
 public:
  Engine::Sprite* wildCard = nullptr;
  std::vector<ItemInfo> itemInfos;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

class MatchOneLayout : public MiniGameLayoutBase {
 public:
  struct LayoutInfo {
    int col = 0;
    int row = 0;
    bool isEmpty = false;
  };

  bool isGrouped = false;
  float wildCardChance = 0;
  int missedPenalty = 0;
  int clearFactor = 3;
  ItemSet* itemSet = nullptr;
  int maxRows = 0;
  int maxCols = 0;
  std::vector<LayoutInfo> gridLayout;

  // The rules' level; the screen adds its panels and scores.
  MatchOne::Level GetLevel(int panels, int matchScore, int clearScore) const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames
