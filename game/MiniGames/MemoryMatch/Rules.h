#pragma once
// Memory's rules: a grid of face-down cards holding each dealt pair on two cards (one shows the
// pair's first picture, its partner the second). A turn turns two cards; cards of one pair stay
// face up, others go back face down. Won when every card is face up; it cannot be lost.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/MiniGames/Pair.h"

namespace Playkit {
class Random;
}

namespace MiniGames::MemoryMatch {

struct Level {
  int maxRows = 0;
  int maxCols = 0;
  int pairCount = 0;  // pairs the level has to draw from
};

// Why a level cannot be played (an odd card count, too few pairs, no cards), or none.
std::optional<std::string> Validate(const Level& level);

struct Card {
  int row = 0;
  int col = 0;
  int matchIndex = 0;  // the card's pair in this deal
  int pair = 0;        // the level pair whose picture it shows
  bool isFirst = true; // shows the pair's first picture, else its second
  bool isFaceUp = false;
  bool isSelected = false;
  bool isLocked = false;
};

class Rules {
 public:
  enum class Turn { Ignored, First, Second };
  enum class Outcome { Match, Mismatch };

  // Lays the cards out row by row (row 0 first) and deals from `random`. The level must be valid
  // (std::invalid_argument otherwise).
  Rules(const Level& level, Playkit::Random& random);

  const std::vector<Card>& Cards() const { return cards_; }
  int MatchScore() const { return matchScore_; }
  void SetMatchScore(int points) { matchScore_ = points; }

  // A click on a card: only a card neither selected nor matched, and only the first two of a
  // turn, are turned face up.
  Turn Select(int card);
  std::optional<int> SelectedFirst() const { return first_; }
  std::optional<int> SelectedSecond() const { return second_; }
  bool GetIsTurnFull() const { return second_.has_value(); }

  // Judges a full turn once its second card is up: a pair locks face up and scores twice the match
  // score. The turn stays full (a third card is still refused) until EndTurn, so two different
  // cards can be shown for a while first.
  struct Result {
    Outcome outcome = Outcome::Mismatch;
    int first = 0;
    int second = 0;
    int points = 0;
  };
  Result Resolve();
  // The judged turn ends: two different cards turn face down, the selection clears and the open
  // pairs are rebuilt.
  void EndTurn();

  // Cards not yet matched.
  int Remain() const;
  int PairsLeft() const { return Remain() / 2; }
  bool GetIsWon() const { return Remain() == 0; }

  // The open pairs, each as its two cards in card order; the order of their first cards.
  const std::vector<Pair<int>>& MatchingPairs() const { return matchingPairs_; }
  // A hint: with a card turned, that card's pair; else the next open pair after the last hinted
  // one, wrapping. None when no pair is open.
  std::optional<Pair<int>> NextHint();

 private:
  void UpdateAvailableMatches();

  std::vector<Card> cards_;
  std::vector<Pair<int>> matchingPairs_;
  int cursor_ = -1;  // before the first pair
  std::optional<int> first_;
  std::optional<int> second_;
  bool isJudged_ = false;
  int matchScore_ = 0;
};

}  // namespace MiniGames::MemoryMatch
