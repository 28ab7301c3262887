#pragma once
// Shows or hides the object a component stands on; nothing for none.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Game {

inline void ShowObject(Engine::Component* component, bool shown) {
  if (component && component->Owner()) component->Owner()->SetActive(shown);
}

}  // namespace Game
