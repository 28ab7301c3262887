#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace Engine::Render {

void RenderSystem::Register(IDrawSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void RenderSystem::Unregister(IDrawSource* source) { std::erase(sources_, source); }

void RenderSystem::BuildFrame(DrawList& list, Vector2 screenSize) {
  list.Clear();
  sorted_.assign(sources_.begin(), sources_.end());
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const IDrawSource* a, const IDrawSource* b) {
    if (a->DrawLayer() != b->DrawLayer()) return a->DrawLayer() < b->DrawLayer();
    return a->DrawOrder() < b->DrawOrder();
  });
  for (IDrawSource* s : sorted_)
    if (s->GetIsDrawing()) s->Draw(list, screenSize);
}

}  // namespace Engine::Render
