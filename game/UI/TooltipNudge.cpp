#include "game/UI/TooltipNudge.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/YieldHelpers.h"
#include "game/UI/TooltipManager.h"
#include "game/UI/TooltipTrigger.h"
#include "game/UI/UIButtonBehaviour.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::TooltipNudge, "UI.TooltipNudge");

namespace UI {

void TooltipNudge::Inject(Engine::Di::Container& container) {
  playerSettings_ = container.TryResolve<Player::PlayerSettings>();
  tooltipManager_ = container.TryResolve<TooltipManager>();
}

void TooltipNudge::Start() {
  if (UIButtonBehaviour::GetIsMobilePlatform() || !TooltipManager::GetShowTooltips(playerSettings_)) {
    Engine::SceneObject::Destroy(this);
    return;
  }
  nudgeTooltipRoutine_ = Engine::StartRoutine(*this, NudgeTooltip());
}

Engine::Routine TooltipNudge::NudgeTooltip() {
  while (!tooltipManager_ || !tooltipManager_->IsEnabled()) co_yield Playkit::YieldHelpers::EndOfFrame;
  co_yield Playkit::YieldHelpers::Get(delay);
  nudgeTooltipRoutine_ = {};
  if (TooltipTrigger* t = trigger.Get()) t->Show();
}

void TooltipNudge::Cancel() {
  if (nudgeTooltipRoutine_) Engine::StopRoutine(nudgeTooltipRoutine_);
  nudgeTooltipRoutine_ = {};
}

bool TooltipNudge::GetIsPending() const { return Engine::GetIsRoutineRunning(nudgeTooltipRoutine_); }

void TooltipNudge::OnPointerClick(Engine::UI::PointerEventData&) { Cancel(); }

void TooltipNudge::OnPointerEnter(Engine::UI::PointerEventData&) {
  if (!UIButtonBehaviour::GetIsMobilePlatform()) Cancel();
}

void TooltipNudge::OnPointerExit(Engine::UI::PointerEventData&) {
  if (!UIButtonBehaviour::GetIsMobilePlatform()) Cancel();
}

void TooltipNudge::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "trigger", trigger);
  ctx.Read(data, "delay", delay);
}

}  // namespace UI
