/*
 * Keeps the location records in authored order and answers questions about them by scanning the
 * list from the front. One static test decides whether a record belongs to an edition, and the
 * list queries share it. The enabled flag is a second, separate filter, which SetEnableAll can
 * overwrite on the loaded records.
 */
#include "game/Game/SceneInfos.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Sprite.h"

SEEKSCAPE_REGISTER_ASSET(Game::SceneInfos, "Game.SceneInfos");

namespace Game {

std::vector<std::string> SceneInfos::GetScenesInEdition(bool isCollectorsEdition) const {
  std::vector<std::string> names;
  for (const SceneInfo& info : sceneInfos)
    if (GetHasCollectorsEdition(info, isCollectorsEdition)) names.push_back(info.name);
  return names;
}

// The pointer leads into sceneInfos itself, so it holds only until that vector is resized or
// replaced. If two records share a name, the first one is found.
const SceneInfo* SceneInfos::GetMapInfo(const std::string& sceneName) const {
  const auto it = std::find_if(sceneInfos.begin(), sceneInfos.end(),
                               [&](const SceneInfo& info) { return info.name == sceneName; });
  return it == sceneInfos.end() ? nullptr : &*it;
}

// Counts the filtered list instead of repeating its test, so the number and the list cannot
// disagree.
int SceneInfos::Count(bool isCollectorsEdition) const {
  return static_cast<int>(GetAvailableSceneInfos(isCollectorsEdition).size());
}

std::vector<SceneInfo> SceneInfos::GetAvailableSceneInfos(bool isCollectorsEdition) const {
  std::vector<SceneInfo> available;
  for (const SceneInfo& info : sceneInfos)
    if (info.isEnabled && GetHasCollectorsEdition(info, isCollectorsEdition)) available.push_back(info);
  return available;
}

// False in one case only: a collector's record asked for in the standard edition. The collector's
// edition takes in all records.
bool SceneInfos::GetHasCollectorsEdition(const SceneInfo& sceneInfo, bool isCollectorsEdition) {
  return isCollectorsEdition || !sceneInfo.isCollectorsEdition;
}

void SceneInfos::SetEnableAll(bool allEnabled) {
  for (SceneInfo& info : sceneInfos) info.isEnabled = allEnabled;
}

void SceneInfos::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadRecords(data, "sceneInfos", "locations", sceneInfos, [&ctx](const nlohmann::json& entry, SceneInfo& info) {
    ctx.Read(entry, "name", info.name);
    ctx.Read(entry, "textId", info.textId);
    ctx.ReadAsset(entry, "thumbSprite", info.thumbSprite);
    ctx.Read(entry, "isEnabled", info.isEnabled);
    ctx.Read(entry, "isCollectorsEdition", info.isCollectorsEdition);
  });
}

}  // namespace Game
