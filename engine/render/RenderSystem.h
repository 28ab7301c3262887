#pragma once
// Collects a frame's drawing: world cameras first (by depth), then canvases (by sorting order),
// each in the order it registered within a layer.
#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"

namespace Engine::Render {

class IDrawSource {
 public:
  virtual ~IDrawSource() = default;
  // Cameras draw in layer 0, screen-space canvases in layer 1.
  virtual int DrawLayer() const = 0;
  virtual int DrawOrder() const = 0;
  virtual bool GetIsDrawing() const = 0;
  virtual void Draw(DrawList& list, Vector2 screenSize) = 0;
};

class RenderSystem : public IRuntimeSystem {
 public:
  explicit RenderSystem(Runtime&) {}
  void Register(IDrawSource* source);
  void Unregister(IDrawSource* source);
  // Fills `list` with this frame's drawing.
  void BuildFrame(DrawList& list, Vector2 screenSize);
  // A backdrop key no other backdrop of this runtime had (DrawCommand::backdrop).
  std::uint64_t NewBackdropKey() { return ++lastBackdropKey_; }

 private:
  std::uint64_t frames_ = 0;
  std::uint64_t lastBackdropKey_ = 0;
  std::vector<IDrawSource*> sources_;
  std::vector<IDrawSource*> sorted_;
};

}  // namespace Engine::Render
