#include "game/Core/TransitionManager.h"

#include "engine/authoring/Registry.h"

namespace Core {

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
