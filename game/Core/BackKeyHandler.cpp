#include "game/Core/BackKeyHandler.h"

#include "engine/authoring/Registry.h"
#include "engine/input/Input.h"

namespace Core {

void BackKeyHandler::Register(Engine::SceneObject* eventListener, std::function<bool()> canInvokeCallback,
                              std::function<void()> callback) {
  listener_ = eventListener;
  canInvokeCallbackFunc_ = std::move(canInvokeCallback);
  callbackAction_ = std::move(callback);
  SetEnabled(true);
}

void BackKeyHandler::Update() {
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  if (!listener_ || !listener_->ActiveInHierarchy()) return;
  if (!canInvokeCallbackFunc_) return;
  // Copies: the screen's action may register another screen, which replaces these members.
  const auto canInvoke = canInvokeCallbackFunc_;
  const auto callback = callbackAction_;
  if (canInvoke() && callback) callback();
}

}  // namespace Core

SEEKSCAPE_REGISTER_COMPONENT(Core::BackKeyHandler, "Core.BackKeyHandler");
