#pragma once
// The bonus map's mini-game levels, in bonus-map order ("Levels.<set>/Bonus/bonus_levels").
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"

namespace Game {

class PuzzleLevelInfo;

class BonusLevels : public Engine::DataAsset {
 public:
  const std::vector<PuzzleLevelInfo*>& Levels() const { return puzzleLevels; }

  std::string path = "Assets/Resources";  // authoring information only
  std::vector<PuzzleLevelInfo*> puzzleLevels;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
