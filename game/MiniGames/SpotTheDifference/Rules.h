#pragma once
// Spot the difference without drawing: which of a location's items become differences and in
// which copy each is shown, where a tap in one half lands in the other, which difference a tap
// finds, the round robin of the hints and the win.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/MiniGames/SeededRandom.h"

namespace MiniGames::SpotTheDifference {

enum class Side { Left, Right };

struct Point {
  float x = 0;
  float y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box of the x/y plane.
struct Box {
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool Contains(Point p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

// The share of `item` that `view` covers, 0 to 1; 0 for an item with no area.
float VisibleShare(const Box& item, const Box& view);

struct Difference {
  std::string name;
  Side side = Side::Left;
  friend bool operator==(const Difference&, const Difference&) = default;
};

// The whole shuffle of the candidates, then the first `numItemsToFind` of it (all when there are
// fewer): the first half (rounded up) shown in the left copy, the rest in the right one.
std::vector<Difference> Place(const std::vector<std::string>& candidates, int numItemsToFind, SeededRandom& random);

// A point of a side rectangle (its local space) as a fraction of the rectangle, clamped to 0..1;
// 0 along an axis the rectangle has no size in.
Point Normalize(Point local, const Box& side);

// The pointer and its mirror in the other half: a pointer left of the centre is the left point
// and its mirror lies `offset` to the right; from the centre on it is the right point.
struct MirroredPoints {
  Point left;
  Point right;
};
MirroredPoints Mirror(Point pointer, float centreX, float offset);

class Rules {
 public:
  explicit Rules(std::vector<Difference> differences);

  // Not yet found, in placement order.
  const std::vector<Difference>& Remaining() const { return remaining_; }
  int Placed() const { return placed_; }
  bool GetIsWon() const { return remaining_.empty(); }

  // The first remaining difference whose box (of its shown copy, in that copy's world) holds the
  // left point; else the first holding the right point. `boxes` follows Remaining().
  std::optional<std::size_t> Hit(const std::vector<Box>& boxes, Point left, Point right) const;
  // Takes the difference of that name out of the remaining ones.
  std::optional<Difference> Find(const std::string& name);
  // The next difference of the round robin (the index moves on even when the caller shows
  // nothing), or none when none remains.
  std::optional<Difference> NextHint();

 private:
  std::vector<Difference> remaining_;
  int placed_ = 0;
  std::size_t hintIndex_ = 0;
};

}  // namespace MiniGames::SpotTheDifference
