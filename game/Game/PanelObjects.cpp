/*
 * Drives two separate displays: an empty and filled icon pair for progress, and a scaling panel
 * with particles that signals availability. ShowAvailable and ClearAvailable work as a pair around
 * isAvailableActive_, which makes repeated calls of either return at once. ShowObjects does not
 * touch that flag.
 */
#include "game/Game/PanelObjects.h"

#include "engine/async/EngineAwaits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/UI/AuthoredValues.h"
#include "engine/tween/Shortcuts.h"
#include "game/Game/ShowObject.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::PanelObjects, "Game.PanelObjects");

namespace Game {

// The particles stay hidden until ShowAvailable brings them up.
void PanelObjects::Start() { ShowObject(uiParticle.Get(), false); }

void PanelObjects::ShowObjects(int count, int total, bool animate) {
  Engine::UI::Image* empty = unfilled.Get();
  Engine::UI::Image* full = filled.Get();
  // The animated form fills the icon whatever the numbers are, so the caller decides when it is
  // due; only the plain form compares count with total.
  if (animate) {
    if (empty) empty->SetEnabled(false);
    ShowObject(full, true);
    if (Engine::LayoutRect* rect = full ? full->GetLayoutRect() : nullptr) {
      rect->SetLocalScale({0, 0, 0});
      Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, updateDuration).SetEase(easing);
    }
    return;
  }
  if (empty) empty->SetEnabled(true);
  ShowObject(full, count == total);
}

Engine::Task<void> PanelObjects::ShowAvailable() {
  if (isAvailableActive_) co_return;
  // Set before the wait, so a second call during the pulse cannot start another tween on the same
  // panel. It stays set after the loops end, until ClearAvailable resets it.
  isAvailableActive_ = true;
  ShowObject(uiParticle.Get(), true);
  if (Engine::LayoutRect* rect = panel.Get()) {
    co_await Engine::Tasks::ToTask(
        Engine::Tweening::DoScale(rect, scale, scaleOutDuration).SetEase(easing, 2.0f).SetLoops(loops, loopType));
  }
}

Engine::Task<void> PanelObjects::ClearAvailable() {
  if (!isAvailableActive_) co_return;
  // The particles go at once, but the flag is cleared only after the panel is back at normal size.
  // A ShowAvailable during the shrink therefore returns without doing anything.
  ShowObject(uiParticle.Get(), false);
  const Engine::Ref<PanelObjects> self(this);
  if (Engine::LayoutRect* rect = panel.Get())
    co_await Engine::Tasks::ToTask(Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, scaleInDuration));
  // The panel may have gone with its screen while the pulse shrank.
  if (self) self->isAvailableActive_ = false;
}

void PanelObjects::OnPause(bool isPaused) {
  Engine::ParticleSystem* particles = uiParticle.Get();
  // Without the active check, resuming would call Play on particles that are currently hidden. The
  // panel's scale tween is not paused here.
  if (!particles || !particles->Owner() || !particles->Owner()->ActiveInHierarchy()) return;
  if (isPaused) {
    particles->Pause();
  } else {
    particles->Play();
  }
}

void PanelObjects::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "unfilled", unfilled);
  ctx.ReadRef(data, "filled", filled);
  ctx.ReadRef(data, "panel", panel);
  ctx.ReadRef(data, "uiParticle", uiParticle);
  ctx.Read(data, "updateDuration", updateDuration);
  ctx.Read(data, "scaleInDuration", scaleInDuration);
  ctx.Read(data, "scaleOutDuration", scaleOutDuration);
  ctx.Read(data, "loops", loops);
  static const char* const loopTypes[] = {"Restart", "Yoyo", "Incremental"};
  UI::ReadEnum(ctx, data, "loopType", loopType, loopTypes);
  ctx.Read(data, "scale", scale);
  UI::ReadEase(ctx, data, "easing", easing);
}

}  // namespace Game
