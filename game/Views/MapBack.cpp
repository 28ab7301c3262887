/*
 * Shows the background map of the states, either with an entrance or as a finished picture. Start
 * decides by the scene that came before: for an entrance it hides the map, the overlay and the
 * states, which FadeInAsync, AnimIn and FadeInOverlay then bring back. Otherwise the map stays
 * visible and OnReturnToMapBack sets the states at once. Both ways mark a state as available by
 * looking up its object's name in the caller's list.
 */
#include "game/Views/MapBack.h"

#include <algorithm>

#include "engine/async/EngineAwaits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/Core/App.h"
#include "game/UI/AuthoredValues.h"
#include "game/Views/USState.h"
#include "game/Views/USStates.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::MapBack, "Views.MapBack");

namespace Views {

namespace Tw = Engine::Tweening;

void MapBack::Inject(Engine::Di::Container& container) {
  CanvasGroupBehaviour::Inject(container);
  app = container.TryResolve<Core::App>();
}

void MapBack::Start() {
  // Held by the view and dropped when it goes: the scene is unloaded before every level, and a
  // resolution change must not reach a destroyed map.
  if (app) {
    app->OnResolutionChangeEvent().Add(this, [states = usStates] {
      if (states) states->AdjustScale();
    });
  }
  if (!GetCanAnimIn()) return;
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0.0f);
  if (overlay) {
    // The authored alpha must be saved before it is zeroed, as FadeInOverlay fades back to it.
    // Without an entrance overlayAlpha keeps its default of 0.
    overlayAlpha = overlay->GetColor().a;
    overlay->SetAlpha(0.0f);
  }
  if (usStates) usStates->ScaleOut();
}

void MapBack::OnDestroy() {
  if (app) app->OnResolutionChangeEvent().RemoveOwner(this);
}

bool MapBack::GetCanAnimIn() const {
  if (!app) return false;
  const std::optional<std::string>& previous = app->PreviousActiveScene();
  // With no previous scene there is no entrance.
  return previous && (*previous == "title" || *previous == "main");
}

Engine::Task<void> MapBack::FadeInAsync(Engine::CancellationToken cancellation) {
  Tw::Tween fade = Tw::DoFade(CanvasGroup(), 1.0f, fadeInDuration).SetTarget(this);
  // The lambda's copy of the tween handle kills the same fade, which ends the await below.
  auto registration = cancellation.Register([fade]() mutable { fade.Kill(); });
  Engine::Task<bool> faded = Engine::Tasks::ToTask(fade);
  const bool completed = co_await faded;
  // A fade that ends unfinished, whatever stopped it, reaches the caller as a cancellation, so
  // code after the await runs only once the map is fully visible.
  if (!completed) throw Engine::OperationCanceledException();
}

bool MapBack::GetIsAvailable(const std::vector<std::string>& availableStates, const std::string& name) {
  return std::find(availableStates.begin(), availableStates.end(), name) != availableStates.end();
}

Tw::Sequence MapBack::AnimIn(const std::vector<std::string>& availableStates) {
  Tw::Sequence sequence = Tw::NewSequence();
  sequence.SetTarget(this).SetEase(ease);
  const std::vector<Engine::Ref<USState>> states = usStates ? usStates->States() : std::vector<Engine::Ref<USState>>{};
  // Only tweens that are still active can be added, so a state with nothing to play is passed
  // over.
  const auto insert = [&sequence](float at, const Tw::Tween& tween) {
    if (tween.GetIsActive()) sequence.Insert(at, tween);
  };
  // Start times are counted in t, not taken from the sequence's end. With the default timings and
  // 3 states, the scaling starts at 0.2, 0.23 and 0.26, t reaches 0.29, and after the wait the
  // second pass starts at 0.59, 0.62 and 0.65.
  float t = startDelay;
  for (const Engine::Ref<USState>& state : states) {
    if (state) {
      const Engine::Vector3 one{1, 1, 1};
      insert(t, Tw::DoScale(state->RectTransform(), one, scaleInDuration));
      if (state->Shadow()) insert(t, Tw::DoScale(state->Shadow()->GetLayoutRect(), one, scaleInDuration));
      if (state->Label()) insert(t, Tw::DoScale(state->Label()->GetLayoutRect(), one, scaleInDuration));
    }
    // Moves on for an empty entry too, so both passes keep the same rhythm.
    t += scaleInDelay;
  }
  sequence.AppendInterval(waitDuration);
  t += waitDuration;
  for (const Engine::Ref<USState>& state : states) {
    if (state) insert(t, state->ShowActive(GetIsAvailable(availableStates, state->Owner()->Name()), 0.5f, scaleActive));
    t += scaleInDelay;
  }
  return sequence;
}

void MapBack::FadeInOverlay() {
  if (overlay) Tw::DoFade(overlay.Get(), overlayAlpha, overlayDuration).SetTarget(this);
}

void MapBack::OnReturnToMapBack(const std::vector<std::string>& availableStates) {
  if (!usStates) return;
  for (const Engine::Ref<USState>& state : usStates->States())
    if (state) state->ShowActiveImmediate(GetIsAvailable(availableStates, state->Owner()->Name()));
}

void MapBack::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "usStates", usStates);
  ctx.ReadRef(data, "overlay", overlay);
  ctx.Read(data, "overlayDuration", overlayDuration);
  ctx.Read(data, "startDelay", startDelay);
  ctx.Read(data, "scaleInDelay", scaleInDelay);
  ctx.Read(data, "scaleInDuration", scaleInDuration);
  ctx.Read(data, "waitDuration", waitDuration);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
  UI::ReadEase(ctx, data, "ease", ease);
  ctx.Read(data, "scaleActive", scaleActive);
}

}  // namespace Views
