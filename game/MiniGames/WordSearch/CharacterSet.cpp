/*
 * Loads the letter pictures and finds them by letter, the position in the list being the only link
 * between the two.
 */
#include "game/MiniGames/WordSearch/CharacterSet.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_ASSET(MiniGames::WordSearch::CharacterSet, "MiniGames.WordSearch.CharacterSet");

namespace MiniGames::WordSearch {

const CharacterInfo* CharacterSet::Of(char letter) const {
  // "C" gives index 2. A lowercase "a" gives 32 and a character below "A" a negative index, so
  // with 26 entries both return null. The pointer returned goes stale when the list is loaded
  // again.
  const int index = letter - 'A';
  if (index < 0 || index >= static_cast<int>(characters.size())) return nullptr;
  return &characters[static_cast<std::size_t>(index)];
}

std::vector<Engine::Sprite*> CharacterSet::CharacterSprites() const {
  std::vector<Engine::Sprite*> out;
  for (const CharacterInfo& info : characters) out.push_back(info.Character);
  return out;
}

void CharacterSet::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DataAsset::Deserialize(data, ctx);
  characters.clear();
  if (auto it = data.find("characters"); it != data.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      CharacterInfo info;
      ctx.ReadAsset(entry, "Character", info.Character);
      ctx.ReadAsset(entry, "Highlight", info.Highlight);
      // Added whatever the two reads found, because a skipped entry would shift each later letter
      // by one.
      characters.push_back(info);
    }
  }
}

}  // namespace MiniGames::WordSearch
