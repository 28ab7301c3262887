#include "engine/ui/UIBehaviour.h"

#include "engine/core/SceneObject.h"

namespace Engine::UI {

LayoutRect* UIBehaviour::GetLayoutRect() const { return Owner() ? Owner()->GetLayoutRect() : nullptr; }

}  // namespace Engine::UI
