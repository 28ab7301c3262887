/*
 * Runs a tile-matching board on top of a rules object that decides every selection, match, hint
 * and re-deal, while this code mirrors the outcome in tile views. StartFlow picks a level, creates
 * the rules, then builds one view per rules tile, and the two are matched by index. A tile press
 * goes to the rules, and the answer drives highlights, score and the check for a win or a dead
 * end. Longer flows such as reshuffles are coroutines that claim the board through isBoardHeld_,
 * so presses, hints and pause callbacks leave it alone until the flow gives it back.
 */
#include "game/Controllers/Mahjong.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Core/App.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/Mahjong/Tile.h"
#include "game/MiniGames/Mahjong/TileLayout.h"
#include "game/Playkit/EnumerableEx.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/Localize.h"
#include "game/Views/Mahjong.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::Mahjong, "Controllers.Mahjong");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Mahjong::log = Loomlog::LogManager::GetLogger("Mahjong");

namespace Tw = Engine::Tweening;
namespace Mj = MiniGames::Mahjong;

Mahjong::Mahjong() : MiniGameBase(HelpId) {}
Mahjong::~Mahjong() = default;

// The tileLayout read here is only the candidate: StartFlow overwrites it with the level
// ChooseLayout returns.
void Mahjong::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "mahjongView", mahjongView);
  ctx.ReadAsset(data, "tileSets", tileSets);
  ctx.ReadAsset(data, "tileLayout", tileLayout);
  ctx.ReadAsset(data, "grid", grid);
  ctx.ReadAsset(data, "tileTemplate", tileTemplate);
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "durationIn", durationIn);
  ctx.Read(data, "durationPosition", durationPosition);
  ctx.Read(data, "timeStep", timeStep);
  ctx.Read(data, "easing", easing);
  ctx.Read(data, "shuffleIn", shuffleIn);
  ctx.Read(data, "shuffleOut", shuffleOut);
  ctx.Read(data, "animateIn", animateIn);
  ctx.Read(data, "flyInFrom", flyInFrom);
  ctx.Read(data, "numAttempts", numAttempts);
}

bool Mahjong::GetIsHintAvailable() const { return rules_ && !rules_->MatchingPairs().empty(); }

// Null for an index out of range, for a slot whose tile could not be built and for a tile object
// that is gone. Callers therefore test the result instead of assuming that every rules tile has a
// view.
Mj::Tile* Mahjong::TileAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= tiles_.size()) return nullptr;
  return tiles_[static_cast<std::size_t>(index)].Get();
}

Engine::Sprite* Mahjong::FaceOf(int tile) const {
  const Mj::Tile* t = TileAt(tile);
  return t ? t->Face() : nullptr;
}

// Drops the depth of the grid position. Which tile lies on top is expressed by sibling order in
// BuildBoard, not by a coordinate.
Engine::Vector2 Mahjong::GridToLocalPosition(const Mj::TilePosition& position) const {
  const Mj::Vec3 p = grid->geometry.GridToLocalPosition(position);
  return {p.x, p.y};
}

void Mahjong::Start() { StartFlow().Forget(); }

// A level is judged against the catalogue of tile sets, so the catalogue has to be read before a
// level is chosen.
Mj::TileLayout* Mahjong::ChooseLayout(const std::vector<Mj::SetInfo>& catalogue) {
  return ChooseLevel(tileLayout, [&catalogue](const Mj::TileLayout& level) { return Mj::Validate(level.GetLevel(), catalogue); });
}

Engine::Task<void> Mahjong::StartFlow() {
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::Mahjong* view = mahjongView.Get();
  const std::vector<Mj::SetInfo> catalogue = tileSets ? tileSets->GetCatalogue() : std::vector<Mj::SetInfo>();
  tileLayout = ChooseLayout(catalogue);
  // Refusing here leaves rules_ null. OnPause, tile selection and both buttons' handlers test for
  // that and do nothing, so no half-built board is ever played.
  if (!view || !tileLayout || !tileSets || !grid || !tileTemplate) {
    RefuseLevel(view, *log, "its view, its level, its tile sets, its grid or its tile template");
    co_return;
  }
  const Mj::Level level = tileLayout->GetLevel();
  rules_ = std::make_unique<Mj::Rules>(level, catalogue, random);
  log->Debug("layout {LayoutName} tiles {Count} layers {Layers}", {tileLayout->Name(), rules_->Count(), rules_->GetBounds().maxLayer + 1});
  // The order matters: BuildBoard reads the rules' tiles, ApplyFaces needs the views BuildBoard
  // made, and the faces are then blanked so that FadeIn can reveal them later.
  BuildBoard();
  ApplyFaces(true);
  for (const Engine::Ref<Mj::Tile>& tile : tiles_)
    if (tile) tile->ShowEmpty();
  if (animateIn) {
    // BuildBoard leaves the fly-in sequence paused, and it starts only now that the faces are
    // assigned and blanked.
    master_.Play();
  } else {
    rules_->UpdateFreeTiles();
    for (int tile : rules_->Board().GetAll())
      if (Mj::Tile* t = TileAt(tile)) t->SetIsFree(rules_->GetIsFree(tile));
    UpdateAvailableMatches();
  }
  Wire(view->HintButton(), [this] { OnHintButtonClicked(); });
  Wire(view->ReshuffleButton(), [this] { OnReshuffleButtonClicked(); });
  // The zeros are a starting display. With the fly-in, the remaining count climbs as tiles land;
  // in either case ShowHelp or the first UpdateTiles writes the real numbers.
  view->ShowScore(0, false);
  view->ShowMatches(0, false);
  view->ShowTilesRemain(0, false);
  if (gameManager) view->SetBackground(gameManager->CurrentStateInfo().MiniGameBackground());
  // Comes last because the callback, OnPause, works on the rules and tiles made above, and its
  // first release already evaluates the board.
  Setup(*view, [this](bool isInteractable) { OnPause(isInteractable); });
}

void Mahjong::BuildBoard() {
  Views::Mahjong* view = mahjongView.Get();
  Engine::SceneObject* parent = view->board ? view->board->Owner() : Owner();
  const Mj::Geometry& g = grid->geometry;
  master_ = Tw::NewSequence();
  master_.SetTarget(this);
  const auto& model = rules_->Tiles();
  // One slot per rules tile, filled by index. A tile that fails to instantiate leaves its slot
  // empty, so the later indices still agree with the rules.
  tiles_.assign(model.size(), {});
  std::vector<std::pair<int, int>> order;  // drawing order, tile
  for (std::size_t i = 0; i < model.size(); ++i) {
    Engine::SceneObject* object = Engine::Instantiate(*tileTemplate, parent);
    Mj::Tile* tile = object ? object->GetComponent<Mj::Tile>() : nullptr;
    if (!tile) continue;
    const Mj::TilePosition& p = model[i].position;
    tile->index = static_cast<int>(i);
    tile->position = p;
    tile->gridPosition = GridToLocalPosition(p);
    tile->order = g.CalcSortingOrder(p);
    tile->ShowShadow(p.layer == 0);
    // The tile only reports the press; OnSelectedTileEvent decides whether the selection stands.
    tile->selectedEvent = [this](Mj::Tile& t) { OnSelectedTileEvent(t); };
    Engine::LayoutRect* rect = object->GetLayoutRect();
    if (rect) {
      rect->SetSizeDelta({g.TileWidth(), g.TileHeight()});
      rect->SetAnchoredPosition(animateIn ? Engine::Vector2{flyInFrom.x, flyInFrom.y} : tile->gridPosition);
    }
    if (animateIn && rect) {
      const Engine::Vector2 home = tile->gridPosition;
      const Engine::Vector2 from = flyInFrom;
      Tw::Sequence fly = Tw::NewSequence();
      // Each tile waits its turn: with delay 0.5 and timeStep 0.1, tile 0 starts at 0.5 and tile 4
      // at 0.9.
      fly.AppendInterval(delay + static_cast<float>(i) * timeStep);
      fly.AppendCallback([this] { PlayOnly("mahjong_placed"); });
      // The flight has two legs that meet at the parent's origin: from flyInFrom down to zero
      // here, then from zero out to the tile's home in the next tween. A first leg that ended
      // elsewhere would make the tile jump.
      fly.Append(Tw::Virtual(0, 1, durationIn, [rect, from](float t) { rect->SetAnchoredPosition(from * (1 - t)); }));
      fly.Append(Tw::Virtual(0, 1, durationPosition, [rect, home](float t) { rect->SetAnchoredPosition(home * t); }).SetEase(easing));
      Engine::Ref<Mj::Tile> ref(tile);
      fly.AppendCallback([this, ref] {
        Mj::Tile* t = ref.Get();
        if (!t) return;
        t->isActive = true;
        ++activeTiles_;
        if (mahjongView) mahjongView->ShowTilesRemain(activeTiles_, false);
        // The face shows once its tile has landed, each in turn.
        t->FadeIn(durationIn);
      });
      // Every flight is inserted at time 0, so they overlap and only their own opening intervals
      // stagger them.
      master_.Insert(0, fly);
    } else {
      tile->isActive = true;
      tile->isInteractable = true;
    }
    tiles_[i] = Engine::Ref<Mj::Tile>(tile);
    // The tile index is the second half of the pair and settles ties: orders 5, 3, 5 for tiles 0,
    // 1, 2 sort to tiles 1, 0, 2, which puts tile 2 on top.
    order.push_back({tile->order, static_cast<int>(i)});
  }
  // The UI draws (and is hit) in sibling order: the tile with the higher order on top.
  std::stable_sort(order.begin(), order.end());
  // Moving each tile to the end in ascending order leaves the siblings in exactly that order,
  // whatever order they were created in.
  for (const auto& [o, tile] : order)
    if (Mj::Tile* t = TileAt(tile)) t->Owner()->SetAsLastSibling();
  if (animateIn) {
    master_.AppendInterval(0);
    master_.OnComplete([this] { ShowHelp(); });
    master_.Pause();
  }
}

// Copies set and value from the rules to the tiles still on the board. With updateFace false the
// stored values change but the picture stays as it was.
void Mahjong::ApplyFaces(bool updateFace) {
  for (int tile : rules_->Board().GetAll()) {
    Mj::Tile* t = TileAt(tile);
    if (!t) continue;
    const Mj::Face& face = rules_->Tiles()[static_cast<std::size_t>(tile)].face;
    t->tileSet = tileSets->GetTileSet(static_cast<Mj::TileSetType>(face.set));
    t->value = rules_->ValueOf(tile);
    if (updateFace) t->UpdateTileFace();
  }
}

void Mahjong::OnFadeInComplete() {
  if (Views::Mahjong* view = mahjongView.Get()) view->FadeInSelectedTiles();
  // With the fly-in, each tile fades in on landing and master_ calls ShowHelp, so the random
  // reveal below is only for boards that were placed at once.
  if (animateIn) return;
  Tw::Sequence faces = Tw::NewSequence();
  faces.SetTarget(this);
  std::vector<int> order = Playkit::EnumerableEx::Shuffle(rules_->Board().GetAll(), random).ToVector();
  for (std::size_t k = 0; k < order.size(); ++k) {
    Engine::Ref<Mj::Tile> ref(TileAt(order[k]));
    // Faces appear timeStep apart in shuffled order: at 0.05, the tenth tile starts its fade at
    // 0.45.
    faces.InsertCallback(static_cast<float>(k) * timeStep, [this, ref] {
      if (Mj::Tile* t = ref.Get()) t->FadeIn(durationIn);
    });
  }
  // Gives the last face its full fade time before ShowHelp runs.
  faces.AppendInterval(durationIn);
  faces.OnComplete([this] { ShowHelp(); });
}

void Mahjong::ShowHelp() {
  UpdateAvailableMatches();
  CountTiles();
  ShowFirstRunHelp();
}

// Only logs how many tiles share each face. A face holds two indices, the set in the catalogue and
// the value within that set: faces (0,2), (0,2), (1,0) give a count of 2 and a count of 1.
void Mahjong::CountTiles() const {
  std::map<std::pair<int, int>, int> counts;
  for (int tile : rules_->Board().GetAll()) {
    const Mj::Face& face = rules_->Tiles()[static_cast<std::size_t>(tile)].face;
    ++counts[{face.set, face.value}];
  }
  for (const auto& [key, count] : counts) {
    const Mj::SetInfo& set = rules_->Catalogue()[static_cast<std::size_t>(key.first)];
    log->Debug("tileSet {KeyName} value {PairKey} count {PairValue}", {set.name, set.values[static_cast<std::size_t>(key.second)], count});
  }
}

void Mahjong::UpdateAvailableMatches() {
  rules_->UpdateAvailableMatches();
  if (Views::Mahjong* view = mahjongView.Get()) {
    view->ShowMatches(static_cast<int>(rules_->MatchingPairs().size()), false);
    view->ShowTilesRemain(rules_->Count(), false);
  }
}

// Brings the views up to date after the board has changed and returns true on a dead end. Callers
// must not release the board on true, because the reshuffle dialog takes it over.
bool Mahjong::UpdateTiles() {
  rules_->UpdateFreeTiles();
  for (int tile : rules_->Board().GetAll())
    if (Mj::Tile* t = TileAt(tile)) t->SetIsFree(rules_->GetIsFree(tile));
  UpdateAvailableMatches();
  // The win is tested first, so a finished board never counts as a dead end.
  if (rules_->GetIsWon() || !rules_->GetIsDeadEnd()) return false;
  // While a flow holds the board, the dead end is still reported but no second dialog is opened.
  if (!isBoardHeld_) ShowDialogReshuffle().Forget();
  return true;
}

// Reaches only the tiles the rules still have on the board. Before the rules exist the list is
// empty and only the flag is stored.
void Mahjong::SetBoardInteractable(bool isInteractable) {
  isBoardInteractable_ = isInteractable;
  for (int tile : rules_ ? rules_->Board().GetAll() : std::vector<int>())
    if (Mj::Tile* t = TileAt(tile)) t->isInteractable = isInteractable;
}

void Mahjong::OnPause(bool isInteractable) {
  if (!rules_) return;
  // A flow that holds the board gives it back itself; a dialog closing meanwhile does not.
  const bool allowed = isInteractable && !isBoardHeld_ && !GetIsCompleted();
  SetBoardInteractable(allowed);
  // Goes through all the views, not just the tiles on the board, so this also reaches a matched
  // tile that is still leaving.
  for (const Engine::Ref<Mj::Tile>& tile : tiles_)
    if (tile) tile->OnPause(!isInteractable);
  EnableHint(isInteractable);
  // Runs once, at the first release of the board. It sets which tiles are free and catches a deal
  // that starts with no available pair.
  if (allowed && !isReleased_) {
    isReleased_ = true;
    UpdateTiles();
  }
}

// Hands the press to the rules and shows their answer in the tiles and the two selection slots. A
// press that is refused sets the tile back to unselected, so the view never shows a selection the
// rules don't have.
void Mahjong::OnSelectedTileEvent(Mj::Tile& tile) {
  if (!rules_ || !GetIsPlaying() || isBoardHeld_) {
    tile.SetIsSelected(false);
    return;
  }
  PlaySfx("tab_click");
  ClearHints();
  Views::Mahjong* view = mahjongView.Get();
  const Mj::Rules::Selection s = rules_->Select(tile.index);
  using Kind = Mj::Rules::Selection::Kind;
  switch (s.kind) {
    case Kind::Ignored:
      tile.SetIsSelected(false);
      return;
    case Kind::Deselected:
      tile.SetIsSelected(false);
      view->ClearSelectedTile(1);
      view->ClearSelectedTile(2);
      return;
    case Kind::First:
      tile.SetIsSelected(true);
      view->ShowSelectedTile(tile.Face(), 1);
      return;
    case Kind::Replaced:
      if (Mj::Tile* previous = TileAt(*s.other)) previous->SetIsSelected(false);
      tile.SetIsSelected(true);
      view->ShowSelectedTile(tile.Face(), 1);
      view->ClearSelectedTile(2);
      return;
    case Kind::Matched:
      view->ShowSelectedTile(tile.Face(), 2);
      // The match is shown and scored before UpdateTiles, which may open the reshuffle dialog.
      // UpdateTiles returns false for a win too, so the win is tested separately afterwards.
      OnMatch(*s.other, tile.index, s.points);
      UpdateTiles();
      if (rules_->GetIsWon()) {
        ClearHints();
        SetBoardInteractable(false);
        CheckIsCompleted().Forget();
      }
      return;
  }
}

// Waits a second after the last match before winning. Both conditions are tested again after the
// wait, so a level completed in the meantime is not won twice.
Engine::Task<void> Mahjong::CheckIsCompleted() {
  co_await Engine::Tasks::Delay(1.0f, Engine::GetDestroyCancellationToken(*this));
  if (!GetIsCompleted() && rules_ && rules_->GetIsWon()) Win();
}

void Mahjong::OnMatch(int a, int b, int points) {
  Mj::Tile* ta = TileAt(a);
  Mj::Tile* tb = TileAt(b);
  log->Debug("matched {TileA} - {TileB}", rules_->Describe(a), rules_->Describe(b));
  PlaySfx("mahjong_matched");
  // Halfway between the two tiles, in the world the floats rise in.
  Engine::Vector3 at{0, 0, 0};
  for (Mj::Tile* t : {ta, tb}) {
    if (!t) continue;
    // The leaving tiles draw above every other tile.
    t->order += grid->geometry.MaxLayerOffset();
    t->Owner()->SetAsLastSibling();
    t->ClearHighlight();
    t->ShowShadow(false);
    t->OnMatched();
    // Adding half of each position gives the midpoint: tiles at x 100 and 300 add 50 and 150,
    // which puts the score float at 200.
    at = at + t->Owner()->GetTransform()->Position() * 0.5f;
  }
  if (Views::Mahjong* view = mahjongView.Get()) view->MatchSelected();
  UpdateScore(at, points);
}

void Mahjong::UpdateScore(Engine::Vector3 position, int points) {
  AddSpeedBonus(position);
  ShowScoreFloat(points, position);
  score += points;
  if (viewBase) viewBase->ShowScore(score, true);
}

// --- hints ---

void Mahjong::OnHintButtonClicked() {
  PlaySfx("click");
  if (isBoardHeld_) return;
  ClearHints();
  ShowHint();
}

void Mahjong::ShowHint() {
  // Nothing to hint: no hint is counted and no cool-down starts.
  if (!rules_ || rules_->MatchingPairs().empty() || !RequestHint(true)) return;
  const std::optional<Mj::Rules::Hint> hint = rules_->GetHintPair();
  if (!hint) return;
  // Asking for a hint can make the rules drop the current selection, and the tile's view has to
  // follow.
  if (hint->deselected)
    if (Mj::Tile* t = TileAt(*hint->deselected)) t->SetIsSelected(false);
  // Must be set before EnableHint, which does nothing without a pair.
  hintPair_ = hint->pair;
  log->Debug("hint {TileA} - {TileB}", rules_->Describe(hint->pair.First()), rules_->Describe(hint->pair.Second()));
  EnableHint(true);
  // The serial ties the timer to this hint. If hint 1 is cleared, the serial becomes 2 and the
  // next hint gets 3; the first timer then wakes with 1, sees 3 and leaves the new hint alone.
  ShowHintTimer(++hintSerial_).Forget();
}

Engine::Task<void> Mahjong::ShowHintTimer(int serial) {
  co_await Engine::Tasks::Delay(hintTimer, Engine::GetDestroyCancellationToken(*this));
  if (serial != hintSerial_ || !hintPair_) co_return;
  EnableHint(false);
  hintPair_.reset();
}

void Mahjong::ClearHints() {
  if (!hintPair_) return;
  // The highlight goes off while the pair is still known, since EnableHint reads the tiles from
  // it.
  EnableHint(false);
  ++hintSerial_;  // the running timer ends without effect
  hintPair_.reset();
}

void Mahjong::EnableHint(bool isEnabled) {
  if (!hintPair_) return;
  for (int tile : {hintPair_->First(), hintPair_->Second()})
    if (Mj::Tile* t = TileAt(tile)) t->EnableHint(isEnabled);
}

// --- reshuffles ---

void Mahjong::OnReshuffleButtonClicked() {
  if (!rules_ || isBoardHeld_ || !GetIsPlaying()) return;
  DoReshuffle().Forget();
}

Engine::Task<void> Mahjong::DoReshuffle() {
  const Engine::CancellationToken token = Engine::GetDestroyCancellationToken(*this);
  // Taken before the first wait, so a second press of the button, a tile press or a pause callback
  // can't act on the board during the re-deal.
  isBoardHeld_ = true;
  if (UI::BusyIndicator* busy = Busy()) busy->ShowBusy(true);
  SetBoardInteractable(false);
  if (viewBase) viewBase->SetIsInteractable(false);
  // The search for a re-deal runs without suspending, so this frame lets the busy indicator appear
  // first.
  co_await Engine::Tasks::NextFrame(token);
  const Mj::AttemptResult result = rules_->Reshuffle(numAttempts);
  log->Debug("numAttempts {NumAttempts}", result.failed);
  if (!result.isSolvable) log->Information("no clearable re-deal in {NumAttempts} attempts: the tiles keep their faces", numAttempts);
  ClearSelection();
  co_await Engine::Tasks::NextFrame(token);
  if (result.isSolvable) {
    Engine::Task<void> shuffle = StartShuffle();
    co_await shuffle;
  }
  if (UI::BusyIndicator* busy = Busy()) busy->ShowBusy(false);
  // The dead end that may follow takes the board over from here.
  isBoardHeld_ = false;
  // On a dead end ShowDialogReshuffle now owns the board, and releasing it here would let the
  // player act under the dialog.
  if (UpdateTiles()) co_return;
  co_await Engine::Tasks::NextFrame(token);
  ReleaseBoard();
}

void Mahjong::ClearSelection() {
  // The re-deal forgot the selection: neither the board nor the slots keep it.
  ClearHints();
  if (Views::Mahjong* view = mahjongView.Get()) {
    view->ClearSelectedTile(1);
    view->ClearSelectedTile(2);
  }
  for (int tile : rules_->Board().GetAll())
    if (Mj::Tile* t = TileAt(tile)) t->SetIsSelected(false);
}

// Gives up the hold in every case, but re-enables input only while the level is unfinished and the
// session is not already returning.
void Mahjong::ReleaseBoard() {
  isBoardHeld_ = false;
  if (GetIsCompleted() || !Session() || Session()->GetIsReturning()) return;
  if (viewBase) viewBase->SetIsInteractable(true);
  SetBoardInteractable(true);
}

// Gathers the tiles at the origin, swaps their faces there and sends them home, finishing when the
// last tile is back. The rules must already hold the new deal, because the faces are read from
// them at the start.
Engine::Task<void> Mahjong::StartShuffle() {
  const Engine::CancellationToken token = Engine::GetDestroyCancellationToken(*this);
  // Shared with the tweens' listeners, which may outlive this task when the screen closes.
  auto running = std::make_shared<int>(0);
  for (int tile : rules_->Board().GetAll()) {
    Mj::Tile* t = TileAt(tile);
    Engine::LayoutRect* rect = t ? t->Owner()->GetLayoutRect() : nullptr;
    if (!rect) continue;
    // Taken from the grid, not from where the tile is now, so repeated shuffles always bring it
    // back to the same place. A tile at (120, 80) passes (90, 60) a quarter of the way in.
    const Engine::Vector2 home = t->gridPosition;
    const Mj::Face& face = rules_->Tiles()[static_cast<std::size_t>(tile)].face;
    Mj::TileSet* set = tileSets->GetTileSet(static_cast<Mj::TileSetType>(face.set));
    const std::string value = rules_->ValueOf(tile);
    Engine::Ref<Mj::Tile> ref(t);
    Tw::Sequence s = Tw::NewSequence();
    s.SetTarget(t);
    s.Append(Tw::Virtual(0, 1, shuffleIn, [rect, home](float k) { rect->SetAnchoredPosition(home * (1 - k)); }));
    // The new faces appear while the tiles are gathered in the middle.
    s.AppendCallback([ref, set, value] {
      if (Mj::Tile* tt = ref.Get()) {
        tt->tileSet = set;
        tt->value = value;
        tt->UpdateTileFace();
      }
    });
    s.Append(Tw::Virtual(0, 1, shuffleOut, [rect, home](float k) { rect->SetAnchoredPosition(home * k); }).SetEase(easing));
    // Counted up as each sequence is made and down as it finishes, so three tiles give 3, 2, 1, 0.
    // With no tiles the count is 0 from the start and the wait has nothing to wait for.
    ++*running;
    s.AddFinishedListener([running](bool) { --*running; });
  }
  // A named awaiter: g++ 12 destroys a temporary one in a co_await twice.
  auto wait = Engine::Tasks::WaitUntil([running] { return *running <= 0; }, token);
  co_await wait;
}

Engine::Task<void> Mahjong::ShowDialogReshuffle() {
  const Engine::CancellationToken token = Engine::GetDestroyCancellationToken(*this);
  // Set before the first wait so that another UpdateTiles in the meantime does not start a second
  // dialog.
  isBoardHeld_ = true;
  co_await Engine::Tasks::NextFrame(token);
  SetBoardInteractable(false);
  if (viewBase) viewBase->SetIsInteractable(false);
  // The re-deal comes before the dialog because its outcome chooses the text and whether play goes
  // on. The tiles keep showing their old faces until StartShuffle.
  const Mj::AttemptResult result = rules_->Reshuffle(numAttempts);
  log->Debug("numAttempts {NumAttempts}", result.failed);
  ClearSelection();
  log->Information("no pair left: {Outcome}", result.isSolvable ? "reshuffle" : "no more moves");
  DialogNotification* dialog = Notification();
  // Without a dialog the same two outcomes follow directly: shuffle and continue, or return to the
  // map.
  if (!dialog) {
    if (result.isSolvable) {
      Engine::Task<void> shuffle = StartShuffle();
      co_await shuffle;
      isBoardHeld_ = false;
      if (!UpdateTiles()) ReleaseBoard();
    } else {
      ReturnToMap(true, false);
    }
    co_return;
  }
  Pause();
  // Shared with the dialog, a run-long asset whose callback may come after this screen is gone.
  auto closed = std::make_shared<bool>(false);
  dialog->Load();
  dialog->SetTitle(UI::Localize::GetText("OUT_OF_MOVES"));
  if (result.isSolvable)
    dialog->SetBody(UI::Localize::GetText("RESHUFFLE_CONTINUE")).SetButton(UI::Localize::GetText("RESHUFFLE"));
  else
    dialog->SetBody(UI::Localize::GetText("NO_MORE_MOVES"));
  dialog->OnAfterClose([closed](DialogNotification&) { *closed = true; });
  dialog->Open(0);
  // The flow stays here until the dialog reports that it has closed, so the shuffle is not played
  // behind it.
  auto wait = Engine::Tasks::WaitUntil([closed] { return *closed; }, token);
  co_await wait;
  if (!result.isSolvable) {
    ReturnToMap(true, false);
    co_return;
  }
  Engine::Task<void> shuffle = StartShuffle();
  co_await shuffle;
  // Cleared before Resume because OnPause won't enable the tiles while the hold is set.
  isBoardHeld_ = false;
  Resume();
  // If the new deal is stuck as well, UpdateTiles has started this flow again and the board stays
  // with it.
  if (!UpdateTiles()) ReleaseBoard();
}

}  // namespace Controllers
