/*
 * Fills a level's camera and difference-count fields from JSON, after the base layout has read its
 * own data, and registers the asset type by name with the authoring code.
 */
#include "game/MiniGames/SpotTheDifference/SpotTheDifferenceLayout.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::SpotTheDifferenceLayout, "MiniGames.SpotTheDifferenceLayout");

namespace MiniGames {

void SpotTheDifferenceLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameLayoutBase::Deserialize(data, ctx);
  ctx.Read(data, "cameraSize", cameraSize);
  ctx.Read(data, "minX", minX);
  ctx.Read(data, "maxX", maxX);
  ctx.Read(data, "minY", minY);
  ctx.Read(data, "maxY", maxY);
  ctx.Read(data, "numItemsToFind", numItemsToFind);
}

}  // namespace MiniGames
