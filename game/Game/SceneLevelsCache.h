#pragma once
// The level lists of the locations, loaded on first request and kept as long as this asset
// ("Levels.<set>/Scenes/scene_levels_cache"). A missing list is remembered as none.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/resources/DataAsset.h"
#include "game/Loomlog/ILogFwd.h"

namespace Game {

class SceneLevels;

class SceneLevelsCache : public Engine::DataAsset {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  Engine::Task<SceneLevels*> GetSceneLevelsAsync(std::string sceneName);
  Engine::Task<SceneLevels*> LoadAsync(std::string sceneName);
  Engine::Task<bool> GetIsSceneLevelsComplete(std::string sceneName, bool isUnlimitedMode, int levelCount);

  // The resource path of a location's level list.
  std::string GetPathForScene(const std::string& sceneName) const;

  std::string path = "Assets/Resources";
  std::vector<std::string> files;  // authoring information only

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  std::map<std::string, SceneLevels*> cache_;
};

}  // namespace Game
