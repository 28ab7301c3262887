/*
 * Reads a solitaire level from JSON, the shared card-table fields through the base class and then
 * the foundation slot, the reserve and the solution steps. GetLevel copies the stored data into
 * the plain Level that the rules and the solver take.
 */
#include "game/MiniGames/Solitaire/SolitaireLayout.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::Solitaire::SolitaireLayout, "MiniGames.SolitaireLayout");

namespace MiniGames::Solitaire {

Level SolitaireLayout::GetLevel() const {
  Level level;
  CopyTableTo(level);
  level.timeLimit = timeLimit;
  level.foundation = foundation;
  level.reserve = reserve;
  level.steps = steps;
  return level;
}

void SolitaireLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  SolitaireBaseLayout::Deserialize(data, ctx);
  // Without a "foundation" entry the slot keeps the value it already has.
  if (auto it = data.find("foundation"); it != data.end()) ReadCardBase(ctx, *it, foundation);
  ctx.ReadRecords(data, "reserve", "reserve slots", reserve,
                  [&ctx](const nlohmann::json& entry, CardInfoBase& card) { ReadCardBase(ctx, entry, card); });
  ctx.ReadRecords(data, "steps", "solution steps", steps, [&ctx](const nlohmann::json& entry, SolutionStep& step) {
    ctx.Read(entry, "index", step.index);
    ctx.Read(entry, "isTableau", step.isTableau);
  });
}

}  // namespace MiniGames::Solitaire
