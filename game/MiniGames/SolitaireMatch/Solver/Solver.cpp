/*
 * Searches depth first for an order of pairs that empties the table. Building Rules makes the
 * deal, so it follows the same seed and steps as in play; from there the search works on a 64-bit
 * mask of the slots still on the table and leaves the Tableau unchanged.
 */
#include "game/MiniGames/SolitaireMatch/Solver/Solver.h"

#include <stdexcept>
#include <unordered_set>

namespace MiniGames::SolitaireMatch::Solver {

namespace {

class Search {
 public:
  Search(const Rules& rules, std::int64_t budget) : rules_(rules), budget_(budget) {
    const SolitaireBase::Tableau& table = rules.Table();
    // Each slot needs a bit of its own in the mask, so the limit is lower than Tableau::MaxSlots.
    if (table.Size() > 64) throw std::invalid_argument("a table of more than 64 cards cannot be searched");
    for (int i = 0; i < table.Size(); ++i) {
      std::uint64_t mask = 0;
      // If slots 1 and 3 lie on slot 0, its mask is 2 + 8 = 10, and slot 0 is free once neither
      // bit is in active.
      for (int above : table.Above(i)) mask |= 1ull << above;
      above_.push_back(mask);
      faces_.push_back(table.Card(i).Face());
    }
  }

  bool Run(std::uint64_t active) {
    if (active == 0) return true;
    // A known dead end returns before the count and costs no budget. Once the budget is spent,
    // other tables fail at once, except an empty one, which is tested first.
    if (dead_.count(active) || ++nodes_ > budget_) return false;
    std::vector<int> free;
    for (int i = 0; i < static_cast<int>(faces_.size()); ++i)
      if ((active >> i & 1) && (above_[static_cast<std::size_t>(i)] & active) == 0) free.push_back(i);
    for (std::size_t a = 0; a < free.size(); ++a)
      for (std::size_t b = a + 1; b < free.size(); ++b) {
        if (!SolitaireBase::GetIsMatch(rules_.GetLevel().matchRule, faces_[static_cast<std::size_t>(free[a])],
                                       faces_[static_cast<std::size_t>(free[b])]))
          continue;
        order.emplace_back(free[a], free[b]);
        // On success the pair stays in order while the calls return; only a failed branch pops it.
        if (Run(active & ~(1ull << free[a]) & ~(1ull << free[b]))) return true;
        order.pop_back();
      }
    // What can still be cleared depends on the cards left, not on how they were reached: 0-1 then
    // 2-3 leaves the same mask as 2-3 then 0-1.
    dead_.insert(active);
    return false;
  }

  std::vector<std::pair<int, int>> order;

 private:
  const Rules& rules_;
  std::int64_t budget_;
  std::int64_t nodes_ = 0;
  std::vector<std::uint64_t> above_;
  std::vector<SolitaireBase::CardFace> faces_;
  std::unordered_set<std::uint64_t> dead_;
};

}  // namespace

std::optional<std::vector<std::pair<int, int>>> FindClearingOrder(const Level& level,
                                                                  const std::vector<SolitaireBase::SuitSet>& suits,
                                                                  std::int64_t nodeBudget) {
  const Rules rules(level, 0, suits);
  Search search(rules, nodeBudget);
  const int n = rules.Table().Size();
  // Shifting a 64-bit value by 64 is undefined, so a full table gets its mask directly; 3 slots
  // give 8 - 1 = 7.
  const std::uint64_t all = n == 64 ? ~0ull : ((1ull << n) - 1);
  if (!search.Run(all)) return std::nullopt;
  return search.order;
}

}  // namespace MiniGames::SolitaireMatch::Solver
