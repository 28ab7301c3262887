/*
 * Plays a tile-matching board whose row 0 is the bottom, driven by a queue of timed callbacks. A
 * drag starts a swap; once the pieces land, the swap is either sent back or puts pieces into
 * tilesToClear_, and each of those clears on its own timers. When that set runs empty the refill
 * begins: it moves pieces down, drops in new ones and clears new lines, step by step, until
 * nothing changes, and then the goal is judged. Callbacks hold a piece's serial and look it up
 * again, since the piece may be gone by then, and counters per piece cancel outdated timers. Input
 * counts only after Start, time passes only through Advance, and sounds, scores and effects queue
 * up as events for the caller to take.
 */
#include "game/MiniGames/Match3/Rules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/MiniGames/BoardLimits.h"
#include "game/Playkit/Random.h"

namespace MiniGames::Match3 {

namespace {
std::string Name(const Tile& t) { return t.id + " r" + std::to_string(t.row) + " c" + std::to_string(t.col); }
// Straight-line distance in cells, used to spread clears outward: a diagonal neighbour is about
// 1.41 away, which at a clearDelayTime of 0.05 clears about 0.07 s later.
float Distance(const Tile& a, const Tile& b) {
  return std::sqrt(static_cast<float>((a.row - b.row) * (a.row - b.row) + (a.col - b.col) * (a.col - b.col)));
}
}  // namespace

// Returns the first problem found. The order matters: the sides are checked before they are
// multiplied, and the grid size before the layout loop indexes the grid.
std::optional<std::string> Validate(const Level& level) {
  if (auto problem = BoardLimits::CheckSides(level.maxRows, level.maxCols, "the board")) return problem;
  if (level.grid.size() != static_cast<std::size_t>(level.maxRows * level.maxCols))
    return "the grid layout has " + std::to_string(level.grid.size()) + " cells for " + std::to_string(level.maxRows) + " x " +
           std::to_string(level.maxCols);
  if (level.types.empty()) return "missing selected tile types";
  // A piece's type is its name: an empty one is no type (an authored piece without a type takes a
  // random one), and two types of one name could not be told apart.
  for (std::size_t i = 0; i < level.types.size(); ++i) {
    if (level.types[i].empty()) return "a selected tile type has no name";
    if (std::find(level.types.begin(), level.types.begin() + static_cast<std::ptrdiff_t>(i), level.types[i]) !=
        level.types.begin() + static_cast<std::ptrdiff_t>(i))
      return "the tile type " + level.types[i] + " is selected twice";
  }
  // Bounds test shared by the layout pieces and the tutorial hint cells.
  const auto inside = [&](int r, int c) { return r >= 0 && r < level.maxRows && c >= 0 && c < level.maxCols; };
  std::set<Cell> placed;
  for (const PlacedTile& p : level.boardLayout) {
    // The bounds test comes first because it guards the index. The grid is row by row: on 8
    // columns, r2 c3 is index 3 + 2 * 8 = 19.
    if (!inside(p.row, p.col) || !GetIsFreeCell(level.grid[static_cast<std::size_t>(p.col + p.row * level.maxCols)]))
      return "a board layout piece stands outside the free cells at r" + std::to_string(p.row) + " c" + std::to_string(p.col);
    if (!placed.insert({p.row, p.col}).second) return "two board layout pieces on r" + std::to_string(p.row) + " c" + std::to_string(p.col);
    if (!p.tileType.empty() && std::find(level.types.begin(), level.types.end(), p.tileType) == level.types.end())
      return "the board layout names the unknown type " + p.tileType;
    // Authored by their numbers: one that names no kind is no piece the board can play.
    if (p.matchType < MatchType::None || p.matchType > MatchType::MatchShock)
      return "a board layout piece has the unknown match type " + std::to_string(static_cast<int>(p.matchType));
    if (p.lock < LockType::None || p.lock > LockType::Bubble)
      return "a board layout piece has the unknown lock " + std::to_string(static_cast<int>(p.lock));
  }
  // A drop feeds the cell one row below it, so its own row runs from 1 to maxRows. With 8 rows, a
  // drop on row 8 stands just above the board and feeds row 7, while row 0 would feed row -1.
  for (const Cell& d : level.drops)
    if (d.col < 0 || d.col >= level.maxCols || d.row < 1 || d.row > level.maxRows) return "a drop cell feeds no cell of the board";
  for (const TileTargetInfo& t : level.tileTargets)
    if (t.tileTypeIndex < 0 || static_cast<std::size_t>(t.tileTypeIndex) >= level.types.size()) return "a tile target names no selected type";
  // The hint cells are looked at only when the level has a tutorial hint; otherwise their values
  // do not matter.
  if (level.tutorialHint && (!inside(level.hintA.row, level.hintA.col) || !inside(level.hintB.row, level.hintB.col)))
    return "the tutorial hint lies outside the board";
  return std::nullopt;
}

// goal_ reads level_, not the parameter, which has been moved from by then. This relies on level_
// being declared before goal_, since members are built in declaration order.
Rules::Rules(Level level, Settings settings, Playkit::Random& random, Log log)
    : level_(std::move(level)),
      settings_(settings),
      random_(&random),
      log_(std::move(log)),
      goal_(level_.goal, level_.targets, level_.tileTargets, level_.types) {
  if (auto problem = Validate(level_)) throw std::invalid_argument(*problem);
  board_ = Board(level_.maxRows, level_.maxCols, level_.grid, [this] { return random_->NextDouble(); });
  numFilled_ = board_.Count(GridTileType::Filled);
  goal_.UpdateFilled(numFilled_);
  numMoves_ = goal_.NumMoves();
  // Authored pieces go down before the random fill, so the fill can avoid lines with them. A piece
  // without a type draws one that fits the pieces placed so far, which makes the order of the list
  // count.
  for (const PlacedTile& p : level_.boardLayout) {
    Tile& tile = MakeTile(p.tileType.empty() ? GetTileType(p.row, p.col) : p.tileType, p.row, p.col);
    if (p.matchType != MatchType::None) tile.matchType = p.matchType;
    // A lock takes away isFree, so gravity passes the piece by. Its serial goes into lockTiles_,
    // where ClearMatches looks for bubbles to open.
    if (p.lock != LockType::None) {
      tile.isFree = false;
      tile.lock = p.lock;
      lockTiles_.insert(tile.serial);
    }
  }
  if (level_.fillEmptyPrePopulate)
    for (int row = 0; row < level_.maxRows; ++row)
      for (int col = 0; col < level_.maxCols; ++col)
        if (board_.GetIsEmpty(row, col) && board_.GetIsFreeCell(row, col)) MakeTile(GetTileType(row, col), row, col);
}

// The panels are kept because later clears update them in place through goal_.UpdateTargets.
void Rules::FillTargets(int count) { panels_ = goal_.FillTargets(count); }

// --- time ---

void Rules::After(double delay, std::function<void()> fn) { timers_.emplace(std::pair{now_ + std::max(0.0, delay), timerSeq_++}, std::move(fn)); }

// Runs the timers due within dt in order of time, and in order of creation when times are equal.
// Callbacks may add timers, and those that fall due within the same call run too. A refill started
// at 0 with steps of 0.1 s, advanced by 0.25, runs its steps at 0.1 and 0.2 and leaves the one at
// 0.3 waiting. A negative dt counts as zero.
void Rules::Advance(float dt) {
  const double end = now_ + std::max(0.0f, dt);
  while (!timers_.empty() && timers_.begin()->first.first <= end) {
    // The entry leaves the map before it runs, so the callback can add timers, or clear them all
    // as Finish does, without destroying the function being executed.
    auto node = timers_.extract(timers_.begin());
    // The clock stands at the timer's own due time during the callback, not at the end of the
    // frame. Chained delays therefore come out the same however time is cut into frames.
    now_ = std::max(now_, node.key().first);
    node.mapped()();
  }
  now_ = end;
  // Only a hint the player asked for times out or falls away when one of its pieces is no longer
  // clearable. A tutorial hint stays until input or the end of play removes it.
  if (hintPair_ && !isTutorialHint_) {
    hintLeft_ -= dt;
    if (hintLeft_ <= 0 || !GetIsHintValid()) hintPair_.reset();
  }
}

void Rules::Say(const std::string& line) const {
  if (log_) log_(line);
}

void Rules::Sound(const std::string& name, float delay) {
  Event e;
  e.kind = Event::Kind::Sound;
  e.name = name;
  e.delay = delay;
  Emit(std::move(e));
}

void Rules::Effect(EffectKind kind, Cell at, Cell to, float life) {
  Event e;
  e.kind = Event::Kind::Effect;
  e.effect = kind;
  e.row = static_cast<float>(at.row);
  e.col = static_cast<float>(at.col);
  e.toRow = static_cast<float>(to.row);
  e.toCol = static_cast<float>(to.col);
  e.life = life;
  Emit(std::move(e));
  // PollAllCleared reads these end times to hold the refill while effects still play.
  effectsEnd_.push_back(now_ + life);
}

const TileAnim* Rules::AnimOf(int serial) const {
  auto it = anims_.find(serial);
  return it == anims_.end() ? nullptr : &it->second;
}

// The refill flag covers the falling steps, and the waiting flag covers the pause between the last
// clear and the refill. The no-more-matches notice is not part of this test; it has its own query.
bool Rules::GetIsSettled() const {
  return !routineRunning_ && !isWaitingForAllCleared_ && tilesToClear_.empty() && board_.GetAllClearingCompleted();
}

// --- pieces ---

std::string Rules::GetTileType() { return level_.types[static_cast<std::size_t>(random_->Next(static_cast<int>(level_.types.size())))]; }

// Redraws while the type would make a line at this cell, but only a limited number of times. With
// 8 attempts there are at most 9 draws, and the last one is kept even if it matches, so a board
// with few types cannot loop for ever. The number of draws also shifts what the generator yields
// afterwards.
std::string Rules::GetTileType(int row, int col) {
  std::string type = GetTileType();
  if (!settings_.ensureNoMatches) return type;
  for (int attempts = settings_.ensureNoMatchesAttempts; attempts > 0 && board_.GetCanMatch(type, row, col); --attempts) type = GetTileType();
  return type;
}

Tile& Rules::MakeTile(const std::string& type, int row, int col) {
  Tile& tile = board_.Add(type, row, col);
  // The animation starts at the piece's own cell, so a piece that has not moved yet has a valid
  // start position.
  anims_[tile.serial].from = {row, col};
  return tile;
}

// The board changes at once and only the picture travels: rules that run during the move already
// see the piece in its new cell. The start cell has to be noted before SetTile places the piece.
void Rules::MoveTile(Tile& tile, int row, int col, float time, bool isSwap, std::function<void()> onComplete) {
  TileAnim& anim = anims_[tile.serial];
  anim.from = {tile.row, tile.col};
  anim.moveStart = now_;
  anim.moveTime = time;
  anim.isSwap = isSwap;
  anim.isSwapLead = false;
  board_.SetTile(tile, row, col);
  tile.isMoving = true;
  const int serial = tile.serial;
  // A newer move of the same piece raises the token, so the timer of the older move finds a
  // different number and does nothing.
  const int token = ++moveTokens_[serial];
  After(time, [this, serial, token, onComplete = std::move(onComplete)] {
    Tile* t = board_.Find(serial);
    if (!t || moveTokens_[serial] != token) return;
    // The callback runs while isMoving is still set. It must not remove the piece directly,
    // because t is used once more after it; ResolveSwap keeps to this by removing pieces only
    // through timers.
    if (onComplete) onComplete();
    t->isMoving = false;
  });
}

void Rules::SwapTiles(int a, int b, std::function<void(int, int)> onComplete) {
  Tile* ta = board_.Find(a);
  Tile* tb = board_.Find(b);
  if (!ta || !tb) return;
  Say("SWAP " + Name(*ta) + " <-> " + Name(*tb));
  // Both cells are noted before the first move, which already changes where the first piece
  // stands.
  const Cell ca{ta->row, ta->col};
  const Cell cb{tb->row, tb->col};
  MoveTile(*ta, cb.row, cb.col, settings_.swapTime, true, {});
  // Set after MoveTile, which resets the lead mark on each move.
  anims_[a].isSwapLead = true;
  // The callback hangs on the second piece. Both timers fall due together and run in order of
  // creation, so the first piece has landed by the time the swap is resolved.
  MoveTile(*tb, ca.row, ca.col, settings_.swapTime, true, onComplete ? std::function<void()>([onComplete, a, b] { onComplete(a, b); }) : nullptr);
}

// --- input ---

void Rules::Press(int row, int col) {
  Tile* tile = board_.GetTileAtChecked(row, col);
  if (!tile || !tile->GetIsClearable() || !GetIsInteractable()) return;
  // In tap mode a press fires the piece and never selects it, which is why Over can start no swap
  // there. A plain piece has no power-up kind, so a tap on it clears nothing.
  if (level_.oneClickPowerUps) {
    ClearHint();
    if (!tile->GetIsLocked()) ClearPowerUp(tile->serial);
    return;
  }
  selected_ = tile->serial;
  ClearHint();
}

// The selection goes even while input is blocked, so no stale drag survives. The hint is cleared
// only if a piece was still selected: Over has already dropped the selection when the drag made a
// swap.
void Rules::Release() {
  const bool wasSelected = selected_.has_value();
  selected_.reset();
  if (wasSelected && GetIsInteractable()) ClearHint();
}

// Dragging onto an adjacent piece starts the swap. Reaching a clearable, unlocked piece that is
// not adjacent ends the drag without one, whereas an empty cell or a locked piece returns early
// and keeps the selection.
void Rules::Over(int row, int col) {
  Tile* tile = board_.GetTileAtChecked(row, col);
  if (!tile || !tile->GetIsClearable() || !GetIsInteractable() || !selected_ || *selected_ == tile->serial) return;
  Tile* first = board_.Find(*selected_);
  if (!first || first->GetIsLocked() || tile->GetIsLocked() || !first->GetIsClearable() || !tile->GetIsClearable()) return;
  if (first->GetIsAdjacent(*tile)) SwapTiles(first->serial, tile->serial, [this](int a, int b) { ResolveSwap(a, b); });
  selected_.reset();
}

// Runs when both pieces have arrived, so their rows and columns are the new ones. Either piece may
// have been removed during the travel, and then there is nothing left to resolve.
void Rules::ResolveSwap(int a, int b) {
  Tile* ta = board_.Find(a);
  Tile* tb = board_.Find(b);
  if (!ta || !tb || outcome_ != Outcome::Playing) return;
  Direction direction = Direction::None;
  if (tb->col > ta->col) direction = Direction::Right;
  else if (tb->col < ta->col) direction = Direction::Left;
  else if (tb->row > ta->row) direction = Direction::Up;
  else if (tb->row < ta->row) direction = Direction::Down;
  Say("swapDirection " + std::string(ToString(direction)));
  // The first swap to be resolved gives the hint button back, whether or not it makes a line.
  if (isHintButtonHeld_) {
    isHintButtonHeld_ = false;
    Event e;
    e.kind = Event::Kind::HintButtonOn;
    Emit(std::move(e));
  }
  bool matched = false;
  // A special pair fires directly and skips the line search, so it needs no line to count as a
  // valid swap.
  if (GetIsSpecial(*ta, *tb)) {
    ClearShockBlastOrBlastWave(a, b);
    matched = true;
  } else {
    // Each piece is looked up and tested in turn, because clearing the first one's line can
    // already have marked the second.
    for (int serial : {a, b}) {
      const Tile* t = board_.Find(serial);
      if (!t) continue;
      if (t->isClearing) {
        // A line of the refill took the piece while it travelled: the swap made a line.
        matched = true;
        continue;
      }
      Board::Match m = board_.GetMatches(*t);
      if (m.type == MatchType::None) continue;
      ClearMatches(serial, m.type, std::move(m.tiles));
      matched = true;
    }
  }
  // A swap without result costs no move and is not counted in swaps_.
  if (!matched) {
    SwapBack(a, b);
    return;
  }
  ++swaps_;
  // Moves run down only when the goal shows them, and stop at zero.
  if (goal_.GetShowNumMoves()) numMoves_ = std::max(0, numMoves_ - 1);
}

// Without isFree the two pieces cannot be taken by gravity during the pause, which would move them
// away from the cells they are to leave together.
void Rules::SwapBack(int a, int b) {
  for (int serial : {a, b})
    if (Tile* t = board_.Find(serial)) t->isFree = false;
  After(settings_.swapDelayTime, [this, a, b] {
    Tile* ta = board_.Find(a);
    Tile* tb = board_.Find(b);
    for (Tile* t : {ta, tb})
      if (t) t->isFree = !t->GetIsLocked();
    // The way back carries no callback; resolving it again would send the pair to and fro without
    // end. If a piece began clearing during the pause, both stay where they are.
    if (ta && tb && !ta->isClearing && !tb->isClearing) SwapTiles(a, b, {});
    Sound("match3_swap_back");
    FindAllAvailableMatches();
  });
}

// --- specials and power-ups ---

MatchType Rules::GetSpecialKind(const Tile& a, const Tile& b) const {
  // Must agree with GetIsSpecial: this one fills the candidate list and the other carries out the
  // swap. A shock needs no matching partner, while a bomb needs GetIsMatch and a partner that is a
  // power-up.
  if (a.matchType == MatchType::MatchShock || b.matchType == MatchType::MatchShock) return MatchType::MatchShock;
  if (!a.GetIsMatch(b)) return MatchType::None;
  if ((a.matchType == MatchType::MatchBomb && b.GetIsPowerUp()) || (b.matchType == MatchType::MatchBomb && a.GetIsPowerUp()))
    return MatchType::MatchBomb;
  return MatchType::None;
}

// Tests and marks in one go. The first rule that fits wins: of two shocks only a is marked, and b
// later falls back to its own type in ClearTilesOfSameType.
bool Rules::GetIsSpecial(Tile& a, Tile& b) {
  // The marks are set here, on a real swap, and nowhere else.
  if (a.matchType == MatchType::MatchShock) {
    a.shockType = a.id;
    return true;
  }
  if (b.matchType == MatchType::MatchShock) {
    b.shockType = b.id;
    return true;
  }
  if (!a.GetIsMatch(b)) return false;
  if (a.matchType == MatchType::MatchBomb && b.GetIsPowerUp()) {
    // The mark makes ClearTilesInArea use blastWaveSize instead of bombSize, by default 2 instead
    // of 1.
    a.isBlastWave = true;
    return true;
  }
  if (b.matchType == MatchType::MatchBomb && a.GetIsPowerUp()) {
    b.isBlastWave = true;
    return true;
  }
  return false;
}

void Rules::ClearShockBlastOrBlastWave(int a, int b) {
  for (int serial : GetPowerUps({a, b})) ClearPowerUp(serial);
}

// Leaves out pieces that are gone, spent or locked, and orders the rest by the enum order of their
// match type. Equal kinds keep the order they came in, so the result is repeatable. The list is
// complete before any of them fires, and firing resets matchType.
std::vector<int> Rules::GetPowerUps(const std::vector<int>& tiles) const {
  std::vector<int> out;
  for (int serial : tiles)
    if (const Tile* t = board_.Find(serial); t && t->GetIsPowerUp() && !t->isPowerUpSpent && !t->GetIsLocked()) out.push_back(serial);
  std::stable_sort(out.begin(), out.end(), [this](int x, int y) { return board_.Find(x)->matchType < board_.Find(y)->matchType; });
  return out;
}

// Clears one line in a fixed order: fire the power-ups in it, score it or turn the match piece
// into a new power-up, clear the rest, then open bubbles beside it. The list is a copy because the
// match piece may be taken out of it.
void Rules::ClearMatches(int matchSerial, MatchType matchType, std::vector<int> matches) {
  // Old power-ups fire before the match piece gets its new kind; otherwise the one just earned
  // would go off at once.
  for (int serial : GetPowerUps(matches)) ClearPowerUp(serial);
  Tile* matchTile = board_.Find(matchSerial);
  if (matchType == MatchType::Match3 || !matchTile) {
    Sound("match3_match_single");
    // The score floats at the middle of the line's bounding box. Columns 2 to 4 give 3 and columns
    // 2 to 5 give 3.5, between two cells. If no piece is found, the minimum stays above the
    // maximum and nothing is scored.
    float minR = 1e9f, maxR = -1e9f, minC = 1e9f, maxC = -1e9f;
    for (int serial : matches)
      if (const Tile* t = board_.Find(serial)) {
        minR = std::min(minR, static_cast<float>(t->row));
        maxR = std::max(maxR, static_cast<float>(t->row));
        minC = std::min(minC, static_cast<float>(t->col));
        maxC = std::max(maxC, static_cast<float>(t->col));
      }
    if (minR <= maxR) UpdateScore((minR + maxR) / 2, (minC + maxC) / 2, MatchType::Match3);
  } else {
    // The match piece leaves the list, so it stays on the board as the new power-up. No score is
    // given on this branch; that comes when the power-up fires.
    std::erase(matches, matchSerial);
    if (matchType == MatchType::MatchBomb || matchType == MatchType::MatchShock) {
      // The match piece may have been a power-up that just fired and marked itself for clearing.
      // For a bomb or a shock that clear is called off and the piece counts as unspent again, so
      // the new power-up survives and can fire.
      if (tilesToClear_.erase(matchSerial)) UnclearTile(*matchTile);
      matchTile->isPowerUpSpent = false;
    }
    if (matchTile->GetIsLocked()) {
      Sound("match3_match_single");
    } else {
      matchTile->matchType = matchType;
      Say("power-up " + std::string(ToString(matchType)) + " " + Name(*matchTile));
      if (!matchTile->isPowerUpSpent) Sound("match3_powerup");
    }
  }
  for (int serial : matches)
    if (Tile* t = board_.Find(serial)) {
      // A piece already hit by a power-up of this line keeps its earlier kind and delay, because
      // ClearTile ignores a second call.
      ClearTile(*t, MatchType::Match3, 0);
      tilesToClear_.insert(serial);
    }
  // Works on a copy, since Unlock erases from lockTiles_ during the loop.
  const std::set<int> locks = lockTiles_;
  for (int serial : locks) {
    Tile* locked = board_.Find(serial);
    if (!locked || locked->lock != LockType::Bubble) continue;
    // The cleared pieces still stand on the board here, as removal waits for a timer, so their
    // cells can be compared. One adjacent piece is enough to open a bubble.
    for (int m : matches)
      if (const Tile* t = board_.Find(m); t && t->GetIsAdjacent(*locked)) {
        Unlock(*locked);
        break;
      }
  }
}

// Scores and fires one power-up. Other power-ups in its reach are not fired here: they are marked
// for clearing and go off in OnTileCleared, so a chain runs over time instead of by recursion.
void Rules::ClearPowerUp(int serial) {
  Tile* tile = board_.Find(serial);
  if (!tile) return;
  // An authored MatchSingle is no power-up: it scores and clears like a plain piece.
  const MatchType kind = tile->matchType == MatchType::MatchSingle ? MatchType::None : tile->matchType;
  UpdateScore(static_cast<float>(tile->row), static_cast<float>(tile->col), kind);
  // The kind is wiped before the strike, so the piece no longer counts as a power-up when its own
  // clear ends. The local copy decides what is fired.
  tile->matchType = MatchType::None;
  switch (kind) {
    case MatchType::MatchV:
      tile->isPowerUpSpent = true;
      ClearTilesLine(*tile, true);
      break;
    case MatchType::MatchH:
      tile->isPowerUpSpent = true;
      ClearTilesLine(*tile, false);
      break;
    case MatchType::MatchAll:
      tile->isPowerUpSpent = true;
      // Where the two lines meet, the second call finds the piece already clearing and leaves its
      // timing alone.
      ClearTilesLine(*tile, true);
      ClearTilesLine(*tile, false);
      break;
    case MatchType::MatchBomb:
      tile->isPowerUpSpent = true;
      ClearTilesInArea(*tile);
      break;
    case MatchType::MatchShock:
      tile->isPowerUpSpent = true;
      ClearTilesOfSameType(*tile);
      break;
    default: break;
  }
}

// Clears the run outward from the piece. With a clearDelayTime of 0.05, a piece three cells away
// starts after 0.15 s, and the line effect toward it lasts 0.1 + 0.15 = 0.25 s. lo and hi start at
// the piece itself, so a side with nothing to hit gets no effect.
void Rules::ClearTilesLine(Tile& tile, bool vertical) {
  const std::vector<int> run = vertical ? board_.GetTilesV(tile.row, tile.col) : board_.GetTilesH(tile.row, tile.col);
  int lo = vertical ? tile.row : tile.col;
  int hi = lo;
  const MatchType kind = vertical ? MatchType::MatchV : MatchType::MatchH;
  for (int serial : run) {
    Tile* t = board_.Find(serial);
    const int at = vertical ? t->row : t->col;
    lo = std::min(lo, at);
    hi = std::max(hi, at);
    ClearTile(*t, kind, settings_.clearDelayTime * static_cast<float>(std::abs(at - (vertical ? tile.row : tile.col))));
    tilesToClear_.insert(serial);
  }
  const int here = vertical ? tile.row : tile.col;
  const auto toward = [&](int end) {
    const Cell to = vertical ? Cell{end, tile.col} : Cell{tile.row, end};
    Effect(EffectKind::Line, {tile.row, tile.col}, to, settings_.lineFxTime + settings_.clearDelayTime * static_cast<float>(std::abs(end - here)));
  };
  if (hi > here) toward(hi);
  if (lo < here) toward(lo);
  Sound("match3_match_line");
}

void Rules::ClearTilesInArea(Tile& tile) {
  const int size = tile.isBlastWave ? settings_.blastWaveSize : settings_.bombSize;
  for (int serial : board_.GetTilesInArea(tile.row, tile.col, size)) {
    Tile* t = board_.Find(serial);
    ClearTile(*t, MatchType::MatchBomb, Distance(*t, tile) * settings_.clearDelayTime);
    tilesToClear_.insert(serial);
  }
  Effect(EffectKind::Area, {tile.row, tile.col}, {tile.row, tile.col}, settings_.areaFxTime);
  Sound("match3_match_blastwave");
}

// Clears the pieces of one type with a delay that grows with distance, and the shock itself last.
// A piece five cells away waits 0.2 + 5 * 0.05 = 0.45 s by default.
void Rules::ClearTilesOfSameType(Tile& tile) {
  // A shock clears its own type unless a swap chose otherwise; the candidate search marks nothing.
  if (tile.shockType.empty()) tile.shockType = tile.id;
  float largest = 0;
  std::vector<int> hit;
  for (int serial : board_.GetTilesOfType(tile.shockType)) {
    if (serial == tile.serial) continue;
    Tile* t = board_.Find(serial);
    const float delay = settings_.bombDelay + Distance(*t, tile) * settings_.clearDelayTime;
    ClearTile(*t, MatchType::MatchShock, delay);
    tilesToClear_.insert(serial);
    largest = std::max(largest, delay);
    hit.push_back(serial);
  }
  // The shock waits for the slowest hit, so it stays until the last of them begins to clear. With
  // no hits the delay is 0.
  ClearTile(tile, MatchType::MatchShock, largest);
  tilesToClear_.insert(tile.serial);
  Effect(EffectKind::Shock, {tile.row, tile.col}, {tile.row, tile.col}, largest + settings_.bombLightingDelay);
  for (int serial : hit) {
    const Tile* t = board_.Find(serial);
    // Reads the delay stored in the piece instead of the one computed above: a piece that was
    // already clearing has kept its own, and the bolt has to end with that.
    Effect(EffectKind::Bolt, {t->row, t->col}, {tile.row, tile.col}, t->clearingDelay + settings_.bombLightingDelay);
  }
  Sound("match3_match_shockblast", settings_.bombLightingDelay);
}

// A kind without an entry in the score table gives no points and no event. A power-up kind
// additionally pays the MatchSingle value for each piece pending at that moment.
void Rules::UpdateScore(float row, float col, MatchType kind) {
  if (auto it = level_.scores.find(kind); it != level_.scores.end()) {
    Event e;
    e.kind = Event::Kind::Score;
    e.row = row;
    e.col = col;
    e.points = it->second;
    e.matchType = kind;
    Emit(e);
    score_ += it->second;
    // One line a scoring, so a run's score can be told from its log and the score table.
    Say("scored " + std::string(ToString(kind)));
  }
  if (!MatchTypeEx::GetIsPowerUp(kind)) return;
  auto single = level_.scores.find(MatchType::MatchSingle);
  if (single == level_.scores.end()) return;
  // ClearPowerUp scores before it strikes, so this set holds what was pending earlier, not the
  // pieces the power-up is about to add.
  for (int serial : tilesToClear_)
    if (const Tile* t = board_.Find(serial)) {
      Event e;
      e.kind = Event::Kind::Score;
      e.row = static_cast<float>(t->row);
      e.col = static_cast<float>(t->col);
      e.points = single->second;
      e.matchType = MatchType::MatchSingle;
      e.fades = true;
      Emit(e);
      score_ += single->second;
      Say("scored " + std::string(ToString(MatchType::MatchSingle)));
    }
}

// --- clearing ---

void Rules::ClearTile(Tile& tile, MatchType kind, float delay) {
  // The first clear wins; later hits change neither kind nor delay. The rest is a chain of timers:
  // with a delay of 0.1 the clip starts at 0.1, OnTileClearing runs at 0.25 and OnTileCleared at
  // 0.4. Callers add the serial to tilesToClear_ themselves, and the refill depends on that.
  if (tile.isClearing) return;
  tile.clearingMatchType = kind;
  tile.clearingDelay = delay;
  tile.isClearing = true;
  const int serial = tile.serial;
  // UnclearTile and Unlock raise this number to cancel the timers below, which then no longer
  // match it.
  const int token = ++clearTokens_[serial];
  After(delay, [this, serial, token] {
    Tile* t = board_.Find(serial);
    if (!t || clearTokens_[serial] != token) return;
    // The lock is tested when the delay ends, not when the clear was ordered, so a piece unlocked
    // in between is handled as Unlock left it.
    if (t->GetIsLocked()) {
      // A clear that hits a locked piece only opens its lock.
      Unlock(*t);
      return;
    }
    anims_[serial].clearStart = now_;
    // clearingAt must not exceed clearTime. Otherwise the piece would be gone first, this callback
    // would do nothing, and a Filled cell under it would never be counted down.
    After(settings_.clearingAt, [this, serial, token] {
      if (board_.Find(serial) && clearTokens_[serial] == token) OnTileClearing(serial);
    });
    After(settings_.clearTime, [this, serial, token] {
      if (board_.Find(serial) && clearTokens_[serial] == token) OnTileCleared(serial);
    });
  });
}

// Cancels a clear under way by making its timers outdated. The caller has to take the serial out
// of tilesToClear_, or the refill would wait for a clear that never ends.
void Rules::UnclearTile(Tile& tile) {
  tile.isClearing = false;
  tile.clearingMatchType = MatchType::None;
  ++clearTokens_[tile.serial];
  anims_[tile.serial].clearStart = -1;
}

// The piece survives: its pending clear is dropped, it keeps its type and it becomes free to fall.
void Rules::Unlock(Tile& tile) {
  const LockType lock = tile.lock;
  Effect(EffectKind::TileClear, {tile.row, tile.col}, {tile.row, tile.col}, settings_.tileFxTime);
  Sound(lock == LockType::Frozen ? "match3_clear_barrier" : "match3_clear_oilslick");
  lockTiles_.erase(tile.serial);
  ++clearTokens_[tile.serial];  // a pending clear of the locked piece ends with its lock
  tile.isClearing = false;
  tile.clearingMatchType = MatchType::None;
  tile.lock = LockType::None;
  tile.isFree = true;
  Say("unlocked " + Name(tile));
  // The last pending piece may be this one: the refill must not wait for another clear.
  if (tilesToClear_.erase(tile.serial) && tilesToClear_.empty()) WaitForAllCleared();
}

void Rules::OnTileClearing(int serial) {
  Tile* tile = board_.Find(serial);
  // The cell turns Normal with the first clear over it, so later clears on the same cell do not
  // lower numFilled_ again.
  if (board_.CellType(tile->row, tile->col) == GridTileType::Filled) {
    board_.SetCellType(tile->row, tile->col, GridTileType::Normal);
    --numFilled_;
    goal_.UpdateFilled(numFilled_);
    goal_.UpdateTargets(panels_);
  }
  Effect(EffectKind::TileClear, {tile->row, tile->col}, {tile->row, tile->col}, settings_.tileFxTime);
  if (tile->clearingMatchType != MatchType::Match3)
    Effect(EffectKind::PowerUpClear, {tile->row, tile->col}, {tile->row, tile->col}, settings_.tileFxTime);
}

// Counts the piece for the goal, fires it if it is an unspent power-up, and only then removes it,
// since firing needs its cell and type.
void Rules::OnTileCleared(int serial) {
  Tile* tile = board_.Find(serial);
  goal_.OnTileCleared(tile->id);
  goal_.UpdateTargets(panels_);
  // Must come before the erase from tilesToClear_ below. The pieces hit here join the set first,
  // so it does not run empty in mid-chain and the refill waits for them too.
  if (tile->GetIsPowerUp() && !tile->isPowerUpSpent) ClearPowerUp(serial);
  if (selected_ == serial) selected_.reset();
  board_.Remove(serial);
  anims_.erase(serial);
  moveTokens_.erase(serial);
  clearTokens_.erase(serial);
  // Only the last pending piece starts the wait for the refill.
  if (tilesToClear_.erase(serial) && tilesToClear_.empty()) WaitForAllCleared();
}

void Rules::WaitForAllCleared() {
  // One poll at a time; a second one would only end in another StartFill.
  if (isWaitingForAllCleared_) return;
  isWaitingForAllCleared_ = true;
  PollAllCleared(now_);
}

// Checks every 0.02 s whether effects and clears are over. For a plain line cleared at 0 with the
// default times, the pieces go at 0.3, but the effect begun at 0.15 lasts until 0.55, so the
// refill starts shortly after that. since stays fixed through the repeats and bounds the wait by
// maxEffectWait.
void Rules::PollAllCleared(double since) {
  std::erase_if(effectsEnd_, [this](double end) { return end <= now_; });
  // Neither an effect nor a piece holds the refill for ever.
  const bool isHeld = (!effectsEnd_.empty() || !board_.GetAllClearingCompleted()) && now_ - since < settings_.maxEffectWait;
  if (isHeld) {
    After(0.02, [this, since] { PollAllCleared(since); });
    return;
  }
  isWaitingForAllCleared_ = false;
  StartFill(false);
}

// --- refill ---

void Rules::StartFill(bool isPreFill) {
  if (routineRunning_ || outcome_ != Outcome::Playing) return;
  routineRunning_ = true;
  // The chosen pace is handed from step to step and holds for the whole run.
  const float t = isPreFill ? settings_.preFillTime : settings_.fillTime;
  After(t, [this, t] { FillStep(t); });
}

void Rules::FillStep(float t) {
  if (outcome_ != Outcome::Playing) return;
  // Both calls are stored before they are tested: written directly into the condition, || would
  // skip the drops in any step where a piece moved. Moving first also empties the cells that the
  // drops then fill.
  const bool moved = MoveTiles(t);
  const bool dropped = GenerateDropTiles(t);
  if (moved || dropped) {
    // Swaps the preferred side for diagonal slides, so repeated steps do not pile pieces up on one
    // side.
    isInverse_ = !isInverse_;
    // This step's moves were queued earlier with the same delay, so they have landed when the next
    // step runs and those pieces can move on.
    After(t, [this, t] { FillStep(t); });
    return;
  }
  if (ClearAllValidMatches() || !tilesToClear_.empty() || !board_.GetAllClearingCompleted()) {
    // Lines found, or pieces still clearing, moving or held: not settled yet.
    After(t, [this, t] { FillStep(t); });
    return;
  }
  // Has to be cleared before the search, which returns at once while a refill runs.
  routineRunning_ = false;
  FindAllAvailableMatches();
  // The notice ends with a refill of its own, and the board is judged there.
  if (noMoreMatchesRunning_) return;
  const Goal::Verdict verdict = goal_.GetIsGoalComplete(score_, numFilled_, numMoves_);
  // Winning is tested first, so reaching the goal with the last move counts as a win.
  if (verdict.isComplete) {
    Finish(Outcome::Won);
  } else if (verdict.isOutOfMoves) {
    Finish(Outcome::Lost, Loss::OutOfMoves);
  } else if (availableMatches_.empty()) {
    // In tap mode a board without a power-up leaves the player nothing to do.
    if (level_.oneClickPowerUps) Finish(Outcome::Lost, Loss::NoPowerUps);
    else NoMoreMatches();
  }
}

bool Rules::GetIsOpen(int row, int col) const { return board_.GetIsFreeCell(row, col) && board_.GetIsEmpty(row, col); }

// Asks about the cell beside a piece that wants to slide. True means nothing will come straight
// down through it: it lies off the board, is no free cell, or holds a locked piece. An empty free
// cell or an unlocked piece gives false, because the hole below can then be filled from its own
// column.
bool Rules::GetCanMoveDiagonally(int row, int col) const {
  if (!board_.GetIsInside(row, col)) return true;
  const Tile* tile = board_.GetTileAt(row, col);
  if (!tile) return !board_.GetIsFreeCell(row, col);
  return tile->GetIsLocked() && board_.GetIsFreeCell(row, col);
}

bool Rules::MoveTiles(float t) {
  bool moved = false;
  // Rows go from the bottom up, so a piece that falls leaves its cell open for the one above in
  // the same pass, and a whole column sinks together. Row 0 has nothing below it and is left out.
  for (int row = 1; row < level_.maxRows; ++row)
    for (int col = 0; col < level_.maxCols; ++col) {
      Tile* tile = board_.GetTileAt(row, col);
      // A piece mid-swap or mid-clear is not free to fall.
      if (!tile || !tile->isFree || tile->isMoving || tile->isClearing) continue;
      int target = -1;
      // Straight down comes before any slide.
      if (GetIsOpen(row - 1, col)) {
        target = col;
      } else {
        const bool left = GetIsOpen(row - 1, col - 1) && GetCanMoveDiagonally(row, col - 1);
        const bool right = GetIsOpen(row - 1, col + 1) && GetCanMoveDiagonally(row, col + 1);
        if (isInverse_) target = right ? col + 1 : (left ? col - 1 : -1);
        else target = left ? col - 1 : (right ? col + 1 : -1);
      }
      if (target < 0) continue;
      board_.ClearTile(row, col);
      MoveTile(*tile, row - 1, target, t, false, {});
      moved = true;
    }
  return moved;
}

// Puts a new piece into each open cell below a drop, at most one per drop and step.
bool Rules::GenerateDropTiles(float t) {
  bool dropped = false;
  for (const Cell& drop : level_.drops) {
    if (!GetIsOpen(drop.row - 1, drop.col)) continue;
    // The piece is first made in its target cell, so the type is drawn against the neighbours
    // there. It is then lifted off and moved in from the drop cell, which makes the animation
    // start one row higher.
    Tile& tile = MakeTile(GetTileType(drop.row - 1, drop.col), drop.row - 1, drop.col);
    TileAnim& anim = anims_[tile.serial];
    anim.fadeInStart = now_;
    anim.fadeInTime = t;
    board_.ClearTile(drop.row - 1, drop.col);
    tile.row = drop.row;  // it starts at the drop cell, above its target
    MoveTile(tile, drop.row - 1, drop.col, t, false, {});
    dropped = true;
  }
  return dropped;
}

// Scans from the bottom row up and left to right. The piece being scanned is the match piece, so
// this order decides which piece of a longer line becomes the power-up.
bool Rules::ClearAllValidMatches() {
  bool any = false;
  for (int row = 0; row < level_.maxRows; ++row)
    for (int col = 0; col < level_.maxCols; ++col) {
      const Tile* tile = board_.GetTileAt(row, col);
      if (!tile || !board_.GetIsFreeCell(row, col) || !tile->GetIsClearable() || tile->GetIsLocked()) continue;
      Board::Match m = board_.GetMatches(*tile);
      if (m.type == MatchType::None) continue;
      ClearMatches(tile->serial, m.type, std::move(m.tiles));
      any = true;
    }
  return any;
}

void Rules::FindAllAvailableMatches() {
  // During a refill the old list stays as it is; the refill searches again when it settles.
  if (routineRunning_) return;
  availableMatches_.clear();
  for (int row = 0; row < level_.maxRows; ++row)
    for (int col = 0; col < level_.maxCols; ++col) {
      const Tile* tile = board_.GetTileAt(row, col);
      if (!tile || !board_.GetIsFreeCell(row, col) || !tile->GetIsClearable() || tile->GetIsLocked()) continue;
      if (level_.oneClickPowerUps) {
        // In tap mode a candidate is a single power-up, entered as a pair with itself.
        if (tile->GetIsPowerUp()) availableMatches_.push_back({tile->serial, tile->serial, true, tile->matchType, 1});
        continue;
      }
      static constexpr int Dr[] = {1, 0, -1, 0};
      static constexpr int Dc[] = {0, 1, 0, -1};
      // Each swap is met from both ends, and each time only the scanned piece is tried in the
      // other's cell. A swap that makes a line for both pieces is therefore listed twice, once in
      // each order.
      for (int i = 0; i < 4; ++i) {
        const Tile* other = board_.GetTileAtChecked(row + Dr[i], col + Dc[i]);
        if (!other || other->GetIsLocked()) continue;
        TilePair pair{tile->serial, other->serial, tile->GetIsPowerUp()};
        if (const MatchType special = GetSpecialKind(*tile, *other); special != MatchType::None) {
          pair.matchType = special;
          pair.numMatches = 2;
        } else {
          const Board::Match m = board_.GetMatches(*tile, other->row, other->col);
          if (m.type == MatchType::None) continue;
          pair.matchType = m.type;
          pair.numMatches = static_cast<int>(m.tiles.size());
        }
        availableMatches_.push_back(pair);
      }
    }
  // Sorted weakest first and then reversed. The reversal also turns round pairs that compare
  // equal, so among those the one scanned last comes first.
  std::stable_sort(availableMatches_.begin(), availableMatches_.end(), TilePairComparer());
  std::reverse(availableMatches_.begin(), availableMatches_.end());
  // ShowHint steps before it reads, so -1 makes the next hint the strongest candidate.
  hintCursor_ = -1;
  Event e;
  e.kind = Event::Kind::Searched;
  e.count = static_cast<int>(availableMatches_.size());
  Emit(std::move(e));
}

void Rules::NoMoreMatches() {
  noMoreMatchesRunning_ = true;
  Say("NO MORE MATCHES!!!");
  Sound("match3_no_more_moves");
  isInteractable_ = false;
  selected_.reset();
  hintPair_.reset();
  Event open;
  open.kind = Event::Kind::PopupOpen;
  Emit(std::move(open));
  After(settings_.popupTime, [this] {
    std::vector<int> fading;
    board_.ForEach([&](Tile& t) {
      // Locked pieces stay, as do those still clearing or moving, which have timers of their own
      // to finish.
      if (!t.GetIsLocked() && !t.isClearing && !t.isMoving) fading.push_back(t.serial);
    });
    for (int serial : fading) anims_[serial].fadeOutStart = now_;
    After(settings_.fadeOut, [this, fading] {
      for (int serial : fading) {
        board_.Remove(serial);
        anims_.erase(serial);
      }
    });
    // The extra 0.05 s places this after the removal, so the refill finds the cells already empty.
    After(settings_.fadeOut + 0.05, [this] {
      Event close;
      close.kind = Event::Kind::PopupClose;
      Emit(std::move(close));
      isInteractable_ = true;
      noMoreMatchesRunning_ = false;
      StartFill(false);
    });
  });
}

// --- the start, hints and the end ---

void Rules::Start() {
  if (isStarted_) return;
  isStarted_ = true;
  // With a drop-in, the line clearing and the first search are left to the refill, which does both
  // when it settles.
  if (level_.animateDropIn) {
    StartFill(true);
    return;
  }
  // The tutorial start makes no search, so the candidate list stays empty, and ShowHint returns
  // false, until a later swap or refill fills it.
  if (level_.tutorialHint) {
    const Tile* a = board_.GetTileAt(level_.hintA.row, level_.hintA.col);
    const Tile* b = board_.GetTileAt(level_.hintB.row, level_.hintB.col);
    if (a && b) {
      hintPair_ = TilePair{a->serial, b->serial};
      isTutorialHint_ = true;
    }
    isHintButtonHeld_ = true;
    return;
  }
  ClearAllValidMatches();
  FindAllAvailableMatches();
  // If standing lines were just cleared, the refill that follows judges the board, so an empty
  // list ends nothing yet.
  if (availableMatches_.empty() && tilesToClear_.empty()) {
    if (level_.oneClickPowerUps) Finish(Outcome::Lost, Loss::NoPowerUps);
    else NoMoreMatches();
  }
}

bool Rules::ShowHint() {
  if (availableMatches_.empty()) return false;
  // Goes round the list: with three candidates the cursor runs 0, 1, 2 and then 0 again.
  hintCursor_ = (hintCursor_ + 1) % static_cast<int>(availableMatches_.size());
  hintPair_ = availableMatches_[static_cast<std::size_t>(hintCursor_)];
  isTutorialHint_ = false;
  hintLeft_ = settings_.hintTimer;
  return true;
}

bool Rules::GetIsHintValid() const {
  if (!hintPair_) return false;
  const Tile* a = board_.Find(hintPair_->first);
  const Tile* b = board_.Find(hintPair_->second);
  return a && b && a->GetIsClearable() && b->GetIsClearable();
}

// The cursor is left alone, so the next request shows the following candidate and not the same
// one.
void Rules::ClearHint() {
  hintPair_.reset();
  isTutorialHint_ = false;
}

// The first outcome stands; later calls change nothing.
void Rules::Finish(Outcome outcome, Loss loss) {
  if (outcome_ != Outcome::Playing) return;
  outcome_ = outcome;
  loss_ = loss;
  // Drops all pending clears, moves and refill steps, so the board and the score stay as they were
  // when play ended.
  timers_.clear();
  selected_.reset();
  hintPair_.reset();
  if (outcome == Outcome::Won) Say("goal complete score " + std::to_string(score_));
  else if (loss == Loss::NoPowerUps) Say("no power-ups left score " + std::to_string(score_));
  else Say("out of moves score " + std::to_string(score_));
}

}  // namespace MiniGames::Match3
