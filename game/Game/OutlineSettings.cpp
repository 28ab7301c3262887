/*
 * Reads the outline's authored values and limits the times, so the getters return loaded durations
 * within fixed bounds.
 */
#include "game/Game/OutlineSettings.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(Game::OutlineSettings, "Game.OutlineSettings");

namespace Game {

void OutlineSettings::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
  ctx.Read(data, "fadeOutDuration", fadeOutDuration);
  ctx.Read(data, "duration", duration);
  ctx.Read(data, "color", color);
  // The limits apply after reading: a duration of 15 becomes 10, and a negative time becomes 0.
  // The colour is kept as read.
  fadeInDuration = std::clamp(fadeInDuration, 0.0f, 1.0f);
  fadeOutDuration = std::clamp(fadeOutDuration, 0.0f, 1.0f);
  duration = std::clamp(duration, 0.0f, 10.0f);
}

}  // namespace Game
