/*
 * Turns a layout into a level's list: the sets pass through filters, trims and splits, are ordered
 * by find history, cut to the level's size and returned as indexes. Each stage rebuilds one
 * working list, so a later stage sees only what the earlier ones kept or made. The draws for the
 * list and for random placements share the generator in random_, so adding, dropping or moving one
 * draw shifts those after it for the same seed.
 */
#include "game/Game/LevelChoices.h"

#include <algorithm>
#include <sstream>

#include "game/Playkit/EnumerableEx.h"

namespace Game {

namespace {

// A set on its way through the filters: a layout set or a made one, with its current items.
struct Working {
  LevelChoices::SetIndex index = 0;
  // Stays the source layout set through trims and splits, because items index into that set and
  // not into a made one.
  int layoutSet = 0;
  std::vector<std::size_t> items;  // into the layout set's items
  bool isInteractive = false;      // still the layout's drag set (a trim makes a plain set)
};

}  // namespace

std::int32_t LevelChoices::LevelSeed(std::uint32_t runSeed, const std::string& location, int levelIndex) {
  // FNV-1a (32 bits) over the seed's four bytes, the name's and the index's, lowest byte first:
  // neighbouring seeds and levels give unrelated ones.
  std::uint32_t hash = 2166136261u;
  const auto mixByte = [&hash](std::uint32_t byte) {
    hash ^= byte & 0xFFu;
    hash *= 16777619u;
  };
  const auto mixWord = [&mixByte](std::uint32_t word) {
    // The mask in mixByte keeps the lowest byte of the shifted word, so an index of 258 feeds 2,
    // 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) mixByte(word >> shift);
  };
  mixWord(runSeed);
  for (const char c : location) mixByte(static_cast<unsigned char>(c));
  mixWord(static_cast<std::uint32_t>(levelIndex));
  // The remainder fits a non-negative int: a hash of 2147483647 gives 0 and 4294967295 gives 1.
  return static_cast<std::int32_t>(hash % 2147483647u);
}

LevelChoices::Choice LevelChoices::ChooseSets(const Level& level, const Player::PlayerItemCount& found) {
  Choice choice;
  const int layoutCount = static_cast<int>(level.sets.size());
  const auto itemOf = [&level](const Working& w, std::size_t i) -> const Item& {
    return level.sets[static_cast<std::size_t>(w.layoutSet)].items[i];
  };
  // Made sets are numbered after the layout's: with 10 layout sets the first made one gets index
  // 10, the next 11. The entry returned is not interactive, so a trimmed drag set can be split
  // later like a plain one.
  const auto make = [&](const Working& from, std::vector<std::size_t> items, std::string id, bool hidesTheRest) {
    Made made;
    made.from = from.index;
    made.layoutSet = from.layoutSet;
    made.items = items;
    made.id = std::move(id);
    made.hidesTheRest = hidesTheRest;
    choice.made.push_back(std::move(made));
    return Working{layoutCount + static_cast<int>(choice.made.size()) - 1, from.layoutSet, std::move(items), false};
  };

  std::vector<Working> sets;
  for (int s = 0; s < layoutCount; ++s) {
    Working w{s, s, {}, level.sets[static_cast<std::size_t>(s)].isInteractive};
    for (std::size_t i = 0; i < level.sets[static_cast<std::size_t>(s)].items.size(); ++i) w.items.push_back(i);
    sets.push_back(std::move(w));
  }
  const auto keep = [&sets](auto&& predicate) {
    std::vector<Working> out;
    for (Working& w : sets)
      if (predicate(w)) out.push_back(std::move(w));
    sets = std::move(out);
  };

  if (level.isSilhouette)
    keep([&](const Working& w) {
      // A set without items passes here, as all_of holds for an empty range, and falls out at the
      // trims.
      return std::all_of(w.items.begin(), w.items.end(), [&](std::size_t i) {
        const Item& item = itemOf(w, i);
        return !item.isMissing && item.hasSilhouette;
      });
    });
  if (level.dropsPunctuation && level.hasPunctuation) keep([&](const Working& w) { return !level.hasPunctuation(w.layoutSet); });

  // Drag sets with an item never found come first where they can be played; the others are hidden.
  {
    std::vector<Working> out;
    for (const Working& w : sets) {
      if (!w.isInteractive) continue;
      const bool anyNew = std::any_of(w.items.begin(), w.items.end(), [&](std::size_t i) {
        const Item& item = itemOf(w, i);
        return !item.isMissing && !found.GetIsPreviouslyFound(item.id);
      });
      const bool isPlayed = level.listsInteractive && anyNew;
      // A hidden drag set leaves the working list but is still recorded, with isPlayed false.
      choice.interactive.push_back({w.layoutSet, isPlayed});
      if (isPlayed) out.push_back(w);
    }
    for (Working& w : sets)
      if (!w.isInteractive) out.push_back(std::move(w));
    sets = std::move(out);
  }

  // The trims: a set keeps its items on screen, as a set of its own when some are not.
  {
    std::vector<Working> out;
    for (const Working& w : sets) {
      std::vector<std::size_t> inside;
      // A missing item counts as outside, so a set that names one is replaced by a made set even
      // when its other items are all on screen.
      for (std::size_t i : w.items)
        if (!itemOf(w, i).isMissing && (!level.isWithinBounds || level.isWithinBounds(w.layoutSet, i))) inside.push_back(i);
      if (inside.empty()) continue;
      if (inside.size() == w.items.size()) {
        out.push_back(w);
        continue;
      }
      // Taken before inside is moved away below. A single item left gives the set that item's id;
      // several keep the id of the source set.
      const std::string id = inside.size() == 1 ? itemOf(w, inside.front()).id : choice.IdOf(level, w.index);
      out.push_back(make(w, std::move(inside), id, true));
    }
    sets = std::move(out);
  }

  // The splits: each set but a drag set draws whether it is cut down to one item.
  {
    std::vector<Working> out;
    for (const Working& w : sets) {
      if (w.isInteractive) {
        out.push_back(w);
        continue;
      }
      // Drawn before the item count is looked at, so a one-item set uses up a draw too. With a
      // weighting of 0.25, a draw of 0.2 cuts a three-item set and 0.3 leaves it whole.
      const float v = static_cast<float>(random_.NextDouble());
      if (v <= level.splitWeighting && w.items.size() > 1) {
        if (level.splitsEveryItem) {
          for (std::size_t i : w.items)
            if (!itemOf(w, i).isMissing) out.push_back(make(w, {i}, itemOf(w, i).id, false));
        } else {
          // The trims have taken out missing items, so whichever index is drawn names an item the
          // layout holds.
          const std::size_t kept = w.items.at(static_cast<std::size_t>(random_.Next(static_cast<int>(w.items.size()))));
          out.push_back(make(w, {kept}, itemOf(w, kept).id, true));
        }
        continue;
      }
      out.push_back(w);
    }
    sets = std::move(out);
  }

  if (level.isMobile && level.isSmall)
    keep([&](const Working& w) {
      // One small item is enough to drop the set. The check comes after the splits, so a set
      // already cut down to a large item stays.
      return std::none_of(w.items.begin(), w.items.end(),
                          [&](std::size_t i) { return !itemOf(w, i).isMissing && level.isSmall(w.layoutSet, i); });
    });

  choice.candidates = static_cast<int>(sets.size());
  choice.totalSets = level.totalSets == -1 ? static_cast<int>(sets.size()) : level.totalSets;
  std::vector<Working> order = Playkit::EnumerableEx::Shuffle(sets, random_).ToVector();
  const auto names = [&](const Working& w) {
    std::vector<std::string> ids;
    for (std::size_t i : w.items)
      if (!itemOf(w, i).isMissing) ids.push_back(itemOf(w, i).id);
    return ids;
  };
  // Both orderings start from the shuffled list and look a set up by its item ids, not by its set
  // id.
  order = level.usesMostFrequent ? found.GetPreviouslyUsed(order, names) : found.GetLeastFreqUsedSets(order, names);
  if (level.isInteractiveInFirstGroup) {
    const auto first = std::find_if(order.begin(), order.end(), [](const Working& w) { return w.isInteractive; });
    // Applies only when the first group holds no drag set: with 5 slots and the first drag set at
    // position 8, it trades places with one of 0 to 4. This has to come before the cut below,
    // which could otherwise drop the drag set.
    if (first != order.end() && level.displayCount > 0 && first - order.begin() >= level.displayCount)
      std::iter_swap(first, order.begin() + random_.Next(level.displayCount));
  }
  // A negative size other than -1 gives an empty list; without the max, its cast to size_t would
  // ask for a huge one.
  if (static_cast<int>(order.size()) > std::max(choice.totalSets, 0))
    order.resize(static_cast<std::size_t>(std::max(choice.totalSets, 0)));
  for (const Working& w : order) choice.listed.push_back(w.index);
  return choice;
}

// Needs the level the choice was made from, as that level's set count decides whether an index is
// read as a layout set or a made one.
std::string LevelChoices::Choice::IdOf(const Level& level, SetIndex set) const {
  const int layoutCount = static_cast<int>(level.sets.size());
  if (set < layoutCount) return level.sets[static_cast<std::size_t>(set)].id;
  return made[static_cast<std::size_t>(set - layoutCount)].id;
}

std::vector<std::string> LevelChoices::Choice::ItemsOf(const Level& level, SetIndex set) const {
  const int layoutCount = static_cast<int>(level.sets.size());
  std::vector<std::string> ids;
  if (set < layoutCount) {
    for (const Item& item : level.sets[static_cast<std::size_t>(set)].items)
      if (!item.isMissing) ids.push_back(item.id);
    return ids;
  }
  const Made& m = made[static_cast<std::size_t>(set - layoutCount)];
  for (std::size_t i : m.items) {
    const Item& item = level.sets[static_cast<std::size_t>(m.layoutSet)].items[i];
    if (!item.isMissing) ids.push_back(item.id);
  }
  return ids;
}

std::string LevelChoices::Choice::Describe(const Level& level) const {
  std::ostringstream text;
  for (const SetIndex set : listed) {
    // The position is 0 only before the first entry, which puts the blanks between entries, as in
    // "a=a b=c,d".
    if (text.tellp() > 0) text << ' ';
    text << IdOf(level, set) << '=';
    bool first = true;
    for (const std::string& item : ItemsOf(level, set)) {
      text << (first ? "" : ",") << item;
      first = false;
    }
  }
  return text.str();
}

std::optional<std::size_t> LevelChoices::PickRandom(const std::vector<bool>& isShown) {
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < isShown.size(); ++i)
    if (isShown[i]) candidates.push_back(i);
  // With nothing shown the draw is among all: {false, true, true} gives 1 or 2, {false, false}
  // gives 0 or 1. An empty list returns before the draw and leaves the generator as it was.
  if (candidates.empty())
    for (std::size_t i = 0; i < isShown.size(); ++i) candidates.push_back(i);
  if (candidates.empty()) return std::nullopt;
  return candidates.at(static_cast<std::size_t>(random_.Next(static_cast<int>(candidates.size()))));
}

std::optional<std::size_t> LevelChoices::PickFirst(const std::vector<bool>& isShown) {
  if (isShown.empty()) return std::nullopt;
  const auto shown = std::find(isShown.begin(), isShown.end(), true);
  return shown == isShown.end() ? 0 : static_cast<std::size_t>(shown - isShown.begin());
}

}  // namespace Game
