#pragma once
// What both card games share before any card object exists: a card's identity, a tableau slot
// with its place in the cover graph, the deck entries dealt from, and the two match rules. Plain
// values: the rules, the deals and the solver use them without the engine.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MiniGames::SolitaireBase {

// Stored as 32-bit integers in the level files.
enum class CardSuits : std::int32_t { Diamonds = 0, Spades = 1, Clubs = 2, Hearts = 3, Any = 4 };
enum class CardRank : std::int32_t {
  Ace = 0, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Any = 13
};
enum class CardTypes : std::int32_t { Normal = 0, Joker = 1, FoundationKey = 2, CardKey = 3 };

// Bit flags of a level's goal; none: only clear the table.
enum GoalFlag : std::int32_t { ClearAllCards = 0, MinScore = 1, WithinTime = 2 };

std::string ToString(CardSuits suit);
std::string ToString(CardRank rank);
// "Hearts" -> Hearts; none for a name that is no suit or rank.
std::optional<CardSuits> ParseSuit(const std::string& name);
std::optional<CardRank> ParseRank(const std::string& name);

// One slot request: Any asks for any suit or any rank.
struct CardInfoBase {
  CardSuits suit = CardSuits::Any;
  CardRank rank = CardRank::Any;
  CardTypes cardType = CardTypes::Normal;
};

// One tableau slot: where its card lies (x, y in table units, angle in degrees about the viewing
// axis) and its draw order.
struct CardInfo : CardInfoBase {
  float x = 0;
  float y = 0;
  float angle = 0;
  int order = 0;
};

// The cover graph node of tableau slot `index`: the slots whose cards lie on top of it.
struct GraphNode {
  int index = 0;
  std::vector<int> nodesAbove;
  std::vector<int> nodesBelow;
};

struct DeckInfo {
  CardSuits suit = CardSuits::Any;
  CardRank rank = CardRank::Any;
  friend bool operator==(const DeckInfo&, const DeckInfo&) = default;
  // The stored levels' hash: suit value times rank value.
  std::int32_t Hash() const;
  // "Hearts - Queen"
  std::string ToString() const;
};

// What a match rule sees of a card.
struct CardFace {
  CardSuits suit = CardSuits::Any;
  CardRank rank = CardRank::Any;
  CardTypes cardType = CardTypes::Normal;
  bool isLocked = false;
  bool IsJoker() const { return cardType == CardTypes::Joker; }
};

enum class MatchRule {
  // Solitaire: ranks one apart, King and Ace neighbours; a joker matches anything.
  Consecutive,
  // The pair game: equal ranks; a joker matches anything.
  Same,
};
std::optional<MatchRule> ParseMatchRule(const std::string& name);

// Suits never matter; a locked card matches nothing, not even a joker. Solitaire passes the
// foundation card first.
bool GetIsMatch(MatchRule rule, const CardFace& first, const CardFace& second);

}  // namespace MiniGames::SolitaireBase
