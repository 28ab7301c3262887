#pragma once
// The tile swap screen's view: the picture-tile view with the play area the board fills.
#include "game/Views/TileBase.h"

namespace Views {

class TileSwap : public TileBase {
 public:
  // The play area's size in canvas units.
  Engine::Vector2 GetBounds() const;

  Engine::Ref<Engine::LayoutRect> bounds;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
