/*
 * Turns suits, ranks and rule names to and from text, and decides whether two cards match. The
 * name tables are indexed by enum value, so their order must follow the enums in both directions.
 */
#include "game/MiniGames/SolitaireBase/Cards.h"

#include <array>
#include <cstdlib>

namespace MiniGames::SolitaireBase {

namespace {
constexpr std::array<const char*, 5> kSuits = {"Diamonds", "Spades", "Clubs", "Hearts", "Any"};
constexpr std::array<const char*, 14> kRanks = {"Ace",  "Two",  "Three", "Four",  "Five", "Six",  "Seven",
                                                "Eight", "Nine", "Ten",   "Jack", "Queen", "King", "Any"};
}  // namespace

std::string ToString(CardSuits suit) {
  // A negative value becomes a huge index here, so it too fails the bounds test and is written as
  // a number.
  const auto i = static_cast<std::size_t>(suit);
  return i < kSuits.size() ? kSuits[i] : std::to_string(static_cast<int>(suit));
}

std::string ToString(CardRank rank) {
  const auto i = static_cast<std::size_t>(rank);
  return i < kRanks.size() ? kRanks[i] : std::to_string(static_cast<int>(rank));
}

// The spelling must be exact, case included; "Any" is accepted as a name.
std::optional<CardSuits> ParseSuit(const std::string& name) {
  for (std::size_t i = 0; i < kSuits.size(); ++i)
    if (name == kSuits[i]) return static_cast<CardSuits>(i);
  return std::nullopt;
}

std::optional<CardRank> ParseRank(const std::string& name) {
  for (std::size_t i = 0; i < kRanks.size(); ++i)
    if (name == kRanks[i]) return static_cast<CardRank>(i);
  return std::nullopt;
}

// Hearts - Queen gives 3 * 11 = 33. Every Diamond and every Ace gives 0, so equal hashes do not
// mean equal cards.
std::int32_t DeckInfo::Hash() const {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(suit) * static_cast<std::uint32_t>(rank));
}

// The qualified calls are needed because this member hides the free functions of the same name.
std::string DeckInfo::ToString() const { return SolitaireBase::ToString(suit) + " - " + SolitaireBase::ToString(rank); }

std::optional<MatchRule> ParseMatchRule(const std::string& name) {
  if (name == "MatchConsecutive") return MatchRule::Consecutive;
  if (name == "MatchSame") return MatchRule::Same;
  return std::nullopt;
}

bool GetIsMatch(MatchRule rule, const CardFace& first, const CardFace& second) {
  // Tested before the jokers, so that a lock wins over a joker.
  if (first.isLocked || second.isLocked) return false;
  if (first.IsJoker() || second.IsJoker()) return true;
  const int a = static_cast<int>(first.rank), b = static_cast<int>(second.rank);
  if (rule == MatchRule::Same) return a == b;
  const int king = static_cast<int>(CardRank::King), ace = static_cast<int>(CardRank::Ace);
  // King (12) and Ace (0) lie 12 apart, so the difference test below would miss them.
  if ((a == king && b == ace) || (a == ace && b == king)) return true;
  return std::abs(a - b) == 1;
}

}  // namespace MiniGames::SolitaireBase
