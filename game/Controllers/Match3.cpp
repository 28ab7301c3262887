/*
 * Drives the screen of a match-three level around a rules object that holds the board, the clock
 * and the score. StartFlow waits for the services, picks a level, builds the rules and the grid
 * and wires the input; ShowOpening and StartPlay then set the rules going. While play runs,
 * touches are turned into cells for the rules, and Update advances their clock, plays the events
 * they report and redraws through Sync. Pieces are matched to tiles by serial number and drawn
 * from the rules' state, so the picture can be rebuilt at any frame. A win or a loss is handled
 * once and ends the updates.
 */
#include "game/Controllers/Match3.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Cancellation.h"
#include "engine/async/Waits.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "game/Controllers/Dialogs/DialogMatchThreeGoal.h"
#include "game/Game/ScoreFloatManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/Match3/Match3Layout.h"
#include "game/UI/AuthoredValues.h"
#include "game/UI/Localize.h"
#include "game/Views/Match3.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::Match3, "Controllers.Match3");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Match3::log = Loomlog::LogManager::GetLogger("Match3");

namespace M3 = MiniGames::Match3;
namespace Tw = Engine::Tweening;

namespace {
// Replaces the first "{0}" only: "Clear {0}" with 12 becomes "Clear 12". Without an argument the
// text is returned as it is, placeholder included.
std::string Format(const std::string& text, std::optional<int> argument) {
  if (!argument) return text;
  std::string out = text;
  if (auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(*argument));
  return out;
}

// Fills the map with those named sprites that can be read. A missing key or a value that is not an
// object leaves it untouched, so lookups have to expect gaps, as SyncPiece and ShowEffect do.
template <class E>
void ReadSpriteMap(Engine::Authoring::ReadContext& ctx, const nlohmann::json& data, const char* key,
                   const std::vector<std::pair<const char*, E>>& names, std::map<E, Engine::Sprite*>& out) {
  auto it = data.find(key);
  if (it == data.end() || !it->is_object()) return;
  for (const auto& [name, value] : names)
    if (Engine::Sprite* sprite = nullptr; ctx.ReadAsset(*it, name, sprite)) out[value] = sprite;
}
}  // namespace

Match3::Match3() : MiniGameBase(HelpId) {}
Match3::~Match3() = default;

void Match3::Inject(Engine::Di::Container& container) {
  MiniGameBase::Inject(container);
  // The goal dialog is optional: when it cannot be resolved, ShowOpening starts play at once.
  dialogMatchThreeGoal = container.TryResolve<DialogMatchThreeGoal>();
}

// Reads the references, pictures and timings, then brings the numbers into ranges the rules and
// the drawing can work with. The limits are applied after all reads, because one of them depends
// on another value.
void Match3::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "match3View", match3View);
  ctx.ReadAsset(data, "layout", layout);
  ctx.ReadAsset(data, "scoring", scoring);
  ctx.ReadAsset(data, "cellTemplate", cellTemplate);
  ctx.ReadAsset(data, "tileTemplate", tileTemplate);
  ctx.ReadAsset(data, "effectTemplate", effectTemplate);
  ctx.ReadAsset(data, "hintTemplate", hintTemplate);
  ctx.ReadAsset(data, "normalSprite", normalSprite);
  ctx.ReadAsset(data, "filledSprite", filledSprite);
  ctx.ReadAsset(data, "blockSprite", blockSprite);
  ctx.ReadAsset(data, "frozenLockSprite", frozenLockSprite);
  ctx.ReadAsset(data, "bubbleLockSprite", bubbleLockSprite);
  using MT = M3::MatchType;
  ReadSpriteMap<MT>(ctx, data, "powerUpSprites",
                    {{"MatchV", MT::MatchV}, {"MatchH", MT::MatchH}, {"MatchAll", MT::MatchAll}, {"MatchBomb", MT::MatchBomb}, {"MatchShock", MT::MatchShock}},
                    powerUpSprites);
  using EK = M3::EffectKind;
  ReadSpriteMap<EK>(ctx, data, "effectSprites",
                    {{"tileClear", EK::TileClear}, {"powerUpClear", EK::PowerUpClear}, {"line", EK::Line}, {"area", EK::Area},
                     {"shock", EK::Shock}, {"bolt", EK::Bolt}},
                    effectSprites);
  ctx.Read(data, "tileSize", tileSize);
  UI::ReadEase(ctx, data, "fillEasing", fillEasing);
  UI::ReadEase(ctx, data, "swapEasing", swapEasing);
  M3::Settings& s = settings;
  const auto clamp = [](float& v, float hi) { v = std::clamp(v, 0.0f, hi); };
  ctx.Read(data, "swapTime", s.swapTime);
  ctx.Read(data, "swapDelayTime", s.swapDelayTime);
  ctx.Read(data, "fillTime", s.fillTime);
  ctx.Read(data, "preFillTime", s.preFillTime);
  ctx.Read(data, "clearDelayTime", s.clearDelayTime);
  ctx.Read(data, "clearTime", s.clearTime);
  ctx.Read(data, "clearingAt", s.clearingAt);
  ctx.Read(data, "bombDelay", s.bombDelay);
  ctx.Read(data, "bombLightingDelay", s.bombLightingDelay);
  ctx.Read(data, "fadeOut", s.fadeOut);
  ctx.Read(data, "popupTime", s.popupTime);
  ctx.Read(data, "bombSize", s.bombSize);
  ctx.Read(data, "blastWaveSize", s.blastWaveSize);
  ctx.Read(data, "ensureNoMatches", s.ensureNoMatches);
  ctx.Read(data, "ensureNoMatchesAttempts", s.ensureNoMatchesAttempts);
  // The short steps of play are held to at most 1 and the longer waits below to at most 5, and
  // negative times become 0.
  for (float* v : {&s.swapTime, &s.swapDelayTime, &s.fillTime, &s.clearDelayTime, &s.clearTime, &s.bombLightingDelay}) clamp(*v, 1);
  for (float* v : {&s.preFillTime, &s.bombDelay, &s.fadeOut, &s.popupTime}) clamp(*v, 5);
  // This needs clearTime in its final range. With a clearTime of 0.4, a clearingAt of 0.6 becomes
  // 0.4, so the moment falls within the clearing.
  s.clearingAt = std::clamp(s.clearingAt, 0.0f, s.clearTime);
  // A refill step of no time would never let the board be seen moving.
  s.fillTime = std::max(s.fillTime, 0.02f);
  s.preFillTime = std::max(s.preFillTime, 0.02f);
  // Bounds the number of attempts, so that a large authored value cannot keep the search for a
  // board without matches running for long.
  s.ensureNoMatchesAttempts = std::clamp(s.ensureNoMatchesAttempts, 0, 100);
  // The size counts cells to each side of the middle, as the area effect draws it: 8 gives a
  // square of 17 cells.
  s.bombSize = std::clamp(s.bombSize, 0, 8);
  s.blastWaveSize = std::clamp(s.blastWaveSize, 0, 8);
}

// Null unless the level is a tutorial with its own help.
HelpInfo::HelpMenu* Match3::GetHelpSubMenu() const { return layout && layout->tutorialHint ? layout->helpMenu : nullptr; }

bool Match3::GetCanShowHelpDialog(const std::string& helpId) const {
  // A tutorial level shows its help at every start.
  return (layout && layout->tutorialHint) || MiniGameBase::GetCanShowHelpDialog(helpId);
}

// Also covers the time before StartFlow has built the rules, when there is nothing to hint at.
bool Match3::GetIsHintAvailable() const { return rules_ && !rules_->AvailableMatches().empty(); }

// Start cannot wait, so the flow runs on as a detached task. Until it has built the rules, the
// other methods that can be called meanwhile test rules_ first.
void Match3::Start() { StartFlow().Forget(); }

M3::Match3Layout* Match3::ChooseLayout() {
  // A level is judged by what Problem reports against this screen's scoring, so the scoring must
  // have been read before.
  return ChooseLevel(layout, [this](const M3::Match3Layout& level) { return level.Problem(scoring); });
}

// Sets up the screen in a fixed order: services, level, rules, grid, first drawing, input, and
// Setup at the end, when the view already shows the level. A level or view that cannot be used is
// refused before any rules exist, and Update then does nothing.
Engine::Task<void> Match3::StartFlow() {
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::Match3* view = match3View.Get();
  layout = ChooseLayout();
  if (!view || !layout || !cellTemplate || !tileTemplate) {
    RefuseLevel(view, *log, "its view, its level or its templates");
    co_return;
  }
  // The order of these names matters: a target panel's typeIndex points into this list, and so do
  // the sprites given to the goal dialog.
  for (const M3::TileTypeInfo* info : layout->GetSelectedTileTypeInfos()) typeNames_.push_back(info->name);
  // A lock is the rules' state, so a missing picture cannot hold a piece; the level still says so.
  for (const M3::PlacedTile& placed : layout->boardLayout)
    if ((placed.lock == M3::LockType::Frozen && !frozenLockSprite) || (placed.lock == M3::LockType::Bubble && !bubbleLockSprite)) {
      log->Warning("the screen has no picture for the lock at r{Row} c{Col}", placed.row, placed.col);
      break;
    }
  // The marker stays as long as the hint button cools down.
  settings.hintTimer = hintTimer;
  // The settings have to be complete here, the hint time included, since the rules are built from
  // them.
  rules_ = std::make_unique<M3::Rules>(layout->GetLevel(scoring), settings, random, [](const std::string& line) { log->Debug("{Line}", line); });
  log->Information("level {LayoutName} goal {Goal} {Rows} x {Cols}",
                   {layout->Name(), std::string(M3::ToString(rules_->GetGoal().Kind())), layout->maxRows, layout->maxCols});
  // Tells the rules how many panels the view has, before SyncPanels reads the panels back.
  rules_->FillTargets(static_cast<int>(view->targetPanels.size()));
  // The cells must exist before the first Sync, which puts the sprites on them.
  BuildGrid();
  Sync();
  Wire(view->HintButton(), [this] { OnHintButtonClicked(); });
  if (Views::BoardInput* input = view->input.Get()) {
    input->onPress = [this](Engine::Vector2 p) { OnPress(p); };
    input->onOver = [this](Engine::Vector2 p) { OnOver(p); };
    input->onRelease = [this] { OnRelease(); };
  }
  const M3::Goal& goal = rules_->GetGoal();
  view->ShowMoves(rules_->NumMoves());
  view->ShowMinScore(goal.MinScore());
  view->ShowScore(0, false);
  view->SetDisplayed(goal.GetShowNumMoves(), goal.GetShowMinScore());
  SyncPanels(false);
  if (gameManager) view->SetBackground(gameManager->CurrentStateInfo().MiniGameBackground());
  if (Engine::SceneObject* popup = view->popup.Get()) popup->SetActive(false);
  // The callback is told of changes in interactivity, which OnPause reads as the pause state.
  Setup(*view, [this](bool isInteractable) { OnPause(isInteractable); });
}

// Gives the middle of a cell with the board centred on the origin. With 5 columns of width 100,
// column 0 lies at -200, column 2 at 0 and column 4 at 200; y grows with the row. Fractions are
// allowed, so an effect can sit between cells.
Engine::Vector2 Match3::GridToLocal(float row, float col) const {
  const float w = tileSize.x;
  const float h = tileSize.y;
  return {w * col - (w * static_cast<float>(layout->maxCols) * 0.5f - w * 0.5f), h * row - (h * static_cast<float>(layout->maxRows) * 0.5f - h * 0.5f)};
}

// Creates one object for each cell, row by row, so that the index is col + row * MaxCols, the
// formula Sync uses. Row 1, column 2 on a board of 5 columns is entry 7.
void Match3::BuildGrid() {
  Views::Match3* view = match3View.Get();
  Engine::SceneObject* parent = view->cells ? view->cells->Owner() : Owner();
  const M3::Board& board = rules_->GetBoard();
  for (int row = 0; row < board.MaxRows(); ++row)
    for (int col = 0; col < board.MaxCols(); ++col) {
      Engine::SceneObject* object = Engine::Instantiate(*cellTemplate, parent);
      object->SetName("R" + std::to_string(row) + " C" + std::to_string(col));
      if (auto* rect = object->GetComponent<Engine::LayoutRect>()) {
        rect->SetAnchoredPosition(GridToLocal(static_cast<float>(row), static_cast<float>(col)));
        rect->SetSizeDelta(tileSize);
      }
      // An Empty cell keeps its place in the list, so the row-major index stays valid.
      object->SetActive(board.CellType(row, col) != M3::GridTileType::Empty);
      cells_.push_back(object->GetComponent<Engine::UI::Image>());
      // Empty is the starting value so that the first Sync sees a difference on each visible cell
      // and gives it a sprite.
      shownCells_.push_back(M3::GridTileType::Empty);
    }
  // Makes the input area exactly as large as the board, so touches on its outer cells are received
  // too.
  if (view->input)
    view->input->Owner()->GetComponent<Engine::LayoutRect>()->SetSizeDelta(
        {tileSize.x * static_cast<float>(board.MaxCols()), tileSize.y * static_cast<float>(board.MaxRows())});
}

// Shows the goal before play, or begins at once when dialogs are skipped or missing. The callback
// given here must reach StartPlay in both cases, or the level would never begin.
void Match3::ShowOpening(std::function<void()> begin) {
  const M3::Goal& goal = rules_->GetGoal();
  if (skipDialogs || !dialogMatchThreeGoal) {
    StartPlay(begin);
    return;
  }
  std::vector<Engine::Sprite*> sprites;
  for (const std::string& name : typeNames_) sprites.push_back(TypeSprite(name, false));
  // The panels are filled on a copy of the goal, so preparing the dialog leaves the goal inside
  // the rules as it was.
  std::vector<M3::TargetPanel> panels = M3::Goal(goal).FillTargets(static_cast<int>(match3View->targetPanels.size()));
  const std::string prefix = "MATCH3_DLG_";
  const M3::GoalBase* asset = layout->goal;
  // A goal without a text id gives an empty line, and no text is looked up for it.
  const std::string top = asset->topTextId.empty() ? std::string() : Format(UI::Localize::GetText(prefix + asset->topTextId), goal.TopArgument());
  const std::string bottom =
      asset->bottomTextId.empty() || !goal.GetHasBottomText() ? std::string() : Format(UI::Localize::GetText(prefix + asset->bottomTextId), goal.BottomArgument());
  dialogMatchThreeGoal->Load().Setup(panels, sprites, top, bottom, goal.GetIsMinScoreKind());
  // Play waits for the dialog to close, so no time passes in the rules while the goal is being
  // read.
  dialogMatchThreeGoal->OnAfterClose([this, begin = std::move(begin)](DialogMatchThreeGoal&) { StartPlay(begin); });
  dialogMatchThreeGoal->Open(0);
}

// The caller's begin runs first and the rules start after it. The hint button is switched off last
// if the rules show a tutorial hint, so that begin cannot undo it, and Sync draws what the start
// has changed.
void Match3::StartPlay(const std::function<void()>& begin) {
  begin();
  rules_->Start();
  if (rules_->GetIsTutorialHintShown() && viewBase) viewBase->SetHintInteractable(false);
  Sync();
}

void Match3::OnPause(bool isInteractable) {
  // The rules' clock runs only in Update while play runs, so a pause holds every piece, effect
  // timer and the hint's time where they are; nothing else stops.
  log->Debug("pause {IsPaused}", !isInteractable);
}

// The reverse of GridToLocal, rounded to the nearest cell. With 5 columns of 100, x = -160 gives
// 0.9 and so column 0, while -140 gives 1.1 and column 1. The floor matters left of the board:
// -260 gives -0.1, which becomes -1 and is outside, where a plain cast would give column 0.
std::optional<M3::Cell> Match3::CellAt(Engine::Vector2 p) const {
  if (!rules_) return std::nullopt;
  const Engine::Vector2 origin = GridToLocal(0, 0);
  const int col = static_cast<int>(std::floor((p.x - origin.x) / tileSize.x + 0.5f));
  const int row = static_cast<int>(std::floor((p.y - origin.y) / tileSize.y + 0.5f));
  if (!rules_->GetBoard().GetIsInside(row, col)) return std::nullopt;
  return M3::Cell{row, col};
}

// Presses outside play or off the board never reach the rules.
void Match3::OnPress(Engine::Vector2 position) {
  if (!GetIsPlaying()) return;
  if (auto cell = CellAt(position)) rules_->Press(cell->row, cell->col);
}

// A finger dragged over the board reports here; together with the press before it, this gives the
// rules both cells of a swap.
void Match3::OnOver(Engine::Vector2 position) {
  if (!GetIsPlaying()) return;
  if (auto cell = CellAt(position)) rules_->Over(cell->row, cell->col);
}

void Match3::OnRelease() {
  // Always: a release while the board takes no input must not leave a selection behind.
  if (rules_) rules_->Release();
}

void Match3::OnHintButtonClicked() {
  PlaySfx("click");
  // RequestHint comes last in the condition, so no hint is requested on a board that has no match
  // to show.
  if (!rules_ || rules_->AvailableMatches().empty() || !RequestHint(true)) return;
  rules_->ShowHint();
  if (const auto& pair = rules_->HintPair()) log->Debug("hint {First} {Second} {MatchType}", pair->first, pair->second, std::string(M3::ToString(pair->matchType)));
  SyncHint();
}

// The order in a frame is clock, events, drawing, outcome, so the last move is drawn and heard
// before the end is announced. Time advances only during play, but events already reported are
// still played and the pieces still drawn during a pause.
void Match3::Update() {
  MiniGameBase::Update();
  if (!rules_ || isEnded_) return;
  if (GetIsPlaying()) rules_->Advance(Engine::Time::DeltaTime());
  for (const M3::Event& e : rules_->TakeEvents()) Play(e);
  Sync();
  if (rules_->GetOutcome() == M3::Rules::Outcome::Won) {
    // Set before the ending begins, so that a later Update returns early and the outcome is not
    // handled twice.
    isEnded_ = true;
    score = rules_->Score();
    log->Information("won score {Score} moves {Swaps}", score, rules_->Swaps());
    Win();
  } else if (rules_->GetOutcome() == M3::Rules::Outcome::Lost) {
    isEnded_ = true;
    OnOutOfMoves();
  }
}

// Ends the level after a loss. The score is taken over and input and play are stopped before the
// notice appears, and its callback returns to the map. The two kinds of loss differ in the log and
// the notice, not in what follows.
void Match3::OnOutOfMoves() {
  score = rules_->Score();
  const bool noPowerUps = rules_->GetLoss() == M3::Rules::Loss::NoPowerUps;
  log->Information(noPowerUps ? "no power-ups left score {Score}" : "out of moves score {Score}", score);
  if (viewBase) viewBase->SetIsInteractable(false);
  Pause();
  // A board that cannot go on ends the level as a move limit does: the player moves on past it.
  if (noPowerUps) ShowNotice("MATCH3_NO_POWERUPS_TITLE", "MATCH3_NO_POWERUPS", 1.0f, [this] { ReturnToMap(true, false); });
  else ShowNotice("OUT_OF_MOVES", "MATCH3_NO_MORE_MOVES", 1.0f, [this] { ReturnToMap(true, false); });
}

// Turns one event of the rules into sound, picture or button state. It changes nothing in the
// rules, so events affect only what the player sees and hears.
void Match3::Play(const M3::Event& e) {
  using Kind = M3::Event::Kind;
  Views::Match3* view = match3View.Get();
  switch (e.kind) {
    case Kind::Sound:
      if (e.delay > 0) PlaySfx(e.name, e.delay);
      else PlaySfx(e.name);
      break;
    case Kind::Score: ShowScoreFloat(e); break;
    case Kind::Effect: ShowEffect(e); break;
    case Kind::PopupOpen:
      if (Engine::SceneObject* popup = view->popup.Get()) {
        popup->SetActive(true);
        if (auto* rect = popup->GetComponent<Engine::LayoutRect>()) {
          // The popup starts at a fifth of its size and grows to full size with a slight
          // overshoot; without this line a second opening would start at full size.
          rect->SetLocalScale({0.2f, 0.2f, 1});
          Tw::DoScale(rect, Engine::Vector3{1, 1, 1}, 0.3f).SetEase(Tw::Ease::OutBack).SetTarget(this);
        }
      }
      break;
    case Kind::PopupClose:
      if (Engine::SceneObject* popup = view->popup.Get()) popup->SetActive(false);
      break;
    case Kind::Searched:
      // No swap left: the hint button is disabled and never forced back.
      if (e.count == 0 && viewBase) viewBase->SetupHint(GetCanUseHint(false), false);
      break;
    case Kind::HintButtonOn:
      // Switches the button on only if it is off and a hint may be used, so the rules' signal does
      // not override the game's own hint conditions.
      if (viewBase && !viewBase->GetIsHintInteractable() && GetCanUseHint(true)) viewBase->SetHintInteractable(true);
      break;
  }
}

// Null when the level has no tile types or the id is unknown.
Engine::Sprite* Match3::TypeSprite(const std::string& id, bool glow) const {
  const M3::TileTypeInfo* info = layout && layout->tileTypes ? layout->tileTypes->GetTileTypeInfo(id) : nullptr;
  return info ? (glow ? info->glowSprite : info->baseSprite) : nullptr;
}

// Builds the view of a new tile. The parts are found by child name, and a template may lack some
// of them: the pointer is then null and SyncPiece passes over it. Type pictures are set once here,
// while lock, mark and fading are set at each Sync.
Match3::PieceView Match3::MakePiece(const M3::Tile& tile) {
  Views::Match3* view = match3View.Get();
  PieceView piece;
  piece.object = Engine::Instantiate(*tileTemplate, view->pieces ? view->pieces->Owner() : Owner());
  piece.object->SetName(tile.id + " r" + std::to_string(tile.row) + " c" + std::to_string(tile.col));
  if (auto* rect = piece.object->GetComponent<Engine::LayoutRect>()) rect->SetSizeDelta(tileSize);
  const auto part = [&](const char* name) -> Engine::UI::Image* {
    Engine::SceneObject* child = piece.object->Find(name);
    return child ? child->GetComponent<Engine::UI::Image>() : nullptr;
  };
  piece.picture = part("Picture");
  piece.glow = part("Glow");
  piece.lock = part("Lock");
  piece.mark = part("Mark");
  if (piece.picture) piece.picture->SetSprite(TypeSprite(tile.id, false));
  if (piece.glow) piece.glow->SetSprite(TypeSprite(tile.id, true));
  return piece;
}

// Works out where a tile is at the rules' current time. A tile moving from x = -200 to -100 is at
// -150 when its eased progress is 0.5. One that does not move, or has no move time, is put at its
// cell, which also avoids a division by zero.
Engine::Vector2 Match3::PieceAt(const M3::Tile& tile) const {
  const M3::TileAnim* anim = rules_->AnimOf(tile.serial);
  Engine::Vector2 to = GridToLocal(static_cast<float>(tile.row), static_cast<float>(tile.col));
  if (!anim || !tile.isMoving || anim->moveTime <= 0) return to;
  const float t = std::clamp(static_cast<float>((rules_->Now() - anim->moveStart) / anim->moveTime), 0.0f, 1.0f);
  const float eased = Tw::EvaluateEase(anim->isSwap ? swapEasing : fillEasing, t);
  const Engine::Vector2 from = GridToLocal(static_cast<float>(anim->from.row), static_cast<float>(anim->from.col));
  return from + (to - from) * eased;
}

// Sets position, fade, size and markings from the rules' clock, not from tweens, so a piece stops
// by itself when the clock stops.
void Match3::SyncPiece(const M3::Tile& tile, PieceView& piece) {
  auto* rect = piece.object->GetComponent<Engine::LayoutRect>();
  const M3::TileAnim* anim = rules_->AnimOf(tile.serial);
  const double now = rules_->Now();
  if (rect) rect->SetAnchoredPosition(PieceAt(tile));
  float alpha = 1;
  float scale = 1;
  if (anim) {
    // A start below 0 means that this phase has not begun. Fades can overlap, so the lowest alpha
    // wins, and the clamp further down takes care of values outside 0 to 1.
    if (anim->fadeInStart >= 0 && anim->fadeInTime > 0) alpha = std::min(alpha, static_cast<float>((now - anim->fadeInStart) / anim->fadeInTime));
    if (anim->fadeOutStart >= 0 && settings.fadeOut > 0) alpha = std::min(alpha, 1 - static_cast<float>((now - anim->fadeOutStart) / settings.fadeOut));
    if (anim->clearStart >= 0 && settings.clearTime > 0) {
      const float t = std::clamp(static_cast<float>((now - anim->clearStart) / settings.clearTime), 0.0f, 1.0f);
      // A cleared piece swells while it vanishes: halfway through, its scale is 1.125 and its
      // alpha at most 0.5.
      scale = 1 + 0.25f * t;
      alpha = std::min(alpha, 1 - t);
    }
    // The last sibling is drawn on top, so the leading piece of a swap passes over the other one.
    if (tile.isMoving && anim->isSwapLead) piece.object->SetAsLastSibling();
  }
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (rect) rect->SetLocalScale({scale, scale, 1});
  if (piece.picture) piece.picture->SetAlpha(alpha);
  if (piece.glow) {
    piece.glow->Owner()->SetActive(tile.GetIsPowerUp());
    piece.glow->SetAlpha(alpha);
  }
  if (piece.mark) {
    auto it = powerUpSprites.find(tile.matchType);
    // A power-up without a picture for its type shows no mark, instead of the sprite of an earlier
    // type.
    const bool shown = tile.GetIsPowerUp() && it != powerUpSprites.end();
    piece.mark->Owner()->SetActive(shown);
    if (shown) {
      piece.mark->SetSprite(it->second);
      piece.mark->SetAlpha(alpha);
    }
  }
  if (piece.lock) {
    piece.lock->Owner()->SetActive(tile.GetIsLocked());
    if (tile.GetIsLocked()) piece.lock->SetSprite(tile.lock == M3::LockType::Frozen ? frozenLockSprite : bubbleLockSprite);
  }
}

// Brings the screen in line with the rules: cells first, then pieces that are gone, then the tiles
// on the board. It can run as often as needed, because the values already shown are remembered and
// cells, score and moves are touched only on a change.
void Match3::Sync() {
  const M3::Board& board = rules_->GetBoard();
  for (int row = 0; row < board.MaxRows(); ++row)
    for (int col = 0; col < board.MaxCols(); ++col) {
      const std::size_t i = static_cast<std::size_t>(col + row * board.MaxCols());
      const M3::GridTileType type = board.CellType(row, col);
      if (i >= cells_.size() || shownCells_[i] == type || !cells_[i]) continue;
      shownCells_[i] = type;
      cells_[i]->SetSprite(type == M3::GridTileType::Filled ? filledSprite : type == M3::GridTileType::Block ? blockSprite : normalSprite);
    }
  for (auto it = pieces_.begin(); it != pieces_.end();) {
    if (board.Find(it->first)) {
      ++it;
      continue;
    }
    // The scene object has to be destroyed by hand, since erasing the entry drops only the
    // pointer. The loop goes on from the iterator that erase returns, because the old one is no
    // longer valid.
    Engine::SceneObject::Destroy(it->second.object);
    it = pieces_.erase(it);
  }
  for (const auto& [serial, tile] : board.Tiles()) {
    auto it = pieces_.find(serial);
    // A serial not seen before is a new tile and gets its view here; known ones keep theirs while
    // they move across the board.
    if (it == pieces_.end()) it = pieces_.emplace(serial, MakePiece(tile)).first;
    SyncPiece(tile, it->second);
  }
  if (rules_->Score() != shownScore_) {
    // A negative shownScore_ means that no score has been shown yet, so the first one appears
    // without counting up.
    const bool animate = shownScore_ >= 0;
    shownScore_ = rules_->Score();
    score = shownScore_;
    if (viewBase) viewBase->ShowScore(shownScore_, animate);
  }
  if (rules_->NumMoves() != shownMoves_) {
    shownMoves_ = rules_->NumMoves();
    match3View->ShowMoves(shownMoves_);
  }
  SyncPanels(true);
  SyncHint();
}

// Matches the view's panels to the rules' panels by position. Surplus panels are hidden: with 4 in
// the view and 2 in the rules, the last 2 are switched off.
void Match3::SyncPanels(bool /*animate*/) {
  const std::vector<M3::TargetPanel>& panels = rules_->Panels();
  const auto& views = match3View->targetPanels;
  for (std::size_t i = 0; i < views.size(); ++i) {
    Views::PanelMatch3* panel = views[i].Get();
    if (!panel) continue;
    const bool shown = i < panels.size() && panels[i].shown;
    if (panel->Owner()->ActiveSelf() != shown) panel->Owner()->SetActive(shown);
    if (!shown) continue;
    panel->UpdateCount(panels[i].count);
    // The grey-cell panel shows a grey cell, also where it takes over a type's panel.
    Engine::Sprite* sprite = panels[i].typeIndex ? TypeSprite(typeNames_[static_cast<std::size_t>(*panels[i].typeIndex)], false) : filledSprite;
    if (panel->Target() && sprite && panel->Target()->GetSprite() != sprite) panel->Target()->SetSprite(sprite);
  }
}

// Keeps one marker for the whole level, created at the first hint and hidden afterwards when there
// is no pair or one of its two pieces has left the board.
void Match3::SyncHint() {
  const std::optional<M3::TilePair>& pair = rules_->HintPair();
  const M3::Tile* a = pair ? rules_->GetBoard().Find(pair->first) : nullptr;
  const M3::Tile* b = pair ? rules_->GetBoard().Find(pair->second) : nullptr;
  if (!a || !b) {
    if (hintMarker_) hintMarker_->SetActive(false);
    return;
  }
  if (!hintMarker_ && hintTemplate) {
    Views::Match3* view = match3View.Get();
    hintMarker_ = Engine::Instantiate(*hintTemplate, view->effects ? view->effects->Owner() : Owner());
  }
  if (!hintMarker_) return;
  hintMarker_->SetActive(true);
  if (auto* rect = hintMarker_->GetComponent<Engine::LayoutRect>()) {
    const Engine::Vector2 pa = PieceAt(*a);
    const Engine::Vector2 pb = PieceAt(*b);
    // The marker follows both pieces, also while they move. With tiles of 100 and pieces at x =
    // -200 and -100 in the same row, its middle is at -150 and it is 200 wide and 100 high.
    rect->SetAnchoredPosition((pa + pb) * 0.5f);
    rect->SetSizeDelta({std::abs(pa.x - pb.x) + tileSize.x, std::abs(pa.y - pb.y) + tileSize.y});
  }
}

// Shows a short-lived picture for an effect and lets it remove itself. An effect without a sprite
// or a template is left out, and an object lacking the needed parts is destroyed at once.
void Match3::ShowEffect(const M3::Event& e) {
  Views::Match3* view = match3View.Get();
  auto sprite = effectSprites.find(e.effect);
  if (!effectTemplate || sprite == effectSprites.end()) return;
  Engine::SceneObject* object = Engine::Instantiate(*effectTemplate, view->effects ? view->effects->Owner() : Owner());
  auto* rect = object->GetComponent<Engine::LayoutRect>();
  auto* image = object->GetComponent<Engine::UI::Image>();
  if (!rect || !image) {
    Engine::SceneObject::Destroy(object);
    return;
  }
  image->SetSprite(sprite->second);
  const Engine::Vector2 at = GridToLocal(e.row, e.col);
  const Engine::Vector2 to = GridToLocal(e.toRow, e.toCol);
  // Gives even an effect with no time of its own a brief moment on the screen.
  const float life = std::max(e.life, 0.05f);
  rect->SetAnchoredPosition(at);
  using EK = M3::EffectKind;
  switch (e.effect) {
    case EK::Line:
      rect->SetSizeDelta(tileSize);
      // The picture travels in a straight line from the effect's cell to its target over its life,
      // while the fade below runs alongside.
      Tw::Virtual(0, 1, life, [rect, at, to](float t) { rect->SetAnchoredPosition(at + (to - at) * t); }).SetTarget(this);
      break;
    case EK::Bolt: {
      // A stroke from the piece to the shock.
      const Engine::Vector2 d = to - at;
      const float length = std::sqrt(d.x * d.x + d.y * d.y);
      rect->SetAnchoredPosition((at + to) * 0.5f);
      rect->SetSizeDelta({std::max(length, tileSize.x * 0.5f), tileSize.y * 0.35f});
      // The factor turns radians into degrees. A target straight above the start gives 90, which
      // stands the stroke upright.
      rect->SetLocalEulerZ(std::atan2(d.y, d.x) * 57.29578f);
      break;
    }
    case EK::Area: {
      // The middle cell plus bombSize cells on either side: a size of 1 covers 3 by 3 cells.
      const float size = static_cast<float>(2 * settings.bombSize + 1);
      rect->SetSizeDelta(tileSize * size);
      break;
    }
    default: rect->SetSizeDelta(tileSize * 1.3f); break;
  }
  Tw::DoFade(image, 0, life).SetEase(Tw::Ease::InQuad).SetTarget(this);
  // This tween animates nothing and serves as a timer: when the life is over, it destroys the
  // object that the other tweens have been using.
  Tw::Virtual(0, 1, life, [](float) {}).OnComplete([object] { Engine::SceneObject::Destroy(object); }).SetTarget(this);
}

// Floats the points from the place of the match. Events of 0 points show nothing, and a match type
// without scoring info is shown in white.
void Match3::ShowScoreFloat(const M3::Event& e) {
  Views::Match3* view = match3View.Get();
  if (!scoreFloatManager || e.points == 0 || !view->pieces) return;
  const Engine::Vector2 at = GridToLocal(e.row, e.col);
  // The float manager is given a world position, so the board's local point is converted through
  // the pieces' transform.
  const Engine::Vector3 world = view->pieces->TransformPoint({at.x, at.y, 0});
  const M3::ScoreInfo* info = scoring ? scoring->GetScoreInfo(e.matchType) : nullptr;
  const Engine::Color color = info ? info->color : Engine::Color{1, 1, 1, 1};
  if (e.fades) scoreFloatManager->ShowScoreWithColorAndFadeOut(e.points, color, world);
  else scoreFloatManager->ShowScoreWithColor(e.points, color, world);
}

}  // namespace Controllers
