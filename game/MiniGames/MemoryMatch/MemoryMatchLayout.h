#pragma once
// A Memory level: its title and description terms, the grid of cards, the card size and gap, and
// the picture pairs to deal from (one card shows a pair's first picture, its partner the second).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "game/MiniGames/MemoryMatch/Rules.h"
#include "game/MiniGames/MiniGameLayoutBase.h"

namespace MiniGames {

struct MatchPair {
  Engine::Sprite* first = nullptr;
  Engine::Sprite* second = nullptr;
};

class MemoryMatchLayout : public MiniGameLayoutBase {
 public:
  std::string textId;
  std::string descriptionTextId;
  int maxRows = 0;
  int maxCols = 0;
  Engine::Vector2 tileSize{200, 240};
  Engine::Vector2 spacing{24, 24};
  std::vector<MatchPair> matchPairs;

  MemoryMatch::Level GetLevel() const { return {maxRows, maxCols, static_cast<int>(matchPairs.size())}; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames
