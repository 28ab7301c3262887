#pragma once
// The largest boards a level may ask for. The screens show far smaller ones (the pack's largest
// are a Match-3 board of 8 x 8, a word grid of 10 x 10 and a tile board of 3 x 5); the bounds keep
// a damaged or hostile level file from asking for gigabytes, or minutes of set-up, before it is
// refused. Every check comes before anything is made of the sizes.
#include <optional>
#include <string>

namespace MiniGames::BoardLimits {

// Rows or columns of a grid of cells or tiles.
inline constexpr int MaxSide = 20;

// Why `rows` x `cols` is no board: no cell, or a side past MaxSide; none when it is one. `what`
// names the board in the message ("the grid").
inline std::optional<std::string> CheckSides(int rows, int cols, const std::string& what) {
  if (rows < 1 || cols < 1) return what + " has no cell";
  if (rows > MaxSide || cols > MaxSide)
    return what + " of " + std::to_string(rows) + " x " + std::to_string(cols) + " is larger than " +
           std::to_string(MaxSide) + " x " + std::to_string(MaxSide);
  return std::nullopt;
}

}  // namespace MiniGames::BoardLimits
