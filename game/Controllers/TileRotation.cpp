/*
 * Plays the board on which tiles stay in their cells and are only turned. Build makes the tiles
 * already turned to random start angles, so no separate mixing step follows. A press turns the
 * tile in board_ first, then animates it, and OnLanded scores it when the turn ends. The angle is
 * held twice, in the board and in the tile's own index, and both must advance together.
 */
#include "game/Controllers/TileRotation.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/TileRotation/Tile.h"
#include "game/MiniGames/TileRotation/TileLayout.h"
#include "game/Views/TileRotation.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::TileRotation, "Controllers.TileRotation");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> TileRotation::log = Loomlog::LogManager::GetLogger("TileRotation");

namespace Tile = MiniGames::Tile;
using RotationTile = MiniGames::TileRotation::Tile;

void TileRotation::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  TileBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "tileRotationView", tileRotationView);
  ctx.ReadAsset(data, "layout", layout);
  ctx.Read(data, "rotationDuration", rotationDuration);
  ctx.Read(data, "lockedScore", lockedScore);
}

Views::TileBase* TileRotation::View() const { return tileRotationView.Get(); }

// Wraps the index, so callers may count past the last angle; with no angles it gives 0.
float TileRotation::GetAngle(int index) const {
  if (angles_.empty()) return 0;
  return angles_[static_cast<std::size_t>(index) % angles_.size()];
}

// The angles come first, since the board and the start angles both need their count. A tile that
// cannot be made ends the build, and StartFlow then refuses the level.
bool TileRotation::Build() {
  layout = ChooseLevel(layout, [](const MiniGames::TileRotation::TileLayout& level) { return level.Validate(); });
  if (!layout) return false;
  const int rows = layout->maxRows, cols = layout->maxCols;
  const Engine::Vector2 size = layout->tileSize;
  log->Debug("layout {MaxRows} x {MaxCols} tileSize {LayoutTileSize}",
             {rows, cols, "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")"});
  angles_ = Tile::GetAngles(layout->steps);
  for (float angle : angles_) log->Debug("angle {Angle}", angle);
  const std::vector<Tile::Cell> cells = Tile::GridCells(rows, cols);
  board_ = std::make_unique<Tile::Board>(cells, static_cast<int>(angles_.size()));
  const std::vector<int> starts = Tile::StartAngleIndices(board_->TileCount(), static_cast<int>(angles_.size()), random);
  Engine::Sprite* picture = Picture(*layout);
  tileRotationView->SetBackgroundSprite(picture);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const Tile::Point p = Tile::StaggeredCellCentre(cells[k], rows, cols, {size.x, size.y}, layout->offset);
    RotationTile* tile = MakeTile<RotationTile>(*layout, cells[k], {p.x, p.y}, picture, offset);
    if (!tile) return false;
    // Tile, board and picture must start from the same angle index, or the tile would lock at the
    // wrong angle.
    tile->SetIndex(starts[k]);
    board_->SetAngleIndex(static_cast<int>(k), starts[k]);
    tile->SetAngle(GetAngle(starts[k]));
    tile->SetCallback([this](Tile::TileBase& t) { OnTileMouseDown(t); });
  }
  LogBoard();
  return true;
}

void TileRotation::OnTileMouseDown(Tile::TileBase& pressed) {
  auto* tile = dynamic_cast<RotationTile*>(&pressed);
  const int k = tile ? IndexOf(*tile) : -1;
  // The board's Turn stands last because it changes the board: an unknown tile or a paused game
  // stops the test before it. When it refuses, there is no sound or animation.
  if (k < 0 || !GetIsPlaying() || !board_->Turn(k)) return;
  PlaySfx("tab_click");
  // The tile's index keeps growing and GetAngle wraps it: with four angles, going from 3 to 4
  // leads back to entry 0.
  tile->SetIndex(tile->Index() + 1);
  tile->Rotate(GetAngle(tile->Index()), rotationDuration, easing, [this, k] { OnLanded({k}); });
}

}  // namespace Controllers
