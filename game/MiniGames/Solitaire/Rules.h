#pragma once
// Solitaire's rules: a tableau of overlapping cards, a waste pile whose top card is the foundation
// card, and a reserve drawn from the top. A free face-up tableau card plays onto the foundation card
// when the level's rule accepts it; each play scores the match score plus a combo bonus that grows
// with every play in a row; a draw scores nothing and ends the combo. Every move onto the waste pile
// can be undone, last first, taking its points back (the combo stays as it is). Won when the tableau
// is clear; out of moves when the reserve is empty and nothing plays.
#include <optional>
#include <string>
#include <vector>

#include "game/MiniGames/SolitaireBase/Cards.h"
#include "game/MiniGames/SolitaireBase/Deck.h"
#include "game/MiniGames/SolitaireBase/Tableau.h"

namespace MiniGames::Solitaire {

using SolitaireBase::CardInfo;
using SolitaireBase::CardInfoBase;
using SolitaireBase::DeckInfo;
using SolitaireBase::GraphNode;

// A step of a stored solution: a tableau slot played, or a reserve position (0 = the top card as
// dealt) drawn.
struct SolutionStep {
  int index = 0;
  bool isTableau = true;
  friend bool operator==(const SolutionStep&, const SolutionStep&) = default;
};

struct Level {
  int seed = 0;
  SolitaireBase::MatchRule matchRule = SolitaireBase::MatchRule::Consecutive;
  std::int32_t goal = SolitaireBase::GoalFlag::ClearAllCards;
  int minScore = 0;
  float timeLimit = 0;
  std::vector<CardInfo> layout;
  std::vector<GraphNode> nodes;
  CardInfoBase foundation;
  std::vector<CardInfoBase> reserve;  // top card first
  std::vector<SolutionStep> steps;
};

struct Scoring {
  int matchScore = 500;
  int comboBonusInc = 50;
  int remainScore = 250;  // per reserve card never drawn, when the tableau is cleared
};

// The deal of a level: the deck shuffled with the level's seed, then one card per tableau slot, the
// foundation card, and the reserve top first. The game and the solver deal through it.
struct Deal {
  std::vector<SolitaireBase::TableCard> tableau;
  DeckInfo foundation;
  std::vector<SolitaireBase::TableCard> reserve;
};
Deal DealLevel(const Level& level, const std::vector<SolitaireBase::SuitSet>& suits);

// A card where it was dealt: the foundation card, a tableau slot or a reserve position.
struct CardRef {
  enum class Pile { Foundation, Tableau, Reserve };
  Pile pile = Pile::Foundation;
  int index = 0;
  friend bool operator==(const CardRef&, const CardRef&) = default;
};

class Rules {
 public:
  enum class Outcome { Ignored, Invalid, Played };
  struct PlayResult {
    Outcome outcome = Outcome::Ignored;
    int matchScore = 0;
    int comboBonus = 0;
    std::vector<int> flippedUp;  // tableau slots the play uncovered, in flip order
  };
  struct UndoResult {
    CardRef card;
    int points = 0;                // the points the move earned, taken back
    std::vector<int> flippedDown;  // tableau slots it covers again
  };

  // Deals the level (DealError, LayoutError when it cannot be dealt).
  Rules(const Level& level, Scoring scoring, const std::vector<SolitaireBase::SuitSet>& suits = SolitaireBase::StandardSuits());

  const Level& GetLevel() const { return level_; }
  const Scoring& GetScoring() const { return scoring_; }
  const SolitaireBase::Tableau& Table() const { return tableau_; }
  DeckInfo CardAt(CardRef ref) const;
  SolitaireBase::CardFace FaceAt(CardRef ref) const;

  // Play begins: the free cards turn face up (returned in flip order).
  std::vector<int> Start();
  bool GetHasStarted() const { return started_; }

  // A tap on a tableau card: only a free face-up card on the table can play; one the rule refuses
  // is Invalid and changes nothing.
  PlayResult Play(int slot);
  // Draws the reserve's top card onto the waste pile; none when the reserve is empty.
  std::optional<int> Draw();
  bool CanUndo() const { return !undo_.empty(); }
  std::optional<UndoResult> Undo();

  CardRef FoundationCard() const;
  // The waste pile bottom first: the foundation card, then every move on it.
  std::vector<CardRef> WastePile() const;
  int ReserveCount() const { return static_cast<int>(reserve_.size()) - drawn_; }
  // The reserve position of the top card, or none.
  std::optional<int> ReserveTop() const;

  // The tableau cards that play on the foundation card now, in slot order.
  std::vector<int> GetAllMatchingCards() const;
  // Those cards, or else the reserve's top card when there is one.
  std::vector<CardRef> GetHints() const;
  bool GetIsComplete() const { return tableau_.GetIsComplete(); }
  bool GetIsOutOfMoves() const { return !GetIsComplete() && ReserveCount() == 0 && GetAllMatchingCards().empty(); }

  int Score() const { return score_; }
  int ComboBonus() const { return comboBonus_; }
  // Points of the reserve cards left, counted when the tableau is cleared.
  int RemainBonus() const { return ReserveCount() * scoring_.remainScore; }

  // The hint button: the next step of the stored solution while the player follows it (the card
  // hinted last was played), else the first playable card (the reserve top when nothing plays).
  // A step that does not name a card that can be played now ends the stored solution for the deal.
  std::optional<CardRef> NextHint();
  bool GetIsFollowingSteps() const { return stepsActive_; }

 private:
  Rules(const Level& level, Scoring scoring, Deal deal);

  struct Move {
    CardRef card;
    int score = 0;
  };

  Level level_;
  Scoring scoring_;
  SolitaireBase::Tableau tableau_;
  DeckInfo foundation_;
  std::vector<SolitaireBase::TableCard> reserve_;
  std::vector<Move> undo_;
  int drawn_ = 0;
  int score_ = 0;
  int comboBonus_ = 0;
  bool started_ = false;
  bool stepsActive_ = false;
  std::size_t nextStep_ = 0;
  std::optional<CardRef> stepHint_;
};

}  // namespace MiniGames::Solitaire
