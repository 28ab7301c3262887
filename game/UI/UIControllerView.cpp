#include "game/UI/UIControllerView.h"

#include "engine/async/CompletionSource.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/UI/UICanvas.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIControllerView, "UI.UIControllerView");

namespace UI {

void UIControllerView::Inject(Engine::Di::Container& container) {
  CanvasGroupBehaviour::Inject(container);
  uiCanvas_ = container.TryResolve<UICanvas>();
}

UICanvas* UIControllerView::Canvas() const { return uiCanvas_.Get(); }

Engine::Task<void> UIControllerView::FadeOutAsync(Engine::CancellationToken cancellation) {
  Engine::Tweening::Tween tween = Engine::Tweening::DoFade(CanvasGroup(), 0.0f, duration);
  Engine::CompletionSource<void> done;
  tween.AddFinishedListener([done](bool) mutable { done.TrySetResult(); });
  auto registration = cancellation.Register([tween, done]() mutable {
    // Canceled first: the kill's finish would otherwise complete the wait.
    done.TrySetCanceled();
    tween.Kill();
  });
  Engine::Task<void> finished = done.GetTask();
  co_await finished;
}

Engine::Tweening::Sequence UIControllerView::FadeInAndWait(float wait) {
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(this);
  if (Engine::UI::CanvasGroup* group = CanvasGroup()) sequence.Append(Engine::Tweening::DoFade(group, 1, duration));
  sequence.AppendInterval(wait);
  return sequence;
}

void UIControllerView::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  CanvasGroupBehaviour::Deserialize(data, ctx);
  ctx.Read(data, "duration", duration);
}

}  // namespace UI
