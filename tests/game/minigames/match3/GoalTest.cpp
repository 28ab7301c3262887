/*
 * Checks how a Goal counts progress, fills the target panels and decides whether a level is
 * complete or out of moves. Cleared pieces and the number of grey cells left are reported to the
 * goal as play goes on, while score, grey cells left and moves left are passed in when a verdict
 * is asked for. FillTargets makes the panels, and the caller keeps them and passes them to
 * UpdateTargets to bring their counts up to date.
 */
#include <gtest/gtest.h>

#include "game/MiniGames/Match3/Goal.h"

namespace MiniGames::Match3 {
namespace {

// Type targets name their type by its index here, so {1, 2} asks for two "blue" pieces.
const std::vector<std::string> Types = {"red", "blue", "green"};

TEST(Match3Goal, AnEmptyTypeListIsCompleteAtOnceAndCountsNeverPassTheirTarget) {
  Goal empty(GoalKind::ClearTilesGoal, {}, {}, Types);
  EXPECT_TRUE(empty.GetIsGoalComplete(0, 0, 0).isComplete);
  Goal goal(GoalKind::ClearTilesGoal, {}, {{1, 2}}, Types);
  std::vector<TargetPanel> panels = goal.FillTargets(3);
  EXPECT_TRUE(panels[0].shown);
  EXPECT_EQ(panels[0].typeIndex, 1);
  EXPECT_FALSE(panels[1].shown);
  // Four clears against a target of 2: clearedCount stops at 2 and the panel at 0 instead of going
  // to -2.
  for (int i = 0; i < 4; ++i) goal.OnTileCleared("blue");
  goal.OnTileCleared("Blue");  // ids compare exactly
  goal.UpdateTargets(panels);
  EXPECT_EQ(goal.TileTargets()[0].clearedCount, 2);
  EXPECT_EQ(panels[0].count, 0);
  EXPECT_TRUE(goal.GetIsGoalComplete(0, 0, 0).isComplete);
}

TEST(Match3Goal, GreyCellsCountDownFromTheTargetNotFromTheBoard) {
  Goal goal(GoalKind::ClearGreyTilesGoal, {0, 0, 5}, {}, Types);
  // The first report sets the starting number. With 8 at the start and a target of 5, the goal is
  // met once 3 are left.
  goal.UpdateFilled(8);
  std::vector<TargetPanel> panels = goal.FillTargets(3);
  EXPECT_TRUE(panels[2].shown);
  EXPECT_EQ(panels[2].count, 5);
  std::vector<int> shown;
  for (int remain = 7; remain >= 2; --remain) {
    goal.UpdateFilled(remain);
    goal.UpdateTargets(panels);
    shown.push_back(panels[2].count);
    EXPECT_EQ(goal.GetIsGoalComplete(0, remain, 0).isComplete, remain <= 3) << remain;
  }
  // Each entry is 5 - (8 - remain), held at 0: 7 left shows 4, 3 left shows 0, and 2 left still
  // shows 0.
  EXPECT_EQ(shown, (std::vector<int>{4, 3, 2, 1, 0, 0}));
  // Without a count of its own the goal asks for every grey cell, so the panel starts at the 4
  // reported and one cell left is not enough.
  Goal all(GoalKind::ClearGreyTilesGoal, {}, {}, Types);
  all.UpdateFilled(4);
  EXPECT_EQ(all.FillTargets(1)[0].count, 4);
  EXPECT_FALSE(all.GetIsGoalComplete(0, 1, 0).isComplete);
  EXPECT_TRUE(all.GetIsGoalComplete(0, 0, 0).isComplete);
}

TEST(Match3Goal, GreyAndOtherCountsEveryClearedPieceAndNeedsTheTypesToo) {
  Goal goal(GoalKind::ClearGreyAndOtherTilesGoal, {0, 0, 10}, {{0, 1}}, Types);
  goal.UpdateFilled(3);
  std::vector<TargetPanel> panels = goal.FillTargets(2);
  EXPECT_EQ(panels[1].count, 10);
  // Green is no type target and only 3 grey cells exist, yet these ten clears use up the whole
  // count of 10. The goal still waits for its one red.
  for (int i = 0; i < 10; ++i) goal.OnTileCleared("green");
  EXPECT_FALSE(goal.GetIsGoalComplete(0, 3, 0).isComplete);  // no red yet
  goal.OnTileCleared("red");
  goal.UpdateTargets(panels);
  EXPECT_EQ(panels[1].count, 0);
  EXPECT_TRUE(goal.GetIsGoalComplete(0, 3, 0).isComplete);
  // With as many type targets as panels, the last type panel becomes the grey one.
  Goal crowded(GoalKind::ClearGreyAndOtherTilesGoal, {0, 0, 4}, {{0, 1}, {1, 1}}, Types);
  const std::vector<TargetPanel> two = crowded.FillTargets(2);
  EXPECT_EQ(two[1].count, 4);
  // The grey panel carries no type index, which tells it apart from a type panel.
  EXPECT_FALSE(two[1].typeIndex);
}

// The moves field is the number of moves left when the verdict is asked for, not the level's
// limit.
struct VerdictCase {
  GoalKind kind;
  int score, moves;
  bool complete, outOfMoves;
};

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, OnlyMoveLimitedKindsRunOutOfMoves) {
  const VerdictCase& c = GetParam();
  // All cases share a score target of 1000 and a limit of 3 moves, with no type targets. No grey
  // cells are left in the verdict below, so the grey part is already met.
  const Goal goal(c.kind, {1000, 3, -1}, {}, Types);
  const Goal::Verdict v = goal.GetIsGoalComplete(c.score, 0, c.moves);
  EXPECT_EQ(v.isComplete, c.complete);
  EXPECT_EQ(v.isOutOfMoves, c.outOfMoves);
}

// Completion wins over an empty move count: 1000 points with 0 moves left is complete and not out
// of moves. A kind without a move limit may stand at 0 moves and simply stay unfinished.
INSTANTIATE_TEST_SUITE_P(Table, Verdicts,
                         ::testing::Values(VerdictCase{GoalKind::MinScoreInNMovesGoal, 500, 0, false, true},
                                           VerdictCase{GoalKind::MinScoreInNMovesGoal, 1000, 0, true, false},
                                           VerdictCase{GoalKind::MinScoreInNMovesGoal, 500, 1, false, false},
                                           VerdictCase{GoalKind::MinScoreGoal, 500, 0, false, false},
                                           VerdictCase{GoalKind::ClearTilesAndMinScoreGoal, 999, 0, false, false},
                                           VerdictCase{GoalKind::ClearTilesAndMinScoreGoal, 1000, 0, true, false},
                                           VerdictCase{GoalKind::ClearGreyTilesInNMovesGoal, 0, 0, true, false},
                                           VerdictCase{GoalKind::ClearGreyTilesAndMinScoreGoal, 10, 0, false, false}));

TEST(Match3Goal, TextsTakeTheScoreOrTheMovesAsTheirArgument) {
  const Goal minScore(GoalKind::MinScoreGoal, {5000, 0, -1}, {}, Types);
  EXPECT_EQ(minScore.TopArgument(), 5000);
  EXPECT_FALSE(minScore.GetHasBottomText());
  const Goal tiles(GoalKind::ClearTilesGoal, {}, {}, Types);
  EXPECT_FALSE(tiles.TopArgument());
  EXPECT_FALSE(tiles.GetHasBottomText());
  const Goal inMoves(GoalKind::MinScoreInNMovesGoal, {200, 12, -1}, {}, Types);
  EXPECT_EQ(inMoves.BottomArgument(), 12);
  // Here the score is the bottom argument, whereas a plain MinScoreGoal has it at the top.
  EXPECT_EQ(Goal(GoalKind::ClearTilesAndMinScoreGoal, {300, 0, -1}, {}, Types).BottomArgument(), 300);
  EXPECT_EQ(GoalKindFromName("ClearGreyAndOtherTilesWithMinScoreGoal"), GoalKind::ClearGreyAndOtherTilesWithMinScoreGoal);
  // Names match by exact case, and an unknown one gives an empty result.
  EXPECT_FALSE(GoalKindFromName("clearTilesGoal"));
}

TEST(Match3Goal, ATargetOutsideTheSelectedTypesIsRefused) {
  // Three types have indices 0 to 2, so 3 is refused in the constructor, before any piece is
  // counted.
  EXPECT_THROW(Goal(GoalKind::ClearTilesGoal, {}, {{3, 1}}, Types), std::out_of_range);
  Goal grey(GoalKind::ClearGreyTilesGoal, {}, {}, Types);
  // A grey goal needs a panel to show its count, so asking for none throws.
  EXPECT_THROW(grey.FillTargets(0), std::out_of_range);
}

}  // namespace
}  // namespace MiniGames::Match3
