/*
 * Drives a picture-tile board from loading to the win, leaving the board's shape and moves to the
 * subclass. Start launches StartFlow, which calls the subclass's Build to fill board_ (the rules)
 * and tiles_ (the objects on screen). Both number the tiles alike, so an index from one is used
 * directly in the other, and hintTargets_ and the lists given to OnLanded hold those same indices.
 * A move ends in OnLanded, which scores the tiles it locked, refreshes the counter and tests for
 * the win. Hints run beside play on a timer, and a serial number tells a current timer from an
 * outdated one.
 */
#include "game/Controllers/TileBase.h"

#include <algorithm>
#include <sstream>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/core/SceneObject.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/MiniGames/Tile/TileBase.h"
#include "game/MiniGames/Tile/TileLayoutBase.h"
#include "game/Views/TileBase.h"

namespace Controllers {

using MiniGames::Tile::Cell;

TileBase::TileBase(std::string helpId) : MiniGameBase(std::move(helpId)) {}
TileBase::~TileBase() = default;

void TileBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.Read(data, "offset", offset);
  ctx.Read(data, "hintMinTiles", hintMinTiles);
  ctx.Read(data, "easing", easing);
  ctx.Read(data, "showDebugItems", showDebugItems);
}

void TileBase::Start() { StartFlow().Forget(); }

// Build must come before UpdateCounter and FrameBoard, since both read tiles_. Setup receives the
// pause switch only after the buttons, score and frame are ready.
Engine::Task<void> TileBase::StartFlow() {
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::TileBase* view = View();
  // The view is tested first because a subclass's Build may use it unchecked.
  if (!view || !Build()) {
    RefuseLevel(view, *GameLog(), "its view, a playable level or its tile template");
    co_return;
  }
  Wire(view->HintButton(), [this] { OnHintButtonClicked(); });
  Wire(view->RevealButton(), [this] { OnRevealButtonClicked(); });
  view->ShowScore(0, false);
  UpdateCounter();
  FrameBoard(*view);
  Setup(*view, [this](bool isInteractable) { OnPause(isInteractable); });
  ShowDebugItems();
}

// Joins the tiles' rectangles into one box and passes on its centre and size. Two 100 by 100 tiles
// at (0, 0) and (100, 0) give low (-50, -50) and high (150, 50), so the centre is (50, 0) and the
// size (200, 100). With no rectangles the view is left as it is.
void TileBase::FrameBoard(Views::TileBase& view) {
  // The tiles' homes as they stand now, before any shuffle or turn: the board's area.
  bool any = false;
  Engine::Vector2 low{}, high{};
  for (MiniGames::Tile::TileBase* tile : tiles_) {
    const Engine::LayoutRect* rect = tile->RectTransform();
    if (!rect) continue;
    const Engine::Vector2 half = rect->SizeDelta() * 0.5f, at = rect->AnchoredPosition();
    const Engine::Vector2 lo = at - half, hi = at + half;
    // The first rectangle replaces the zero start values; comparing with them would stretch the
    // box to the origin.
    low = any ? Engine::Vector2{std::min(low.x, lo.x), std::min(low.y, lo.y)} : lo;
    high = any ? Engine::Vector2{std::max(high.x, hi.x), std::max(high.y, hi.y)} : hi;
    any = true;
  }
  if (any) view.FrameBoard((low + high) * 0.5f, high - low);
}

// Null when none of the three sources has a picture.
Engine::Sprite* TileBase::Picture(const MiniGames::TileLayoutBase& layout) const {
  if (gameManager)
    if (Engine::Sprite* sprite = gameManager->CurrentStateInfo().MiniGameBackground()) return sprite;
  if (layout.picture) return layout.picture;
  Views::TileBase* view = View();
  return view && view->Background() ? view->Background()->ActiveSprite() : nullptr;
}

// Null when the view, its grid or the template is absent, or when the new object carries no tile
// component. The subclass then gives up the level.
MiniGames::Tile::TileBase* TileBase::MakeTileObject(const MiniGames::TileLayoutBase& layout, Cell cell) {
  Views::TileBase* view = View();
  Engine::LayoutRect* grid = view ? view->TileGrid() : nullptr;
  if (!layout.tilePrefab || !grid) return nullptr;
  Engine::SceneObject* object = Engine::Instantiate(*layout.tilePrefab, grid->Owner());
  if (!object) return nullptr;
  object->SetName("r: " + std::to_string(cell.row) + ", c: " + std::to_string(cell.col));
  return object->GetComponent<MiniGames::Tile::TileBase>();
}

// The view needs no test here, because MakeTile calls this only after MakeTileObject has found the
// view's grid. The tile takes no presses until OnPause(true).
void TileBase::PlaceTile(MiniGames::Tile::TileBase& tile, Cell cell, Engine::Vector2 position, Engine::Sprite* picture,
                         Engine::Vector2 cropOffset) {
  Views::TileBase* view = View();
  tile.SetupPicture(picture, position, cropOffset);
  tile.ReParentShadow(view->Shadows());
  tile.ReParentHighlight(view->Highlights());
  tile.ClearHighlight();
  tile.ShowHint(false);
  tile.SetCol(cell.col);
  tile.SetRow(cell.row);
  tile.SetIsInteractable(false);
  // Creation order becomes the tile's index, so Build has to make tiles in the order of the cells
  // it gave the board.
  tiles_.push_back(&tile);
}

// Compares addresses, and gives -1 for a tile that is not on this board.
int TileBase::IndexOf(const MiniGames::Tile::TileBase& tile) const {
  const auto it = std::find(tiles_.begin(), tiles_.end(), &tile);
  return it == tiles_.end() ? -1 : static_cast<int>(it - tiles_.begin());
}

void TileBase::LogBoard() const {
  if (!board_) return;
  // One line per tile, so a scripted run can read the arrangement its seed made.
  for (int tile = 0; tile < board_->TileCount(); ++tile) {
    const Cell home = board_->HomeOf(tile), at = board_->CellOf(tile);
    GameLog()->Debug("tile {Tile} home r: {HomeRow}, c: {HomeCol} at r: {Row}, c: {Col} angle {AngleIndex}",
               {tile, home.row, home.col, at.row, at.col, board_->AngleIndex(tile)});
  }
}

// With 12 tiles of which 5 are locked, the view shows 7.
void TileBase::UpdateCounter() {
  if (Views::TileBase* view = View()) {
    const int locked = static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(), [](auto* t) { return t->IsLocked(); }));
    view->ShowTilesRemain(static_cast<int>(tiles_.size()) - locked, false);
  }
}

void TileBase::ShowDebugItems() {
  for (MiniGames::Tile::TileBase* tile : tiles_) tile->ShowDebug(showDebugItems);
}

// The empty test matters: all_of is true for an empty range, so a board without tiles would
// otherwise count as won.
bool TileBase::GetAreAllLocked() const {
  return !tiles_.empty() && std::all_of(tiles_.begin(), tiles_.end(), [](auto* t) { return t->IsLocked(); });
}

void TileBase::OnPause(bool isInteractable) {
  isInteractable_ = isInteractable;
  for (MiniGames::Tile::TileBase* tile : tiles_) {
    tile->SetIsInteractable(isInteractable);
    tile->ClearHighlight();
  }
}

// Strictly more free tiles than the minimum: with hintMinTiles at 2, three free tiles allow a hint
// and two do not. The default 0 needs one free tile.
bool TileBase::GetIsHintAvailable() const { return board_ && board_->FreeCount() > hintMinTiles; }

// Needs board_, which OnHintButtonClicked has checked. An empty list simply marks nothing.
std::vector<int> TileBase::PickHint() {
  const std::optional<int> tile = board_->PickHint(random);
  return tile ? std::vector<int>{*tile} : std::vector<int>{};
}

// The old hint is cleared before RequestHint, so its markers go even when the new request is
// refused. The new targets must be stored before EnableHint, which reads them.
void TileBase::OnHintButtonClicked() {
  if (!board_ || GetAreAllLocked() || !GetIsHintAvailable()) return;
  PlaySfx("click");
  ClearHint();
  if (!RequestHint(true)) return;
  hintTargets_ = PickHint();
  GameLog()->Debug("hint {HintTiles}", [&] {
    std::ostringstream out;
    for (int t : hintTargets_) out << t << ' ';
    return out.str();
  }());
  EnableHint(true);
  ShowHintTimer(++hintSerial_).Forget();
}

// Waits, then hides the markers only if no later hint or ClearHint has changed the serial. A timer
// started with 4 does nothing once ClearHint has made it 5 and a new hint 6. The token ties the
// wait to this object's life.
Engine::Task<void> TileBase::ShowHintTimer(int serial) {
  co_await Engine::Tasks::Delay(hintTimer, Engine::GetDestroyCancellationToken(*this));
  // A newer hint owns the markers now.
  if (serial == hintSerial_) EnableHint(false);
}

// Raising the serial outdates any timer still waiting. hintTargets_ keeps its old indices until
// the next hint replaces them.
void TileBase::ClearHint() {
  ++hintSerial_;
  for (MiniGames::Tile::TileBase* tile : tiles_) tile->ShowHint(false);
  EnableHint(false);
}

void TileBase::EnableHint(bool isEnabled) {
  for (int t : hintTargets_)
    if (t >= 0 && t < static_cast<int>(tiles_.size())) tiles_[static_cast<std::size_t>(t)]->ShowHint(isEnabled);
}

// Resume runs from the callback given to the view, so the pause lasts until the view reports back.
void TileBase::OnRevealButtonClicked() {
  Views::TileBase* view = View();
  if (!view || !GetIsPlaying()) return;
  PlaySfx("click");
  Pause();
  view->Reveal([this] { Resume(); });
}

// Counts each listed tile that is locked now, so callers must list only tiles that were free
// before the move, or a tile would score twice. Call it once per move, after the animation: two
// tiles locking together at 100 points add 200 but ask for one speed bonus.
void TileBase::OnLanded(const std::vector<int>& movedTiles) {
  std::vector<MiniGames::Tile::TileBase*> locked;
  for (int t : movedTiles)
    if (t >= 0 && t < static_cast<int>(tiles_.size()) && tiles_[static_cast<std::size_t>(t)]->IsLocked())
      locked.push_back(tiles_[static_cast<std::size_t>(t)]);
  if (!locked.empty()) {
    PlaySfx("item_found");
    // A move that locks nothing neither earns the bonus nor restarts its clock.
    const int bonus = AddSpeedBonus(locked.front()->Owner()->GetTransform()->Position());
    if (bonus > 0) GameLog()->Debug("speed bonus {SpeedBonus}", bonus);
    for (MiniGames::Tile::TileBase* tile : locked) {
      ShowScoreFloat(LockPoints(), tile->Owner()->GetTransform()->Position());
      score += LockPoints();
      GameLog()->Information("locked {TileName} score {Score}", tile->Owner()->Name(), score);
    }
    if (View()) View()->ShowScore(score, true);
  }
  UpdateCounter();
  if (GetAreAllLocked()) Win();
}

}  // namespace Controllers
