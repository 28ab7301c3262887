/*
 * Plays the board on which tiles are both exchanged and turned. Build lays every tile upright in
 * its home cell, and ShowOpening mixes them just before play begins. A tap goes through
 * OnTileMouseDown, which selects a tile, turns the selected one or exchanges it with a partner.
 * Turn and Exchange change board_ first and then animate the tiles to match, so the rules are
 * ahead of the screen until the animation ends and OnLanded scores the move. At most one tile is
 * selected, held as an index into tiles_.
 */
#include "game/Controllers/TileNeighbour.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/TileNeighbour/Tile.h"
#include "game/MiniGames/TileNeighbour/TileLayout.h"
#include "game/Views/TileNeighbour.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::TileNeighbour, "Controllers.TileNeighbour");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> TileNeighbour::log = Loomlog::LogManager::GetLogger("TileNeighbour");

namespace Tile = MiniGames::Tile;
using NeighbourTile = MiniGames::TileNeighbour::Tile;

void TileNeighbour::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  TileBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "tileNeighbourView", tileNeighbourView);
  ctx.ReadAsset(data, "layout", layout);
  ctx.Read(data, "rotationDuration", rotationDuration);
  ctx.Read(data, "moveDuration", moveDuration);
  ctx.Read(data, "lockedScore", lockedScore);
}

Views::TileBase* TileNeighbour::View() const { return tileNeighbourView.Get(); }

// The index wraps round the level's angles: with four of them, index 5 gives entry 1. It must not
// be negative, as the cast would turn it into a huge number. Without angles the result is 0.
float TileNeighbour::GetAngle(int index) const {
  if (angles_.empty()) return 0;
  return angles_[static_cast<std::size_t>(index) % angles_.size()];
}

// Answers from the board, so during an exchange it already gives the tile that is on its way to
// the cell. The cast holds because Build puts only NeighbourTile objects into tiles_.
NeighbourTile* TileNeighbour::GetTileAt(int row, int col) const {
  if (!layout || !board_ || !layout->GetIsInBounds(row, col)) return nullptr;
  const std::optional<int> tile = board_->TileAt({row, col});
  return tile ? static_cast<NeighbourTile*>(tiles_[static_cast<std::size_t>(*tile)]) : nullptr;
}

// Homes, the shuffle and exchanges all take positions from here, so they agree. Needs a chosen
// layout. The layout's own offset is used, not the controller's offset, which goes to the picture
// cut.
Engine::Vector2 TileNeighbour::CellCentre(Tile::Cell cell) const {
  const Tile::Point p =
      Tile::StaggeredCellCentre(cell, layout->maxRows, layout->maxCols, {layout->tileSize.x, layout->tileSize.y}, layout->offset);
  return {p.x, p.y};
}

// The angles come before the board, which needs their count. Returning false at any point makes
// StartFlow refuse the level, even when some tiles have been made.
bool TileNeighbour::Build() {
  layout = ChooseLevel(layout, [](const MiniGames::TileNeighbour::TileLayout& level) { return level.Validate(); });
  if (!layout) return false;
  const Engine::Vector2 size = layout->tileSize;
  log->Debug("layout {MaxRows} x {MaxCols} tileSize {LayoutTileSize}",
             {layout->maxRows, layout->maxCols, "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")"});
  angles_ = Tile::GetAngles(layout->steps);
  for (float angle : angles_) log->Debug("angle {Angle}", angle);
  const std::vector<Tile::Cell> cells = Tile::GridCells(layout->maxRows, layout->maxCols);
  board_ = std::make_unique<Tile::Board>(cells, static_cast<int>(angles_.size()));
  Engine::Sprite* picture = Picture(*layout);
  tileNeighbourView->SetBackgroundSprite(picture);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    NeighbourTile* tile = MakeTile<NeighbourTile>(*layout, cells[k], CellCentre(cells[k]), picture, offset);
    if (!tile) return false;
    // The tile's own index and its label count from 1, while board_ and tiles_ count from 0: the
    // tile at k = 0 is marked 1.
    tile->SetIndex(static_cast<int>(k) + 1);
    tile->SetAngleIndex(0);
    if (tile->debug) tile->debug->SetText(std::to_string(k + 1));
    tile->SetAngle(GetAngle(0));
    tile->SetCallback([this](Tile::TileBase& t) { OnTileMouseDown(t); });
  }
  return true;
}

// The help, when due, shows over the whole picture; the tiles are mixed when it closes.
void TileNeighbour::OnFadeInComplete() { ShowFirstRunHelp(); }

// The shuffle must finish before begin is called, so that play opens on the mixed board.
void TileNeighbour::ShowOpening(std::function<void()> begin) {
  Shuffle();
  begin();
}

// Mixes the rules first, then copies each tile's cell and angle from them without animation.
// Position, row, column and angle must all be copied, or the tile would disagree with the board.
void TileNeighbour::Shuffle() {
  Tile::NeighbourShuffle(*board_, layout->maxRows, layout->maxCols, random);
  for (int k = 0; k < board_->TileCount(); ++k) {
    auto* tile = static_cast<NeighbourTile*>(tiles_[static_cast<std::size_t>(k)]);
    const Tile::Cell cell = board_->CellOf(k);
    tile->MoveImmediate(CellCentre(cell));
    tile->SetRow(cell.row);
    tile->SetCol(cell.col);
    tile->SetAngleIndex(board_->AngleIndex(k));
    tile->SetAngle(GetAngle(board_->AngleIndex(k)));
  }
  LogBoard();
}

// Clears the old highlight before storing the new index, so one tile at most is lit. An empty
// value just drops the selection.
void TileNeighbour::Select(std::optional<int> tile) {
  if (selected_) tiles_[static_cast<std::size_t>(*selected_)]->ClearHighlight();
  selected_ = tile;
  if (selected_) static_cast<NeighbourTile*>(tiles_[static_cast<std::size_t>(*selected_)])->ShowHighlight();
}

// Runs on pause and on resume alike, so play resumes with nothing selected.
void TileNeighbour::OnPause(bool isInteractable) {
  TileBase::OnPause(isInteractable);
  // The highlights have gone: so has the selection.
  selected_.reset();
}

// Locked tiles ignore taps. A tap on a tile that is neither the selected one nor its partner moves
// the selection there.
void TileNeighbour::OnTileMouseDown(Tile::TileBase& pressed) {
  const int k = IndexOf(pressed);
  if (k < 0 || !GetIsPlaying() || board_->GetIsLocked(k)) return;
  PlaySfx("tab_click");
  if (selected_ && *selected_ == k) {
    Turn(k);
    return;
  }
  if (selected_) {
    const std::vector<int> partners = Tile::GetPartners(*board_, layout->maxRows, layout->maxCols, *selected_);
    Tile::TileBase* first = tiles_[static_cast<std::size_t>(*selected_)];
    // While the selected tile is still moving or turning, a tap on a partner only selects that
    // partner.
    if (std::find(partners.begin(), partners.end(), k) != partners.end() && !first->IsMoving() && !first->IsRotating()) {
      Exchange(*selected_, k);
      return;
    }
  }
  Select(k);
}

// The new angle is read after the board has turned, so the animation heads for the angle the rules
// now hold.
void TileNeighbour::Turn(int k) {
  auto* tile = static_cast<NeighbourTile*>(tiles_[static_cast<std::size_t>(k)]);
  if (!board_->Turn(k)) return;
  tile->SetAngleIndex(board_->AngleIndex(k));
  // The selection is compared again because another tap or a pause may have changed it during the
  // turn. It is settled before OnLanded, which can end the level.
  tile->Rotate(GetAngle(board_->AngleIndex(k)), rotationDuration, easing, [this, k, tile] {
    // Turning keeps the selection, so a tile can be turned tap after tap, until it locks.
    if (selected_ && *selected_ == k) {
      if (tile->IsLocked()) Select(std::nullopt);
      else tile->ShowHighlight();
    }
    OnLanded({k});
  });
}

// The selection and any hint go first, before their tiles move. Rows and columns change at once;
// only the positions are animated.
void TileNeighbour::Exchange(int a, int b) {
  Select(std::nullopt);
  ClearHint();
  if (!board_->Exchange(a, b)) return;
  auto* ta = static_cast<NeighbourTile*>(tiles_[static_cast<std::size_t>(a)]);
  auto* tb = static_cast<NeighbourTile*>(tiles_[static_cast<std::size_t>(b)]);
  for (auto [tile, index] : {std::pair{ta, a}, std::pair{tb, b}}) {
    const Tile::Cell cell = board_->CellOf(index);
    tile->SetRow(cell.row);
    tile->SetCol(cell.col);
  }
  // Both callbacks share this count through the pointer; a plain int copied into each would stop
  // at 1. The second landing reports both tiles together, so the move is scored once, after both
  // have arrived.
  auto landed = std::make_shared<int>(0);
  const auto onLanded = [this, a, b, landed] {
    if (++*landed == 2) OnLanded({a, b});
  };
  ta->Move(CellCentre(board_->CellOf(a)), moveDuration, easing, onLanded);
  tb->Move(CellCentre(board_->CellOf(b)), moveDuration, easing, onLanded);
  log->Debug("exchanged {TileA} {TileB}", a, b);
}

}  // namespace Controllers
