/*
 * Runs a game of solitaire around one undo stack: a play or a draw pushes a move, and the
 * foundation card and the waste pile are derived from that stack. Start must come first, since
 * Play and Draw do nothing until then. Reserve cards stay in their vector after a draw; the drawn_
 * count alone marks where the top is. Hints use the same match rule as Play, with the stored
 * solution steps taking priority while they hold.
 */
#include "game/MiniGames/Solitaire/Rules.h"

#include <algorithm>
#include <utility>

namespace MiniGames::Solitaire {

using SolitaireBase::TableCard;
using Pile = CardRef::Pile;

Deal DealLevel(const Level& level, const std::vector<SolitaireBase::SuitSet>& suits) {
  SolitaireBase::Deck deck(suits);
  deck.Shuffle(level.seed, -1);
  Deal deal;
  // The deck is used up in a fixed order: tableau, foundation, reserve. Another order would give a
  // stored seed, and the solution steps that go with it, different cards.
  deal.tableau = SolitaireBase::Tableau::Deal(level.layout, deck);
  deal.foundation = deck.DealCard(level.foundation);
  for (const CardInfoBase& slot : level.reserve) deal.reserve.push_back({deck.DealCard(slot), slot.cardType, true, false});
  return deal;
}

Rules::Rules(const Level& level, Scoring scoring, const std::vector<SolitaireBase::SuitSet>& suits)
    : Rules(level, scoring, DealLevel(level, suits)) {}

Rules::Rules(const Level& level, Scoring scoring, Deal deal)
    : level_(level),
      scoring_(scoring),
      tableau_(level.nodes, std::move(deal.tableau)),
      foundation_(deal.foundation),
      reserve_(std::move(deal.reserve)) {
  stepsActive_ = !level_.steps.empty();
}

DeckInfo Rules::CardAt(CardRef ref) const {
  switch (ref.pile) {
    case Pile::Foundation: return foundation_;
    case Pile::Tableau: return tableau_.Card(ref.index).card;
    case Pile::Reserve: return reserve_.at(static_cast<std::size_t>(ref.index)).card;
  }
  return foundation_;
}

SolitaireBase::CardFace Rules::FaceAt(CardRef ref) const {
  switch (ref.pile) {
    case Pile::Foundation: return {foundation_.suit, foundation_.rank, level_.foundation.cardType, false};
    case Pile::Tableau: return tableau_.Card(ref.index).Face();
    case Pile::Reserve: return reserve_.at(static_cast<std::size_t>(ref.index)).Face();
  }
  return {};
}

std::vector<int> Rules::Start() {
  if (started_) return {};
  started_ = true;
  return tableau_.FlipUpWave();
}

// A default CardRef stands for the dealt foundation card, so the bottom of the waste pile needs no
// move of its own.
CardRef Rules::FoundationCard() const { return undo_.empty() ? CardRef{} : undo_.back().card; }

std::vector<CardRef> Rules::WastePile() const {
  std::vector<CardRef> pile{CardRef{}};
  for (const Move& move : undo_) pile.push_back(move.card);
  return pile;
}

std::optional<int> Rules::ReserveTop() const {
  if (ReserveCount() <= 0) return std::nullopt;
  return drawn_;
}

Rules::PlayResult Rules::Play(int slot) {
  PlayResult result;
  if (!started_ || !tableau_.GetIsPlayable(slot)) return result;
  if (!SolitaireBase::GetIsMatch(level_.matchRule, FaceAt(FoundationCard()), tableau_.Card(slot).Face())) {
    result.outcome = Outcome::Invalid;
    return result;
  }
  result.outcome = Outcome::Played;
  result.matchScore = scoring_.matchScore;
  result.comboBonus = comboBonus_;
  // With the default scoring, three plays in a row earn 500, 550 and 600, because the bonus grows
  // only after the points are taken.
  const int points = scoring_.matchScore + comboBonus_;
  score_ += points;
  comboBonus_ += scoring_.comboBonusInc;
  tableau_.Remove(slot);
  // The exact points are kept with the move because the combo bonus may have changed by the time
  // it is undone.
  undo_.push_back({{Pile::Tableau, slot}, points});
  result.flippedUp = tableau_.FlipUpWave();
  return result;
}

std::optional<int> Rules::Draw() {
  const std::optional<int> top = ReserveTop();
  if (!started_ || !top) return std::nullopt;
  ++drawn_;
  comboBonus_ = 0;
  undo_.push_back({{Pile::Reserve, *top}, 0});
  return top;
}

std::optional<Rules::UndoResult> Rules::Undo() {
  if (undo_.empty()) return std::nullopt;
  const Move move = undo_.back();
  undo_.pop_back();
  UndoResult result{move.card, move.score, {}};
  score_ -= move.score;
  if (move.card.pile == Pile::Tableau) {
    tableau_.Restore(move.card.index);
    result.flippedDown = tableau_.RestoreCards();
  } else {
    --drawn_;
  }
  return result;
}

std::vector<int> Rules::GetAllMatchingCards() const {
  std::vector<int> out;
  const SolitaireBase::CardFace foundation = FaceAt(FoundationCard());
  for (int slot : tableau_.GetFaceUpCards())
    if (tableau_.GetIsFree(slot) && SolitaireBase::GetIsMatch(level_.matchRule, foundation, tableau_.Card(slot).Face()))
      out.push_back(slot);
  return out;
}

std::vector<CardRef> Rules::GetHints() const {
  std::vector<CardRef> hints;
  for (int slot : GetAllMatchingCards()) hints.push_back({Pile::Tableau, slot});
  if (hints.empty())
    if (const std::optional<int> top = ReserveTop()) hints.push_back({Pile::Reserve, *top});
  return hints;
}

std::optional<CardRef> Rules::NextHint() {
  const std::vector<CardRef> hints = GetHints();
  // The first request, or one made while the last hinted card is on top of the waste pile, counts
  // as following. Anything else, including a second request before that card is played, falls
  // through and drops the steps.
  if (stepsActive_ && (!stepHint_ || *stepHint_ == FoundationCard())) {
    if (nextStep_ < level_.steps.size()) {
      const SolutionStep step = level_.steps[nextStep_++];
      const CardRef card{step.isTableau ? Pile::Tableau : Pile::Reserve, step.index};
      // The reserve top is listed only when no tableau card plays, so a stored draw is refused
      // while a play is possible.
      if (std::find(hints.begin(), hints.end(), card) != hints.end()) {
        stepHint_ = card;
        return card;
      }
    }
  }
  // Given up until the next deal.
  stepsActive_ = false;
  if (hints.empty()) return std::nullopt;
  return hints.front();
}

}  // namespace MiniGames::Solitaire
