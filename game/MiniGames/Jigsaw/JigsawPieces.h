#pragma once
// A jigsaw level: the board template with its trays, the board's size in picture units, the grid
// the picture was cut into, the chance and step of the pieces' start turns, and one entry per
// piece (its mask, shadow, overlay and hint pictures and its place from the board's centre).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "game/MiniGames/MiniGameLayoutBase.h"

namespace Engine {
class Template;
}

namespace MiniGames::Jigsaw {

struct JigsawPieceInfo {
  Engine::Sprite* maskSprite = nullptr;
  Engine::Sprite* shadowSprite = nullptr;
  Engine::Sprite* overlaySprite = nullptr;
  Engine::Sprite* hintSprite = nullptr;
  Engine::Vector2 position;
};

class JigsawPieces : public MiniGameLayoutBase {
 public:
  // The steps offered to authors; the game reads the level's own.
  static constexpr float steps[] = {15, 30, 45};

  const Engine::Template* layout = nullptr;
  Engine::Vector2 boardSize{1536, 960};
  int cols = 0;
  int rows = 0;
  float rotationWeight = 0;
  float rotationStep = 90;
  std::vector<JigsawPieceInfo> jigsawPieceInfos;

  const std::vector<JigsawPieceInfo>& JigsawPieceInfos() const { return jigsawPieceInfos; }
  const Engine::Template* Layout() const { return layout; }
  float RotationWeight() const { return rotationWeight; }
  float RotationStep() const { return rotationStep; }
  Engine::Vector2 BoardSize() const { return boardSize; }
  bool HasRotation() const { return rotationWeight > 0; }

  // The largest side of the board, in picture units.
  static constexpr float MaxBoardExtent = 8192;

  // Why the level cannot be played: no board template, a piece without its mask, or a problem of
  // the board below. `trayCount` is the board's, known once it is made; none skips that test.
  std::optional<std::string> GetProblem(std::optional<int> trayCount = std::nullopt) const;
  // What the rules and the cut refuse, from the level's numbers alone: a board size outside 1 to
  // MaxBoardExtent, a piece off the board, too few or too many pieces, a start turn that is no
  // whole step.
  std::optional<std::string> GetBoardProblem(std::optional<int> trayCount = std::nullopt) const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames::Jigsaw
