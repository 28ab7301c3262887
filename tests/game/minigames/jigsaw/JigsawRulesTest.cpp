// The jigsaw's rules: neighbours of the solved picture, the attach test (distance, angles, boxes),
// groups joining and merging in any order with their boxes kept true, the board's edge for a
// dragged group, the deal into the trays, insertion into a tray, start turns, hints and the win.
#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <numeric>

#include "game/MiniGames/Jigsaw/JigsawPieces.h"
#include "game/MiniGames/Jigsaw/Rules.h"
#include "game/Playkit/Random.h"

namespace {

using MiniGames::Jigsaw::PieceSpec;
using MiniGames::Jigsaw::PieceState;
using MiniGames::Jigsaw::Rules;
using MiniGames::Jigsaw::Settings;
using Engine::Vector2;

// A cols x rows picture cut into square pieces of `side` (their boxes overlap by a knob's reach,
// as cut pieces do), centred on the origin.
std::vector<PieceSpec> Grid(int cols, int rows, float side = 100, float knob = 20) {
  std::vector<PieceSpec> pieces;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      pieces.push_back({{(c - (cols - 1) / 2.0f) * side, ((rows - 1) / 2.0f - r) * side}, {side + 2 * knob, side + 2 * knob}});
  return pieces;
}

Playkit::Bounds Board(float halfWidth = 1000, float halfHeight = 1000) { return {{0, 0, 0}, {halfWidth, halfHeight, 0}}; }

Rules Make(int cols, int rows, Settings settings = {}) { return Rules(Grid(cols, rows), settings, Board()); }

// Every piece taken out of its tray and laid `offset` away from its solved place.
void LiftAll(Rules& rules, Vector2 offset = {}) {
  Playkit::Random random(1);
  rules.Deal(1, false, 0, random, [] { return 1.0f; });
  for (int i = 0; i < rules.PieceCount(); ++i) rules.LiftFromTray(i, rules.GetPiece(i).lockedPosition + offset + Vector2{3000, 0});
}

void DropAt(Rules& rules, int piece, Vector2 position, std::vector<Rules::Join>* joins = nullptr) {
  rules.MovePiece(piece, position);
  auto made = rules.Drop(piece);
  if (joins) joins->insert(joins->end(), made.begin(), made.end());
}

TEST(JigsawRules, NeighboursAreTheSidesOfTheSolvedPictureNeverTheCorners) {
  const Rules rules = Make(3, 2);
  // 0 1 2
  // 3 4 5
  const std::vector<std::vector<int>> expected = {{1, 3}, {0, 2, 4}, {1, 5}, {0, 4}, {1, 3, 5}, {2, 4}};
  for (int i = 0; i < rules.PieceCount(); ++i) {
    std::vector<int> adjacent = rules.GetPiece(i).adjacent;
    std::sort(adjacent.begin(), adjacent.end());
    EXPECT_EQ(adjacent, expected[static_cast<std::size_t>(i)]) << "piece " << i;
  }
  // Boxes that meet only at a corner touch, yet are no neighbours.
  EXPECT_TRUE(Rules::GetIsNotAdjacent({{0, 0, 0}, {50, 50, 0}}, {{100, 100, 0}, {50, 50, 0}}));
  EXPECT_FALSE(Rules::GetIsNotAdjacent({{0, 0, 0}, {50, 50, 0}}, {{100, 0, 0}, {50, 50, 0}}));
}

TEST(JigsawRules, APairJoinsUpToTheAttachDistanceOfItsRelativePlace) {
  struct Case {
    Vector2 error;
    bool joins;
  };
  const Case cases[] = {{{20, 0}, true}, {{0, -20}, true}, {{12, 16}, true}, {{20.05f, 0}, false}, {{15, 15}, false}};
  for (const Case& c : cases) {
    Rules rules = Make(2, 1);
    LiftAll(rules);
    DropAt(rules, 0, rules.GetPiece(0).lockedPosition);
    std::vector<Rules::Join> joins;
    DropAt(rules, 1, rules.GetPiece(1).lockedPosition + c.error, &joins);
    EXPECT_EQ(joins.size(), c.joins ? 1u : 0u) << c.error.x << ", " << c.error.y;
    if (!c.joins) continue;
    // The dropped piece snaps to its solved offset from its neighbour.
    EXPECT_EQ(rules.GetPiece(1).position, rules.GetPiece(1).lockedPosition);
    EXPECT_EQ(rules.Score(), 100);
    EXPECT_EQ(rules.GetPiece(0).state, PieceState::InGroup);
  }
}

TEST(JigsawRules, ANeighbourWhoseBoxNoLongerOverlapsDoesNotJoin) {
  // Both pieces moved the same way keep their relative place, but far apart they don't meet.
  Rules rules(std::vector<PieceSpec>{{{0, 0}, {100, 100}}, {{100, 0}, {100, 100}}}, Settings{200}, Board());
  LiftAll(rules);
  DropAt(rules, 0, {0, 0});
  std::vector<Rules::Join> joins;
  DropAt(rules, 1, {250, 0}, &joins);
  EXPECT_TRUE(joins.empty());
}

TEST(JigsawRules, AnglesAreWholeStepsAndOnlyASquarePieceJoins) {
  struct Case {
    int steps;
    bool joins;
  };
  // With 90-degree steps: a quarter turn never joins; a full turn (or its negative) is square.
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{3, false}, Case{4, true}, Case{-4, true}, Case{-1, false}}) {
    Rules rules = Make(2, 1);
    LiftAll(rules);
    DropAt(rules, 0, rules.GetPiece(0).lockedPosition);
    rules.Rotate(1, c.steps);
    std::vector<Rules::Join> joins;
    DropAt(rules, 1, rules.GetPiece(1).lockedPosition, &joins);
    EXPECT_EQ(joins.size(), c.joins ? 1u : 0u) << c.steps << " steps";
  }
  struct Angle {
    float degrees, normalized;
  };
  for (const Angle& a : {Angle{359.99f, -0.01f}, Angle{-0.5f, -0.5f}, Angle{180, 180}, Angle{-180, 180}, Angle{540, 180},
                         Angle{720.5f, 0.5f}})
    EXPECT_NEAR(MiniGames::Jigsaw::NormalizedAngle(a.degrees), a.normalized, 1e-3f) << a.degrees;
}

TEST(JigsawRules, PiecesJoinIntoOneGroupInAnyDropOrder) {
  std::vector<int> order(6);
  std::iota(order.begin(), order.end(), 0);
  int orders = 0;
  do {
    Rules rules = Make(3, 2);
    // The picture is put together 200 units from its solved place: only relative places count.
    LiftAll(rules);
    const Vector2 offset{-200, 40};
    for (int piece : order) DropAt(rules, piece, rules.GetPiece(piece).lockedPosition + offset);
    ASSERT_TRUE(rules.GetIsCompleted()) << "order " << orders;
    // Every join makes two parts one: N - 1 of them.
    EXPECT_EQ(rules.Score(), 5 * 100);
    EXPECT_EQ(rules.Remaining(), 0);
    for (const Rules::Piece& piece : rules.Pieces()) EXPECT_EQ(piece.position, piece.lockedPosition + offset);
    ++orders;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(orders, 720);
}

TEST(JigsawRules, PiecesRemainingCountsTheLoosePieces) {
  Rules rules = Make(4, 1);
  LiftAll(rules);
  DropAt(rules, 0, rules.GetPiece(0).lockedPosition);
  EXPECT_EQ(rules.Remaining(), 4);
  DropAt(rules, 1, rules.GetPiece(1).lockedPosition);  // two loose pieces join: two fewer
  EXPECT_EQ(rules.Remaining(), 2);
  DropAt(rules, 3, rules.GetPiece(3).lockedPosition + Vector2{0, 500});
  EXPECT_EQ(rules.Remaining(), 2);
  DropAt(rules, 2, rules.GetPiece(2).lockedPosition);  // joins the group: one fewer
  EXPECT_EQ(rules.Remaining(), 1);
  EXPECT_FALSE(rules.GetIsCompleted());
}

TEST(JigsawRules, AMergedGroupsBoxEnclosesItsPiecesWhereTheyLieNow) {
  Rules rules = Make(4, 1);
  LiftAll(rules);
  // Two groups: {0, 1} at the solved place and {2, 3} 30 units off (past the attach distance).
  DropAt(rules, 0, rules.GetPiece(0).lockedPosition);
  DropAt(rules, 1, rules.GetPiece(1).lockedPosition);
  DropAt(rules, 3, rules.GetPiece(3).lockedPosition + Vector2{30, 0});
  DropAt(rules, 2, rules.GetPiece(2).lockedPosition + Vector2{30, 0});
  ASSERT_EQ(rules.Groups().size(), 2u);
  // The left group dragged 25 units right merges there and snaps onto the right one's offsets.
  ASSERT_TRUE(rules.MoveGroup(1, rules.GetPiece(1).lockedPosition + Vector2{25, 0}));
  const auto joins = rules.Drop(1);
  EXPECT_EQ(joins.size(), 1u);
  ASSERT_EQ(rules.Groups().size(), 1u);
  ASSERT_TRUE(rules.GetIsCompleted());
  EXPECT_EQ(rules.GetPiece(0).position, rules.GetPiece(0).lockedPosition + Vector2(30, 0));
  // The box is where the pieces lie after the snap, not where the left group was dropped.
  const Rules::Group& group = *rules.Groups().front();
  EXPECT_FLOAT_EQ(group.bounds.Min().x, rules.BoxOf(0).Min().x);
  EXPECT_FLOAT_EQ(group.bounds.Max().x, rules.BoxOf(3).Max().x);
}

TEST(JigsawRules, ADraggedGroupStopsAtTheBoardsEdgeByTheTolerance) {
  struct Case {
    float tolerance;
    float moveRight;
    bool moves;
  };
  // The group {0, 1} is 240 x 140 (knobs included) in a board 600 wide: its right edge starts at 120.
  const Case cases[] = {{1, 100, true}, {1, 180, true}, {1, 181, false}, {0.9f, 200, true}, {0.9f, 210, false}};
  for (const Case& c : cases) {
    Rules rules(Grid(2, 1), Settings{20, 90, c.tolerance, 100}, Board(300, 300));
    LiftAll(rules);
    DropAt(rules, 0, rules.GetPiece(0).lockedPosition);
    DropAt(rules, 1, rules.GetPiece(1).lockedPosition);
    const Vector2 before = rules.GetPiece(0).position;
    EXPECT_EQ(rules.MoveGroup(0, before + Vector2{c.moveRight, 0}), c.moves) << c.tolerance << " " << c.moveRight;
    EXPECT_EQ(rules.GetPiece(0).position.x, before.x + (c.moves ? c.moveRight : 0));
    // The group keeps its shape.
    EXPECT_EQ(rules.GetPiece(1).position - rules.GetPiece(0).position,
              rules.GetPiece(1).lockedPosition - rules.GetPiece(0).lockedPosition);
  }
}

TEST(JigsawRules, TheDealFillsTheTraysInRunsOfTheRoundedUpShare) {
  struct Case {
    int pieces, trays;
    std::vector<std::size_t> sizes;
  };
  const Case cases[] = {{10, 2, {5, 5}}, {11, 2, {6, 5}}, {7, 3, {3, 3, 1}}, {2, 3, {1, 1, 0}}};
  for (const Case& c : cases) {
    Rules rules(Grid(c.pieces, 1), Settings{}, Board(5000, 5000));
    Playkit::Random random(7);
    rules.Deal(c.trays, true, 0, random, [] { return 0.5f; });
    std::vector<std::size_t> sizes;
    std::vector<int> all;
    for (int t = 0; t < rules.TrayCount(); ++t) {
      sizes.push_back(rules.Tray(t).size());
      all.insert(all.end(), rules.Tray(t).begin(), rules.Tray(t).end());
    }
    EXPECT_EQ(sizes, c.sizes) << c.pieces << " pieces in " << c.trays;
    std::sort(all.begin(), all.end());
    std::vector<int> each(static_cast<std::size_t>(c.pieces));
    std::iota(each.begin(), each.end(), 0);
    EXPECT_EQ(all, each);
  }
}

TEST(JigsawRules, TheDealsShuffleFollowsTheSeed) {
  const auto deal = [](int seed) {
    Rules rules = Make(4, 3);
    Playkit::Random random(seed);
    rules.Deal(2, true, 0, random, [] { return 1.0f; });
    return std::make_pair(rules.Tray(0), rules.Tray(1));
  };
  EXPECT_EQ(deal(3), deal(3));
  EXPECT_NE(deal(3), deal(4));
}

TEST(JigsawRules, StartTurnsAreWholeStepsOfTheLevelsStep) {
  struct Case {
    float step, weight;
    int minSteps, maxSteps;
  };
  for (const Case& c : {Case{90, 0, 0, 0}, Case{90, 1, 1, 3}, Case{45, 1, 1, 7}}) {
    Rules rules(Grid(12, 1), Settings{20, c.step}, Board(5000, 5000));
    Playkit::Random random(11);
    rules.Deal(2, false, c.weight, random, [] { return 0.5f; });
    for (const Rules::Piece& piece : rules.Pieces()) {
      EXPECT_GE(piece.steps, c.minSteps);
      EXPECT_LE(piece.steps, c.maxSteps);
      EXPECT_EQ(rules.AngleOf(piece.index), piece.steps * c.step);
    }
  }
}

TEST(JigsawRules, ALevelThatCannotBeDealtIsRefusedAtLoad) {
  struct Case {
    int pieces, trays;
    float weight, step;
    bool ok;
  };
  const Case cases[] = {
      {12, 2, 0, 0, true},    {12, 2, 0.5f, 90, true},  {12, 1, 1, 45, true},   {12, 2, 0.5f, 0, false},
      {12, 2, 0.5f, -90, false}, {12, 2, 0.5f, 270, false}, {12, 2, 0.5f, 50, false}, {12, 0, 0, 90, false},
      {1, 1, 0, 90, false},   {12, 1, 1.5f, 90, false},
      // Every piece is tested against every other: the count has a ceiling. A step of a fraction of
      // a degree gives more steps than an int holds (it was cast unchecked).
      {200, 2, 0, 90, true},  {201, 2, 0, 90, false},   {12, 2, 0.5f, 0.5f, true}, {12, 2, 0.5f, 1e-30f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!MiniGames::Jigsaw::Validate(c.pieces, c.trays, c.weight, c.step).has_value(), c.ok)
        << c.pieces << " pieces, " << c.trays << " trays, weight " << c.weight << " step " << c.step;
  Rules rules = Make(2, 1, Settings{20, 0});
  Playkit::Random random(1);
  EXPECT_THROW(rules.Deal(1, false, 1, random, [] { return 0.0f; }), std::invalid_argument);
  EXPECT_THROW(rules.Deal(0, false, 0, random, [] { return 0.0f; }), std::invalid_argument);
}

TEST(JigsawRules, AStepTooSmallCountsOnePastTheMostStepsOfATurn) {
  EXPECT_EQ(MiniGames::Jigsaw::StepsPerTurn(90), 4);
  EXPECT_EQ(MiniGames::Jigsaw::StepsPerTurn(0.5f), 720);
  EXPECT_EQ(MiniGames::Jigsaw::StepsPerTurn(1e-30f), MiniGames::Jigsaw::MaxStepsPerTurn + 1);
  EXPECT_EQ(MiniGames::Jigsaw::StepsPerTurn(0), 0);
}

TEST(JigsawLevel, TheBoardsSizeAndEveryPiecesPlaceAreBoundedBeforeThePiecesAreCut) {
  struct Case {
    Engine::Vector2 board;
    Engine::Vector2 farthest;  // one piece's place; the others lie at the centre
    const char* problem;       // empty: none
  };
  const Case cases[] = {
      {{1536, 960}, {-512, 240}, ""},
      {{1536, 960}, {1536, -960}, ""},
      {{1536, 960}, {1537, 0}, "a piece lies off the board"},
      {{1536, 960}, {0, 1e30f}, "a piece lies off the board"},
      {{8192, 8192}, {0, 0}, ""},
      {{8193, 960}, {0, 0}, "the board's size lies outside 1 to 8192 units"},
      {{0.5f, 960}, {0, 0}, "the board's size lies outside 1 to 8192 units"},
      {{1536, NAN}, {0, 0}, "the board's size lies outside 1 to 8192 units"},
  };
  for (const Case& c : cases) {
    MiniGames::Jigsaw::JigsawPieces level;
    level.boardSize = c.board;
    level.jigsawPieceInfos.resize(4);
    level.jigsawPieceInfos[2].position = c.farthest;
    EXPECT_EQ(level.GetBoardProblem().value_or(""), c.problem) << c.board.x << " x " << c.board.y << " at " << c.farthest.y;
  }
}

TEST(JigsawRules, ATrayTakesAPieceBeforeTheOneItOverlapsOrLastWithoutOne) {
  struct Case {
    int index;
    std::vector<int> tray;
  };
  // The tray holds 0 1 2 3 (in deal order); piece 4 comes back.
  for (const Case& c : {Case{2, {0, 1, 4, 2, 3}}, Case{0, {4, 0, 1, 2, 3}}, Case{-1, {0, 1, 2, 3, 4}},
                        Case{9, {0, 1, 2, 3, 4}}}) {
    Rules rules = Make(5, 1);
    Playkit::Random random(1);
    rules.Deal(1, false, 0, random, [] { return 1.0f; });
    rules.LiftFromTray(4, {0, 0});
    rules.SetOverTray(4, true);
    EXPECT_EQ(rules.GetPiece(4).state, PieceState::OverTray);
    rules.InsertIntoTray(4, 0, c.index);
    EXPECT_EQ(rules.Tray(0), c.tray) << "index " << c.index;
    EXPECT_EQ(rules.GetPiece(4).state, PieceState::InTray);
  }
}

TEST(JigsawRules, HintsLeadFromTheBoardToTheTraysAndLookAtEveryTray) {
  Rules rules = Make(3, 1);
  Playkit::Random random(1);
  rules.Deal(2, false, 0, random, [] { return 1.0f; });  // trays {0, 1} and {2}
  const auto all = [](int) { return true; };
  // Nothing on the board: the first visible tray piece's solved place.
  auto hint = rules.FindHint(all);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->piece, 0);
  EXPECT_EQ(hint->at, rules.GetPiece(0).lockedPosition);
  // One piece on the board, away from its place: its first neighbour in a tray, next to it.
  rules.LiftFromTray(1, {300, 50});
  rules.Drop(1);
  hint = rules.FindHint(all);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->piece, 0);
  EXPECT_EQ(hint->at, Vector2(300, 50) - rules.GetPiece(1).lockedPosition + rules.GetPiece(0).lockedPosition);
  // Nothing on the board and nothing to be seen in the first tray: the second one gives the hint.
  Rules fresh = Make(3, 1);
  fresh.Deal(2, false, 0, random, [] { return 1.0f; });
  const auto onlySecondTray = [&](int piece) { return fresh.GetPiece(piece).tray == 1; };
  hint = fresh.FindHint(onlySecondTray);
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->piece, 2);
  // No piece visible in any tray and no pair on the board: no hint.
  Rules lone = Make(2, 1);
  lone.Deal(2, false, 0, random, [] { return 1.0f; });
  EXPECT_FALSE(lone.FindHint([](int) { return false; }));
}

TEST(JigsawRules, TwoLoosePiecesOnTheBoardHintEachOther) {
  Rules rules = Make(2, 1);
  LiftAll(rules);
  DropAt(rules, 0, {-500, 0});
  DropAt(rules, 1, {500, 0});
  const auto hint = rules.FindHint([](int) { return false; });
  ASSERT_TRUE(hint);
  // The first loose piece's neighbour pulses where it would attach to it.
  EXPECT_EQ(hint->piece, 1);
  EXPECT_EQ(hint->at, Vector2(-500, 0) - rules.GetPiece(0).lockedPosition + rules.GetPiece(1).lockedPosition);
}

}  // namespace
