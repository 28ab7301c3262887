/*
 * Deals a memory grid and runs its turns as a small state machine over card indices. The
 * constructor validates the level, shuffles cards and pairs separately and joins them. A turn then
 * goes Select twice, Resolve, EndTurn, and the last two throw when called out of order. The list
 * of open pairs behind the hints is rebuilt after the deal and at the end of a turn, so it does
 * not change while cards are turned.
 */
#include "game/MiniGames/MemoryMatch/Rules.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "game/Playkit/EnumerableEx.h"
#include "game/Playkit/Random.h"

namespace MiniGames::MemoryMatch {

std::optional<std::string> Validate(const Level& level) {
  if (level.maxRows <= 0 || level.maxCols <= 0) return "the grid has no cards";
  // Widened before multiplying so that huge row and column counts cannot overflow int ahead of the
  // limit check.
  const long long cards = static_cast<long long>(level.maxRows) * level.maxCols;
  if (cards > 400) return "the grid has more than 400 cards";
  if (cards % 2 != 0) return "the card count is odd";
  // A 4 by 5 grid has 20 cards and needs at least 10 pairs; extra pairs are fine, and the shuffle
  // decides which are used.
  if (level.pairCount < cards / 2) return "too few pairs for the cards";
  return std::nullopt;
}

Rules::Rules(const Level& level, Playkit::Random& random) {
  if (auto problem = Validate(level)) throw std::invalid_argument(*problem);
  for (int row = 0; row < level.maxRows; ++row)
    for (int col = 0; col < level.maxCols; ++col) cards_.push_back(Card{row, col});

  std::vector<int> order(cards_.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<int> pairs(static_cast<std::size_t>(level.pairCount));
  std::iota(pairs.begin(), pairs.end(), 0);
  std::vector<int> shuffledCards;
  for (int c : Playkit::EnumerableEx::Shuffle(order, random)) shuffledCards.push_back(c);
  std::vector<int> shuffledPairs;
  for (int p : Playkit::EnumerableEx::Shuffle(pairs, random)) shuffledPairs.push_back(p);

  const int half = static_cast<int>(cards_.size()) / 2;
  for (int k = 0; k < static_cast<int>(shuffledCards.size()); ++k) {
    Card& card = cards_[static_cast<std::size_t>(shuffledCards[static_cast<std::size_t>(k)])];
    // With 20 cards half is 10, so k = 3 and k = 13 both get match index 3 and the same picture
    // pair; the earlier one shows the first picture and the later one the second.
    card.matchIndex = k % half;
    card.pair = shuffledPairs[static_cast<std::size_t>(k % half)];
    card.isFirst = k < half;
  }
  UpdateAvailableMatches();
}

Rules::Turn Rules::Select(int index) {
  if (index < 0 || index >= static_cast<int>(cards_.size())) return Turn::Ignored;
  Card& card = cards_[static_cast<std::size_t>(index)];
  if (card.isSelected || card.isLocked || second_) return Turn::Ignored;
  card.isSelected = true;
  card.isFaceUp = true;
  if (!first_) {
    first_ = index;
    return Turn::First;
  }
  second_ = index;
  return Turn::Second;
}

Rules::Result Rules::Resolve() {
  if (!first_ || !second_) throw std::logic_error("a turn resolves only with two cards turned");
  if (isJudged_) throw std::logic_error("a turn is judged once");
  isJudged_ = true;
  Card& a = cards_[static_cast<std::size_t>(*first_)];
  Card& b = cards_[static_cast<std::size_t>(*second_)];
  Result result{Outcome::Mismatch, *first_, *second_, 0};
  if (a.matchIndex == b.matchIndex) {
    a.isLocked = b.isLocked = true;
    result.outcome = Outcome::Match;
    result.points = 2 * matchScore_;
  }
  return result;
}

void Rules::EndTurn() {
  if (!isJudged_) throw std::logic_error("a turn ends once it is judged");
  isJudged_ = false;
  Card& a = cards_[static_cast<std::size_t>(*first_)];
  Card& b = cards_[static_cast<std::size_t>(*second_)];
  // Two cards of a turn lock together or not at all, so testing one is enough.
  if (!a.isLocked) a.isFaceUp = b.isFaceUp = false;
  a.isSelected = b.isSelected = false;
  first_.reset();
  second_.reset();
  UpdateAvailableMatches();
}

int Rules::Remain() const {
  return static_cast<int>(std::count_if(cards_.begin(), cards_.end(), [](const Card& c) { return !c.isLocked; }));
}

void Rules::UpdateAvailableMatches() {
  matchingPairs_.clear();
  std::vector<int> groups;  // match indices in the order of their first open card
  std::vector<std::vector<int>> members;
  for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
    const Card& card = cards_[static_cast<std::size_t>(i)];
    if (card.isLocked) continue;
    // The two lists grow in step, so a match index found at position p has its cards in
    // members[p].
    auto it = std::find(groups.begin(), groups.end(), card.matchIndex);
    if (it == groups.end()) {
      groups.push_back(card.matchIndex);
      members.push_back({i});
    } else {
      members[static_cast<std::size_t>(it - groups.begin())].push_back(i);
    }
  }
  for (const auto& m : members)
    if (m.size() >= 2) matchingPairs_.emplace_back(m[0], m[1], 0);
  cursor_ = -1;
}

std::optional<Pair<int>> Rules::NextHint() {
  if (matchingPairs_.empty()) return std::nullopt;
  // The list is not rebuilt during a turn, so the turned card's pair is still in it; the cursor
  // stays where it was.
  if (first_) {
    for (const auto& pair : matchingPairs_)
      if (pair.Contains(*first_)) return pair;
  }
  cursor_ = (cursor_ + 1) % static_cast<int>(matchingPairs_.size());
  return matchingPairs_[static_cast<std::size_t>(cursor_)];
}

}  // namespace MiniGames::MemoryMatch
