#pragma once
// A sliding-tile level: the board's side, how many moves the scramble walks, whether the tiles
// show their numbers, and how long each scramble move lasts.
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "game/MiniGames/MiniGameLayoutBase.h"

namespace MiniGames {

class TileSlideLayout : public MiniGameLayoutBase {
 public:
  int maxSize = 3;
  int shuffleCount = 10;
  bool showIndex = true;
  float shuffleDuration = 0.2f;
  // The cell size for this board; (0, 0) leaves the screen's own (one screen serves 3 x 3 and 4 x 4).
  Engine::Vector2 tileSize{0, 0};

  bool GetIsInBounds(int row, int col) const { return row >= 0 && row < maxSize && col >= 0 && col < maxSize; }
  // What keeps the level from being played, if anything.
  std::optional<std::string> GetProblem() const;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames
