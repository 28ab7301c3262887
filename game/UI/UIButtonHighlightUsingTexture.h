#pragma once
// Hover highlight: the image's override sprite while highlighted.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "game/UI/IUIButtonHighlight.h"

namespace UI {

class UIButtonHighlightUsingTexture : public Engine::Component, public IUIButtonHighlight {
 public:
  void SetHighlight(bool isEnabled) override;

  Engine::Ref<Engine::UI::Image> image;
  Engine::Ref<Engine::Sprite> sprite;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace UI
