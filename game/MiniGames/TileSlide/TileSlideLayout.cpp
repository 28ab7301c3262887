/*
 * Loads a sliding-tile level and tells whether it can be played. Only the shuffle duration is
 * corrected on reading; a bad side or scramble length is kept as authored and reported by
 * GetProblem, so a caller has to ask before it builds the board.
 */
#include "game/MiniGames/TileSlide/TileSlideLayout.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::TileSlideLayout, "MiniGames.TileSlideLayout");

namespace MiniGames {

std::optional<std::string> TileSlideLayout::GetProblem() const {
  if (maxSize < 3 || maxSize > 4) return "the board side is " + std::to_string(maxSize) + ", not 3 or 4";
  // Reached only with a valid side, so a level with both values wrong reports the side alone.
  if (shuffleCount < 1 || shuffleCount > 25) return "the scramble walks " + std::to_string(shuffleCount) + " moves, not 1 to 25";
  return std::nullopt;
}

void TileSlideLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "maxSize", maxSize);
  ctx.Read(data, "shuffleCount", shuffleCount);
  ctx.Read(data, "showIndex", showIndex);
  ctx.Read(data, "shuffleDuration", shuffleDuration);
  ctx.Read(data, "tileSize", tileSize);
  // A duration of 1.5 becomes 1 and -0.2 becomes 0.
  shuffleDuration = std::clamp(shuffleDuration, 0.0f, 1.0f);
}

}  // namespace MiniGames
