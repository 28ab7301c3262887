#pragma once
// The offline search for a solitaire level's stored solution: it deals the level exactly as the
// game does, then searches every play order breadth first with the fixed scoring of the game's
// defaults (a play 500 plus a combo growing by 50, a draw 0 and the combo reset, 250 per reserve
// card never drawn), drawing from the reserve only when no tableau card plays. The best answer has
// the highest score, then the fewest steps, then comes first in the search order.
//
// Positions reached twice at one depth share their future, so only the better way there is kept
// (the first of equal ones): the answer is the exhaustive search's, found with a visited set, and
// the number of positions expanded is capped by a node budget. Deals are searched side by side on
// worker threads; their answers are compared in candidate order, so a run gives the same answer
// whatever the threads' timing.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/MiniGames/Solitaire/Rules.h"

namespace MiniGames::Solitaire::Solver {

struct Solution {
  int seed = 0;
  std::vector<SolutionStep> steps;
  int score = 0;
};

struct SearchStats {
  std::int64_t nodesVisited = 0;   // positions taken from the frontier
  std::int64_t nodesCreated = 0;   // positions kept, the start included
  std::size_t peakFrontier = 0;    // the most positions waiting at once
  std::size_t peakBytes = 0;       // the most memory the search held at once (positions, frontier, visited set)
  bool budgetReached = false;      // stopped early: the answer is the best found until then
};

struct Options {
  std::int64_t nodeBudget = 4'000'000;
  Scoring scoring{};
};

// The best solution of the level's own deal (its seed), or none when it cannot be cleared.
std::optional<Solution> GetSolution(const Level& level, const std::vector<SolitaireBase::SuitSet>& suits,
                                    const Options& options = {}, SearchStats* stats = nullptr);

// Searches the level's own deal and `parallelism - 1` deals from `nextSeed` (drawn on the calling
// thread, in candidate order) at once, attempt after attempt (at least one) until some deal can be
// cleared; later attempts search new seeds only. The best solution over the candidates of the
// successful attempt, the earlier candidate winning a tie.
std::optional<Solution> GetSolution(const Level& level, const std::vector<SolitaireBase::SuitSet>& suits, int parallelism,
                                    int attempts, const std::function<int()>& nextSeed, const Options& options = {});

}  // namespace MiniGames::Solitaire::Solver
