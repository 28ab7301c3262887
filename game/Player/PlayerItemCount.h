#pragma once
// How often the player found each item of one kind in one location: a map from item id (the scene
// object's name) to its number of finds, in the order the ids were first found. The play screen
// also ranks a level's item sets by it, least used first.
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Player/OrderedMap.h"

namespace Player {

class PlayerItemCount : public OrderedMap<int> {
 public:
  static constexpr std::string_view Items = "items";
  static constexpr std::string_view SpecialItems = "specialItems";
  static constexpr std::string_view BonusItems = "bonusItems";
  static constexpr std::string_view HiddenItems = "hiddenItems";

  // Without a kind: the form the file reader makes (the kind is the key it is stored under).
  PlayerItemCount() = default;
  explicit PlayerItemCount(std::string itemType) : itemType_(std::move(itemType)) {}

  // Empty when none.
  const std::string& ItemType() const { return itemType_; }

  void OnFound(std::string_view id) {
    int& count = GetOrAdd(id, 0);
    if (count < std::numeric_limits<int>::max()) ++count;  // a count read from a file may be at the top
  }
  bool GetIsPreviouslyFound(std::string_view id) const { return Contains(id); }
  // The given ids that were found, in their given order.
  template <class Ids>
  std::vector<std::string> GetPreviouslyFound(const Ids& ids) const {
    std::vector<std::string> found;
    for (const auto& id : ids)
      if (Contains(id)) found.emplace_back(id);
    return found;
  }
  // Replaces every entry by the other's; the kind stays.
  void Load(const PlayerItemCount& other) { static_cast<OrderedMap<int>&>(*this) = other; }

  // The count under one item name, 0 when never found.
  int CountOf(std::string_view id) const {
    const int* count = Find(id);
    return count ? *count : 0;
  }

  // The usage of each set: the largest count among its items, in the order of `sets`.
  // `itemNames(set)` gives the names of a set's items.
  template <class Set, class ItemNames>
  std::vector<std::pair<Set, int>> GetSetsDict(const std::vector<Set>& sets, ItemNames itemNames) const {
    std::vector<std::pair<Set, int>> usage;
    usage.reserve(sets.size());
    for (const Set& set : sets) {
      int largest = 0;
      for (const auto& name : itemNames(set)) largest = std::max(largest, CountOf(name));
      usage.emplace_back(set, largest);
    }
    return usage;
  }

  // The sets by usage, least used first; sets of equal usage keep their order.
  template <class Set, class ItemNames>
  std::vector<Set> GetLeastFreqUsedSets(const std::vector<Set>& sets, ItemNames itemNames) const {
    return Ordered(GetSetsDict(sets, itemNames), false);
  }

  // The same, except that once the player has some history (usages adding up to 7 or more) the
  // sets never used are left out.
  template <class Set, class ItemNames>
  std::vector<Set> GetPreviouslyUsed(const std::vector<Set>& sets, ItemNames itemNames) const {
    auto usage = GetSetsDict(sets, itemNames);
    long long sum = 0;
    for (const auto& entry : usage) sum += entry.second;
    return Ordered(std::move(usage), sum >= 7);
  }

 private:
  template <class Set>
  static std::vector<Set> Ordered(std::vector<std::pair<Set, int>> usage, bool onlyUsed) {
    if (onlyUsed)
      usage.erase(std::remove_if(usage.begin(), usage.end(), [](const auto& e) { return e.second <= 0; }), usage.end());
    std::stable_sort(usage.begin(), usage.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<Set> sets;
    sets.reserve(usage.size());
    for (auto& entry : usage) sets.push_back(std::move(entry.first));
    return sets;
  }

  std::string itemType_;
};

}  // namespace Player
