#pragma once
// An authored list of pictures of which a tile shows a random one (the Match-3 and Match-One
// boards author several on each tile). A field of a component, authored as
//   "normalSpriteList": {"sprites": ["Tiles/grass_1", "Tiles/grass_2", null]}
// An entry may be none.
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/resources/Sprite.h"

namespace Engine::Authoring {
class ReadContext;
}

namespace Playkit {

class SpriteList {
 public:
  std::vector<Engine::Sprite*> sprites;

  // The entry at an index drawn uniformly from 0 to the number of entries - 1 by the engine's
  // random source. The list must not be empty: an empty one throws std::out_of_range.
  Engine::Sprite* GetRandomSprite() const;

  // Reads {"sprites": [...]} (resource paths; a missing or mistyped picture is none and a warning).
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx);
};

}  // namespace Playkit
