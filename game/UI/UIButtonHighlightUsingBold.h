#pragma once
// Hover highlight: the label goes bold, and back to the style it had when first enabled.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/UI/IUIButtonHighlight.h"

namespace UI {

class UIButtonHighlightUsingBold : public Engine::Component, public IUIButtonHighlight {
 public:
  void SetHighlight(bool isEnabled) override;

  Engine::Ref<Engine::UI::Label> label;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  std::uint8_t normalFontStyle_ = 0;
};

}  // namespace UI
