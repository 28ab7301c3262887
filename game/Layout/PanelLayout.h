#pragma once
// Spreads the active child panels of its rectangle side by side, centred; when they do not fit,
// either narrows them all alike or shrinks the gap (panels overlap when they alone are too wide).
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace Engine {
class LayoutRect;
}

namespace Layout {

class PanelLayout : public Engine::UI::UIBehaviour {
 public:
  int spacing = 0;

  void UpdateLayout(bool isWidthAdjusted);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  std::vector<Engine::LayoutRect*> GetPanels() const;
  static float CalcTotalWidth(const std::vector<Engine::LayoutRect*>& panels);
  static void AdjustPanelWidths(const std::vector<Engine::LayoutRect*>& panels, float width);
};

}  // namespace Layout
