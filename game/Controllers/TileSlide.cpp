/*
 * Runs one sliding-tile level from loading to win. StartFlow picks a level, builds the rules and
 * the tiles, and hands OnPause to Setup; the first time play opens, OnPause starts the scramble.
 * The rules hold the true arrangement and the tile objects follow it: taps, the scramble and the
 * hint's playback all go through MoveTile, which changes the rules at once and the tile's row and
 * column when it lands. The flags for moving, shuffling, solving and playing back decide which
 * input is taken meanwhile.
 */
#include "game/Controllers/TileSlide.h"

#include <algorithm>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/SolverPopup.h"
#include "game/MiniGames/TileSlide/Tile.h"
#include "game/MiniGames/TileSlide/TileSlideLayout.h"
#include "game/Views/TileSlide.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::TileSlide, "Controllers.TileSlide");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> TileSlide::log = Loomlog::LogManager::GetLogger("TileSlide");

using MiniGames::TileSlide::Cell;
using MiniGames::TileSlide::Tile;
namespace Solver = MiniGames::TileSlide::Solver;

TileSlide::TileSlide() : MiniGameBase(HelpId) {}
TileSlide::~TileSlide() = default;

void TileSlide::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "tileSlideView", tileSlideView);
  ctx.ReadAsset(data, "layout", layout);
  ctx.ReadAsset(data, "popupMiniGame", popupMiniGame);
  ctx.ReadAsset(data, "tilePrefab", tilePrefab);
  ctx.ReadAsset(data, "picture", picture);
  ctx.Read(data, "offset", offset);
  ctx.Read(data, "tileSize", tileSize);
  ctx.Read(data, "moveDuration", moveDuration);
  // Held between 0 and 1 whatever the data says: 2.5 becomes 1 and -0.3 becomes 0. The scramble is
  // not bound by this, since it uses the layout's own shuffleDuration.
  moveDuration = std::clamp(moveDuration, 0.0f, 1.0f);
  ctx.Read(data, "completionScore", completionScore);
  ctx.Read(data, "easing", easing);
}

void TileSlide::Start() { StartFlow().Forget(); }

MiniGames::TileSlideLayout* TileSlide::ChooseLayout() {
  return ChooseLevel(layout, [](const MiniGames::TileSlideLayout& level) { return level.GetProblem(); });
}

// With n = 3 and 300 x 300 tiles, x is 300 * col - 300, so the columns stand at -300, 0 and 300,
// and row 0 stands at y = 300. Until the rules exist the size comes from the layout, or is 3
// without one.
Engine::Vector2 TileSlide::GetPosition(int row, int col) const {
  const int n = rules_ ? rules_->Size() : (layout ? layout->maxSize : 3);
  return {tileSize.x * col - (tileSize.x * n / 2 - tileSize.x / 2), -tileSize.y * row + (tileSize.y * n / 2 - tileSize.y / 2)};
}

Engine::Task<void> TileSlide::StartFlow() {
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::TileSlide* view = tileSlideView.Get();
  layout = ChooseLayout();
  if (!view || !layout || !tilePrefab) {
    RefuseLevel(view, *log, "its view, its level or its tile template");
    co_return;
  }
  log->Information("layout {LayoutName} size {LayoutMaxSize} shuffle count {LayoutShuffleCount} index {LayoutShowIndex}",
                   {layout->Name(), layout->maxSize, layout->shuffleCount, layout->showIndex});
  rules_ = std::make_unique<MiniGames::TileSlide::Rules>(layout->maxSize);
  // A level may bring its own tile size, but only when both sides are positive; otherwise the
  // controller's stays. This must come before BuildTiles, which sizes and places the tiles by it.
  if (layout->tileSize.x > 0 && layout->tileSize.y > 0) tileSize = layout->tileSize;
  BuildTiles();
  UpdateLocked();
  UpdateCompletedCount();
  if (UI::UIButton* hint = view->HintButton()) {
    hint->onClick.ReplaceListeners([this] { OnHintButtonClicked(); });
  }
  if (UI::UIButton* restart = view->RestartButton()) {
    restart->onClick.ReplaceListeners([this] { OnRestartButtonClicked(); });
  }
  view->ShowScore(0, false);
  // Setup comes last because OnPause may start the scramble, which needs the rules, the layout and
  // the tiles.
  Setup(*view, [this](bool isInteractable) { OnPause(isInteractable); });
}

void TileSlide::BuildTiles() {
  Views::TileSlide* view = tileSlideView.Get();
  Engine::Sprite* sprite = gameManager ? gameManager->CurrentStateInfo().MiniGameBackground() : nullptr;
  if (!sprite) sprite = picture;
  const Engine::Vector2 pictureOffset = offset + view->GetSafeAreaOffset();
  Engine::LayoutRect* grid = view->Grid();
  const int n = rules_->Size();
  view->SetBoardSize(tileSize * static_cast<float>(n));
  // Stops one short of the cell count, which leaves the last cell as the gap. On a 3 x 3 board i
  // runs from 0 to 7; i = 5 gives row 1, column 2 and value 6.
  for (int i = 0; i < n * n - 1; ++i) {
    const int row = i / n, col = i % n;
    Engine::SceneObject* object = Engine::Instantiate(*tilePrefab, grid ? grid->Owner() : Owner());
    Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
    if (!tile) continue;
    object->SetName(std::to_string(i + 1));
    if (auto* rect = object->GetComponent<Engine::LayoutRect>()) rect->SetSizeDelta(tileSize);
    tile->Col = col;
    tile->Row = row;
    tile->Value = i + 1;
    tile->Setup(GetPosition(row, col), sprite, pictureOffset);
    tile->ShowNumber(layout->showIndex);
    tile->SelectedEvent = [this](Tile& t) { OnTileSelected(t); };
    tiles.push_back(tile);
  }
}

// Searches by value and not by place in the list, because BuildTiles skips a tile whose template
// fails and later places would then be off by one. Null means that no tile carries the value.
Tile* TileSlide::GetTile(int value) const {
  for (Tile* tile : tiles)
    if (tile->Value == value) return tile;
  return nullptr;
}

void TileSlide::OnFadeInComplete() { ShowFirstRunHelp(); }

void TileSlide::OnPause(bool isInteractable) {
  // Play begins (after the first-run help) with the scramble, which takes no input.
  if (isInteractable && !isShuffled_) {
    // isShuffled_ turns true only when the scramble has ended, so a pause and resume during it
    // comes through here again; isShuffling_ then prevents a second scramble.
    if (!isShuffling_) Shuffle(layout->shuffleCount).Forget();
    SetIsInteractable(false);
    return;
  }
  SetIsInteractable(isInteractable && !isShuffling_ && !isSolving_);
}

void TileSlide::SetIsInteractable(bool isInteractable) {
  if (Views::TileSlide* view = tileSlideView.Get()) view->SetIsInteractable(isInteractable);
  for (Tile* tile : tiles) tile->IsInteractable = isInteractable;
}

Engine::Task<void> TileSlide::WaitWhileMoving() {
  co_await Engine::Tasks::WaitWhile([this] { return isMoving; }, Engine::GetDestroyCancellationToken(*this));
}

Engine::Task<void> TileSlide::Shuffle(int count) {
  isShuffling_ = true;
  SetIsInteractable(false);
  const Engine::CancellationToken token = Engine::GetDestroyCancellationToken(*this);
  // Tile values start at 1, so 0 says that no tile has moved yet.
  int last = 0;
  for (; count > 0; --count) {
    const int value = rules_->GetRandomMovableTile(last, random);
    Tile* tile = GetTile(value);
    if (!tile) break;
    MoveTile(*tile, layout->shuffleDuration, true);
    {
      Engine::Task<void> moving = WaitWhileMoving();
      co_await moving;
    }
    last = value;
  }
  co_await Engine::Tasks::Delay(layout->shuffleDuration, token);
  // Copied only after the last move, because OnRestartButtonClicked returns to this arrangement.
  shuffledIndices = rules_->Arrangement();
  std::string text;
  for (const std::uint8_t v : shuffledIndices) text += (text.empty() ? "" : ",") + std::to_string(v);
  // The arrangement a scripted run solves.
  log->Debug("shuffled {ShuffledIndices}", text);
  isShuffled_ = true;
  isShuffling_ = false;
  SetIsInteractable(!GetIsCompleted());
}

// A tile the rules give no target for is left alone, so a tap on one that can't slide does
// nothing. The target is read before rules_->Move, since the move itself shifts the gap. isMoving
// stays true until the landing callback runs, and the callback keeps its own copy of the target
// because the local one is gone by then.
void TileSlide::MoveTile(Tile& tile, float time, bool isScramble) {
  const std::optional<Cell> target = rules_->GetTarget(tile.Value);
  if (!target) return;
  isMoving = true;
  PlaySfx("tileslide_move");
  rules_->Move(tile.Value);
  tile.Move(GetPosition(target->row, target->col), time, [this, &tile, to = *target, isScramble] {
    tile.IsSelected = false;
    tile.Row = to.row;
    tile.Col = to.col;
    UpdateLocked();
    UpdateCompletedCount();
    isMoving = false;
    const bool isCompleted = rules_->GetIsCompleted();
    log->Information("completed {IsCompleted}", isCompleted);
    // The scramble's own moves never finish the puzzle.
    if (isCompleted && !isScramble) OnComplete();
  }, easing);
}

// Locked here means unable to slide at present, not finished. Each move shifts the gap, so the
// flags of all tiles are worked out again after every landing and restart.
void TileSlide::UpdateLocked() {
  for (Tile* tile : tiles) tile->IsLocked = !rules_->GetCanMove(tile->Value);
}

void TileSlide::UpdateCompletedCount() {
  const int atHome = static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](const Tile* t) { return t->GetIsAtOrigin(); }));
  if (Views::TileSlide* view = tileSlideView.Get()) view->ShowInPosition(atHome, static_cast<int>(tiles.size()));
}

void TileSlide::OnTileSelected(Tile& tile) {
  if (!rules_ || isMoving || !GetIsPlaying()) return;
  // A tap while the hint plays its path back stops the playback: the player takes over.
  if (isPlayingBack_) {
    isPlayingBack_ = false;
    return;
  }
  MoveTile(tile, moveDuration, false);
}

// Puts the rules back first and then places each tile by the cell the rules give for it.
// isHintUsed_ is left as it is, so a restart after a hint does not bring the completion score
// back.
void TileSlide::OnRestartButtonClicked() {
  if (!rules_ || !isShuffled_ || isMoving || isSolving_ || GetIsCompleted()) return;
  isPlayingBack_ = false;
  rules_->SetArrangement(shuffledIndices);
  for (Tile* tile : tiles) {
    const Cell cell = rules_->CellOf(tile->Value);
    tile->Row = cell.row;
    tile->Col = cell.col;
    tile->Place(GetPosition(cell.row, cell.col));
  }
  UpdateLocked();
  UpdateCompletedCount();
}

void TileSlide::OnHintButtonClicked() {
  if (!rules_ || !isShuffled_ || isMoving || isSolving_ || isPlayingBack_ || !GetIsPlaying()) return;
  PlaySfx("click");
  for (Tile* tile : tiles) tile->ClearHighlight();
  Solve().Forget();
}

Engine::Task<void> TileSlide::Solve() {
  isSolving_ = true;
  Views::TileSlide* view = tileSlideView.Get();
  const MiniGames::SolverRunHooks hooks = MiniGames::MakeSolverRunHooks(
      popupMiniGame, view ? view->Owner() : nullptr, [this](bool on) { SetIsInteractable(on); });
  const int n = rules_->Size();
  const std::vector<std::uint8_t> cells = rules_->Arrangement();
  // The arrangement is copied and the board captured by value, so the background work has its own
  // data and reads neither the rules nor the tiles.
  auto makeWork = [n, cells]() -> MiniGames::SolverRun<Solver::BoardSolution>::Work {
    Solver::Board board(n, Solver::Board::Heuristic::Manhattan);
    board.Populate(cells);
    log->Debug("blank index {BlankIndex} distance {Distance}", board.BlankIndex, board.CalcManhattanDistance());
    return [board](std::stop_token stop) { return Solver::Solver::Solve(board, stop); };
  };
  MiniGames::SolverRunResult<Solver::BoardSolution> result;
  {
    Engine::Task<MiniGames::SolverRunResult<Solver::BoardSolution>> run =
        MiniGames::RunSolverInBackground<Solver::BoardSolution>(hooks, makeWork, Engine::GetDestroyCancellationToken(*this));
    result = co_await run;
  }
  // Cleared before the early returns below; otherwise a run without a solution would leave the
  // hint and restart buttons refused for good.
  isSolving_ = false;
  if (!result.solution) co_return;
  for (const Solver::Board& board : result.solution->Moves) log->Debug(board.DebugDump());
  log->Information(MiniGames::FormatSolvedLine(result.solution->MoveCount, result.elapsed));
  // Only a hint that shows a path costs the completion score.
  if (result.solution->MoveCount == 0) co_return;
  isHintUsed_ = true;
  // The path is moved into the new coroutine's parameter, which keeps it alive after this one has
  // ended.
  PlaySolution(std::move(result.solution->Moves)).Forget();
}

Engine::Task<void> TileSlide::PlaySolution(std::vector<Solver::Board> path) {
  isPlayingBack_ = true;
  const Engine::CancellationToken token = Engine::GetDestroyCancellationToken(*this);
  // Starts at 1 because path[0] needs no move; the CellValue of each later board names the tile to
  // slide.
  for (std::size_t i = 1; i < path.size() && isPlayingBack_ && !GetIsCompleted(); ++i) {
    // A pause holds the playback here. The wait also ends when the level is complete or the
    // playback has been stopped, so both are checked again before the next move.
    co_await Engine::Tasks::WaitUntil([this] { return GetIsPlaying() || GetIsCompleted() || !isPlayingBack_; }, token);
    if (!isPlayingBack_ || GetIsCompleted()) break;
    if (Tile* tile = GetTile(path[i].CellValue)) MoveTile(*tile, moveDuration, false);
    {
      Engine::Task<void> moving = WaitWhileMoving();
      co_await moving;
    }
  }
  isPlayingBack_ = false;
}

void TileSlide::OnComplete() {
  PlaySfx("tileslide_complete");
  isPlayingBack_ = false;
  SetIsInteractable(false);
  for (Tile* tile : tiles) tile->ClearHighlight();
  // A used hint costs only the score: Win below runs either way.
  if (!isHintUsed_) {
    if (Views::TileSlide* view = tileSlideView.Get(); view && view->Grid())
      ShowScoreFloat(completionScore, view->Grid()->Owner()->GetTransform()->Position());
    score += completionScore;
    if (Views::TileSlide* view = tileSlideView.Get()) view->ShowScore(score, false);
  }
  Win();
}

}  // namespace Controllers
