#pragma once
// Where the cards of a Memory deal stand on screen and which of them pair up, from the level file
// and a run's log: what a script needs to play a Memory level to its win through the binary.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace E2e {

// The grid is centred 30 canvas units below the middle, row 0 at the bottom, on a 2560 x 1600
// canvas scaled to the height.
struct MemoryGeometry {
  float w, h, sx, sy;
  int rows, cols;
  // The screenshot pixel of the card at (row, col) on a screen of width x height.
  std::pair<int, int> At(int row, int col, int width, int height) const;
};

// From the pack's level file "Levels.SE/Main/memorymatch/<level>".
MemoryGeometry ReadMemoryGeometry(const std::string& level = "memorymatch_level_1");

// The deal a run logged at Debug level: match index to the (row, col) of its two cards.
std::map<int, std::vector<std::pair<int, int>>> MemoryPairs(const std::string& output);

// Clicks that turn each pair of the deal in turn from `startAt` seconds on (half a second apart,
// a pause between pairs), on a screen of width x height; `endsAt` is when the last pair is turned.
struct MemoryPlay {
  std::string script;
  float endsAt = 0;
};
MemoryPlay PairClicks(const std::map<int, std::vector<std::pair<int, int>>>& pairs, const MemoryGeometry& geometry,
                      int width, int height, float startAt);

}  // namespace E2e
