#pragma once
// The letter pictures of the word search, "A" first: each letter and its highlight.
#include <vector>

#include "engine/resources/DataAsset.h"
#include "engine/resources/Sprite.h"

namespace MiniGames::WordSearch {

struct CharacterInfo {
  Engine::Sprite* Character = nullptr;
  Engine::Sprite* Highlight = nullptr;
};

class CharacterSet : public Engine::DataAsset {
 public:
  std::vector<CharacterInfo> characters;

  // The entry of a letter "A" to "Z", or none.
  const CharacterInfo* Of(char letter) const;
  std::vector<Engine::Sprite*> CharacterSprites() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace MiniGames::WordSearch
