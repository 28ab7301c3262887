/*
 * Turns a location name into a resource path, loads the level list there and remembers the result
 * by name. GetSceneLevelsAsync is the way in that uses the memory; LoadAsync goes to the resources
 * each time it is called. The completion check builds on the cached route, so it may have to wait
 * for a load first.
 */
#include "game/Game/SceneLevelsCache.h"

#include <functional>

#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Resources.h"
#include "game/Game/SceneLevels.h"
#include "game/Loomlog/LogManager.h"
#include "game/Playkit/PathUtility.h"

SEEKSCAPE_REGISTER_ASSET(Game::SceneLevelsCache, "Game.SceneLevelsCache");

namespace Game {

const std::shared_ptr<Loomlog::ILog> SceneLevelsCache::log = Loomlog::LogManager::GetLogger("SceneLevelsCache");

std::string SceneLevelsCache::GetPathForScene(const std::string& sceneName) const {
  return Playkit::PathUtility::GetResourcesRelativePath(path + "/" + sceneName + "_levels");
}

// The name is taken by value because a coroutine can outlive its caller's string; the copy lives
// in the coroutine's frame across the wait.
Engine::Task<SceneLevels*> SceneLevelsCache::GetSceneLevelsAsync(std::string sceneName) {
  // Tests for the entry, not for a non-null list, so a location whose load gave null is not loaded
  // again.
  if (const auto it = cache_.find(sceneName); it != cache_.end()) co_return it->second;
  Engine::Task<SceneLevels*> load = LoadAsync(sceneName);
  SceneLevels* levels = co_await load;
  cache_[sceneName] = levels;
  co_return levels;
}

Engine::Task<SceneLevels*> SceneLevelsCache::LoadAsync(std::string sceneName) {
  const std::string fileName = GetPathForScene(sceneName);
  log->Information("loading {FileName}", fileName);
  auto request = Engine::Resources::LoadAsync<SceneLevels>(fileName);
  // Named, not a temporary of the co_await expression (g++ 12 destroys those twice).
  std::function<bool()> loaded = [request] { return request->GetIsDone(); };
  auto wait = Engine::Tasks::WaitUntil(loaded);
  co_await wait;
  co_return request->Asset();
}

Engine::Task<bool> SceneLevelsCache::GetIsSceneLevelsComplete(std::string sceneName, bool isUnlimitedMode,
                                                              int levelCount) {
  Engine::Task<SceneLevels*> get = GetSceneLevelsAsync(std::move(sceneName));
  SceneLevels* levels = co_await get;
  // A location without a list is never complete. With a list of 5 matching levels, 5 completes it
  // and 4 does not.
  co_return levels != nullptr && levelCount >= levels->GetCount(isUnlimitedMode);
}

void SceneLevelsCache::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.Read(data, "path", path);
  ctx.Read(data, "files", files);
}

}  // namespace Game
