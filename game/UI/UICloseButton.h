#pragma once
// Closes a view from the button container on its own object: the view goes non-interactable and
// starts its close transition.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UI {

class UICanvasGroup;
class UIButtonContainer;

class UICloseButton : public Engine::Component {
 public:
  void OnClose();

  Engine::Ref<UICanvasGroup> uiCanvasGroup;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Ref<UIButtonContainer> container_;
};

}  // namespace UI
