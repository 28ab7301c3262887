#pragma once
// The deck asset of the card games: each suit with its picture and its ranks, and the joker's
// picture. The rules deal from its suits (Suits()); a card shows the pictures of what it was dealt.
#include <vector>

#include "engine/resources/DataAsset.h"
#include "engine/resources/Sprite.h"
#include "game/MiniGames/SolitaireBase/Deck.h"

namespace MiniGames::SolitaireBase {

struct CardSetInfo {
  CardRank rank = CardRank::Any;
  Engine::Sprite* sprite = nullptr;
};

struct CardSet {
  CardSuits suit = CardSuits::Any;
  Engine::Sprite* sprite = nullptr;
  std::vector<CardSetInfo> ranks;
};

class CardDeck : public Engine::DataAsset {
 public:
  std::vector<CardSet> suits;
  Engine::Sprite* jokerSprite = nullptr;

  // The suits and ranks in the asset's order, for dealing.
  std::vector<SuitSet> Suits() const;
  // The suit's picture and the rank's (none where the asset has none).
  Engine::Sprite* GetSuitSprite(CardSuits suit) const;
  Engine::Sprite* GetRankSprite(CardSuits suit, CardRank rank) const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames::SolitaireBase
