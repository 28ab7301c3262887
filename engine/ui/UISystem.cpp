#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/backend/Backend.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine::UI {

UISystem::UISystem(Runtime& runtime) : runtime_(runtime) {
  runtime.AddPhaseHandler(FramePhase::LateUpdate, [this] { RebuildLayouts(); });
}

UISystem::~UISystem() = default;

UISystem& UISystem::Current() { return Runtime::Current().System<UISystem>(); }

Vector2 UISystem::ScreenSize() const {
  if (screenOverride_) return *screenOverride_;
  if (const IBackend* b = runtime_.Backend()) return b->ScreenSize();
  return {1280, 800};
}

void UISystem::RegisterCanvas(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UISystem::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UISystem::SortedCanvases(std::vector<Canvas*>& out) const {
  out.clear();
  // Inserted after their equals: stable, and with no buffer of its own (a stable sort makes one).
  for (Canvas* c : canvases_)
    if (c->GetIsDrawing())
      out.insert(std::upper_bound(out.begin(), out.end(), c,
                                  [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); }),
                 c);
}

void UISystem::UpdateCanvases() {
  const Vector2 screen = ScreenSize();
  for (Canvas* c : canvases_)
    if (c->GetIsRootCanvas()) c->UpdateRoot(screen);
}

void UISystem::RegisterLayoutController(Component* controller) {
  if (std::find(controllers_.begin(), controllers_.end(), controller) == controllers_.end())
    controllers_.push_back(controller);
}

void UISystem::UnregisterLayoutController(Component* controller) { std::erase(controllers_, controller); }

namespace {
int Depth(const SceneObject* o) {
  int d = 0;
  for (; o; o = o->Parent()) ++d;
  return d;
}
}  // namespace

void UISystem::RebuildLayouts() {
  UpdateCanvases();
  // A tree's root is a controller whose parent has no enabled layout group; the trees below a
  // plain child of a group are roots of their own and follow their parents.
  // A rebuild that asks for another one (from a layout callback) finds the storage taken and uses
  // its own.
  std::vector<std::pair<int, SceneObject*>> roots = std::move(layoutRoots_);
  roots.clear();
  for (Component* c : controllers_) {
    SceneObject* o = c->Owner();
    if (!o || !c->GetIsActiveAndEnabled()) continue;
    if (o->Parent() && LayoutUtility::GetHasLayoutGroup(*o->Parent())) continue;
    roots.emplace_back(Depth(o), o);
  }
  // Parents first; an object with two controllers is one tree.
  std::sort(roots.begin(), roots.end());
  roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
  for (auto& [depth, o] : roots)
    if (LayoutRect* r = o->GetLayoutRect()) LayoutRebuilder::ForceRebuildLayoutImmediate(r);
  layoutRoots_ = std::move(roots);
}

}  // namespace Engine::UI
