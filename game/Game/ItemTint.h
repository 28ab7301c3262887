#pragma once
// The development tint of an item: the sprite's colour while it is on, restored when it goes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Game {

class ItemTint final : public Engine::Component {
 public:
  void Apply(Engine::Color color);
  void Restore();

 private:
  Engine::Color original_;
  bool applied_ = false;
};

}  // namespace Game
