/*
 * Runs a tile swap level on top of TileBase: Build chooses a level that suits the view and makes a
 * tile for each cell, the opening shuffles them, and presses then exchange them in pairs. board_
 * is changed at once, while the tile objects travel and catch up. selectedTile_ and isSwapping_
 * carry the state between presses: the first press selects, a press on another tile swaps, and no
 * press counts until both tiles have landed.
 */
#include "game/Controllers/TileSwap.h"

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/TileSwap/Tile.h"
#include "game/MiniGames/TileSwap/TileLayout.h"
#include "game/Views/TileSwap.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::TileSwap, "Controllers.TileSwap");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> TileSwap::log = Loomlog::LogManager::GetLogger("TileSwap");

namespace Tile = MiniGames::Tile;
using SwapTile = MiniGames::TileSwap::Tile;

void TileSwap::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  TileBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "tileSwapView", tileSwapView);
  ctx.ReadAsset(data, "layout", layout);
  ctx.Read(data, "shuffleDuration", shuffleDuration);
  ctx.Read(data, "swapDuration", swapDuration);
  ctx.Read(data, "matchScore", matchScore);
}

Views::TileBase* TileSwap::View() const { return tileSwapView.Get(); }

bool TileSwap::Build() {
  Views::TileSwap* view = tileSwapView.Get();
  const Engine::Vector2 bounds = view->GetBounds();
  // Gives the reason a level can't be used, or nothing when it can. It judges by the same bounds
  // that the board size is worked out from below.
  const auto problemOf = [bounds](const MiniGames::TileSwap::TileLayout& level) -> std::optional<std::string> {
    if (!level.tilePrefab) return std::string("no tile template");
    return Tile::ValidateSwapBoard({bounds.x, bounds.y}, {level.tileSize.x, level.tileSize.y});
  };
  layout = ChooseLevel(layout, problemOf);
  if (!layout) return false;
  const Engine::Vector2 size = layout->tileSize;
  const Tile::BoardSize board = Tile::GetSwapBoardSize({bounds.x, bounds.y}, {size.x, size.y});
  log->Debug("layout {MaxRows} x {MaxCols} tileSize {LayoutTileSize}",
             {board.rows, board.cols, "(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")"});
  const std::vector<Tile::Cell> cells = Tile::SwapCells(board.rows, board.cols);
  board_ = std::make_unique<Tile::Board>(cells, 1);
  Engine::Sprite* picture = Picture(*layout);
  view->Setup(picture, size.x * static_cast<float>(board.cols), size.y * static_cast<float>(board.rows));
  const Engine::Vector2 cropOffset = offset + view->GetSafeAreaOffset();
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const Tile::Point p = Tile::SwapCellCentre(cells[k], board.rows, board.cols, {size.x, size.y});
    SwapTile* tile = MakeTile<SwapTile>(*layout, cells[k], {p.x, p.y}, picture, cropOffset);
    // Every cell uses the same template: one of another kind leaves no playable board.
    if (!tile) return false;
    tile->SetLabel(std::to_string(k + 1));
    tile->SetCallback([this](Tile::TileBase& t) { OnTileSelected(t); });
  }
  return true;
}

// The help, when due, shows over the whole picture; the shuffle follows when it closes.
void TileSwap::OnFadeInComplete() { ShowFirstRunHelp(); }

void TileSwap::ShowOpening(std::function<void()> begin) { OnFadeInShuffle(std::move(begin)).Forget(); }

Engine::Task<void> TileSwap::OnFadeInShuffle(std::function<void()> begin) {
  Shuffle();
  // Equal to the duration Shuffle gives each move, so that begin opens play as the tiles arrive.
  co_await Engine::Tasks::Delay(shuffleDuration, Engine::GetDestroyCancellationToken(*this));
  begin();
}

// order[k] is the tile that goes to cell k. With order {2, 0, 1}, tile 2 moves to the home of tile
// 0, tile 0 to that of tile 1 and tile 1 to that of tile 2. The targets are origins and not
// current places, so tiles already on their way don't disturb the rest.
void TileSwap::Shuffle() {
  const std::vector<int> order = Tile::SwapShuffle(board_->TileCount(), random);
  board_->Arrange(order);
  for (std::size_t k = 0; k < order.size(); ++k)
    tiles_[static_cast<std::size_t>(order[k])]->Move(tiles_[k]->Origin(), shuffleDuration, easing, nullptr);
  LogBoard();
}

void TileSwap::OnTileSelected(Tile::TileBase& pressed) {
  auto* tile = dynamic_cast<SwapTile*>(&pressed);
  // The pressed tile's highlight already pulses; it stays until the tile next moves or play pauses.
  if (!tile || tile->IsLocked() || isSwapping_ || !isInteractable_ || !GetIsPlaying()) return;
  PlaySfx("tab_click");
  // A second press on the selected tile falls through and selects it again; it does not deselect
  // it.
  if (selectedTile_ && selectedTile_ != tile) {
    SwapTiles(*selectedTile_, *tile);
    return;
  }
  selectedTile_ = tile;
  tile->SetIsSelected(true);
}

void TileSwap::SwapTiles(SwapTile& a, SwapTile& b) {
  isSwapping_ = true;
  ClearHint();
  const int ia = IndexOf(a), ib = IndexOf(b);
  board_->Exchange(ia, ib);
  // Places and sibling positions are read before the tiles change parent and start to move. Each
  // tile then travels to the place the other had.
  const Engine::Vector2 posA = a.AnchoredPosition(), posB = b.AnchoredPosition();
  const int siblingA = a.Owner()->SiblingIndex(), siblingB = b.Owner()->SiblingIndex();
  Engine::LayoutRect* swapLayer = tileSwapView->Swap();
  Engine::LayoutRect* grid = tileSwapView->TileGrid();
  // Lifted above the other tiles while they travel.
  if (swapLayer) {
    a.Owner()->SetParent(swapLayer->Owner(), false);
    b.Owner()->SetParent(swapLayer->Owner(), false);
  }
  // The callback is copied into both moves, so they share the count through a pointer: with a
  // count of its own each copy would stop at 1 and the swap would never end.
  auto landed = std::make_shared<int>(0);
  const auto onLanded = [this, &a, &b, ia, ib, siblingA, siblingB, grid, landed] {
    if (++*landed < 2) return;
    for (SwapTile* t : {&a, &b}) {
      t->SetIsSelected(false);
      if (grid) t->Owner()->SetParent(grid->Owner(), false);
    }
    a.Owner()->SetSiblingIndex(siblingB);
    b.Owner()->SetSiblingIndex(siblingA);
    isSwapping_ = false;
    selectedTile_ = nullptr;
    log->Debug("swapped {TileA} {TileB}", ia, ib);
    OnLanded({ia, ib});
  };
  a.Move(posB, swapDuration, easing, onLanded);
  b.Move(posA, swapDuration, easing, onLanded);
}

// Adds the tile the board names for the cell of the base's pick, so that the hint covers a pair.
// An empty pick stays empty, and without a second tile the base's choice is returned alone.
std::vector<int> TileSwap::PickHint() {
  std::vector<int> pair = TileBase::PickHint();
  if (!pair.empty())
    if (std::optional<int> second = board_->TileForCellOf(pair.front())) pair.push_back(*second);
  return pair;
}

}  // namespace Controllers
