#pragma once
// A spot-the-difference level: the cameras' size (half the visible height, world units), the
// range of the random offset both cameras move by, and how many differences to place.
#include "game/MiniGames/MiniGameLayoutBase.h"

namespace MiniGames {

class SpotTheDifferenceLayout : public MiniGameLayoutBase {
 public:
  float cameraSize = 5;
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  int numItemsToFind = 5;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames
