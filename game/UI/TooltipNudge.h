#pragma once
// Shows a widget's tooltip once by itself, an authored time after the screen turned tooltips on,
// unless the pointer got there first. Removes itself on phones and tablets and while tooltips are
// off.
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/ui/EventData.h"

namespace Player {
class PlayerSettings;
}

namespace UI {

class TooltipManager;
class TooltipTrigger;

class TooltipNudge : public Engine::Component,
                     public Engine::UI::IPointerEnterHandler,
                     public Engine::UI::IPointerExitHandler,
                     public Engine::UI::IPointerClickHandler {
 public:
  void Inject(Engine::Di::Container& container) override;
  void Cancel();
  bool GetIsPending() const;

  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  Engine::Ref<TooltipTrigger> trigger;
  float delay = 1.5f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Routine NudgeTooltip();
  Engine::RoutineHandle nudgeTooltipRoutine_;
  Player::PlayerSettings* playerSettings_ = nullptr;
  Engine::Ref<TooltipManager> tooltipManager_;
};

}  // namespace UI
