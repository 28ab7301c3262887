#include "game/Layout/PanelLayout.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"

SEEKSCAPE_REGISTER_COMPONENT(Layout::PanelLayout, "Layout.PanelLayout");

namespace Layout {

std::vector<Engine::LayoutRect*> PanelLayout::GetPanels() const {
  std::vector<Engine::LayoutRect*> panels;
  Engine::SceneObject* owner = Owner();
  if (!owner) return panels;
  for (int i = 0; i < owner->ChildCount(); ++i) {
    Engine::SceneObject* child = owner->GetChild(i);
    if (!child->ActiveInHierarchy()) continue;
    if (Engine::LayoutRect* rect = child->GetLayoutRect()) panels.push_back(rect);
  }
  return panels;
}

float PanelLayout::CalcTotalWidth(const std::vector<Engine::LayoutRect*>& panels) {
  float total = 0;
  for (Engine::LayoutRect* p : panels) total += p->Size().x;
  return total;
}

void PanelLayout::AdjustPanelWidths(const std::vector<Engine::LayoutRect*>& panels, float width) {
  for (Engine::LayoutRect* p : panels) p->SetSizeDelta({p->SizeDelta().x + (width - p->Size().x), p->SizeDelta().y});
}

void PanelLayout::UpdateLayout(bool isWidthAdjusted) {
  Engine::LayoutRect* own = GetLayoutRect();
  const std::vector<Engine::LayoutRect*> panels = GetPanels();
  if (!own || panels.empty()) return;
  const int n = static_cast<int>(panels.size());
  int gap = spacing;
  int totalGap = gap * (n - 1);
  const float ownWidth = own->Size().x;
  float occupied = CalcTotalWidth(panels) + static_cast<float>(totalGap);
  if (ownWidth <= occupied) {
    if (isWidthAdjusted) {
      AdjustPanelWidths(panels, (ownWidth - static_cast<float>(totalGap)) / static_cast<float>(n));
    } else if (n > 1) {
      gap = static_cast<int>((ownWidth - CalcTotalWidth(panels)) / static_cast<float>(n - 1));
      totalGap = (n - 1) * gap;
    }
    occupied = CalcTotalWidth(panels) + static_cast<float>(totalGap);
  }
  float x = -occupied / 2;
  for (Engine::LayoutRect* p : panels) {
    const float w = p->Size().x;
    p->SetAnchoredPosition({x + w / 2, p->AnchoredPosition().y});
    x += w + static_cast<float>(gap);
  }
}

void PanelLayout::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.Read(data, "spacing", spacing);
}

}  // namespace Layout
