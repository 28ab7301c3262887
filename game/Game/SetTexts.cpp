#include "game/Game/SetTexts.h"

#include "engine/text/Unicode.h"
#include "game/Game/Item.h"
#include "game/Game/Set.h"

namespace Game {

std::vector<std::string> SetTexts::ShownTextKeys(const Set& set, bool withAlternatives) {
  const bool isInteractive = dynamic_cast<const InteractiveSet*>(&set) != nullptr;
  std::vector<std::string> itemIds;
  for (const Item* item : set.Items()) itemIds.push_back(item ? item->Id() : std::string());
  return ShownTextKeys(set.Id(), itemIds, isInteractive, withAlternatives);
}

std::vector<std::string> SetTexts::ShownTextKeys(const std::string& id, const std::vector<std::string>& itemIds,
                                                 bool isInteractive, bool withAlternatives) {
  std::vector<std::string> keys;
  const auto add = [&keys, withAlternatives](const std::string& key) {
    keys.push_back(key);
    if (withAlternatives) keys.push_back(key + "Alt");
  };
  // A drag-to-target set is never split or trimmed and always shows its plain key.
  const int count = static_cast<int>(itemIds.size());
  if (isInteractive || count < 2) {
    add(id);
    return keys;
  }
  // A set of n items counts down from n to 1 as it is found; a trim keeps the id and fewer items.
  for (int n = 1; n <= count; ++n) add(id + std::to_string(n));
  // A split, or a trim down to one item, names the set after that item.
  for (const std::string& item : itemIds)
    if (!item.empty()) add(item);
  return keys;
}

bool SetTexts::ContainsPunctuation(std::string_view text) {
  for (const char32_t c : Engine::Text::Utf8ToUtf32(text))
    if (Engine::Text::IsPunctuation(c)) return true;
  return false;
}

}  // namespace Game
