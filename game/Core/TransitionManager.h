#pragma once
// The state of a screen transition, carried from the screen that starts it to the screens that
// finish it: the map sets FromMap before a level, the loading screen and the postcard screen run
// the completion action and set None, a level that leaves sets ReturnToMap or ReturnToMainMenu.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Core {

class TransitionManager : public Engine::Component {
 public:
  enum class State { None = 0, FromMap = 1, ReturnToMap = 2, ReturnToMainMenu = 3 };

  State TransitionState() const { return transitionState_; }
  void SetTransitionState(State value) { transitionState_ = value; }

  // A copy, so the caller may run it while the action empties the property (a level's action
  // does exactly that): the running function object must not be the one being replaced. None once
  // the component that left the action is gone.
  std::function<void()> OnTransitionComplete() const;
  // An action without an owner (none clears it).
  void SetOnTransitionComplete(std::function<void()> value);
  // An action that belongs to `owner`: it is never handed out after `owner` is destroyed, so a
  // screen that leaves before the next screen ends its transition is not called back.
  void SetOnTransitionComplete(const Engine::Component& owner, std::function<void()> value);
  // Clears the action only when `owner` left it (a later screen's action stays).
  void ClearOnTransitionComplete(const Engine::Component& owner);

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  State transitionState_ = State::None;
  std::function<void()> onTransitionComplete_;
  Engine::Ref<const Engine::Component> owner_;
  bool hasOwner_ = false;
};

std::string_view ToString(TransitionManager::State value);

}  // namespace Core
