#pragma once
// A tile rotation level: the board's rows and columns, the sideways shift of every odd row and the
// number of steps in a full turn (1 to 719, so that a step turns at least a degree).
#include <optional>
#include <string>

#include "game/MiniGames/Tile/TileLayoutBase.h"

namespace MiniGames::TileRotation {

class TileLayout : public TileLayoutBase {
 public:
  // Why the level cannot be played (no template, or a problem of the board below), or none; such
  // a level gives way to the screen's own.
  std::optional<std::string> Validate() const;
  // Steps outside 1 to 719, a board side past the boards' limit, fewer than two tiles, a tile size
  // that is not positive and finite.
  std::optional<std::string> ValidateBoard() const;
  float Offset() const { return offset; }
  int Steps() const { return steps; }

  float offset = 0;
  int steps = 4;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames::TileRotation
