#pragma once
// A button's disabled look: the image's override sprite, and no pointer hits while disabled.
// With its own flag off, only forced calls change the look.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

namespace UI {

class UIButtonDisable : public Engine::Component {
 public:
  void SetDisable(bool isDisabled, bool forceOverride);

  Engine::Ref<Engine::UI::Image> image;
  Engine::Ref<Engine::Sprite> sprite;
  bool isInteractable = true;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace UI
