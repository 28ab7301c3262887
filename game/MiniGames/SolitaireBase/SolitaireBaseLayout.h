#pragma once
// What the level assets of both card games share: the seed of the deal, the match rule, the goal
// with its minimum score and time limit, the level's title term, the tableau slots in deal order
// and their cover graph.
#include <cstdint>
#include <string>
#include <vector>

#include "game/MiniGames/MiniGameLayoutBase.h"
#include "game/MiniGames/SolitaireBase/Cards.h"

namespace MiniGames::SolitaireBase {

class SolitaireBaseLayout : public MiniGameLayoutBase {
 public:
  std::string textId;
  int seed = 0;
  MatchRule matchRule = MatchRule::Consecutive;
  std::int32_t goal = GoalFlag::ClearAllCards;
  int minScore = 0;
  float timeLimit = 0;
  std::vector<CardInfo> layout;
  std::vector<GraphNode> nodes;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  // The shared fields into a game's level data.
  template <class Level>
  void CopyTableTo(Level& level) const {
    level.seed = seed;
    level.matchRule = matchRule;
    level.goal = goal;
    level.minScore = minScore;
    level.layout = layout;
    level.nodes = nodes;
  }

  static void ReadCardBase(Engine::Authoring::ReadContext& ctx, const nlohmann::json& entry, CardInfoBase& card);
};

}  // namespace MiniGames::SolitaireBase
