#pragma once
// The list of locations in map order, each with its title term, card picture and edition flags
// ("Levels.<set>/Scenes/scene_infos").
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"

namespace Engine {
class Sprite;
}

namespace Game {

struct SceneInfo {
  std::string name;
  std::string textId;
  Engine::Sprite* thumbSprite = nullptr;
  bool isEnabled = true;
  bool isCollectorsEdition = false;

  const std::string& Name() const { return name; }
  const std::string& TextId() const { return textId; }
  Engine::Sprite* ThumbSprite() const { return thumbSprite; }
  bool IsEnabled() const { return isEnabled; }
  void SetIsEnabled(bool value) { isEnabled = value; }
  bool IsCollectorsEdition() const { return isCollectorsEdition; }
};

class SceneInfos : public Engine::DataAsset {
 public:
  const std::vector<SceneInfo>& Scenes() const { return sceneInfos; }

  // Names of every record of the edition, enabled or not, in list order.
  std::vector<std::string> GetScenesInEdition(bool isCollectorsEdition) const;
  // The record with that name, or none.
  const SceneInfo* GetMapInfo(const std::string& sceneName) const;
  // Enabled records of the edition.
  int Count(bool isCollectorsEdition) const;
  std::vector<SceneInfo> GetAvailableSceneInfos(bool isCollectorsEdition) const;
  static bool GetHasCollectorsEdition(const SceneInfo& sceneInfo, bool isCollectorsEdition);
  // Development use: changes the loaded list for the rest of the run.
  void SetEnableAll(bool allEnabled);

  std::vector<SceneInfo> sceneInfos;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
