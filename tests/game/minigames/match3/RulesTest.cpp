#include <gtest/gtest.h>

#include <algorithm>

#include "Match3Fixture.h"

namespace MiniGames::Match3 {
namespace {

using Testing::At;
using Testing::Draw;
using Testing::DropsOnTop;
using Testing::Play;

int CountPieces(const Play& p) { return static_cast<int>(p.rules->GetBoard().Tiles().size()); }

// A board with one swap that makes a line (the 'a' at the right of the middle row going up).
const std::vector<std::string> OneMove = {"aacd", "bdab", "cbdc"};

TEST(Match3Rules, ASwapWithoutALineGoesBackAndCostsNoMove) {
  Level level = Draw(OneMove);
  level.goal = GoalKind::ClearTilesInNMovesGoal;
  level.targets.moves = 5;
  level.tileTargets = {{0, 3}};
  Play p(level);
  p->Start();
  const int first = p.TileAt(0, 0)->serial;
  p.Swap(0, 0, 0, 1);
  p.Run(0.1f);
  EXPECT_EQ(p.TileAt(0, 1)->serial, first);  // on its way
  p.Run(1.0f);
  EXPECT_EQ(p.TileAt(0, 0)->serial, first);
  EXPECT_EQ(p.Sounds("match3_swap_back"), 1);
  EXPECT_EQ(p->NumMoves(), 5);
  EXPECT_TRUE(p->GetIsSettled());
}

TEST(Match3Rules, AMatchingSwapClearsScoresUsesAMoveAndTheRefillFillsEveryHole) {
  Level level = Draw({"bcde", "abcd", "baad"});
  DropsOnTop(level);
  level.goal = GoalKind::ClearTilesInNMovesGoal;
  level.targets.moves = 5;
  level.tileTargets = {{0, 30}};
  Play p(level);
  p->Start();
  p.Swap(1, 0, 0, 0);  // the 'a' above comes down into the bottom row: a a a
  ASSERT_TRUE(p.Settle());
  EXPECT_EQ(p->NumMoves(), 4);
  EXPECT_EQ(p->Score(), 50);  // the one line of three; the refill lines up nothing
  EXPECT_EQ(p.Sounds("match3_match_single"), 1);
  EXPECT_EQ(p->GetGoal().TileTargets()[0].clearedCount, 3);
  EXPECT_EQ(CountPieces(p), 12);
  EXPECT_EQ(p->GetOutcome(), Rules::Outcome::Playing);
}

TEST(Match3Rules, DraggingOntoADiagonalNeighbourDropsTheSelection) {
  Play p(Draw(OneMove));
  p->Start();
  p->Press(1, 2);
  p->Over(2, 3);
  EXPECT_FALSE(p->Selected());
  p->Over(2, 2);  // no new press: no swap
  p.Run(0.5f);
  EXPECT_EQ(p.IdAt(1, 2), "a");
  EXPECT_EQ(p->Swaps(), 0);
}

TEST(Match3Rules, AReleaseWhileTheBoardTakesNoInputStillDropsTheSelection) {
  // The board has no swap at all: the no-more-matches notice runs and input is off.
  Play p(Draw({"abc", "cab", "bca"}));
  p->Start();
  ASSERT_TRUE(p->GetIsNoMoreMatchesRunning());
  Play q(Draw(OneMove));
  q->Start();
  q->Press(0, 0);
  ASSERT_TRUE(q->Selected());
  q->StartFill(false);  // anything; what matters is the release below
  p->Press(0, 0);
  EXPECT_FALSE(p->Selected());
  p->Release();
  q->Release();
  EXPECT_FALSE(q->Selected());
}

struct FillCase {
  const char* name;
  std::vector<std::string> rows;
  int row, col;             // the hole to look at
  bool isFilled;            // after the refill has settled
  std::pair<int, int> from; // where its piece came from
};

class Refill : public ::testing::TestWithParam<FillCase> {};

TEST_P(Refill, FillsHolesStraightOrPastWalls) {
  const FillCase& c = GetParam();
  Level level = Draw(c.rows);
  level.types = {"a", "b", "c", "d", "e", "f", "g", "h"};
  Play p(level);
  const Tile* mover = p.TileAt(c.from.first, c.from.second);
  const int serial = mover ? mover->serial : 0;
  p->StartFill(false);
  ASSERT_TRUE(p.Settle());
  const Tile* now = p.TileAt(c.row, c.col);
  EXPECT_EQ(now != nullptr, c.isFilled) << c.name;
  if (c.isFilled) {
    EXPECT_EQ(now->serial, serial) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Refill,
    ::testing::Values(
        // A hole under a free cell, even an empty one, is never filled from the side.
        FillCase{"under an empty free cell", {"a.b", "c.d", "efg"}, 1, 1, false, {2, 0}},
        // Under a Block the piece beside the block slides in (left first on the first step: none there).
        FillCase{"under a block", {"a#b", "c.d", "efg"}, 1, 1, true, {2, 0}},
        // Both diagonals open: the left one on a step where the side is not inverted.
        FillCase{"both diagonals", {"#a#", ".#.", "bcd"}, 1, 0, true, {2, 1}},
        FillCase{"straight down", {"a", ".", "b"}, 1, 0, true, {2, 0}}),
    [](const ::testing::TestParamInfo<FillCase>& info) {
      std::string n = info.param.name;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

TEST(Match3Rules, ARefillDoesNotMoveAPieceThatIsMidSwapSoTheSwapIsResolved) {
  Level level = Draw({"abgdg", ".cegh", "fhefh"});
  level.types = {"a", "b", "c", "d", "e", "f", "g", "h"};
  Play p(level);
  p->Start();
  p->StartFill(false);
  p.Swap(2, 0, 2, 1);  // 'a' over the hole swaps with 'b' before the first fill step
  ASSERT_TRUE(p.Settle());
  EXPECT_EQ(p.Sounds("match3_swap_back"), 1);
  EXPECT_EQ(p.IdAt(1, 0), "a");  // back in its column, then fallen
  EXPECT_EQ(p.IdAt(2, 1), "b");
}

TEST(Match3Rules, TheGoalIsNotJudgedLostWhilePiecesAreStillClearing) {
  // Two lines of 'a' win the level; the second is made (with the last move) while the refill of
  // the first runs, and its long clear clip outlasts that refill.
  Level level = Draw({"edcbcd", "cdaaed", "aabcaa"});
  level.goal = GoalKind::ClearTilesInNMovesGoal;
  level.targets.moves = 2;
  level.tileTargets = {{0, 6}};
  Settings s;
  s.clearTime = 1.0f;
  s.clearingAt = 0.5f;
  s.swapTime = 0.1f;
  Play p(level, s);
  p->Start();
  p.Swap(1, 2, 0, 2);
  p.Run(1.26f);
  ASSERT_TRUE(p->GetIsRefilling());
  p.Swap(1, 3, 0, 3);
  ASSERT_TRUE(p.Settle());
  EXPECT_EQ(p->NumMoves(), 0);
  EXPECT_EQ(p->GetOutcome(), Rules::Outcome::Won);
}

TEST(Match3Rules, AnUnlockThatEndsTheResolutionStillStartsTheRefill) {
  // Tap mode: the line power-up at the left reaches the locked piece at the far right last.
  Level level = Draw({"acdecb"});
  level.oneClickPowerUps = true;
  DropsOnTop(level);
  At(level, 0, 0)->matchType = MatchType::MatchH;
  At(level, 0, 5)->lock = LockType::Frozen;
  level.tileTargets = {{1, 5}};
  Settings s;
  s.clearDelayTime = 0.5f;
  Play p(level, s);
  p->Start();
  p->Press(0, 0);
  ASSERT_TRUE(p.Settle());
  EXPECT_EQ(CountPieces(p), 6);
  const Tile* opened = p.TileAt(0, 5);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->id, "b");
  EXPECT_FALSE(opened->GetIsLocked());
  EXPECT_TRUE(opened->isFree);
  EXPECT_EQ(p->GetGoal().TileTargets()[0].clearedCount, 0);  // an unlock is no clear
  EXPECT_EQ(p.Sounds("match3_clear_barrier"), 1);
}

struct LockCase {
  LockType lock;
  bool opensAtOnce;
  const char* sound;
};

class LockNextToAMatch : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockNextToAMatch, OnlyABubbleOpensFromAMatchBesideIt) {
  Level level = Draw({"cde", "aaa"});
  At(level, 1, 0)->lock = GetParam().lock;
  Play p(level);
  p->Start();  // the standing line clears
  EXPECT_EQ(!p.TileAt(1, 0)->GetIsLocked(), GetParam().opensAtOnce);
  ASSERT_TRUE(p.Settle());
  EXPECT_EQ(p.Sounds(GetParam().sound), GetParam().opensAtOnce ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LockNextToAMatch,
                         ::testing::Values(LockCase{LockType::Bubble, true, "match3_clear_oilslick"},
                                           LockCase{LockType::Frozen, false, "match3_clear_barrier"}));

TEST(Match3Rules, ALockedPieceInALineLosesItsLockAndStays) {
  Level level = Draw({"aaa"});
  At(level, 0, 1)->lock = LockType::Frozen;
  level.goal = GoalKind::ClearTilesGoal;
  level.tileTargets = {{0, 9}};
  Play p(level);
  p->Start();
  p.Run(2);
  const Tile* kept = p.TileAt(0, 1);
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->GetIsLocked());
  EXPECT_TRUE(kept->isFree);
  EXPECT_EQ(p->GetGoal().TileTargets()[0].clearedCount, 2);
}

TEST(Match3Rules, ALineOfFourLeavesALinePowerUpOnItsFirstPieceAndScoresNothingForTheLine) {
  Level level = Draw({"bcde", "aaaa"});
  level.scores.erase(MatchType::MatchSingle);
  Play p(level);
  p->Start();
  const Tile* made = p.TileAt(0, 0);
  ASSERT_TRUE(made);
  EXPECT_EQ(made->matchType, MatchType::MatchH);
  EXPECT_EQ(p.Sounds("match3_powerup"), 0);  // events are gathered by Run
  p.Run(0.02f);
  EXPECT_EQ(p.Sounds("match3_powerup"), 1);
  ASSERT_TRUE(p.Settle());
  EXPECT_EQ(p->Score(), 0);
  EXPECT_EQ(p.TileAt(0, 0)->matchType, MatchType::MatchH);
}

TEST(Match3Rules, TheCandidateSearchMarksNoPieceAndARealSwapDoes) {
  Level level = Draw({"bcdb", "acbd"});
  At(level, 0, 0)->matchType = MatchType::MatchShock;
  At(level, 1, 3)->matchType = MatchType::MatchBomb;  // a 'b' bomb above a 'd'...
  At(level, 1, 0)->matchType = MatchType::MatchH;      // ...and a 'b' line power-up
  Play p(level);
  p->Start();
  ASSERT_FALSE(p->AvailableMatches().empty());
  EXPECT_EQ(p->AvailableMatches().front().matchType, MatchType::MatchShock);
  for (const auto& [serial, tile] : p->GetBoard().Tiles()) {
    EXPECT_TRUE(tile.shockType.empty());
    EXPECT_FALSE(tile.isBlastWave);
  }
  // The shock swapped with its neighbour clears its own type: itself, the only 'a'.
  const int shock = p.TileAt(0, 0)->serial;
  p.Swap(0, 0, 0, 1);
  p.Run(0.25f);
  EXPECT_EQ(p->GetBoard().Find(shock)->shockType, "a");
  ASSERT_TRUE(p.Settle());
  EXPECT_FALSE(p->GetBoard().Find(shock));
  EXPECT_EQ(p->NumMoves(), 0);  // no move limit: never counted
}

TEST(Match3Rules, ATapOnAnAuthoredSinglePieceScoresLikeAPlainPiece) {
  Level level = Draw({"abc"});
  level.oneClickPowerUps = true;
  At(level, 0, 0)->matchType = MatchType::MatchSingle;
  At(level, 0, 1)->matchType = MatchType::MatchV;
  level.scores[MatchType::None] = 5;
  Play p(level);
  p->Start();
  p->Press(0, 0);
  EXPECT_EQ(p->Score(), 5);
  EXPECT_TRUE(p.TileAt(0, 0));
  p->Press(0, 2);  // a plain piece: its None entry
  EXPECT_EQ(p->Score(), 10);
}

TEST(Match3Rules, ABoardWithoutASwapIsClearedAndRefilledKeepingLocksAndGreyCells) {
  Level level = Draw({"abc", "cab", "bca"}, {"...", ".g.", "..."});
  DropsOnTop(level);
  At(level, 0, 0)->lock = LockType::Frozen;
  Play p(level);
  p->Start();
  ASSERT_TRUE(p->GetIsNoMoreMatchesRunning());
  EXPECT_FALSE(p->GetIsInteractable());
  EXPECT_TRUE(p.Said("NO MORE MATCHES!!!"));
  ASSERT_TRUE(p.Settle(30, true));
  EXPECT_TRUE(p->GetIsInteractable());
  EXPECT_EQ(CountPieces(p), 9);
  EXPECT_TRUE(p.TileAt(0, 0)->GetIsLocked());
  EXPECT_EQ(p->NumFilled(), 1);
  EXPECT_EQ(p.Sounds("match3_no_more_moves"), 1);
}

TEST(Match3Rules, GreyCellsTurnNormalWhenTheirPieceClearsAndTheGoalFollows) {
  Level level = Draw({"bcd", "aaa"}, {"...", "gg."});
  level.goal = GoalKind::ClearGreyTilesGoal;
  DropsOnTop(level);
  Play p(level);
  p->Start();
  ASSERT_TRUE(p.Settle());
  EXPECT_EQ(p->NumFilled(), 0);
  EXPECT_EQ(p->GetBoard().CellType(0, 0), GridTileType::Normal);
  EXPECT_EQ(p->GetOutcome(), Rules::Outcome::Won);
}

TEST(Match3Rules, OutOfMovesEndsTheLevelLostAfterTheRefill) {
  Level level = Draw({"bcde", "abcd", "baad"});
  DropsOnTop(level);
  level.goal = GoalKind::MinScoreInNMovesGoal;
  level.targets.moves = 1;
  level.targets.score = 100000;
  Play p(level);
  p->Start();
  p.Swap(1, 0, 0, 0);
  ASSERT_TRUE(p.Settle());
  EXPECT_EQ(p->GetOutcome(), Rules::Outcome::Lost);
  EXPECT_EQ(p->GetLoss(), Rules::Loss::OutOfMoves);
}

// In tap mode the power-ups are the only moves: once the last has fired and the board has settled
// short of the goal, the level ends, for a reason of its own (no move limit ran out).
TEST(Match3Rules, ATapModeBoardWithoutAPowerUpLeftEndsForWantOfPowerUps) {
  Level level = Draw({"bcde", "abcd", "bacd"});
  DropsOnTop(level);
  level.oneClickPowerUps = true;
  At(level, 0, 1)->matchType = MatchType::MatchV;
  // Only the fired line scores: whatever the refill lines up earns nothing.
  level.scores = {{MatchType::MatchV, 40}};
  Play p(level);
  p->Start();
  ASSERT_EQ(p->AvailableMatches().size(), 1u);
  p->Press(0, 1);
  ASSERT_TRUE(p.Settle());
  EXPECT_EQ(p->GetOutcome(), Rules::Outcome::Lost);
  EXPECT_EQ(p->GetLoss(), Rules::Loss::NoPowerUps);
  EXPECT_TRUE(p.Said("no power-ups left score " + std::to_string(p->Score())));
  EXPECT_EQ(p->Score(), 40) << "the power-up scored before the end";
}

TEST(Match3Rules, TheHintCyclesStrongestFirstAndLeavesWhenAPieceIsPressed) {
  Play p(Draw({"abab", "baba", "aabb"}));
  p->Start();
  ASSERT_GE(p->AvailableMatches().size(), 2u);
  ASSERT_TRUE(p->ShowHint());
  EXPECT_EQ(*p->HintPair(), p->AvailableMatches()[0]);
  ASSERT_TRUE(p->ShowHint());
  EXPECT_EQ(*p->HintPair(), p->AvailableMatches()[1]);
  for (std::size_t i = 2; i < p->AvailableMatches().size(); ++i) p->ShowHint();
  p->ShowHint();
  EXPECT_EQ(*p->HintPair(), p->AvailableMatches()[0]);  // over again
  p->Press(2, 3);
  EXPECT_FALSE(p->HintPair());
  p->Release();
  p->ShowHint();
  p.Run(p->GetSettings().hintTimer + 0.1f);
  EXPECT_FALSE(p->HintPair());
}

TEST(Match3Rules, RandomSwapsOverManySeededGamesAlwaysSettleWithNoHoleLeft) {
  Level level = Draw({"......", "......", "..#...", "......", "......", "......"}, {"......", "gg....", "......", "....gg", "......", "......"});
  level.fillEmptyPrePopulate = true;
  DropsOnTop(level);
  level.boardLayout = {{1, 1, "", LockType::Frozen}, {4, 4, "", LockType::Bubble}, {0, 5, "a", LockType::None, MatchType::MatchBomb},
                       {5, 0, "b", LockType::None, MatchType::MatchShock}};
  level.types = {"a", "b", "c", "d"};
  int freeCells = 0;
  for (GridTileType t : level.grid) freeCells += GetIsFreeCell(t) ? 1 : 0;
  for (int seed = 1; seed <= 40; ++seed) {
    Play p(level, {}, seed);
    Playkit::Random moves(seed * 7);
    p->Start();
    for (int swap = 0; swap < 25; ++swap) {
      const int r = moves.Next(6), c = moves.Next(6);
      const bool vertical = moves.Next(2) == 1;
      p.Swap(r, c, vertical ? r + 1 : r, vertical ? c : c + 1);
      p.Run(static_cast<float>(moves.NextDouble()) * 0.6f);
      if (p->GetOutcome() != Rules::Outcome::Playing) break;
    }
    ASSERT_TRUE(p.Settle(60, true)) << "seed " << seed;
    EXPECT_EQ(CountPieces(p), freeCells) << "seed " << seed;
  }
}

}  // namespace
}  // namespace MiniGames::Match3

namespace MiniGames::Match3 {
namespace {

struct FireCase {
  const char* name;
  std::vector<std::string> rows;
  MatchType kind;
  int told;  // pieces told to clear, the fired one among them
};

class Fire : public ::testing::TestWithParam<FireCase> {};

TEST_P(Fire, APowerUpReachesItsRunItsAreaOrItsType) {
  const FireCase& c = GetParam();
  Level level = Testing::Draw(c.rows);
  level.oneClickPowerUps = true;
  Testing::At(level, 2, 2)->matchType = c.kind;
  Testing::Play p(level);
  p->Start();
  p->Press(2, 2);
  EXPECT_EQ(p->PendingClears(), c.told) << c.name;
  ASSERT_TRUE(p.Settle()) << c.name;
  EXPECT_EQ(p->PendingClears(), 0);
}

const std::vector<std::string> Diagonals = {"abcde", "bcdea", "cdeab", "deabc", "eabcd"};

INSTANTIATE_TEST_SUITE_P(Table, Fire,
                         ::testing::Values(FireCase{"column", Diagonals, MatchType::MatchV, 5},
                                           FireCase{"row", Diagonals, MatchType::MatchH, 5},
                                           FireCase{"row up to a block", {"abcde", "bcdea", "#deab", "deabc", "eabcd"}, MatchType::MatchH, 4},
                                           FireCase{"column and row", Diagonals, MatchType::MatchAll, 9},
                                           FireCase{"bomb", Diagonals, MatchType::MatchBomb, 9},
                                           FireCase{"shock of its own type", Diagonals, MatchType::MatchShock, 5}),
                         [](const ::testing::TestParamInfo<FireCase>& info) {
                           std::string n = info.param.name;
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

TEST(Match3Rules, ALinePowerUpClearsItsNeighboursFirstAndItsEndsLast) {
  Level level = Testing::Draw({"abcdeab"});
  level.oneClickPowerUps = true;
  Testing::At(level, 0, 3)->matchType = MatchType::MatchH;
  Settings s;
  s.clearDelayTime = 0.1f;
  Testing::Play p(level, s);
  p->Start();
  p->Press(0, 3);
  for (int col = 0; col < 7; ++col)
    EXPECT_FLOAT_EQ(p.TileAt(0, col)->clearingDelay, 0.1f * static_cast<float>(std::abs(col - 3))) << col;
  EXPECT_EQ(p.Sounds("match3_match_line"), 0);
  p.Run(0.02f);
  EXPECT_EQ(p.Sounds("match3_match_line"), 1);
}

TEST(Match3Rules, TwoPowerUpsInOneLineFireInKindOrder) {
  // The swapped 'a' completes a line holding a bomb and a column power-up: the column fires first.
  Level level = Testing::Draw({"bcdb", "cdbc", "aaba", "bcdc"});
  Testing::At(level, 1, 0)->matchType = MatchType::MatchBomb;
  Testing::At(level, 1, 1)->matchType = MatchType::MatchV;
  Testing::Play p(level);
  p->Start();
  p.Swap(1, 3, 1, 2);
  p.Run(0.25f);
  std::vector<std::string> fired;
  for (const Event& e : p.events)
    if (e.kind == Event::Kind::Sound && (e.name == "match3_match_line" || e.name == "match3_match_blastwave")) fired.push_back(e.name);
  EXPECT_EQ(fired, (std::vector<std::string>{"match3_match_line", "match3_match_blastwave"}));
}

}  // namespace
}  // namespace MiniGames::Match3

namespace MiniGames::Match3 {
namespace {

TEST(Match3Rules, ABombSwappedWithAPowerUpOfItsTypeFiresAsABlastWaveAndUsesAMove) {
  Level level = Testing::Draw({"abcde", "bcdea", "cdeeb", "deabc", "eabcd"});
  Testing::At(level, 2, 2)->matchType = MatchType::MatchBomb;
  Testing::At(level, 2, 3)->matchType = MatchType::MatchH;
  level.goal = GoalKind::ClearTilesInNMovesGoal;
  level.targets.moves = 5;
  level.tileTargets = {{0, 99}};
  Testing::Play p(level);
  p->Start();
  const int bomb = p.TileAt(2, 2)->serial;
  p.Swap(2, 2, 2, 3);
  p.Run(p->GetSettings().swapTime + 0.02f);
  ASSERT_TRUE(p->GetBoard().Find(bomb));
  EXPECT_TRUE(p->GetBoard().Find(bomb)->isBlastWave);
  // The bomb, now in column 3, reaches two cells each way (columns 1 to 4 of every row: 20); the
  // line power-up's row adds column 0.
  EXPECT_EQ(p->PendingClears(), 21);
  EXPECT_EQ(p->NumMoves(), 4);
}

}  // namespace
}  // namespace MiniGames::Match3
