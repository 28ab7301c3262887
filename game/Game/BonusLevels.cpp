#include "game/Game/BonusLevels.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Game/GameModeLevels.h"

SEEKSCAPE_REGISTER_ASSET(Game::BonusLevels, "Game.BonusLevels");

namespace Game {

void BonusLevels::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "path", path);
  ctx.ReadAssetList(data, "puzzleLevels", puzzleLevels);
  // A missing entry was reported where it was read; the bonus map shows the others.
  puzzleLevels.erase(std::remove(puzzleLevels.begin(), puzzleLevels.end(), nullptr), puzzleLevels.end());
}

}  // namespace Game
