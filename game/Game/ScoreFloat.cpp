/*
 * Animates a short label through one of two tween sequences, either rising or staying in place,
 * and destroys the owning object when the sequence completes. The setters return the float itself
 * so calls can be chained, and they skip a missing label. RiseAt and Lifetime work out the same
 * motion as plain numbers from the same fields, so a change to the order or length of a sequence
 * step must be made there as well.
 */
#include "game/Game/ScoreFloat.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::ScoreFloat, "Views.ScoreFloat");

namespace Views {

namespace Tw = Engine::Tweening;

ScoreFloat& ScoreFloat::SetBody(const std::string& text) {
  if (Engine::UI::Label* label = body.Get()) label->SetText(text);
  return *this;
}

ScoreFloat& ScoreFloat::SetColor(Engine::Color color) {
  if (Engine::UI::Label* label = body.Get()) label->SetColor(color);
  return *this;
}

ScoreFloat& ScoreFloat::SetFontSize(int fontSize) {
  if (Engine::UI::Label* label = body.Get()) {
    label->SetFontSize(static_cast<float>(fontSize));
    label->SetFontSizeMax(static_cast<float>(fontSize));
  }
  return *this;
}

// Text and position must be set before this call, because the rise's target is worked out here
// from the current anchored position.
void ScoreFloat::Float(bool doPunchScale) {
  Engine::UI::CanvasGroup* group = canvasGroup.Get();
  Engine::LayoutRect* rect = RectTransform();
  if (group) group->SetAlpha(0);
  floatSequence_ = Tw::NewSequence().SetTarget(this);
  if (group) floatSequence_.Append(Tw::DoFade(group, 1, fadeInDuration));
  else floatSequence_.AppendInterval(fadeInDuration);
  if (doPunchScale && rect) floatSequence_.Append(Tw::DoPunchScale(rect, punchScale, punchDuration, 1, 1));
  floatSequence_.AppendInterval(moveDelay);
  if (rect) floatSequence_.Append(Tw::DoAnchorPosY(rect, rect->AnchoredPosition().y + offsetY, moveDuration));
  if (group) {
    // Inserted at a set time, the fade-out overlaps the rise; appended, it would wait for the rise
    // to end. With the header's defaults and a punch, the rise starts at 0.15 + 0.3 + 0.1 = 0.55 s
    // and ends at 1.75 s, while the fade runs from 1.35 s to 1.75 s.
    const float fadeAt = fadeInDuration + (doPunchScale ? punchDuration : 0) + moveDelay + fadeOutDelay;
    floatSequence_.Insert(fadeAt, Tw::DoFade(group, 0, fadeOutDuration));
  }
  floatSequence_.OnComplete([this] { Engine::SceneObject::Destroy(Owner()); });
}

float ScoreFloat::RiseAt(float t, bool doPunchScale) const {
  const float start = fadeInDuration + (doPunchScale ? punchDuration : 0) + moveDelay;
  if (t <= start) return 0;
  // The test for a zero moveDuration also guards the division below.
  if (moveDuration <= 0 || t >= start + moveDuration) return offsetY;
  // The rise's ease is the tweens' default.
  return offsetY * Engine::Tweening::EvaluateEase(Engine::Tweening::kDefaultEase, (t - start) / moveDuration);
}

// A rising float lasts until the later of its rise and its fade-out, since the two overlap. With
// the defaults, one that stays in place lasts 0.15 + 0.8 + 0.4 = 1.35 s, and a rising one without
// a punch 1.45 s.
float ScoreFloat::Lifetime(bool rises, bool doPunchScale) const {
  if (!rises) return fadeInDuration + fadeOutDelay + fadeOutDuration;
  const float punch = doPunchScale ? punchDuration : 0;
  return std::max(fadeInDuration + punch + moveDelay + moveDuration,
                  fadeInDuration + punch + moveDelay + fadeOutDelay + fadeOutDuration);
}

void ScoreFloat::FadeOut() {
  Engine::UI::CanvasGroup* group = canvasGroup.Get();
  if (group) group->SetAlpha(0);
  fadeSequence_ = Tw::NewSequence().SetTarget(this);
  if (group) fadeSequence_.Append(Tw::DoFade(group, 1, fadeInDuration));
  fadeSequence_.AppendInterval(fadeOutDelay);
  if (group) fadeSequence_.Append(Tw::DoFade(group, 0, fadeOutDuration));
  fadeSequence_.OnComplete([this] { Engine::SceneObject::Destroy(Owner()); });
}

// The completion callbacks hold a bare this, so both sequences are stopped in case the object goes
// before they finish.
void ScoreFloat::OnDestroy() {
  floatSequence_.Kill();
  fadeSequence_.Kill();
}

void ScoreFloat::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "canvasGroup", canvasGroup);
  ctx.ReadRef(data, "body", body);
  ctx.Read(data, "punchScale", punchScale);
  ctx.Read(data, "punchDuration", punchDuration);
  ctx.Read(data, "moveDuration", moveDuration);
  ctx.Read(data, "moveDelay", moveDelay);
  ctx.Read(data, "fadeInDuration", fadeInDuration);
  ctx.Read(data, "fadeOutDuration", fadeOutDuration);
  ctx.Read(data, "fadeOutDelay", fadeOutDelay);
  ctx.Read(data, "offsetY", offsetY);
  ctx.Read(data, "minFontSize", minFontSize);
  ctx.Read(data, "maxFontSize", maxFontSize);
}

}  // namespace Views
