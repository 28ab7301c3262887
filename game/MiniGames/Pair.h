#pragma once
// Two things that belong together with a weighting: a hint pair of cards, the base of a card game's
// pair. Fixed at construction.
namespace MiniGames {

template <class T>
class Pair {
 public:
  Pair(T first, T second, int weighting) : first_(first), second_(second), weighting_(weighting) {}

  const T& First() const { return first_; }
  const T& Second() const { return second_; }
  int Weighting() const { return weighting_; }

  bool Contains(const T& item) const { return item == first_ || item == second_; }
  // The order does not matter.
  bool Contains(const T& a, const T& b) const { return Contains(a) && Contains(b); }

 private:
  T first_;
  T second_;
  int weighting_;
};

}  // namespace MiniGames
