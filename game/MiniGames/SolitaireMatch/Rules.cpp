/*
 * Plays the pair game on a Tableau: the constructor deals the table and the stock, Start turns up
 * the first free cards, Select picks or matches a card, and Undo puts the latest pair back. Select
 * ignores taps until Start has run. A match or an undo reports the slots that flipped and resets
 * the hint cursor, because the pairs it counts through are no longer the same list.
 */
#include "game/MiniGames/SolitaireMatch/Rules.h"

#include <utility>

namespace MiniGames::SolitaireMatch {

namespace {
SolitaireBase::Deck Shuffled(const Level& level, const std::vector<SolitaireBase::SuitSet>& suits) {
  // The deck is made for the table's size: that is checked first.
  SolitaireBase::Tableau::CheckSlotCount(level.layout.size());
  SolitaireBase::Deck deck(suits);
  deck.Shuffle(level.seed, static_cast<int>(level.layout.size()));
  return deck;
}
}  // namespace

// Members initialise in the order they are declared, so deck_ has to stay declared before
// tableau_, whose deal draws from it.
Rules::Rules(const Level& level, int matchScore, const std::vector<SolitaireBase::SuitSet>& suits)
    : level_(level),
      matchScore_(matchScore),
      deck_(Shuffled(level, suits)),
      tableau_(level.nodes, SolitaireBase::Tableau::Deal(level.layout, deck_)) {
  if (!level_.stockPile.empty()) {
    deck_.AppendFullDeck();
    for (const CardInfoBase& slot : level_.stockPile) stock_.push_back(deck_.DealCard(slot));
  }
}

std::vector<int> Rules::Start() {
  if (started_) return {};
  started_ = true;
  hintCursor_ = -1;
  return tableau_.FlipUpWave();
}

Rules::SelectResult Rules::Select(int slot) {
  SelectResult result;
  if (!started_ || !tableau_.GetIsPlayable(slot)) return result;
  // Only the look flips. The card stays in selected_, so a tap on a matching card still takes the
  // pair while the look is off.
  if (selected_ == slot) {
    selectedShown_ = !selectedShown_;
    result.outcome = Outcome::Toggled;
    if (!selectedShown_) result.deselected = slot;
    return result;
  }
  if (selected_) {
    const int first = *selected_;
    // Set for a miss as well: without a match the code falls through and the tapped card takes
    // over the selection.
    result.deselected = first;
    if (SolitaireBase::GetIsMatch(level_.matchRule, tableau_.Card(first).Face(), tableau_.Card(slot).Face())) {
      result.outcome = Outcome::Matched;
      result.first = first;
      result.second = slot;
      result.points = 2 * matchScore_;
      score_ += result.points;
      // The points are kept with the pair so that Undo takes back what was given: a match score of
      // 50 adds 100 here and Undo subtracts 50 + 50.
      undo_.push_back({first, slot, matchScore_, matchScore_});
      tableau_.Remove(first);
      tableau_.Remove(slot);
      selected_.reset();
      selectedShown_ = false;
      // Both cards must be off the table before the wave, or a card under either would still count
      // as covered.
      result.flippedUp = tableau_.FlipUpWave();
      hintCursor_ = -1;
      return result;
    }
  }
  selected_ = slot;
  selectedShown_ = true;
  result.outcome = Outcome::Selected;
  return result;
}

std::optional<Rules::UndoResult> Rules::Undo() {
  if (undo_.empty()) return std::nullopt;
  const Undone pair = undo_.back();
  undo_.pop_back();
  UndoResult result{CardPair(pair.first, pair.second, 0), pair.scoreFirst + pair.scoreSecond, {}, std::nullopt};
  score_ -= result.points;
  tableau_.Restore(pair.first);
  tableau_.Restore(pair.second);
  // Runs after both cards are back, so a face-up card under either one is found covered.
  result.flippedDown = tableau_.RestoreCards();
  // A selected card that an undo covers cannot stay selected: it is no longer free and face up.
  if (selected_ && !tableau_.GetIsPlayable(*selected_)) {
    result.deselected = selected_;
    selected_.reset();
    selectedShown_ = false;
  }
  hintCursor_ = -1;
  return result;
}

std::vector<CardPair> Rules::GetHints() const {
  std::vector<CardPair> pairs;
  std::vector<int> faceUp;
  for (int slot : tableau_.GetFaceUpCards())
    if (tableau_.GetIsFree(slot)) faceUp.push_back(slot);
  // Starting j after i lists a pair once and never a card with itself: slots 2, 5 and 7 are tried
  // as 2-5, 2-7 and 5-7.
  for (std::size_t i = 0; i < faceUp.size(); ++i)
    for (std::size_t j = i + 1; j < faceUp.size(); ++j)
      if (SolitaireBase::GetIsMatch(level_.matchRule, tableau_.Card(faceUp[i]).Face(), tableau_.Card(faceUp[j]).Face()))
        pairs.emplace_back(faceUp[i], faceUp[j], 0);
  return pairs;
}

std::optional<CardPair> Rules::NextHint() {
  const std::vector<CardPair> pairs = GetHints();
  if (pairs.empty()) return std::nullopt;
  // From -1 the first call lands on 0; with three pairs the cursor then runs 1, 2, 0.
  hintCursor_ = (hintCursor_ + 1) % static_cast<int>(pairs.size());
  return pairs[static_cast<std::size_t>(hintCursor_)];
}

bool Rules::GetIsScoreTooLow() const {
  // Reaching the minimum exactly is enough: for 500, a score of 499 is too low and 500 is not.
  return GetIsComplete() && (level_.goal & SolitaireBase::GoalFlag::MinScore) != 0 && score_ < level_.minScore;
}

}  // namespace MiniGames::SolitaireMatch
