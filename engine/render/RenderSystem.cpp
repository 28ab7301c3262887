#include "engine/render/RenderSystem.h"

#include <algorithm>

namespace Engine::Render {

void RenderSystem::Register(IDrawSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void RenderSystem::Unregister(IDrawSource* source) { std::erase(sources_, source); }

void RenderSystem::BuildFrame(DrawList& list, Vector2 screenSize) {
  list.Clear();
  list.frame = ++frames_;
  // Inserted after their equals: stable, and with no buffer of its own (a stable sort makes one).
  sorted_.clear();
  for (IDrawSource* s : sources_)
    sorted_.insert(std::upper_bound(sorted_.begin(), sorted_.end(), s,
                                    [](const IDrawSource* a, const IDrawSource* b) {
                                      if (a->DrawLayer() != b->DrawLayer()) return a->DrawLayer() < b->DrawLayer();
                                      return a->DrawOrder() < b->DrawOrder();
                                    }),
                   s);
  for (IDrawSource* s : sorted_)
    if (s->GetIsDrawing()) s->Draw(list, screenSize);
}

}  // namespace Engine::Render
