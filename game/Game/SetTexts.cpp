#include "game/Game/SetTexts.h"

#include "engine/text/Unicode.h"
#include "game/Game/Item.h"
#include "game/Game/Set.h"

namespace Game {

std::vector<std::string> SetTexts::ShownTextKeys(const Set& set, bool withAlternatives) {
  std::vector<std::string> keys;
  const auto add = [&keys, withAlternatives](const std::string& key) {
    keys.push_back(key);
    if (withAlternatives) keys.push_back(key + "Alt");
  };
  if (const auto* interactive = dynamic_cast<const InteractiveSet*>(&set)) {
    // A drag-to-target set is never split or trimmed and always shows its plain key.
    add(interactive->GetTextId());
    return keys;
  }
  if (set.Count() < 2) {
    add(set.Id());
    return keys;
  }
  // A set of n items counts down from n to 1 as it is found; a trim keeps the id and fewer items.
  for (int count = 1; count <= set.Count(); ++count) add(set.Id() + std::to_string(count));
  // A split, or a trim down to one item, names the set after that item.
  for (const Item* item : set.Items())
    if (item) add(item->Id());
  return keys;
}

bool SetTexts::ContainsPunctuation(std::string_view text) {
  for (const char32_t c : Engine::Text::Utf8ToUtf32(text))
    if (Engine::Text::IsPunctuation(c)) return true;
  return false;
}

}  // namespace Game
