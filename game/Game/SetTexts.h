#pragma once
// The text keys a set can show on the item list over a level, and the punctuation test of the
// scramble-type modes. A set shows its own key at every count it can reach (trims to the screen
// drop items, finds count down), the key of any single item it can be split down to, and the
// alternative key of each; a filter that looks at one of them lets the others through.
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class Set;

class SetTexts {
 public:
  // The text keys a set can show; the alternative forms ("...Alt") only when the level can show them.
  static std::vector<std::string> ShownTextKeys(const Set& set, bool withAlternatives);
  // The same from what a set is: its id, its items' ids (an empty one for an item the layout
  // does not hold) and whether it is a drag-to-target set.
  static std::vector<std::string> ShownTextKeys(const std::string& id, const std::vector<std::string>& itemIds,
                                                bool isInteractive, bool withAlternatives);
  // Any Unicode punctuation character (connector, dash, open, close, quotes, other).
  static bool ContainsPunctuation(std::string_view text);
};

}  // namespace Game
