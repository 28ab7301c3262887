/*
 * Maps a level number to the resource path of a layout file, using the folder and file list that
 * Deserialize reads from authored data; a derived asset also reads a reference to its mode.
 */
#include "game/Game/GameModeLevels.h"

#include <stdexcept>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/Playkit/PathUtility.h"

SEEKSCAPE_REGISTER_ASSET(Game::GameModeLevels, "Game.GameModeLevels");
SEEKSCAPE_REGISTER_ASSET(Game::PuzzleLevelInfo, "Game.PuzzleLevelInfo");

namespace Game {

const std::shared_ptr<Loomlog::ILog> GameModeLevels::log = Loomlog::LogManager::GetLogger("GameModeLevels");

std::optional<std::string> GameModeLevels::GetPathForLevel(int level) const {
  if (files.empty()) {
    log->Error(std::logic_error("no level files"), "authoring error in {Asset}: {Problem}", Name(),
               std::string("a level path needs a level file"));
    return std::nullopt;
  }
  const int count = Count();
  // The second remainder keeps negative levels in range, because % takes the sign of its left
  // operand: with 5 files, level 7 gives 2 and level -1 gives 4.
  const int index = ((level % count) + count) % count;
  return Playkit::PathUtility::GetResourcesRelativePath(path + "/" + files[static_cast<std::size_t>(index)]);
}

void GameModeLevels::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "path", path);
  ctx.Read(data, "files", files);
}

void PuzzleLevelInfo::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  GameModeLevels::Deserialize(data, ctx);
  GameMode* mode = nullptr;
  // Assigned only when ReadAsset returns true; otherwise the mode already held stays.
  if (ctx.ReadAsset(data, "gameMode", mode)) gameMode = mode;
}

}  // namespace Game
