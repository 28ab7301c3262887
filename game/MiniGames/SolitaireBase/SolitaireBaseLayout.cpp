/*
 * Fills the shared level fields from an asset's JSON through the engine's ReadContext: the base
 * class first, then the single values, then the slot and node records. A derived layout calls
 * Deserialize before reading its own fields and can use ReadCardBase for its own card lists.
 */
#include "game/MiniGames/SolitaireBase/SolitaireBaseLayout.h"

#include "engine/authoring/ReadContext.h"

namespace MiniGames::SolitaireBase {

void SolitaireBaseLayout::ReadCardBase(Engine::Authoring::ReadContext& ctx, const nlohmann::json& entry, CardInfoBase& card) {
  ctx.Read(entry, "suit", card.suit);
  ctx.Read(entry, "rank", card.rank);
  ctx.Read(entry, "cardType", card.cardType);
}

void SolitaireBaseLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "textId", textId);
  ctx.Read(data, "seed", seed);
  std::string rule;
  // The rule is stored as text. An unknown name gives a warning and keeps the rule already set,
  // which the derived layout's constructor may have changed.
  if (ctx.Read(data, "matchRule", rule)) {
    if (const auto parsed = ParseMatchRule(rule)) matchRule = *parsed;
    else ctx.Warning(data, "matchRule", "not a match rule: " + rule);
  }
  ctx.Read(data, "goal", goal);
  ctx.Read(data, "minScore", minScore);
  ctx.Read(data, "timeLimit", timeLimit);
  ctx.ReadRecords(data, "layout", "card slots", layout, [&ctx](const nlohmann::json& entry, CardInfo& card) {
    ReadCardBase(ctx, entry, card);
    // The vector's third component carries the angle: 10, 20, 5 means x 10, y 20, angle 5.
    Engine::Vector3 t{0, 0, 0};
    ctx.Read(entry, "transform", t);
    card.x = t.x;
    card.y = t.y;
    card.angle = t.z;
    ctx.Read(entry, "order", card.order);
  });
  ctx.ReadRecords(data, "nodes", "cover graph nodes", nodes, [&ctx](const nlohmann::json& entry, GraphNode& node) {
    ctx.Read(entry, "index", node.index);
    ctx.Read(entry, "nodesAbove", node.nodesAbove);
    ctx.Read(entry, "nodesBelow", node.nodesBelow);
  });
}

}  // namespace MiniGames::SolitaireBase
