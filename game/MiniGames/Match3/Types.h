#pragma once
// The kinds the Match-3 rules share: match and power-up kinds, cell kinds, locks, swap directions.
#include <string_view>

namespace MiniGames::Match3 {

enum class MatchType { None = 0, MatchSingle = 1, Match3 = 2, MatchV = 3, MatchH = 4, MatchAll = 5, MatchBomb = 6, MatchShock = 7 };

// Pieces stand on Normal and Filled cells; a Filled cell turns Normal when the piece on it clears.
enum class GridTileType { Normal = 0, Filled = 1, Empty = 2, Block = 3 };

enum class LockType { None = 0, Frozen = 1, Bubble = 2 };

enum class Direction { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

namespace MatchTypeEx {
constexpr bool GetIsPowerUp(MatchType t) { return t >= MatchType::MatchV && t <= MatchType::MatchShock; }
}  // namespace MatchTypeEx

namespace DirectionEx {
constexpr bool GetIsVerticalMove(Direction d) { return d == Direction::Up || d == Direction::Down; }
constexpr bool GetIsHorizontalMove(Direction d) { return d == Direction::Left || d == Direction::Right; }
}  // namespace DirectionEx

constexpr bool GetIsFreeCell(GridTileType t) { return t == GridTileType::Normal || t == GridTileType::Filled; }

std::string_view ToString(MatchType t);
std::string_view ToString(Direction d);

}  // namespace MiniGames::Match3
