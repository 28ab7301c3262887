#pragma once
// Hover highlight: the label's font material swapped for the highlight one, and back to the one
// it had when first enabled.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Material.h"
#include "game/UI/IUIButtonHighlight.h"

namespace UI {

class UIButtonHighlightUsingMaterial : public Engine::Component, public IUIButtonHighlight {
 public:
  void SetHighlight(bool isEnabled) override;

  Engine::Ref<Engine::UI::Label> label;
  Engine::UI::Material* material = nullptr;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::UI::Material* normalMaterial_ = nullptr;
};

}  // namespace UI
