#include "game/UI/StopWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::StopWatch, "UI.StopWatch");

namespace UI {

namespace Tw = Engine::Tweening;

std::string StopWatch::FormatSeconds(float seconds) {
  return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0:00}", seconds);
}

void StopWatch::Start() {
  if (Engine::LayoutRect* rect = RectTransform()) {
    initialScale_ = rect->LocalScale();
    rect->SetLocalScale({0, 0, 0});
  }
}

bool StopWatch::GetIsRunning() const { return sequence_.GetIsActive() && !sequence_.GetIsComplete(); }

void StopWatch::StartCountdown(float duration, std::function<void()> onComplete) {
  Engine::UI::Image* dial = progress.Get();
  if (Engine::UI::Label* l = label.Get()) l->SetText(FormatSeconds(duration));
  if (dial) dial->SetFillAmount(duration / FullDialSeconds);
  sequence_.Kill();

  Engine::LayoutRect* rect = RectTransform();
  sequence_ = Tw::NewSequence().SetTarget(this);
  if (rect) sequence_.Append(Tw::DoScale(rect, initialScale_, scaleDuration).SetEase(Tw::Ease::OutBack));
  if (dial) {
    sequence_.Append(Engine::Tweening::DoFillAmount(dial, 0, duration).SetEase(Tw::Ease::Linear).OnUpdate([this, dial] {
      if (Engine::UI::Label* l = label.Get()) l->SetText(FormatSeconds(dial->FillAmount() * FullDialSeconds));
    }));
  } else {
    sequence_.AppendInterval(duration);
  }
  if (rect) sequence_.Append(Tw::DoScale(rect, Engine::Vector3{0, 0, 0}, scaleDuration).SetEase(Tw::Ease::InBack));
  sequence_.OnComplete([done = std::move(onComplete)] {
    if (done) done();
  });
}

float StopWatch::Span(float duration) const { return duration + (GetLayoutRect() ? 2 * scaleDuration : 0.0f); }

void StopWatch::ShowLeft(float duration, float left) {
  sequence_.Kill();
  const float grow = Span(duration) - duration > 0 ? scaleDuration : 0.0f;
  const float elapsed = Span(duration) - std::max(left, 0.0f);
  const float drained = std::clamp(elapsed - grow, 0.0f, duration);
  const float fill = (duration - drained) / FullDialSeconds;
  if (Engine::UI::Image* dial = progress.Get()) dial->SetFillAmount(fill);
  if (Engine::UI::Label* l = label.Get()) l->SetText(FormatSeconds(fill * FullDialSeconds));
  Engine::LayoutRect* rect = RectTransform();
  if (!rect) return;
  float scale = 1;
  if (left <= 0)
    scale = 0;
  else if (grow > 0 && elapsed < grow)
    scale = Tw::EvaluateEase(Tw::Ease::OutBack, elapsed / grow);
  else if (grow > 0 && left < grow)
    scale = 1 - Tw::EvaluateEase(Tw::Ease::InBack, 1 - left / grow);
  rect->SetLocalScale(initialScale_ * scale);
}

void StopWatch::Pause(bool isPaused) {
  if (!GetIsRunning()) return;
  if (isPaused) {
    sequence_.Pause();
  } else {
    sequence_.Play();
  }
}

void StopWatch::OnDestroy() { sequence_.Kill(); }

void StopWatch::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "progress", progress);
  ctx.ReadRef(data, "label", label);
  ctx.Read(data, "scaleDuration", scaleDuration);
}

}  // namespace UI
