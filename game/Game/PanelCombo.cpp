/*
 * A ladder of steps in which PanelCombo holds the index of the active one and each
 * PanelComboMultiplier runs its own fill and label tweens. A click fills the current step, moves
 * the index up and starts the new step draining. When a drain completes, its callback moves the
 * index down and starts the step below, until the index reaches -1.
 */
#include "game/Game/PanelCombo.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::PanelComboMultiplier, "Game.PanelComboMultiplier");
SEEKSCAPE_REGISTER_COMPONENT(Game::PanelCombo, "Game.PanelCombo");

namespace Game {

namespace Tw = Engine::Tweening;

namespace {

// Tweens that are not active, such as those of a step not in use, are left alone.
void Toggle(Tw::Tween& tween, bool isPaused) {
  if (!tween.GetIsActive()) return;
  if (isPaused) {
    tween.Pause();
  } else {
    tween.Play();
  }
}

}  // namespace

void PanelComboMultiplier::Start() {
  if (Engine::UI::Image* fill = filled.Get()) fill->SetFillAmount(0);
}

void PanelComboMultiplier::OnDestroy() {
  tweenFill_.Kill();
  tweenMultiplier_.Kill();
}

bool PanelComboMultiplier::GetIsDraining() const { return tweenFill_.GetIsActive() && !tweenFill_.GetIsComplete(); }

// Killing the drain keeps a step that was climbed past from completing later and lowering the
// index. It waits full until the combo falls back to it.
void PanelComboMultiplier::Refill() {
  tweenFill_.Kill();
  if (Engine::UI::Image* fill = filled.Get()) fill->SetFillAmount(1);
  ShowActive(false);
}

void PanelComboMultiplier::OnItemClicked(std::function<void()> onMultiplierCompleted) {
  tweenFill_.Kill();
  Engine::UI::Image* fill = filled.Get();
  if (fill) fill->SetFillAmount(1);
  ShowActive(true);
  // The drain runs on the fill image, so without one the callback is not called.
  if (!fill) return;
  tweenFill_ = Tw::DoFillAmount(fill, 0, duration).OnComplete([this, done = std::move(onMultiplierCompleted)] {
    ShowActive(false);
    if (done) done();
  });
}

void PanelComboMultiplier::ShowActive(bool isActive) {
  tweenMultiplier_.Kill();
  Engine::LayoutRect* rect = label.Get();
  if (!rect) return;
  if (isActive) {
    // Starting from zero makes the label pop in on every activation, even if it was already
    // enlarged.
    rect->SetLocalScale({0, 0, 0});
    tweenMultiplier_ = Tw::DoScale(rect, scale, scaleOutDuration).SetEase(Tw::Ease::OutBack);
    return;
  }
  const Engine::Vector3 d = rect->LocalScale() - Engine::Vector3{1, 1, 1};
  // The squared distance is compared, so 1e-10 means a length of 0.00001: a label already at
  // normal size gets no tween.
  if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return;
  tweenMultiplier_ = Tw::DoScale(rect, Engine::Vector3{1, 1, 1}, scaleInDuration);
}

// Unlike Refill, this empties the fill and shrinks the label away entirely.
void PanelComboMultiplier::Clear() {
  tweenFill_.Kill();
  tweenMultiplier_.Kill();
  if (Engine::UI::Image* fill = filled.Get()) fill->SetFillAmount(0);
  if (Engine::LayoutRect* rect = label.Get())
    tweenMultiplier_ = Tw::DoScale(rect, Engine::Vector3{0, 0, 0}, scaleInDuration);
}

void PanelComboMultiplier::Pause(bool isPaused) {
  Toggle(tweenFill_, isPaused);
  Toggle(tweenMultiplier_, isPaused);
}

void PanelComboMultiplier::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "filled", filled);
  ctx.ReadRef(data, "label", label);
  ctx.Read(data, "multiplier", multiplier);
  ctx.Read(data, "duration", duration);
  ctx.Read(data, "scaleInDuration", scaleInDuration);
  ctx.Read(data, "scaleOutDuration", scaleOutDuration);
  ctx.Read(data, "scale", scale);
}

int PanelCombo::GetComboScore() const {
  // The index is -1 without a combo, so it must be checked before it is used on the list.
  if (multiplierIndex_ < 0 || multiplierIndex_ >= static_cast<int>(multipliers.size())) return 1;
  const PanelComboMultiplier* step = multipliers[static_cast<std::size_t>(multiplierIndex_)].Get();
  return step ? step->Multiplier() : 1;
}

void PanelCombo::OnItemClicked() {
  // With an empty list the clamp below would get an upper bound of -1 under its lower bound of 0,
  // which std::clamp does not allow.
  if (multipliers.empty()) return;
  if (multiplierIndex_ >= 0)
    if (PanelComboMultiplier* step = multipliers[static_cast<std::size_t>(multiplierIndex_)].Get()) step->Refill();
  // With three steps, four clicks give the indices 0, 1, 2 and 2. At the top the same step is
  // refilled and its drain starts over.
  multiplierIndex_ = std::clamp(multiplierIndex_ + 1, 0, static_cast<int>(multipliers.size()) - 1);
  OnFill();
}

void PanelCombo::OnFill() {
  PanelComboMultiplier* step = multipliers[static_cast<std::size_t>(multiplierIndex_)].Get();
  if (!step) return;
  step->OnItemClicked([this] {
    // Here the lower bound is -1, so the combo can end. Each lower step drains for its full
    // duration: at the default 3 seconds, a combo on index 2 takes 9 seconds to run out.
    multiplierIndex_ = std::clamp(multiplierIndex_ - 1, -1, static_cast<int>(multipliers.size()) - 1);
    if (multiplierIndex_ >= 0) OnFill();
  });
}

void PanelCombo::Pause(bool isPaused) {
  for (auto& step : multipliers)
    if (step) step->Pause(isPaused);
}

void PanelCombo::Clear() {
  // The drains are killed along with the index reset, so none is left running to move the index
  // afterwards.
  for (auto& step : multipliers)
    if (step) step->Clear();
  multiplierIndex_ = -1;
}

void PanelCombo::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRefList(data, "multipliers", multipliers);
}

}  // namespace Game
