#pragma once
// Routes the back key (Escape; the Android back button arrives as Escape too) to one listener:
// the screen that registered last. The component's enabled flag gates it; screens switch it off
// while one of their dialogs is open or a transition runs.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Core {

class BackKeyHandler : public Engine::Component {
 public:
  // Replaces the one registration and enables the handler. The key is ignored while
  // `eventListener` is destroyed or inactive in the hierarchy; `callback` runs on a press only
  // when `canInvokeCallback` says yes.
  void Register(Engine::SceneObject* eventListener, std::function<bool()> canInvokeCallback,
                std::function<void()> callback);

 protected:
  void Update() override;

 private:
  Engine::Ref<Engine::SceneObject> listener_;
  std::function<bool()> canInvokeCallbackFunc_;
  std::function<void()> callbackAction_;
};

}  // namespace Core
