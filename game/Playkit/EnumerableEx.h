#pragma once
// A lazy shuffle (Durstenfeld's form of Fisher-Yates) drawn from a given random source:
//   Playkit::Random random(seed);
//   for (const auto& level : Playkit::EnumerableEx::Shuffle(levels, random)) ...
// Nothing happens until the sequence is enumerated. Starting an enumeration copies the source
// (so it must still be alive then; a temporary source is kept inside the sequence) and each
// element handed out costs exactly one draw, Next(i + 1) for i from n - 1 down to 0, so the same
// seeded source always gives the same order. Enumerating again copies again and draws again.
// The random source is referred to, not copied: it must outlive the enumeration.
#include <concepts>
#include <cstddef>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Playkit {

// What Shuffle draws from: Next(bound) gives an integer from 0 up to bound (excluded).
template <class R>
concept BoundedRandomSource = requires(R& r, int bound) {
  { r.Next(bound) } -> std::convertible_to<int>;
};

template <std::ranges::input_range Source, BoundedRandomSource Rng>
class ShuffleSequence {
  // An lvalue source is referred to (read when enumeration starts); a temporary one is kept.
  using Stored = std::conditional_t<std::is_lvalue_reference_v<Source>, std::remove_reference_t<Source>*,
                                    std::remove_cvref_t<Source>>;

 public:
  using value_type = std::remove_cvref_t<std::ranges::range_reference_t<std::remove_reference_t<Source>>>;

  class Iterator {
   public:
    using value_type = ShuffleSequence::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = const value_type&;
    using iterator_concept = std::input_iterator_tag;

    Iterator() = default;
    reference operator*() const { return state_->elements[state_->j]; }
    const value_type* operator->() const { return &state_->elements[state_->j]; }
    Iterator& operator++() {
      State& s = *state_;
      // Slot i is never read again, so the last live element moves into the slot just handed out.
      if (s.j != s.i) s.elements[s.j] = std::move(s.elements[s.i]);
      --s.i;
      if (s.i >= 0) s.j = static_cast<std::ptrdiff_t>(s.rng->Next(static_cast<int>(s.i + 1)));
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const Iterator& it, std::default_sentinel_t) { return !it.state_ || it.state_->i < 0; }

   private:
    friend class ShuffleSequence;
    struct State {
      std::vector<value_type> elements;
      std::ptrdiff_t i = -1;
      std::ptrdiff_t j = 0;
      Rng* rng = nullptr;
    };
    explicit Iterator(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // Shared so that copies of the iterator see one enumeration, as an input iterator must.
    std::shared_ptr<State> state_;
  };

  ShuffleSequence(Stored source, Rng& rng) : source_(std::move(source)), rng_(&rng) {}

  // Starts an enumeration: copies the source and makes the first draw (none for an empty source).
  Iterator begin() const {
    auto state = std::make_shared<typename Iterator::State>();
    for (auto&& e : SourceRange()) state->elements.emplace_back(e);
    state->rng = rng_;
    state->i = static_cast<std::ptrdiff_t>(state->elements.size()) - 1;
    if (state->i >= 0) state->j = static_cast<std::ptrdiff_t>(rng_->Next(static_cast<int>(state->i + 1)));
    return Iterator(std::move(state));
  }
  std::default_sentinel_t end() const { return {}; }

  // The whole order at once (one enumeration).
  std::vector<value_type> ToVector() const {
    std::vector<value_type> out;
    for (auto it = begin(); it != end(); ++it) out.push_back(*it);
    return out;
  }

 private:
  auto& SourceRange() const {
    if constexpr (std::is_pointer_v<Stored>) return *source_;
    else return source_;
  }

  // Mutable: a kept view may only be iterable when not const.
  mutable Stored source_;
  Rng* rng_;
};

class EnumerableEx {
 public:
  template <std::ranges::input_range Source, BoundedRandomSource Rng>
  static ShuffleSequence<Source, Rng> Shuffle(Source&& source, Rng& rng) {
    if constexpr (std::is_lvalue_reference_v<Source>) {
      return ShuffleSequence<Source, Rng>(&source, rng);
    } else {
      return ShuffleSequence<Source, Rng>(std::move(source), rng);
    }
  }
};

}  // namespace Playkit
