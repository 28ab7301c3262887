/*
 * Tracks one level's goal, from its authored numbers to the verdict on whether it is met. The kind
 * sorts into families (piece types, grey cells, both, score alone), and the methods branch on
 * these family tests, so a new kind must be added to them. For the grey families UpdateFilled has
 * to run before FillTargets, which takes the starting count from it and resets the cleared
 * counters. During play OnTileCleared and UpdateFilled move the counters, UpdateTargets turns them
 * into panel numbers, and GetIsGoalComplete judges them without changing anything.
 */
#include "game/MiniGames/Match3/Goal.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace MiniGames::Match3 {

namespace {
// Indexed by the value of GoalKind, so the order must match the enum exactly; both conversions
// below cast between position and kind.
constexpr std::array<std::string_view, 10> Names = {
    "ClearTilesGoal",           "ClearTilesAndMinScoreGoal",
    "ClearTilesInNMovesGoal",   "ClearGreyTilesGoal",
    "ClearGreyTilesAndMinScoreGoal", "ClearGreyTilesInNMovesGoal",
    "ClearGreyAndOtherTilesGoal",    "ClearGreyAndOtherTilesWithMinScoreGoal",
    "MinScoreGoal",             "MinScoreInNMovesGoal",
};
}  // namespace

std::optional<GoalKind> GoalKindFromName(std::string_view name) {
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == name) return static_cast<GoalKind>(i);
  return std::nullopt;
}

std::string_view ToString(GoalKind kind) { return Names[static_cast<std::size_t>(kind)]; }

Goal::Goal(GoalKind kind, GoalTargets targets, std::vector<TileTargetInfo> tileTargets, std::vector<std::string> selectedTypes)
    : kind_(kind), targets_(targets), tileTargets_(std::move(tileTargets)), selectedTypes_(std::move(selectedTypes)) {
  // Checked once here because OnTileCleared later indexes the selected types without a bounds
  // check. The test reads the members, since the parameters have already been moved from.
  for (const TileTargetInfo& t : tileTargets_)
    if (t.tileTypeIndex < 0 || static_cast<std::size_t>(t.tileTypeIndex) >= selectedTypes_.size())
      throw std::out_of_range("a tile target names a type the level does not select");
}

bool Goal::GetIsTilesFamily() const {
  return kind_ == GoalKind::ClearTilesGoal || kind_ == GoalKind::ClearTilesAndMinScoreGoal || kind_ == GoalKind::ClearTilesInNMovesGoal;
}
bool Goal::GetIsGreyFamily() const {
  return kind_ == GoalKind::ClearGreyTilesGoal || kind_ == GoalKind::ClearGreyTilesAndMinScoreGoal ||
         kind_ == GoalKind::ClearGreyTilesInNMovesGoal;
}
bool Goal::GetIsGreyAndOtherFamily() const {
  return kind_ == GoalKind::ClearGreyAndOtherTilesGoal || kind_ == GoalKind::ClearGreyAndOtherTilesWithMinScoreGoal;
}
bool Goal::GetIsMinScoreKind() const { return kind_ == GoalKind::MinScoreGoal || kind_ == GoalKind::MinScoreInNMovesGoal; }
bool Goal::GetHasMoveLimit() const {
  return kind_ == GoalKind::ClearTilesInNMovesGoal || kind_ == GoalKind::ClearGreyTilesInNMovesGoal || kind_ == GoalKind::MinScoreInNMovesGoal;
}
bool Goal::GetShowNumMoves() const { return GetHasMoveLimit(); }
bool Goal::GetShowMinScore() const {
  return kind_ == GoalKind::ClearTilesAndMinScoreGoal || kind_ == GoalKind::ClearGreyTilesAndMinScoreGoal ||
         kind_ == GoalKind::ClearGreyAndOtherTilesWithMinScoreGoal || GetIsMinScoreKind();
}

bool Goal::GetTypesDone() const {
  // Equality is enough because OnTileCleared stops each counter at its target. With no tile
  // targets the answer is true.
  return std::all_of(tileTargets_.begin(), tileTargets_.end(), [](const TileTargetInfo& t) { return t.clearedCount == t.count; });
}

void Goal::UpdateFilled(int numFilled) {
  if (GetIsGreyFamily() || GetIsGreyAndOtherFamily()) filledCount_ = numFilled;
}

std::vector<TargetPanel> Goal::FillTargets(int panels) {
  // A negative panel count becomes zero; cast directly to an unsigned size it would turn into a
  // huge allocation.
  std::vector<TargetPanel> out(static_cast<std::size_t>(std::max(panels, 0)));
  // The grey cells take the last panel, while tile targets fill from the front. Without a type
  // index the panel keeps its own picture.
  const auto greyPanel = [&] {
    if (out.empty()) throw std::out_of_range("the grey-cell goal needs a target panel");
    TargetPanel& last = out.back();
    last.shown = true;
    last.count = targets_.GetIsAllFilledCleared() ? filledCount_ : targets_.count;
    last.typeIndex.reset();
  };
  if (GetIsTilesFamily() || GetIsGreyAndOtherFamily()) {
    if (tileTargets_.size() > out.size()) throw std::out_of_range("fewer target panels than tile targets");
    for (std::size_t i = 0; i < tileTargets_.size(); ++i) {
      out[i] = {true, tileTargets_[i].count, tileTargets_[i].tileTypeIndex};
      tileTargets_[i].clearedCount = 0;
    }
  }
  if (GetIsGreyFamily()) {
    greyPanel();
    // The baseline for a fixed grey count: later progress is measured as the drop from this
    // number.
    startingCount_ = filledCount_;
  }
  if (GetIsGreyAndOtherFamily()) {
    greyPanel();
    clearedCount_ = 0;
  }
  return out;
}

void Goal::UpdateTargets(std::vector<TargetPanel>& panels) const {
  if (GetIsTilesFamily() || GetIsGreyAndOtherFamily())
    for (std::size_t i = 0; i < tileTargets_.size() && i < panels.size(); ++i)
      panels[i].count = std::max(0, tileTargets_[i].count - tileTargets_[i].clearedCount);
  if (panels.empty()) return;
  // With a target of 5, 12 grey cells at the start and 9 now, the panel shows 5 + 9 - 12 = 2. At 6
  // left the sum is -1 and is shown as 0.
  if (GetIsGreyFamily())
    panels.back().count = std::max(0, targets_.GetIsAllFilledCleared() ? filledCount_ : targets_.count + filledCount_ - startingCount_);
  if (GetIsGreyAndOtherFamily())
    panels.back().count = std::max(0, targets_.GetIsAllFilledCleared() ? filledCount_ : targets_.count - clearedCount_);
}

void Goal::OnTileCleared(const std::string& tileType) {
  if (!GetIsTilesFamily() && !GetIsGreyAndOtherFamily()) return;
  for (TileTargetInfo& t : tileTargets_) {
    if (selectedTypes_[static_cast<std::size_t>(t.tileTypeIndex)] != tileType) continue;
    if (t.clearedCount < t.count) ++t.clearedCount;
    break;
  }
  // This counter advances for a piece of any type, also one that no target names, and stops at the
  // target so that the equality test in GetIsGoalComplete holds.
  if (GetIsGreyAndOtherFamily() && !targets_.GetIsAllFilledCleared() && clearedCount_ < targets_.count) ++clearedCount_;
}

Goal::Verdict Goal::GetIsGoalComplete(int score, int tilesRemain, int numMoves) const {
  bool done;
  // A missed minimum score decides first, whatever else has been cleared; this is also the whole
  // test for the score kinds.
  if (GetShowMinScore() && score < targets_.score) {
    done = false;
  } else if (GetIsTilesFamily()) {
    done = GetTypesDone();
  } else if (GetIsGreyFamily()) {
    // With 12 cells at the start, 7 remaining and a target of 5, 12 - 7 = 5 meets the goal.
    done = targets_.GetIsAllFilledCleared() ? tilesRemain == 0 : startingCount_ - tilesRemain >= targets_.count;
  } else if (GetIsGreyAndOtherFamily()) {
    done = GetTypesDone() && (targets_.GetIsAllFilledCleared() ? tilesRemain == 0 : clearedCount_ == targets_.count);
  } else {
    done = true;  // the score kinds: reached above
  }
  Verdict verdict{done, false};
  // Meeting the goal on the last move counts as a win, so running out is reported only when the
  // goal is still unmet.
  if (GetHasMoveLimit() && !done && numMoves <= 0) verdict.isOutOfMoves = true;
  return verdict;
}

bool Goal::GetHasBottomText() const {
  return kind_ != GoalKind::ClearTilesGoal && kind_ != GoalKind::ClearGreyTilesGoal && kind_ != GoalKind::ClearGreyAndOtherTilesGoal &&
         kind_ != GoalKind::MinScoreGoal;
}

std::optional<int> Goal::TopArgument() const {
  if (GetIsMinScoreKind()) return targets_.score;
  return std::nullopt;
}

std::optional<int> Goal::BottomArgument() const {
  if (!GetHasBottomText()) return std::nullopt;
  // MinScoreInNMovesGoal has its score in the top text, so its bottom text carries the moves. The
  // kinds left after this line all combine clearing with a minimum score.
  if (GetHasMoveLimit()) return targets_.moves;
  return targets_.score;
}

}  // namespace MiniGames::Match3
