// The solitaire solver: answers known by hand, the same answer as the plain exhaustive search
// (every play order, no visited set) on small deals of many seeds, its answers replaying in the
// game's rules, the node budget, and the search over candidate deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "game/MiniGames/Solitaire/Rules.h"
#include "game/MiniGames/Solitaire/Solver/Solver.h"
#include "tests/game/minigames/cards/CardTable.h"

namespace {

using namespace MiniGames::SolitaireBase;
using MiniGames::Solitaire::CardRef;
using MiniGames::Solitaire::Level;
using MiniGames::Solitaire::Rules;
using MiniGames::Solitaire::Scoring;
using MiniGames::Solitaire::SolutionStep;
namespace Solver = MiniGames::Solitaire::Solver;
using CardsTest::Card;
using CardsTest::TwoPeaks;

// The search as it was first written: a queue of whole states, every play order, no memory of
// positions; the completed states ordered by score, then steps, then completion order.
std::optional<Solver::Solution> ExhaustiveSearch(const Level& level) {
  const MiniGames::Solitaire::Deal deal = MiniGames::Solitaire::DealLevel(level, StandardSuits());
  struct State {
    std::vector<bool> active;
    CardFace foundation;
    int reserveIndex = 0, score = 0, combo = 0;
    std::vector<SolutionStep> steps;
  };
  const int n = static_cast<int>(deal.tableau.size());
  std::deque<State> queue;
  queue.push_back({std::vector<bool>(static_cast<std::size_t>(n), true),
                   {deal.foundation.suit, deal.foundation.rank, level.foundation.cardType, false}});
  std::vector<State> completed;
  while (!queue.empty()) {
    State s = std::move(queue.front());
    queue.pop_front();
    if (std::none_of(s.active.begin(), s.active.end(), [](bool a) { return a; })) {
      s.score += 250 * (static_cast<int>(deal.reserve.size()) - s.reserveIndex);
      completed.push_back(std::move(s));
      continue;
    }
    std::vector<int> available;
    for (int i = 0; i < n; ++i) {
      if (!s.active[static_cast<std::size_t>(i)]) continue;
      bool free = true;
      for (int above : level.nodes[static_cast<std::size_t>(i)].nodesAbove) free = free && !s.active[static_cast<std::size_t>(above)];
      if (free && GetIsMatch(level.matchRule, s.foundation, deal.tableau[static_cast<std::size_t>(i)].Face())) available.push_back(i);
    }
    const auto play = [&](State t, int i) {
      t.steps.push_back({i, true});
      t.foundation = deal.tableau[static_cast<std::size_t>(i)].Face();
      t.score += 500 + t.combo;
      t.combo += 50;
      t.active[static_cast<std::size_t>(i)] = false;
      queue.push_back(std::move(t));
    };
    if (!available.empty()) {
      for (std::size_t k = 1; k < available.size(); ++k) play(s, available[k]);
      play(std::move(s), available[0]);
    } else if (s.reserveIndex < static_cast<int>(deal.reserve.size())) {
      s.steps.push_back({s.reserveIndex, false});
      s.foundation = deal.reserve[static_cast<std::size_t>(s.reserveIndex)].Face();
      ++s.reserveIndex;
      s.combo = 0;
      queue.push_back(std::move(s));
    }
  }
  if (completed.empty()) return std::nullopt;
  std::stable_sort(completed.begin(), completed.end(), [](const State& a, const State& b) {
    return a.score != b.score ? a.score > b.score : a.steps.size() < b.steps.size();
  });
  return Solver::Solution{level.seed, completed.front().steps, completed.front().score};
}

// Three small peaks of three rows (nine cards) with a joker on one of them, and a reserve of ten.
Level SmallPeaks(int seed) {
  Level level;
  level.seed = seed;
  CardsTest::Fill({{.above = {3, 4}},
                   {.above = {4, 5}},
                   {.above = {5, 6}},
                   {.above = {7}},
                   {.above = {7, 8}},
                   {.above = {8}},
                   {},
                   {},
                   {.type = CardTypes::Joker}},
                  level.layout, level.nodes);
  level.reserve.assign(10, CardInfoBase{});
  return level;
}

// Plays a solution through the game's rules: the score the game counts with the reserve bonus.
int Replay(const Level& level, const std::vector<SolutionStep>& steps) {
  Rules rules(level, Scoring{});
  rules.Start();
  for (const SolutionStep& step : steps) {
    if (step.isTableau) {
      EXPECT_EQ(rules.Play(step.index).outcome, Rules::Outcome::Played) << "slot " << step.index;
    } else {
      EXPECT_EQ(rules.Draw(), step.index);
    }
  }
  EXPECT_TRUE(rules.GetIsComplete());
  return rules.Score() + rules.RemainBonus();
}

TEST(SolitaireSolver, TheOnlyWayThroughAHandMadeDeal) {
  Solver::SearchStats stats;
  const auto solution = Solver::GetSolution(TwoPeaks(), StandardSuits(), {}, &stats);
  ASSERT_TRUE(solution);
  // 6C, 5H, 4D in a row (500, 550, 600), a draw of 8S, then 9S (500); 10H never drawn (250).
  EXPECT_EQ(solution->steps, (std::vector<SolutionStep>{{2, true}, {0, true}, {3, true}, {0, false}, {1, true}}));
  EXPECT_EQ(solution->score, 2400);
  EXPECT_EQ(solution->seed, 17);
  EXPECT_FALSE(stats.budgetReached);
  EXPECT_EQ(Replay(TwoPeaks(), solution->steps), 2400);
}

TEST(SolitaireSolver, AClearTableCompletesAtOnceWithTheReserveBonus) {
  Level level;
  level.reserve.assign(3, CardInfoBase{});
  const auto solution = Solver::GetSolution(level, StandardSuits());
  ASSERT_TRUE(solution);
  EXPECT_TRUE(solution->steps.empty());
  EXPECT_EQ(solution->score, 750);
}

TEST(SolitaireSolver, ADealThatCannotBeClearedHasNoSolution) {
  Level level = TwoPeaks();
  level.reserve = {Card(CardSuits::Hearts, CardRank::Queen)};  // neither way through meets a card the queen takes
  EXPECT_FALSE(Solver::GetSolution(level, StandardSuits()));
}

TEST(SolitaireSolver, GivesTheExhaustiveSearchsAnswerOnEverySeed) {
  int solvable = 0;
  for (int seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    const Level level = SmallPeaks(seed);
    const auto expected = ExhaustiveSearch(level);
    const auto actual = Solver::GetSolution(level, StandardSuits());
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (!expected) continue;
    ++solvable;
    EXPECT_EQ(actual->score, expected->score);
    EXPECT_EQ(actual->steps, expected->steps);
    EXPECT_EQ(Replay(level, actual->steps), actual->score);
  }
  // Both kinds of deal were met.
  EXPECT_GT(solvable, 5);
  EXPECT_LT(solvable, 60);
}

TEST(SolitaireSolver, ABudgetStopsTheSearchAndSaysSo) {
  Solver::Options options;
  options.nodeBudget = 3;
  Solver::SearchStats stats;
  Solver::GetSolution(TwoPeaks(), StandardSuits(), options, &stats);
  EXPECT_TRUE(stats.budgetReached);
  EXPECT_EQ(stats.nodesVisited, 3);
}

TEST(SolitaireSolver, CandidateDealsGiveTheSameAnswerOnEveryRun) {
  const Level level = SmallPeaks(2);
  std::optional<Solver::Solution> first;
  for (int run = 0; run < 3; ++run) {
    int next = 100;
    const auto solution = Solver::GetSolution(level, StandardSuits(), 4, 3, [&next] { return next++; });
    ASSERT_TRUE(solution);
    if (!first) {
      first = solution;
      continue;
    }
    EXPECT_EQ(solution->seed, first->seed);
    EXPECT_EQ(solution->steps, first->steps);
  }
  // The answer is the best of the four deals, the earlier seed winning a tie.
  std::optional<Solver::Solution> best;
  for (int seed : {2, 100, 101, 102}) {
    Level candidate = level;
    candidate.seed = seed;
    const auto s = Solver::GetSolution(candidate, StandardSuits());
    if (s && (!best || s->score > best->score || (s->score == best->score && s->steps.size() < best->steps.size()))) best = s;
  }
  ASSERT_TRUE(best);
  EXPECT_EQ(first->seed, best->seed);
}

TEST(SolitaireSolver, OneCandidateSearchesOnlyTheLevelsOwnDeal) {
  Level level = TwoPeaks();
  level.reserve = {Card(CardSuits::Hearts, CardRank::Queen)};
  int drawn = 0;
  EXPECT_FALSE(Solver::GetSolution(level, StandardSuits(), 1, 5, [&drawn] { return ++drawn; }));
  EXPECT_EQ(drawn, 0);
}

}  // namespace
