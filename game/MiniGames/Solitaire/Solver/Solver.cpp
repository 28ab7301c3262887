/*
 * Looks for the highest-scoring way to clear a solitaire level by breadth-first search, where
 * depth counts plays and draws. Search turns the deal into bit masks, expands one depth at a time,
 * merges equal positions within a depth and rebuilds the winning steps through parent links. A
 * draw is tried only when no tableau card plays, so the result is the best found under that rule,
 * not over every possible game. The second GetSolution overload searches several seeds on parallel
 * threads and keeps the best result.
 */
#include "game/MiniGames/Solitaire/Solver/Solver.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "game/Loomlog/LogManager.h"

namespace MiniGames::Solitaire::Solver {

namespace {

const std::shared_ptr<Loomlog::ILog>& Log() {
  static const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("Solver");
  return log;
}

// A tableau slot is one bit of a 64-bit mask, and reserve references start at 64, so a larger
// tableau would fit neither.
constexpr int kMaxTableau = 64;

// One position and the step that led to it; the steps of a position are read back through parents.
struct Node {
  std::uint64_t active = 0;
  std::int32_t score = 0;
  std::int32_t combo = 0;
  std::int32_t parent = -1;
  std::int16_t foundation = -1;  // -1 the dealt card, 0..63 a tableau slot, 64 + r a reserve position
  std::int16_t reserveIndex = 0;
  std::int16_t stepIndex = 0;
  bool stepIsTableau = false;
};

// The score is not part of the key, so two ways to the same position meet in one entry and Offer
// can compare their points. The combo is, since it changes what later plays earn.
struct Key {
  std::uint64_t active;
  std::int32_t combo;
  std::int16_t foundation;
  std::int16_t reserveIndex;
  friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
  std::size_t operator()(const Key& k) const {
    std::uint64_t h = k.active * 0x9E3779B97F4A7C15ull;
    // Casting to the unsigned type of the same width first keeps a negative foundation (-1) from
    // sign-extending over the other fields.
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.combo)) << 32) ^
         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(k.foundation)) << 16) ^
         static_cast<std::uint16_t>(k.reserveIndex);
    h ^= h >> 29;
    return static_cast<std::size_t>(h * 0xBF58476D1CE4E5B9ull);
  }
};

class Search {
 public:
  Search(const Level& level, const Deal& deal, const Options& options) : level_(level), options_(options) {
    const int n = static_cast<int>(deal.tableau.size());
    if (n > kMaxTableau) throw std::invalid_argument("a tableau of more than 64 cards cannot be searched");
    // The game's own check of the cover graph.
    const SolitaireBase::Tableau table(level.nodes, deal.tableau);
    for (int i = 0; i < n; ++i) {
      std::uint64_t mask = 0;
      // If cards 3 and 5 lie above slot i, its mask is 8 + 32 = 40, and the slot is free once
      // neither bit is active.
      for (int above : table.Above(i)) mask |= 1ull << above;
      above_.push_back(mask);
      tableau_.push_back(deal.tableau[static_cast<std::size_t>(i)].Face());
    }
    for (const SolitaireBase::TableCard& card : deal.reserve) reserve_.push_back(card.Face());
    foundation_ = {deal.foundation.suit, deal.foundation.rank, level.foundation.cardType, false};
  }

  std::optional<Solution> Run(SearchStats& stats) {
    Node start;
    // Shifting a 64-bit value by 64 is undefined, so a full tableau gets its own case; 5 cards
    // give 31, the five lowest bits.
    start.active = tableau_.size() == 64 ? ~0ull : ((1ull << tableau_.size()) - 1);
    nodes_.push_back(start);
    std::vector<std::int32_t> level{0}, next;
    std::unordered_map<Key, std::size_t, KeyHash> seen;
    std::optional<std::int32_t> best;
    std::int32_t bestScore = 0;
    std::vector<int> available;
    while (!level.empty()) {
      next.clear();
      // Positions are merged only within one depth, and seen holds indices into next, so the two
      // are cleared together.
      seen.clear();
      for (std::int32_t id : level) {
        if (id < 0) continue;  // replaced by a better way to the same position
        // The budget counts nodes taken from the frontier; running out returns the best completion
        // found so far, if there is one.
        if (stats.nodesVisited >= options_.nodeBudget) {
          stats.budgetReached = true;
          return Finish(best, bestScore);
        }
        ++stats.nodesVisited;
        // Copied, because Offer appends to nodes_ and may reallocate it, which would leave a
        // reference dangling.
        const Node s = nodes_[static_cast<std::size_t>(id)];
        if (s.active == 0) {
          // Undrawn reserve cards count here: with 10 dealt, 4 drawn and the default 250, a
          // cleared table adds 1500.
          const std::int32_t final =
              s.score + options_.scoring.remainScore * (static_cast<std::int32_t>(reserve_.size()) - s.reserveIndex);
          // Later completions have as many steps or more: only a higher score wins.
          if (!best || final > bestScore) {
            best = id;
            bestScore = final;
          }
          continue;
        }
        available.clear();
        const SolitaireBase::CardFace top = Face(s.foundation);
        for (int i = 0; i < static_cast<int>(tableau_.size()); ++i) {
          const std::uint64_t bit = 1ull << i;
          if ((s.active & bit) && (above_[static_cast<std::size_t>(i)] & s.active) == 0 &&
              SolitaireBase::GetIsMatch(level_.matchRule, top, tableau_[static_cast<std::size_t>(i)]))
            available.push_back(i);
        }
        if (!available.empty()) {
          // The branches of the later cards first, the first card's play last, as the search has
          // always queued them.
          for (std::size_t k = 1; k < available.size(); ++k) Offer(Play(s, id, available[k]), next, seen);
          Offer(Play(s, id, available[0]), next, seen);
        } else if (s.reserveIndex < static_cast<int>(reserve_.size())) {
          Node d = s;
          d.parent = id;
          d.stepIndex = s.reserveIndex;
          d.stepIsTableau = false;
          // Drawing position 2 sets the foundation to 66, which Face turns back into reserve card
          // 2.
          d.foundation = static_cast<std::int16_t>(64 + s.reserveIndex);
          d.reserveIndex = static_cast<std::int16_t>(s.reserveIndex + 1);
          d.combo = 0;
          Offer(d, next, seen);
        }
      }
      stats.peakFrontier = std::max(stats.peakFrontier, next.size());
      const std::size_t bytes = nodes_.capacity() * sizeof(Node) + (level.capacity() + next.capacity()) * sizeof(std::int32_t) +
                                seen.size() * (sizeof(Key) + sizeof(std::size_t) + 2 * sizeof(void*)) +
                                seen.bucket_count() * sizeof(void*);
      stats.peakBytes = std::max(stats.peakBytes, bytes);
      std::swap(level, next);
    }
    stats.nodesCreated = static_cast<std::int64_t>(nodes_.size());
    return Finish(best, bestScore);
  }

 private:
  SolitaireBase::CardFace Face(std::int16_t ref) const {
    if (ref < 0) return foundation_;
    if (ref >= 64) return reserve_[static_cast<std::size_t>(ref - 64)];
    return tableau_[static_cast<std::size_t>(ref)];
  }

  Node Play(const Node& s, std::int32_t id, int slot) const {
    Node p = s;
    p.parent = id;
    p.stepIndex = static_cast<std::int16_t>(slot);
    p.stepIsTableau = true;
    p.foundation = static_cast<std::int16_t>(slot);
    p.active &= ~(1ull << slot);
    // The combo from before this play is what counts, as in Rules::Play; it grows only afterwards.
    p.score += options_.scoring.matchScore + s.combo;
    p.combo += options_.scoring.comboBonusInc;
    return p;
  }

  // Keeps a new position unless the same one (cards left, foundation card, combo, reserve drawn)
  // was reached at this depth with as many points; a better way replaces the old one, queued where
  // the new one was found.
  void Offer(const Node& node, std::vector<std::int32_t>& next, std::unordered_map<Key, std::size_t, KeyHash>& seen) {
    const Key key{node.active, node.combo, node.foundation, node.reserveIndex};
    const auto [it, isNew] = seen.try_emplace(key, next.size());
    if (!isNew) {
      std::int32_t& old = next[it->second];
      if (nodes_[static_cast<std::size_t>(old)].score >= node.score) return;
      // The old entry is marked rather than erased so that the indices held in seen stay valid;
      // Run skips the -1.
      old = -1;
      it->second = next.size();
    }
    next.push_back(static_cast<std::int32_t>(nodes_.size()));
    nodes_.push_back(node);
  }

  std::optional<Solution> Finish(std::optional<std::int32_t> best, std::int32_t bestScore) const {
    if (!best) return std::nullopt;
    Solution solution;
    solution.seed = level_.seed;
    solution.score = bestScore;
    // The start node has no parent and no step, so the walk stops there; the steps come out last
    // first, hence the reverse.
    for (std::int32_t id = *best; nodes_[static_cast<std::size_t>(id)].parent >= 0; id = nodes_[static_cast<std::size_t>(id)].parent) {
      const Node& n = nodes_[static_cast<std::size_t>(id)];
      solution.steps.push_back({n.stepIndex, n.stepIsTableau});
    }
    std::reverse(solution.steps.begin(), solution.steps.end());
    return solution;
  }

  // Both are references, so the level and options passed in must outlive the search.
  const Level& level_;
  const Options& options_;
  std::vector<std::uint64_t> above_;
  std::vector<SolitaireBase::CardFace> tableau_;
  std::vector<SolitaireBase::CardFace> reserve_;
  SolitaireBase::CardFace foundation_;
  std::vector<Node> nodes_;
};

// The higher score wins and fewer steps break a tie; with both equal neither is better, so the
// earlier candidate stays.
bool IsBetter(const Solution& a, const Solution& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.steps.size() < b.steps.size();
}

}  // namespace

std::optional<Solution> GetSolution(const Level& level, const std::vector<SolitaireBase::SuitSet>& suits, const Options& options,
                                    SearchStats* stats) {
  SearchStats own;
  SearchStats& s = stats ? *stats : own;
  const Deal deal = DealLevel(level, suits);
  Search search(level, deal, options);
  std::optional<Solution> solution = search.Run(s);
  if (solution)
    Log()->Information("best solution seed {DeckSeed} in {StepsCount} steps, score {BestSolutionScore}", level.seed,
                       static_cast<int>(solution->steps.size()), solution->score);
  return solution;
}

std::optional<Solution> GetSolution(const Level& level, const std::vector<SolitaireBase::SuitSet>& suits, int parallelism,
                                    int attempts, const std::function<int()>& nextSeed, const Options& options) {
  parallelism = std::max(parallelism, 1);
  attempts = std::max(attempts, 1);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    std::vector<Level> candidates;
    // The level's own seed is put in only on the first attempt; the other candidates differ from
    // the level by seed alone.
    if (attempt == 0) candidates.push_back(level);
    while (static_cast<int>(candidates.size()) < (attempt == 0 ? parallelism : parallelism - 1)) {
      Level candidate = level;
      candidate.seed = nextSeed();
      candidates.push_back(std::move(candidate));
    }
    std::vector<std::optional<Solution>> results(candidates.size());
    {
      // The jthreads join when this block closes, so the results are complete before they are read
      // below. A worker writes only its own slot, so the vector needs no lock.
      std::vector<std::jthread> workers;
      for (std::size_t i = 0; i < candidates.size(); ++i)
        workers.emplace_back([&, i] {
          // An exception leaving a thread function would end the program; caught here, a seed that
          // cannot be dealt just leaves its result empty.
          try {
            results[i] = GetSolution(candidates[i], suits, options, nullptr);
          } catch (const std::exception& e) {
            Log()->Error(e, "seed {DeckSeed} cannot be searched: {Reason}", candidates[i].seed, std::string(e.what()));
          }
        });
    }
    std::optional<Solution> best;
    int completed = 0;
    for (std::optional<Solution>& result : results) {
      if (!result) continue;
      ++completed;
      if (!best || IsBetter(*result, *best)) best = std::move(result);
    }
    Log()->Information("completed solutions {CompletedSolutionsCount} attempts {Attempts}", completed, attempts - attempt);
    if (best) return best;
  }
  return std::nullopt;
}

}  // namespace MiniGames::Solitaire::Solver
