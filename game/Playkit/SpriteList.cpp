#include "game/Playkit/SpriteList.h"

#include <stdexcept>

#include "engine/authoring/ReadContext.h"
#include "engine/platform/Random.h"

namespace Playkit {

Engine::Sprite* SpriteList::GetRandomSprite() const {
  if (sprites.empty()) throw std::out_of_range("SpriteList.GetRandomSprite: the list has no pictures");
  return sprites[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size())))];
}

void SpriteList::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadAssetList(data, "sprites", sprites);
}

}  // namespace Playkit
