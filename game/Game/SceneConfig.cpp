/*
 * Fills four integer counts from the asset's JSON, after the base class has read its own part; the
 * getters hand them out unchanged and each starts at 0.
 */
#include "game/Game/SceneConfig.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(Game::SceneConfig, "Game.SceneConfig");

namespace Game {

void SceneConfig::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "totalScenes", totalScenes);
  ctx.Read(data, "maxSpecialItemsInScene", maxSpecialItemsInScene);
  ctx.Read(data, "maxBonusItemsInScene", maxBonusItemsInScene);
  ctx.Read(data, "maxHiddenItemsInScene", maxHiddenItemsInScene);
}

}  // namespace Game
