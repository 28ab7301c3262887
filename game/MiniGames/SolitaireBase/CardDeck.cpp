/*
 * Reads the deck asset's suits, ranks and pictures, and answers two kinds of question from them.
 * Suits() strips the pictures to give the plain lists that Deck deals from, while the sprite
 * getters search the same sets for what a card should show.
 */
#include "game/MiniGames/SolitaireBase/CardDeck.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::SolitaireBase::CardDeck, "MiniGames.SolitaireBase.CardDeck");

namespace MiniGames::SolitaireBase {

// Order is part of the result: Deck lays its cards out in this order before the seeded shuffle, so
// reordering the asset's suits or ranks changes the deal a seed gives.
std::vector<SuitSet> CardDeck::Suits() const {
  std::vector<SuitSet> out;
  for (const CardSet& set : suits) {
    SuitSet suit{set.suit, {}};
    for (const CardSetInfo& info : set.ranks) suit.ranks.push_back(info.rank);
    out.push_back(std::move(suit));
  }
  return out;
}

Engine::Sprite* CardDeck::GetSuitSprite(CardSuits suit) const {
  for (const CardSet& set : suits)
    if (set.suit == suit) return set.sprite;
  return nullptr;
}

Engine::Sprite* CardDeck::GetRankSprite(CardSuits suit, CardRank rank) const {
  for (const CardSet& set : suits) {
    if (set.suit != suit) continue;
    // A rank missing here lets the search go on to a later set of the same suit; a rank found
    // without a picture ends it with null.
    for (const CardSetInfo& info : set.ranks)
      if (info.rank == rank) return info.sprite;
  }
  return nullptr;
}

void CardDeck::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadAsset(data, "jokerSprite", jokerSprite);
  ctx.ReadRecords(data, "suits", "card sets", suits, [&ctx](const nlohmann::json& entry, CardSet& set) {
    ctx.Read(entry, "suit", set.suit);
    ctx.ReadAsset(entry, "sprite", set.sprite);
    // A set without a list of ranks has all thirteen.
    if (!entry.contains("ranks")) {
      // Values 0 to 12 run from Ace to King and stop short of Any (13).
      for (int r = 0; r < 13; ++r) set.ranks.push_back({static_cast<CardRank>(r), nullptr});
      return;
    }
    ctx.ReadRecords(entry, "ranks", "ranks", set.ranks, [&ctx](const nlohmann::json& rank, CardSetInfo& info) {
      ctx.Read(rank, "rank", info.rank);
      // A card writes its rank: a rank's picture takes no part.
      ctx.ReadAsset(rank, "sprite", info.sprite, Engine::Authoring::WhenUnset::Fallback);
    });
  });
}

}  // namespace MiniGames::SolitaireBase
