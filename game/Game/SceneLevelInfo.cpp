/*
 * Reads one level from its JSON entry and can derive a copy of a level for another play mode. The
 * nested settings are read and limited by their own Read, which the level's Read calls.
 */
#include "game/Game/SceneLevelInfo.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "game/Game/GameMode.h"

namespace Game {

void SceneLevelInfo::SceneModeInfo::Read(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "totalSets", totalSets);
  ctx.Read(data, "altWeighting", altWeighting);
  ctx.Read(data, "splitWeighting", splitWeighting);
  ctx.Read(data, "scrambleAmount", scrambleAmount);
  ctx.Read(data, "timeLimit", timeLimit);
  ctx.Read(data, "specialItem", specialItem);
  ctx.Read(data, "hiddenItem", hiddenItem);
  ctx.Read(data, "bonusItem", bonusItem);
  // Weightings are held to 0 to 1 after reading, so an authored 1.5 becomes 1 and -0.2 becomes 0.
  altWeighting = std::clamp(altWeighting, 0.0f, 1.0f);
  splitWeighting = std::clamp(splitWeighting, 0.0f, 1.0f);
  scrambleAmount = std::clamp(scrambleAmount, 0.0f, 1.0f);
}

// The source level stays untouched. The new one keeps the address of gameMode, so the mode must
// outlive it.
SceneLevelInfo SceneLevelInfo::WithGameMode(const SceneLevelInfo& level, const GameMode& gameMode) {
  SceneModeInfo info = level.sceneModeInfo_;
  info.altWeighting = gameMode.AltWeighting();
  info.splitWeighting = gameMode.SplitWeighting();
  return SceneLevelInfo(&gameMode, level.isUnlimited_, level.isEnabled_, info);
}

void SceneLevelInfo::Read(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  GameMode* mode = nullptr;
  // Assigned only on a successful read; otherwise the level keeps the mode it had.
  if (ctx.ReadAsset(data, "gameMode", mode)) gameMode_ = mode;
  ctx.Read(data, "isUnlimited", isUnlimited_);
  ctx.Read(data, "isEnabled", isEnabled_);
  if (const auto it = data.find("sceneModeInfo"); it != data.end() && it->is_object()) sceneModeInfo_.Read(*it, ctx);
}

}  // namespace Game
