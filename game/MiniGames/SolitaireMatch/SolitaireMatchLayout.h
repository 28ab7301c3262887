#pragma once
// One level of the pair game: the shared card-table fields, the optional stock pile (shown only)
// with its place, and where the box of taken pairs stands.
#include "engine/core/Math.h"
#include "game/MiniGames/SolitaireBase/SolitaireBaseLayout.h"
#include "game/MiniGames/SolitaireMatch/Rules.h"

namespace MiniGames::SolitaireMatch {

class SolitaireMatchLayout : public SolitaireBase::SolitaireBaseLayout {
 public:
  SolitaireMatchLayout() { matchRule = SolitaireBase::MatchRule::Same; }

  bool hasCardPile = false;
  Engine::Vector2 cardPilePosition{0, 0};
  Engine::Vector2 undoBoxPosition{0, 0};
  std::vector<CardInfoBase> stockPile;

  Level GetLevel() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames::SolitaireMatch
