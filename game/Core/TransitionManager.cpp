#include "game/Core/TransitionManager.h"

#include "engine/authoring/Registry.h"

namespace Core {

std::function<void()> TransitionManager::OnTransitionComplete() const {
  if (hasOwner_ && !owner_) return {};
  return onTransitionComplete_;
}

void TransitionManager::SetOnTransitionComplete(std::function<void()> value) {
  onTransitionComplete_ = std::move(value);
  owner_ = nullptr;
  hasOwner_ = false;
}

void TransitionManager::SetOnTransitionComplete(const Engine::Component& owner, std::function<void()> value) {
  onTransitionComplete_ = std::move(value);
  owner_ = &owner;
  hasOwner_ = true;
}

void TransitionManager::ClearOnTransitionComplete(const Engine::Component& owner) {
  if (hasOwner_ && owner_.Get() == &owner) SetOnTransitionComplete(nullptr);
}

std::string_view ToString(TransitionManager::State value) {
  switch (value) {
    case TransitionManager::State::None: return "None";
    case TransitionManager::State::FromMap: return "FromMap";
    case TransitionManager::State::ReturnToMap: return "ReturnToMap";
    case TransitionManager::State::ReturnToMainMenu: return "ReturnToMainMenu";
  }
  return "Unknown";
}

}  // namespace Core

SEEKSCAPE_REGISTER_COMPONENT(Core::TransitionManager, "Core.TransitionManager");
