/*
 * Turns scripted input into queued engine events and then steps frames, so a test can look at the
 * outcome as soon as a call returns. The pointer calls share Push, which flips the y axis, while
 * Key and Type queue their events themselves. The constructor hooks the engine log and the
 * destructor unhooks it.
 */
#include "testkit/Stepper.h"

#include <utility>

#include "engine/render/RenderSystem.h"

namespace Testkit {

Stepper::Stepper(Engine::Vector2 screen) : backend_(screen) {
  Engine::AttachBackend(rt_, backend_);
  rt_.System<Engine::InputSystem>();
  // Handlers run on the thread that raised the message; flow tests raise on the main thread.
  logHandler_ = Engine::Debug::LogMessageReceived().Add([this](const Engine::EngineLogMessage& m) { messages_.push_back(m); });
}

// The handler captures this, so it has to be gone before messages_ is destroyed.
Stepper::~Stepper() { Engine::Debug::LogMessageReceived().Remove(logHandler_); }

void Stepper::WatchedBackend::Render(Engine::Runtime& rt) {
  if (!onFrame) return;
  rt.System<Engine::Render::RenderSystem>().BuildFrame(list_, ScreenSize());
  onFrame(list_);
}

void Stepper::WatchFrames(std::function<void(const Engine::Render::DrawList&)> onFrame) {
  backend_.onFrame = std::move(onFrame);
}

void Stepper::Push(Engine::InputEvent::Type type, float x, float y, int button) {
  Engine::InputEvent e;
  e.type = type;
  // Callers count y down from the top, events count it up from the bottom: on a screen 800 high, y
  // 100 becomes 700.
  e.position = {x, backend_.ScreenSize().y - y};
  e.button = button;
  rt_.System<Engine::InputSystem>().Push(e);
}

void Stepper::PointerDown(float x, float y, int button) {
  // The move goes first, so the pointer is already in place when the press is handled.
  Push(Engine::InputEvent::Type::MouseMove, x, y, button);
  Push(Engine::InputEvent::Type::MouseDown, x, y, button);
  Frames(1);
}

void Stepper::PointerMove(float x, float y) {
  Push(Engine::InputEvent::Type::MouseMove, x, y, 0);
  Frames(1);
}

void Stepper::PointerUp(float x, float y, int button) {
  Push(Engine::InputEvent::Type::MouseUp, x, y, button);
  Frames(1);
}

void Stepper::Click(float x, float y, int button) {
  PointerDown(x, y, button);
  PointerUp(x, y, button);
}

void Stepper::Key(Engine::KeyCode key) {
  Engine::InputEvent e;
  e.type = Engine::InputEvent::Type::KeyDown;
  e.key = key;
  rt_.System<Engine::InputSystem>().Push(e);
  // Press and release fall in separate frames, so there is one frame in which the key is held.
  Frames(1);
  e.type = Engine::InputEvent::Type::KeyUp;
  rt_.System<Engine::InputSystem>().Push(e);
  Frames(1);
}

void Stepper::Type(const std::string& text) {
  Engine::InputEvent e;
  e.type = Engine::InputEvent::Type::Text;
  e.text = text;
  rt_.System<Engine::InputSystem>().Push(e);
  Frames(1);
}

bool Stepper::GetHasMessage(Engine::LogType type, const std::string& fragment) const {
  for (auto& m : messages_)
    if (m.type == type && m.message.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace Testkit
