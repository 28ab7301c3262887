/*
 * Turns a difficulty into seconds by using its number as an index into an authored list, so the
 * list must follow the enum's order.
 */
#include "game/Game/SequenceTimings.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(Game::SequenceTimings, "Game.SequenceTimings");

namespace Game {

float SequenceTimings::GetTimingForDifficulty(Player::PlayerSettings::Difficulty difficulty) const {
  const int index = static_cast<int>(difficulty);
  // With three entries, number 2 reads the last one; number 3 or a negative number falls through
  // to 45.
  if (index >= 0 && static_cast<std::size_t>(index) < timings.size()) return timings[static_cast<std::size_t>(index)];
  return DefaultTiming;
}

void SequenceTimings::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "timings", timings);
}

}  // namespace Game
