#include "game/UI/TooltipTrigger.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/Playkit/Saturating.h"
#include "game/Playkit/YieldHelpers.h"
#include "game/UI/TooltipManager.h"
#include "game/UI/UIButtonBehaviour.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::TooltipTrigger, "UI.TooltipTrigger");

namespace UI {

void TooltipTrigger::Inject(Engine::Di::Container& container) {
  tooltipManager_ = container.TryResolve<TooltipManager>();
  playerSettings_ = container.TryResolve<Player::PlayerSettings>();
  playerProgress_ = container.TryResolve<Player::PlayerProgress>();
}

bool TooltipTrigger::GetIsActiveHere() const {
  return !UIButtonBehaviour::GetIsMobilePlatform() && TooltipManager::GetShowTooltips(playerSettings_);
}

void TooltipTrigger::Show() {
  if (TooltipManager* manager = tooltipManager_.Get()) manager->Open(content, header);
}

void TooltipTrigger::Cancel() {
  if (openTooltipRoutine_) Engine::StopRoutine(openTooltipRoutine_);
  openTooltipRoutine_ = {};
}

bool TooltipTrigger::GetIsPending() const { return Engine::GetIsRoutineRunning(openTooltipRoutine_); }

void TooltipTrigger::CloseTooltip() {
  if (TooltipManager* manager = tooltipManager_.Get()) manager->Close();
}

Engine::Routine TooltipTrigger::OpenTooltip() {
  co_yield Playkit::YieldHelpers::Get(delay);
  openTooltipRoutine_ = {};
  if (playerProgress_) playerProgress_->SetTooltipCount(id, Playkit::Saturating::Add(playerProgress_->GetTooltipCount(id), 1));
  Show();
}

void TooltipTrigger::OnPointerEnter(Engine::UI::PointerEventData&) {
  if (!GetIsActiveHere() || !Owner() || !Owner()->ActiveInHierarchy()) return;
  const bool underLimit = count == -1 || !playerProgress_ || playerProgress_->GetTooltipCount(id) < count;
  if (!underLimit) return;
  Cancel();
  openTooltipRoutine_ = Engine::StartRoutine(*this, OpenTooltip());
}

void TooltipTrigger::OnPointerExit(Engine::UI::PointerEventData&) {
  if (!GetIsActiveHere()) return;
  Cancel();
  CloseTooltip();
}

void TooltipTrigger::OnPointerClick(Engine::UI::PointerEventData&) {
  if (!GetIsActiveHere()) return;
  Cancel();
  CloseTooltip();
}

void TooltipTrigger::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "id", id);
  ctx.Read(data, "header", header);
  ctx.Read(data, "content", content);
  ctx.Read(data, "count", count);
  ctx.Read(data, "delay", delay);
}

}  // namespace UI
