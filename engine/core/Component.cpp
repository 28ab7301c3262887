#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

Component::~Component() {
  if (registryIndex_ >= 0 && Runtime::HasCurrent()) Runtime::Current().UnregisterComponent(this);
}

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

bool Component::GetIsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->ActiveInHierarchy() && !destroying_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !owner_->ActiveInHierarchy() || destroying_ || !awoken_) return;
  if (enabled) {
    owner_->EnableComponent(*this);
  } else {
    owner_->DisableComponent(*this);
  }
}

void Component::Deserialize(const nlohmann::json&, Authoring::ReadContext&) {}

}  // namespace Engine
