#pragma once
// The pair-matching card game's rules: a seeded deal of face-down cards lying over one another;
// free cards turn face up; two free face-up cards the level's rule pairs (equal ranks, a joker with
// anything) leave the table and score the match score each. The last pair can be taken back.
// Won when the table is clear (with at least the minimum score when the goal asks for one).
#include <optional>
#include <vector>

#include "game/MiniGames/Pair.h"
#include "game/MiniGames/SolitaireBase/Cards.h"
#include "game/MiniGames/SolitaireBase/Deck.h"
#include "game/MiniGames/SolitaireBase/Tableau.h"

namespace MiniGames::SolitaireMatch {

using SolitaireBase::CardInfo;
using SolitaireBase::CardInfoBase;
using SolitaireBase::DeckInfo;

struct Level {
  int seed = 0;
  SolitaireBase::MatchRule matchRule = SolitaireBase::MatchRule::Same;
  std::int32_t goal = SolitaireBase::GoalFlag::ClearAllCards;
  int minScore = 0;
  std::vector<CardInfo> layout;
  std::vector<SolitaireBase::GraphNode> nodes;
  std::vector<CardInfoBase> stockPile;  // shown only, in stacking order
};

using CardPair = Pair<int>;

class Rules {
 public:
  enum class Outcome {
    Ignored,   // not a free face-up card on the table
    Toggled,   // the selected card again: its selected look flips, it stays selected
    Selected,  // the card is the selected card now
    Matched,   // the selected card and this one left the table
  };
  struct SelectResult {
    Outcome outcome = Outcome::Ignored;
    std::optional<int> deselected;  // the card whose selected look went off
    int first = -1;                 // the pair, when matched
    int second = -1;
    int points = 0;
    std::vector<int> flippedUp;
  };
  struct UndoResult {
    CardPair pair{-1, -1, 0};
    int points = 0;
    std::vector<int> flippedDown;
    std::optional<int> deselected;  // the selected card, when the undo covered it
  };

  // The table is dealt from a deck of as many cards as it has places (every rank an even number of
  // times); the stock pile from a whole deck shuffled after it, so the table's deal stays the
  // seed's. Throws DealError, LayoutError.
  Rules(const Level& level, int matchScore,
        const std::vector<SolitaireBase::SuitSet>& suits = SolitaireBase::StandardSuits());

  const Level& GetLevel() const { return level_; }
  const SolitaireBase::Tableau& Table() const { return tableau_; }
  const std::vector<DeckInfo>& StockPile() const { return stock_; }

  std::vector<int> Start();
  bool GetHasStarted() const { return started_; }

  SelectResult Select(int slot);
  std::optional<int> SelectedCard() const { return selected_; }
  bool GetIsSelectedShown() const { return selectedShown_; }

  bool CanUndo() const { return !undo_.empty(); }
  std::optional<UndoResult> Undo();

  // Each pair of face-up cards the rule accepts, once, ordered by its first card, then its second.
  std::vector<CardPair> GetHints() const;
  // Pair 1, pair 2, ..., the last, then pair 1 again; any table change starts over at pair 1.
  std::optional<CardPair> NextHint();

  int Count() const { return tableau_.Count(); }
  int Score() const { return score_; }
  bool GetIsComplete() const { return tableau_.GetIsComplete(); }
  // Complete with too low a score for a minimum-score goal.
  bool GetIsScoreTooLow() const;

 private:
  struct Undone {
    int first, second, scoreFirst, scoreSecond;
  };

  Level level_;
  int matchScore_ = 0;
  SolitaireBase::Deck deck_;
  SolitaireBase::Tableau tableau_;
  std::vector<DeckInfo> stock_;
  std::vector<Undone> undo_;
  std::optional<int> selected_;
  bool selectedShown_ = false;
  int score_ = 0;
  int hintCursor_ = -1;
  bool started_ = false;
};

}  // namespace MiniGames::SolitaireMatch
