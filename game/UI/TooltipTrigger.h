#pragma once
// Shows a widget's tooltip after the pointer rested on it for an authored time, at most an
// authored number of times per profile (-1: always). Not on phones and tablets, and only while
// tooltips are on.
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/ui/EventData.h"

namespace Player {
class PlayerProgress;
class PlayerSettings;
}  // namespace Player

namespace UI {

class TooltipManager;

class TooltipTrigger : public Engine::Component,
                       public Engine::UI::IPointerEnterHandler,
                       public Engine::UI::IPointerExitHandler,
                       public Engine::UI::IPointerClickHandler {
 public:
  void Inject(Engine::Di::Container& container) override;

  // The tooltip now, without the count.
  void Show();
  void Cancel();
  bool GetIsPending() const;

  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;
  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

  std::string id;
  std::string header;
  std::string content;
  int count = 1;
  float delay = 0.5f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  bool GetIsActiveHere() const;
  void CloseTooltip();
  Engine::Routine OpenTooltip();

  Engine::RoutineHandle openTooltipRoutine_;
  Engine::Ref<TooltipManager> tooltipManager_;
  Player::PlayerSettings* playerSettings_ = nullptr;
  Player::PlayerProgress* playerProgress_ = nullptr;
};

}  // namespace UI
