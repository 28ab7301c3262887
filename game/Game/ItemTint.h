#pragma once
// The development tint of an item: the sprite's colour and a raised sorting order while it is on,
// both restored exactly when it goes (an authored order at the int limit included).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Game {

class ItemTint final : public Engine::Component {
 public:
  void Apply(Engine::Color color, int sortingRaise);
  void Restore();

 private:
  Engine::Color original_;
  int originalSortingOrder_ = 0;
  bool applied_ = false;
};

}  // namespace Game
