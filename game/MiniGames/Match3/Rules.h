#pragma once
// Match-3's rules: the board, the swaps and swap-backs, the lines and power-ups they make, locks,
// the refill by gravity with diagonal slides and drops, cascades, the goal, the candidate swaps
// and the hint, and the clearing of a board that offers no swap. Time is the rules' own: the
// screen calls Advance with the frame's play time, so every delay (a swap's travel, a clear's
// delay and clip, a refill step) runs the same in a test as on screen. Deterministic given the
// generator it is handed.
//
// Settled means nothing is clearing, moving or pending: only then is the goal judged and the
// candidates renewed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/MiniGames/Match3/Board.h"
#include "game/MiniGames/Match3/Goal.h"
#include "game/MiniGames/Match3/TilePair.h"

namespace Playkit {
class Random;
}

namespace MiniGames::Match3 {

struct Cell {
  int row = 0;
  int col = 0;
  auto operator<=>(const Cell&) const = default;
};

struct PlacedTile {
  int row = 0;
  int col = 0;
  std::string tileType;  // empty: a random type
  LockType lock = LockType::None;
  MatchType matchType = MatchType::None;
};

struct Level {
  int maxRows = 0;
  int maxCols = 0;
  std::vector<GridTileType> grid;  // row-major
  std::vector<PlacedTile> boardLayout;
  std::vector<Cell> drops;         // each feeds the cell right below it
  std::vector<std::string> types;  // the selected piece types
  GoalKind goal = GoalKind::ClearTilesGoal;
  GoalTargets targets;
  std::vector<TileTargetInfo> tileTargets;
  bool animateDropIn = false;
  bool fillEmptyPrePopulate = false;
  bool tutorialHint = false;
  Cell hintA;
  Cell hintB;
  bool oneClickPowerUps = false;  // tap mode: a press fires the pressed power-up, no swaps
  std::map<MatchType, int> scores;  // the score table
};

// Why a level cannot be played, or none.
std::optional<std::string> Validate(const Level& level);

struct Settings {
  float swapTime = 0.2f;
  float swapDelayTime = 0.15f;
  float fillTime = 0.1f;
  float preFillTime = 0.12f;
  float clearDelayTime = 0.05f;
  float clearTime = 0.3f;      // the clip of a clearing piece
  float clearingAt = 0.15f;    // its clearing moment within the clip
  float bombDelay = 0.2f;
  float bombLightingDelay = 0.2f;
  float fadeOut = 0.4f;
  float popupTime = 1.2f;      // the no-more-matches notice before the board is cleared
  float tileFxTime = 0.4f;
  float areaFxTime = 0.5f;
  float lineFxTime = 0.1f;
  float maxEffectWait = 2.0f;  // an effect never holds the refill longer than this
  float hintTimer = 5.0f;
  int bombSize = 1;
  int blastWaveSize = 2;
  bool ensureNoMatches = true;
  int ensureNoMatchesAttempts = 8;
};

enum class EffectKind { TileClear, PowerUpClear, Line, Area, Shock, Bolt };

// What happened, for the screen to play: sounds, floating scores, effects, notices.
struct Event {
  enum class Kind { Sound, Score, Effect, PopupOpen, PopupClose, Searched, HintButtonOn } kind = Kind::Sound;
  std::string name;         // a sound
  float delay = 0;          // of a sound
  float row = 0, col = 0;   // where (cell units; may lie between cells)
  float toRow = 0, toCol = 0;
  int points = 0;
  MatchType matchType = MatchType::None;
  bool fades = false;       // a floating score that fades out
  EffectKind effect = EffectKind::TileClear;
  float life = 0;
  int count = 0;            // Searched: the candidates found
};

// How the screen draws a piece now.
struct TileAnim {
  Cell from;                // the move's start cell (may lie above the board: a drop)
  double moveStart = 0;
  float moveTime = 0;
  bool isSwap = false;      // a swap's lead piece is drawn above the other
  bool isSwapLead = false;
  double clearStart = -1;
  double fadeInStart = -1;
  float fadeInTime = 0;
  double fadeOutStart = -1;
};

class Rules {
 public:
  using Log = std::function<void(const std::string&)>;
  enum class Outcome { Playing, Won, Lost };
  // Why a lost level ended: its moves ran out, or (tap mode) no power-up is left to fire.
  enum class Loss { None, OutOfMoves, NoPowerUps };

  // The level must be valid (std::invalid_argument otherwise). Builds the authored pieces and,
  // when the level says so, fills every other free cell.
  Rules(Level level, Settings settings, Playkit::Random& random, Log log = {});

  // Play begins (after the opening dialogs): the drop-in, the tutorial hint, or the clearing of
  // lines that already stand and the first candidate search.
  void Start();
  void Advance(float dt);
  double Now() const { return now_; }
  // Starts the refill unless one runs (a running one takes over new holes).
  void StartFill(bool isPreFill);

  // --- input (cells of the board) ---
  void Press(int row, int col);
  void Release();  // always drops the selection
  void Over(int row, int col);
  std::optional<int> Selected() const { return selected_; }
  bool GetIsInteractable() const { return isInteractable_ && outcome_ == Outcome::Playing && isStarted_; }

  // --- hints ---
  // Lists every swap that would make a line, strongest first (nothing while a refill runs).
  void FindAllAvailableMatches();
  const std::vector<TilePair>& AvailableMatches() const { return availableMatches_; }
  // The next candidate, strongest first, starting over after the last; false when there is none.
  bool ShowHint();
  const std::optional<TilePair>& HintPair() const { return hintPair_; }
  bool GetIsHintValid() const;
  bool GetIsTutorialHintShown() const { return isTutorialHint_ && hintPair_.has_value(); }

  // --- state ---
  const Level& GetLevel() const { return level_; }
  const Settings& GetSettings() const { return settings_; }
  const Board& GetBoard() const { return board_; }
  const Goal& GetGoal() const { return goal_; }
  const std::vector<TargetPanel>& Panels() const { return panels_; }
  // Fills the panels for `count` target panels of the screen.
  void FillTargets(int count);
  int Score() const { return score_; }
  int NumMoves() const { return numMoves_; }
  int NumFilled() const { return numFilled_; }
  Outcome GetOutcome() const { return outcome_; }
  Loss GetLoss() const { return loss_; }
  bool GetIsSettled() const;
  bool GetIsRefilling() const { return routineRunning_; }
  bool GetIsNoMoreMatchesRunning() const { return noMoreMatchesRunning_; }
  int PendingClears() const { return static_cast<int>(tilesToClear_.size()); }
  const TileAnim* AnimOf(int serial) const;
  std::vector<Event> TakeEvents() { return std::exchange(events_, {}); }
  int Swaps() const { return swaps_; }

  // The special swap of two pieces (a shock with anything, a bomb with a power-up of its type),
  // None otherwise. A pure question: no piece is marked.
  MatchType GetSpecialKind(const Tile& a, const Tile& b) const;

 private:
  void After(double delay, std::function<void()> fn);
  void Say(const std::string& line) const;
  void Emit(Event e) { events_.push_back(std::move(e)); }
  void Sound(const std::string& name, float delay = 0);
  void Effect(EffectKind kind, Cell at, Cell to, float life);

  std::string GetTileType();
  std::string GetTileType(int row, int col);
  Tile& MakeTile(const std::string& type, int row, int col);
  void MoveTile(Tile& tile, int row, int col, float time, bool isSwap, std::function<void()> onComplete);
  void SwapTiles(int a, int b, std::function<void(int, int)> onComplete);
  void ResolveSwap(int a, int b);
  void SwapBack(int a, int b);

  bool GetIsSpecial(Tile& a, Tile& b);
  void ClearShockBlastOrBlastWave(int a, int b);
  std::vector<int> GetPowerUps(const std::vector<int>& tiles) const;
  void ClearMatches(int matchTile, MatchType matchType, std::vector<int> matches);
  void ClearPowerUp(int serial);
  void ClearTilesLine(Tile& tile, bool vertical);
  void ClearTilesInArea(Tile& tile);
  void ClearTilesOfSameType(Tile& tile);
  void UpdateScore(float row, float col, MatchType kind);
  void ClearTile(Tile& tile, MatchType kind, float delay);
  void UnclearTile(Tile& tile);
  void Unlock(Tile& tile);
  void OnTileClearing(int serial);
  void OnTileCleared(int serial);
  void WaitForAllCleared();
  void PollAllCleared(double since);

  void FillStep(float t);
  bool GetIsOpen(int row, int col) const;
  bool GetCanMoveDiagonally(int row, int col) const;
  bool MoveTiles(float t);
  bool GenerateDropTiles(float t);
  bool ClearAllValidMatches();
  void NoMoreMatches();
  void ClearHint();
  void Finish(Outcome outcome, Loss loss = Loss::None);

  Level level_;
  Settings settings_;
  Playkit::Random* random_;
  Log log_;
  Board board_;
  Goal goal_;
  std::vector<TargetPanel> panels_;

  double now_ = 0;
  std::uint64_t timerSeq_ = 0;
  std::map<std::pair<double, std::uint64_t>, std::function<void()>> timers_;
  std::map<int, TileAnim> anims_;
  std::map<int, int> moveTokens_;
  std::map<int, int> clearTokens_;
  std::vector<double> effectsEnd_;
  std::vector<Event> events_;

  std::set<int> tilesToClear_;
  std::set<int> lockTiles_;
  std::vector<TilePair> availableMatches_;
  int hintCursor_ = -1;
  std::optional<TilePair> hintPair_;
  float hintLeft_ = 0;
  bool isTutorialHint_ = false;
  bool isHintButtonHeld_ = false;  // a tutorial gives the hint button after its first swap
  std::optional<int> selected_;

  int score_ = 0;
  int numMoves_ = 0;
  int numFilled_ = 0;
  int swaps_ = 0;
  bool isStarted_ = false;
  bool isInteractable_ = true;
  bool isWaitingForAllCleared_ = false;
  bool routineRunning_ = false;
  bool isInverse_ = false;
  bool noMoreMatchesRunning_ = false;
  Outcome outcome_ = Outcome::Playing;
  Loss loss_ = Loss::None;
};

}  // namespace MiniGames::Match3
