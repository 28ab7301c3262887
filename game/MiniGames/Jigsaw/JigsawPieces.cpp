/*
 * Reads a level's numbers and pictures from JSON and tells whether they can be played. GetProblem
 * tests the template and masks first, then hands over to GetBoardProblem, which tests the sizes
 * and places and leaves piece count, trays and rotation to the rules' own Validate. The first
 * problem found is returned as text; no value means none was found.
 */
#include "game/MiniGames/Jigsaw/JigsawPieces.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Template.h"
#include "game/MiniGames/Jigsaw/Rules.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::Jigsaw::JigsawPieces, "MiniGames.Jigsaw.JigsawPieces");

namespace MiniGames::Jigsaw {

std::optional<std::string> JigsawPieces::GetProblem(std::optional<int> trayCount) const {
  if (!layout) return "the level has no board template";
  for (const JigsawPieceInfo& info : jigsawPieceInfos)
    if (!info.maskSprite) return "a piece has no mask";
  return GetBoardProblem(trayCount);
}

std::optional<std::string> JigsawPieces::GetBoardProblem(std::optional<int> trayCount) const {
  // Both ends count as inside. A NaN fails both comparisons and is therefore reported as a
  // problem.
  const auto within = [](float v, float low, float high) { return v >= low && v <= high; };
  if (!within(boardSize.x, 1, MaxBoardExtent) || !within(boardSize.y, 1, MaxBoardExtent))
    return "the board's size lies outside 1 to " + std::to_string(static_cast<int>(MaxBoardExtent)) + " units";
  // A piece is cut from the picture around its place: that place lies on the board.
  for (const JigsawPieceInfo& info : jigsawPieceInfos)
    if (!within(info.position.x, -boardSize.x, boardSize.x) || !within(info.position.y, -boardSize.y, boardSize.y))
      return "a piece lies off the board";
  // An unknown tray count is passed as 1, the smallest number Validate accepts, so only a known
  // count can fail that test.
  return Validate(static_cast<int>(jigsawPieceInfos.size()), trayCount.value_or(1), rotationWeight, rotationStep);
}

void JigsawPieces::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  ctx.ReadAsset(data, "layout", layout);
  ctx.Read(data, "boardSize", boardSize);
  ctx.Read(data, "cols", cols);
  ctx.Read(data, "rows", rows);
  ctx.Read(data, "rotationWeight", rotationWeight);
  ctx.Read(data, "rotationStep", rotationStep);
  // Emptied first so that reading again replaces the entries; without an array the list stays
  // empty, which Validate refuses as fewer than two pieces.
  jigsawPieceInfos.clear();
  if (auto it = data.find("jigsawPieceInfos"); it != data.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      JigsawPieceInfo info;
      ctx.ReadAsset(entry, "maskSprite", info.maskSprite);
      ctx.ReadAsset(entry, "shadowSprite", info.shadowSprite);
      ctx.ReadAsset(entry, "overlaySprite", info.overlaySprite);
      ctx.ReadAsset(entry, "hintSprite", info.hintSprite);
      ctx.Read(entry, "position", info.position);
      jigsawPieceInfos.push_back(info);
    }
  }
}

}  // namespace MiniGames::Jigsaw
