#pragma once
// The level set's configuration: how many locations there are and how many shields, robots and
// hidden characters each one holds ("Levels.<set>/Scenes/scene_config").
#include "engine/resources/DataAsset.h"

namespace Game {

class SceneConfig : public Engine::DataAsset {
 public:
  int TotalScenes() const { return totalScenes; }
  int MaxSpecialItemsInScene() const { return maxSpecialItemsInScene; }
  int MaxBonusItemsInScene() const { return maxBonusItemsInScene; }
  int MaxHiddenItemsInScene() const { return maxHiddenItemsInScene; }

  int totalScenes = 0;
  int maxSpecialItemsInScene = 0;  // shields per location
  int maxBonusItemsInScene = 0;    // robots per location
  int maxHiddenItemsInScene = 0;   // hidden characters per location

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
