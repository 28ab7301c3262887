/*
 * Plays a level on two records of the board kept in step: rules_, which decides how far a block
 * slides and whether the exit is open, and the scene's Block objects, which are dragged and
 * tweened. StartFlow waits for the services, builds both through LoadLayout and wires the buttons.
 * A drag goes from a block's DragEvent through OnDragEvent to MoveBlock, whose end callback leads
 * to UpdateExit or, when the key leaves, to OnKeyExit. The hint button searches in the background
 * and keeps the path found in solution. IsMoving and isSolving_ hold off drags, restarts and hints
 * meanwhile.
 */
#include "game/Controllers/BlockSlide.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Cancellation.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/BlockSlide/Block.h"
#include "game/MiniGames/BlockSlide/BlockSlideLayout.h"
#include "game/MiniGames/BlockSlide/HintBlock.h"
#include "game/MiniGames/SolverPopup.h"
#include "game/Views/BlockSlide.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::BlockSlide, "Controllers.BlockSlide");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> BlockSlide::log = Loomlog::LogManager::GetLogger("BlockSlide");

using MiniGames::BlockSlide::Block;
using MiniGames::BlockSlide::Slide;
namespace Solver = MiniGames::BlockSlide::Solver;

BlockSlide::BlockSlide() : MiniGameBase(HelpId) {}
BlockSlide::~BlockSlide() = default;

void BlockSlide::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "blockSlideView", blockSlideView);
  ctx.ReadAsset(data, "layout", layout);
  ctx.ReadAsset(data, "popupMiniGame", popupMiniGame);
  ctx.ReadAsset(data, "hintBlockPrefab", hintBlockPrefab);
  ctx.Read(data, "blockSize", blockSize);
  ctx.Read(data, "duration", duration);
  // The time is per cell, so MoveBlock multiplies it by the distance: 0.08 over 3 cells gives
  // 0.24. The clamp keeps authored data from giving a negative time or more than 1 per cell.
  duration = std::clamp(duration, 0.0f, 1.0f);
  ctx.Read(data, "easing", easing);
  ctx.Read(data, "exitScore", exitScore);
}

void BlockSlide::Start() { StartFlow().Forget(); }

MiniGames::BlockSlideLayout* BlockSlide::ChooseLayout() {
  // The check returns the reason a level cannot be used, or nullopt when it can. LoadLayout
  // dereferences each info.prefab without a test and relies on this.
  return ChooseLevel(layout, [](const MiniGames::BlockSlideLayout& level) -> std::optional<std::string> {
    if (level.gridLayout.empty()) return std::string("the level has no blocks");
    for (const auto& info : level.gridLayout)
      if (!info.prefab) return std::string("a block names no template");
    return std::nullopt;
  });
}

// With the default 190 cell and 6 columns, a 2-wide block at col 0 gets x = 190 * (0 + 1 - 3) =
// -380, and a 3-wide one 190 * (0 + 1.5 - 3) = -285.
Engine::Vector2 BlockSlide::GetPosition(const Block& block, int row, int col) const {
  // The centre of a 3-wide block lies half a cell off the grid lines: fractions, not whole cells.
  return {blockSize.x * (static_cast<float>(col) + static_cast<float>(block.width) / 2 - static_cast<float>(maxCols) / 2),
          blockSize.y * (static_cast<float>(row) + static_cast<float>(block.height) / 2 - static_cast<float>(maxRows) / 2)};
}

Engine::Task<void> BlockSlide::StartFlow() {
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::BlockSlide* view = blockSlideView.Get();
  layout = ChooseLayout();
  if (view && layout) LoadLayout();
  // rules_ is still null when LoadLayout was skipped or the placements were refused, so this one
  // test covers both. Past this point the rest of the flow may use view and rules_ freely.
  if (!view || !rules_) {
    RefuseLevel(view, *log, "its view or a level it can play");
    co_return;
  }
  if (UI::UIButton* hint = view->HintButton()) {
    hint->onClick.ReplaceListeners([this] { OnHintButtonClicked(); });
  }
  if (UI::UIButton* restart = view->RestartButton()) {
    restart->onClick.ReplaceListeners([this] { OnRestartButtonClicked(); });
  }
  view->ShowMoves(numMoves);
  view->ShowScore(0, false);
  Setup(*view, [this](bool isInteractable) { OnPause(isInteractable); });
  // isExitOpen_ is still empty here, so this first call counts as a change and brings the view's
  // exit and hint button into their starting state.
  UpdateExit();
}

void BlockSlide::LoadLayout() {
  Views::BlockSlide* view = blockSlideView.Get();
  Engine::LayoutRect* grid = view->Grid();
  Engine::SceneObject* parent = grid ? grid->Owner() : Owner();
  // Runs from the last child down, because each immediate destruction shortens the list; counting
  // up would skip children.
  for (int i = parent->ChildCount() - 1; i >= 0; --i) Engine::SceneObject::DestroyImmediate(parent->GetChild(i));
  blocks.clear();
  std::vector<MiniGames::BlockSlide::BlockPlacement> placements;
  for (const auto& info : layout->gridLayout) {
    Engine::SceneObject* object = Engine::Instantiate(*info.prefab, parent);
    Block* block = object ? object->GetComponent<Block>() : nullptr;
    if (!block) continue;
    object->SetName("block" + std::to_string(blocks.size() + 1));
    block->Row = info.row;
    block->Col = info.col;
    block->Setup(GetPosition(*block, info.row, info.col));
    block->ReparentShadow(parent);
    block->DragEvent = [this](Block& b, Block::Direction d) { OnDragEvent(b, d); };
    // blocks and placements grow together, so index i names the same block in blocks, in rules_
    // and in a solver step's blockIndex. Adding to one without the other would move or hint the
    // wrong block.
    blocks.push_back(block);
    placements.push_back({info.row, info.col, block->width, block->height, block->Axis(), block->GetIsKey()});
  }
  try {
    rules_ = std::make_unique<MiniGames::BlockSlide::Rules>(placements);
  } catch (const std::invalid_argument& e) {
    // The constructor threw before the assignment, so rules_ stays null, and StartFlow refuses the
    // level on that.
    log->Error(e, "the level {LayoutName} cannot be played: {Problem}", layout->Name(), std::string(e.what()));
    return;
  }
  const Block* key = blocks[static_cast<std::size_t>(rules_->KeyIndex())];
  view->PlaceExit(GetPosition(*key, key->Row, key->Col).y);
  std::string text;
  for (const Block* block : blocks) text += (text.empty() ? "" : " ") + block->ToString();
  // The board a scripted run solves.
  log->Debug("blocks {Blocks}", text);
}

void BlockSlide::OnFadeInComplete() { ShowFirstRunHelp(); }

// Leaving a pause must not give input back while a solution is being searched or after the win,
// hence the two extra conditions.
void BlockSlide::OnPause(bool isInteractable) { SetIsInteractable(isInteractable && !isSolving_ && !GetIsCompleted()); }

void BlockSlide::SetIsInteractable(bool isInteractable) {
  if (Views::BlockSlide* view = blockSlideView.Get()) view->SetIsInteractable(isInteractable);
  for (Block* block : blocks) block->IsInteractable = isInteractable;
}

void BlockSlide::SetHintButtonInteractable(bool isInteractable) {
  if (Views::BlockSlide* view = blockSlideView.Get()) view->SetHintInteractable(isInteractable);
}

void BlockSlide::OnDragEvent(Block& block, Block::Direction direction) {
  if (!rules_ || IsMoving || isSolving_ || !GetIsPlaying()) return;
  const auto it = std::find(blocks.begin(), blocks.end(), &block);
  if (it == blocks.end()) return;
  const int index = static_cast<int>(it - blocks.begin());
  // No value means the rules give no slide for this direction. A slide of distance 0 is a value
  // too, and MoveBlock drops it.
  const std::optional<Slide> slide = rules_->GetSlide(index, direction);
  log->Debug("drag {Block} direction {Direction} distance {Distance}", block.ToString(),
             std::string(Solver::ToString(direction)), slide ? slide->distance : 0);
  if (slide) MoveBlock(block, *slide);
  // An accepted drag removes the hint marker even when the block could not move; the next click on
  // the hint button shows a step again.
  ClearSolutionStep();
}

void BlockSlide::MoveBlock(Block& block, const Slide& slide) {
  // A blocked drag ends here, so it plays no sound and does not count as a move.
  if (slide.distance == 0) return;
  IsMoving = true;
  log->Debug("moving {Block} to row {Row} col {Col} distance {Distance}", {block.ToString(), slide.row, slide.col, slide.distance});
  // The rules take the new position at once, while the block's own Row and Col follow when the
  // tween ends. Until then the two differ, and IsMoving keeps drags, restarts and hints from
  // acting on that state.
  rules_->Apply(slide);
  block.Move(GetPosition(block, slide.row, slide.col), duration * static_cast<float>(slide.distance), easing,
             [this, &block, slide] {
               block.Row = slide.row;
               block.Col = slide.col;
               IsMoving = false;
               if (slide.isExit) OnKeyExit();
               else UpdateExit();
             });
  PlaySfx("tab_click");
  ++numMoves;
  if (Views::BlockSlide* view = blockSlideView.Get()) view->ShowMoves(numMoves);
}

void BlockSlide::UpdateExit() {
  const bool isOpen = rules_->GetIsExitOpen();
  // Runs after each slide that does not leave the board, but touches the view just when the exit
  // opens or closes. OnRestartButtonClicked therefore refreshes the hint button itself, as a
  // restart with the exit closed before and after would stop here.
  if (isExitOpen_ == isOpen) return;
  isExitOpen_ = isOpen;
  log->Debug(isOpen ? "EXIT OPEN!!" : "EXIT CLOSE!!");
  Views::BlockSlide* view = blockSlideView.Get();
  if (!view) return;
  view->ShowExitOpen(isOpen);
  view->SetHintInteractable(true);
  view->SetupHint(GetCanUseHint(!isOpen), true);
}

void BlockSlide::OnKeyExit() {
  log->Debug("EXIT");
  PlaySfx("unlock");
  if (Views::BlockSlide* view = blockSlideView.Get()) ShowScoreFloat(exitScore, view->Owner()->GetTransform()->Position());
  score += exitScore;
  if (Views::BlockSlide* view = blockSlideView.Get()) view->ShowScore(score, true);
  // Input goes off before Win, so no block can be dragged while the win plays out.
  SetIsInteractable(false);
  Win();
}

void BlockSlide::OnRestartButtonClicked() {
  if (!rules_ || IsMoving || isSolving_ || GetIsCompleted()) return;
  // The rules go back first, because UpdateExit at the end reads the exit from them.
  rules_->Reset();
  for (std::size_t i = 0; i < blocks.size() && i < layout->gridLayout.size(); ++i) {
    Block* block = blocks[i];
    block->Row = layout->gridLayout[i].row;
    block->Col = layout->gridLayout[i].col;
    block->ResetBlock(GetPosition(*block, block->Row, block->Col));
  }
  numMoves = 0;
  if (Views::BlockSlide* view = blockSlideView.Get()) {
    view->ShowMoves(numMoves);
    view->SetHintInteractable(true);
    view->SetupHint(GetCanUseHint(true), true);
  }
  ClearSolutionStep();
  // The kept path is dropped, so the next hint searches afresh from the level's first board.
  solution.reset();
  UpdateExit();
}

void BlockSlide::OnHintButtonClicked() {
  if (!rules_ || IsMoving || isSolving_ || !GetIsPlaying()) return;
  PlaySfx("click");
  if (!GetCanUseHint(true)) return;
  if (solution) {
    // Where the player stands on the kept path: the step after it, or a new search when off it.
    const Solver::Board& now = rules_->GetBoard();
    const auto at = std::find_if(solution->Moves.begin(), solution->Moves.end(), [&](const Solver::Board& b) { return b.Equals(now); });
    if (at != solution->Moves.end()) {
      // Each board in Moves carries the slide that led to it. A player standing on Moves[2] is
      // therefore shown the slide stored in Moves[3]. On the last board there is no step left, and
      // no hint is requested.
      if (std::next(at) != solution->Moves.end() && RequestHint(true)) ShowSolutionStep(&*std::next(at));
      return;
    }
  }
  GetSolution().Forget();
}

Engine::Task<void> BlockSlide::GetSolution() {
  // Set before the run starts, so that a drag, a restart or a second hint click cannot change the
  // board being solved.
  isSolving_ = true;
  Views::BlockSlide* view = blockSlideView.Get();
  // The hooks call SetIsInteractable directly. OnPause would keep input off for as long as
  // isSolving_ is set, which it still is during the run.
  const MiniGames::SolverRunHooks hooks = MiniGames::MakeSolverRunHooks(
      popupMiniGame, view ? view->Owner() : nullptr, [this](bool on) { SetIsInteractable(on); });
  const std::vector<MiniGames::BlockSlide::BlockPlacement> placements = rules_->Placements();
  auto makeWork = [placements]() -> MiniGames::SolverRun<Solver::BoardSolution>::Work {
    Solver::Board board;
    board.Populate(placements);
    log->Debug(board.DebugDump());
    // The work holds its own copy of the board, so the search in the background shares no state
    // with rules_ or the scene.
    return [board](std::stop_token stop) { return Solver::Solver::Solve(board, stop); };
  };
  MiniGames::SolverRunResult<Solver::BoardSolution> result;
  {
    Engine::Task<MiniGames::SolverRunResult<Solver::BoardSolution>> run =
        MiniGames::RunSolverInBackground<Solver::BoardSolution>(hooks, makeWork, Engine::GetDestroyCancellationToken(*this));
    result = co_await run;
  }
  isSolving_ = false;
  // A run without a solution leaves the earlier solution as it is and requests no hint.
  if (!result.solution) co_return;
  for (const Solver::Board& board : result.solution->Moves) log->Debug(board.DebugDump());
  log->Debug(MiniGames::FormatSolvedLine(result.solution->MoveCount, result.elapsed));
  solution = std::move(result.solution);
  // Only a hint that shows a slide is counted.
  if (solution->Moves.size() > 1 && RequestHint(true)) ShowSolutionStep(&solution->Moves[1]);
}

void BlockSlide::ShowSolutionStep(const Solver::Board* step) {
  if (!step || !hintBlockPrefab) return;
  Views::BlockSlide* view = blockSlideView.Get();
  if (step->blockIndex < 0 || step->blockIndex >= static_cast<int>(blocks.size()) || !view) return;
  // Takes away the marker of an earlier step first. This also turns the hint button on again, so
  // it has to come before the next line turns it off.
  ClearSolutionStep();
  SetHintButtonInteractable(false);
  const Block* block = blocks[static_cast<std::size_t>(step->blockIndex)];
  // The marker goes under the same parent as the blocks, so the positions from GetPosition fit it
  // unchanged.
  Engine::SceneObject* object = Engine::Instantiate(*hintBlockPrefab, view->Grid() ? view->Grid()->Owner() : Owner());
  MiniGames::BlockSlide::HintBlock* marker = object ? object->GetComponent<MiniGames::BlockSlide::HintBlock>() : nullptr;
  if (!marker) return;
  marker->Setup(*block, step->blockDirection, step->blockDistance,
                [this](const Block& b, int row, int col) { return GetPosition(b, row, col); });
  hintBlock = marker;
  log->Debug("hint {Block} direction {Direction} distance {Distance}", block->ToString(),
             std::string(Solver::ToString(step->blockDirection)), step->blockDistance);
}

void BlockSlide::ClearSolutionStep() {
  MiniGames::BlockSlide::HintBlock* marker = hintBlock.Get();
  // Without a marker the button is left alone, which makes the call harmless when no hint is
  // showing.
  if (!marker) return;
  marker->Clear();
  hintBlock = nullptr;
  SetHintButtonInteractable(true);
}

}  // namespace Controllers
