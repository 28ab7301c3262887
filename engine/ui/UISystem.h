#pragma once
// The toolkit's per-runtime state: the canvases in draw order, the screen they cover, and the
// layout pass (every frame after LateUpdate, and on demand through LayoutRebuilder).
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {

class Canvas;

class UISystem : public IRuntimeSystem {
 public:
  explicit UISystem(Runtime& runtime);
  ~UISystem() override;
  static UISystem& Current();

  // The backend's drawable size, unless a size was set (tests without a backend).
  Vector2 ScreenSize() const;
  void SetScreenSize(std::optional<Vector2> size) { screenOverride_ = size; }

  void RegisterCanvas(Canvas* canvas);
  void UnregisterCanvas(Canvas* canvas);
  // The canvases that draw by their own order, bottom first (stable by sorting order, as drawn),
  // into `out` (its storage is reused).
  void SortedCanvases(std::vector<Canvas*>& out) const;
  // Sizes every root canvas for the screen.
  void UpdateCanvases();

  // Layout controllers (groups and fitters) are known while enabled.
  void RegisterLayoutController(Component* controller);
  void UnregisterLayoutController(Component* controller);
  // Lays out every controller tree, parents before the trees below them.
  void RebuildLayouts();

 private:
  Runtime& runtime_;
  std::vector<Canvas*> canvases_;
  std::vector<Component*> controllers_;
  std::vector<std::pair<int, SceneObject*>> layoutRoots_;  // storage kept between frames
  std::optional<Vector2> screenOverride_;
};

}  // namespace Engine::UI
