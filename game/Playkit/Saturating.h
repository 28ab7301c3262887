#pragma once
// Integer sums held to the int range. Totals, counts and indices come from files a player can edit,
// so one near the limit stays at the limit instead of wrapping round to a negative value that would
// then be stored.
#include <limits>

namespace Playkit::Saturating {

inline int Add(int a, int b) {
  int sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  return sum;
}

inline int Subtract(int a, int b) {
  int difference = 0;
  if (__builtin_sub_overflow(a, b, &difference))
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  return difference;
}

}  // namespace Playkit::Saturating
