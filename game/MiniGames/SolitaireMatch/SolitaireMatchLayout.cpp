/*
 * Registers the pair game's level asset, reads its own fields after the shared ones, and turns the
 * loaded asset into the Level that Rules is built from.
 */
#include "game/MiniGames/SolitaireMatch/SolitaireMatchLayout.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::SolitaireMatch::SolitaireMatchLayout, "MiniGames.SolitaireMatchLayout");

namespace MiniGames::SolitaireMatch {

Level SolitaireMatchLayout::GetLevel() const {
  Level level;
  CopyTableTo(level);
  // Without the flag the level's pile stays empty even if entries were read, and Rules then
  // appends no second deck.
  if (hasCardPile) level.stockPile = stockPile;
  return level;
}

void SolitaireMatchLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  SolitaireBaseLayout::Deserialize(data, ctx);
  ctx.Read(data, "hasCardPile", hasCardPile);
  ctx.Read(data, "cardPilePosition", cardPilePosition);
  ctx.Read(data, "undoBoxPosition", undoBoxPosition);
  ctx.ReadRecords(data, "stockPile", "stock pile cards", stockPile,
                  [&ctx](const nlohmann::json& entry, CardInfoBase& card) { ReadCardBase(ctx, entry, card); });
}

}  // namespace MiniGames::SolitaireMatch
