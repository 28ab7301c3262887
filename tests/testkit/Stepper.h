#pragma once
// The frame stepper of flow tests: a runtime on the virtual clock with the headless backend,
// scripted pointer and key input, and the engine's log messages captured.
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/log/EngineLog.h"
#include "engine/render/DrawList.h"

namespace Testkit {

class Stepper {
 public:
  explicit Stepper(Engine::Vector2 screen = {1280, 800});
  ~Stepper();

  Engine::Runtime& Runtime() { return rt_; }
  void Frames(int n = 1) { rt_.StepFrames(n, dt_); }
  void Seconds(float s) { rt_.StepSeconds(s, dt_); }
  void SetDeltaTime(float dt) { dt_ = dt; }

  // Pointer input in screen pixels from the top-left corner, as in a screenshot; each call pushes
  // the events for the next frame and steps it.
  void PointerDown(float x, float y, int button = 0);
  void PointerMove(float x, float y);
  void PointerUp(float x, float y, int button = 0);
  void Click(float x, float y, int button = 0);
  void Key(Engine::KeyCode key);
  void Type(const std::string& text);

  // `onFrame` sees the draw list of every frame from now on, built as a window's renderer builds
  // it (none: frames are not drawn again).
  void WatchFrames(std::function<void(const Engine::Render::DrawList&)> onFrame);

  // Engine log messages since the start (or the last Clear).
  const std::vector<Engine::EngineLogMessage>& Messages() const { return messages_; }
  bool GetHasMessage(Engine::LogType type, const std::string& fragment) const;
  void ClearMessages() { messages_.clear(); }

 private:
  // Headless, and drawing each frame's list only while a test watches them.
  class WatchedBackend : public Engine::HeadlessBackend {
   public:
    using HeadlessBackend::HeadlessBackend;
    void Render(Engine::Runtime& rt) override;
    std::function<void(const Engine::Render::DrawList&)> onFrame;

   private:
    Engine::Render::DrawList list_;
  };

  void Push(Engine::InputEvent::Type type, float x, float y, int button);
  Engine::Runtime rt_;
  WatchedBackend backend_;
  float dt_ = 1.0f / 60;
  std::vector<Engine::EngineLogMessage> messages_;
  Engine::HandlerId logHandler_{};
};

}  // namespace Testkit
