#pragma once
// What the runtime needs of a platform backend: events in, frames out.
#include <string>

#include "engine/core/Math.h"

namespace Engine {

class Runtime;

class IBackend {
 public:
  virtual ~IBackend() = default;
  virtual const char* Name() const = 0;
  virtual bool GetIsHeadless() const = 0;
  // Called once per frame before the Input phase: platform events become input events.
  virtual void PumpEvents(Runtime& rt) = 0;
  // Draws the frame (cameras, then canvases).
  virtual void Render(Runtime& rt) = 0;
  // Writes the last rendered frame as PNG; false when this backend renders nothing.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  // The drawable size in pixels.
  virtual Vector2 ScreenSize() const = 0;
};

// No window, no sound: frames are not drawn, the screen has a fixed size.
class HeadlessBackend : public IBackend {
 public:
  explicit HeadlessBackend(Vector2 size = {1280, 800}) : size_(size) {}
  const char* Name() const override { return "headless"; }
  bool GetIsHeadless() const override { return true; }
  void PumpEvents(Runtime&) override {}
  void Render(Runtime&) override {}
  bool SaveScreenshot(const std::string&) override { return false; }
  Vector2 ScreenSize() const override { return size_; }
  void SetScreenSize(Vector2 size) { size_ = size; }

 private:
  Vector2 size_;
};

// Hooks the backend into a runtime's frame: events before the Input phase, drawing in Render.
void AttachBackend(Runtime& rt, IBackend& backend);

}  // namespace Engine
