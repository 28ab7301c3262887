#pragma once
// What a Match-3 level asks of the player: one of ten kinds (clear pieces of given types, clear
// the grey cells, both, or reach a score, some with a move limit). A Goal is made fresh for each
// level from the level's numbers, so its counters never outlive the level; running out of moves is
// the answer of an evaluation, not an event on a shared object.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MiniGames::Match3 {

enum class GoalKind {
  ClearTilesGoal,
  ClearTilesAndMinScoreGoal,
  ClearTilesInNMovesGoal,
  ClearGreyTilesGoal,
  ClearGreyTilesAndMinScoreGoal,
  ClearGreyTilesInNMovesGoal,
  ClearGreyAndOtherTilesGoal,
  ClearGreyAndOtherTilesWithMinScoreGoal,
  MinScoreGoal,
  MinScoreInNMovesGoal,
};

std::optional<GoalKind> GoalKindFromName(std::string_view name);
std::string_view ToString(GoalKind kind);

struct GoalTargets {
  int score = 0;
  int moves = 0;
  int count = -1;  // -1: every grey cell
  bool GetIsAllFilledCleared() const { return count == -1; }
};

struct TileTargetInfo {
  int tileTypeIndex = 0;  // into the level's selected types
  int count = 0;
  int clearedCount = 0;
};

// What one target panel shows: hidden, or a number with the picture of a selected type (or its
// own authored picture: the grey-cell panel).
struct TargetPanel {
  bool shown = false;
  int count = 0;
  std::optional<int> typeIndex;
};

class Goal {
 public:
  // `selectedTypes` names the level's types; every target's index must lie within them
  // (std::out_of_range otherwise).
  Goal(GoalKind kind, GoalTargets targets, std::vector<TileTargetInfo> tileTargets, std::vector<std::string> selectedTypes);

  GoalKind Kind() const { return kind_; }
  const GoalTargets& Targets() const { return targets_; }
  const std::vector<TileTargetInfo>& TileTargets() const { return tileTargets_; }
  bool GetShowNumMoves() const;
  bool GetShowMinScore() const;
  int NumMoves() const { return targets_.moves; }
  int MinScore() const { return targets_.score; }
  bool GetIsMinScoreKind() const;

  void UpdateFilled(int numFilled);
  // Panels filled for the level's start; the counters start again.
  std::vector<TargetPanel> FillTargets(int panels);
  // The panels' numbers now (only the counts change).
  void UpdateTargets(std::vector<TargetPanel>& panels) const;
  void OnTileCleared(const std::string& tileType);

  struct Verdict {
    bool isComplete = false;
    bool isOutOfMoves = false;  // a move-limited goal with no move left and not met
  };
  Verdict GetIsGoalComplete(int score, int tilesRemain, int numMoves) const;

  // The argument of the top and bottom texts ("{0}"), none when that text has no argument or
  // (bottom) there is no text at all.
  bool GetHasBottomText() const;
  std::optional<int> TopArgument() const;
  std::optional<int> BottomArgument() const;

 private:
  bool GetIsTilesFamily() const;
  bool GetIsGreyFamily() const;
  bool GetIsGreyAndOtherFamily() const;
  bool GetHasMoveLimit() const;
  bool GetTypesDone() const;

  GoalKind kind_;
  GoalTargets targets_;
  std::vector<TileTargetInfo> tileTargets_;
  std::vector<std::string> selectedTypes_;
  int startingCount_ = 0;
  int filledCount_ = 0;
  int clearedCount_ = 0;
};

}  // namespace MiniGames::Match3
