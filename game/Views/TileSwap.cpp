/*
 * Adds one authored rect to the picture-tile view and reports its size, read afresh on each call.
 */
#include "game/Views/TileSwap.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::TileSwap, "Views.TileSwap");

namespace Views {

// A zero vector means the rect is missing, so check before dividing by it.
Engine::Vector2 TileSwap::GetBounds() const {
  const Engine::LayoutRect* rect = bounds.Get();
  return rect ? rect->Size() : Engine::Vector2{};
}

void TileSwap::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  TileBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "bounds", bounds);
}

}  // namespace Views
