#include "engine/ui/Tweens.h"

#include <functional>
#include <string>

#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace Engine::Tweening {

namespace {

bool Missing(const void* target, const char* what) {
  if (target) return false;
  Manager().Log(LogLevel::Warning, std::string(what) + ": no target given");
  return true;
}

template <class T, class G, class S>
Tween Make(Object* target, G get, S set, T end, float duration) {
  return Manager().MakeValue(std::function<T()>(std::move(get)), std::function<void(T)>(std::move(set)), end, duration,
                             target);
}

}  // namespace

Tween DoFade(UI::CanvasGroup* g, float end, float duration) {
  if (Missing(g, "DoFade")) return {};
  return Make<float>(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, end, duration);
}

Tween DoFade(UI::Graphic* g, float end, float duration) {
  if (Missing(g, "DoFade")) return {};
  return Make<float>(g, [g] { return g->GetColor().a; }, [g](float a) { g->SetAlpha(a); }, end, duration);
}

Tween DoColor(UI::Graphic* g, Color end, float duration) {
  if (Missing(g, "DoColor")) return {};
  return Make<Color>(g, [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, end, duration);
}

Tween DoFillAmount(UI::Image* i, float end, float duration) {
  if (Missing(i, "DoFillAmount")) return {};
  return Make<float>(i, [i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, Mathf::Clamp01(end),
                     duration);
}

Tween DoValue(UI::Slider* s, float end, float duration) {
  if (Missing(s, "DoValue")) return {};
  return Make<float>(s, [s] { return s->Value(); }, [s](float v) { s->SetValue(v); }, end, duration);
}

Tween DoNormalizedPos(UI::ScrollRect* s, Vector2 end, float duration) {
  if (Missing(s, "DoNormalizedPos")) return {};
  return Make<Vector2>(s, [s] { return s->NormalizedPosition(); }, [s](Vector2 v) { s->SetNormalizedPosition(v); }, end,
                       duration);
}

Tween DoHorizontalNormalizedPos(UI::ScrollRect* s, float end, float duration) {
  if (Missing(s, "DoHorizontalNormalizedPos")) return {};
  return Make<float>(s, [s] { return s->HorizontalNormalizedPosition(); },
                     [s](float v) { s->SetHorizontalNormalizedPosition(v); }, end, duration);
}

Tween DoVerticalNormalizedPos(UI::ScrollRect* s, float end, float duration) {
  if (Missing(s, "DoVerticalNormalizedPos")) return {};
  return Make<float>(s, [s] { return s->VerticalNormalizedPosition(); },
                     [s](float v) { s->SetVerticalNormalizedPosition(v); }, end, duration);
}

Tween DoFadeChar(UI::Label* l, int i, float end, float duration) {
  if (Missing(l, "DoFadeChar")) return {};
  return Make<float>(l, [l, i] { return l->CharacterAlpha(i); }, [l, i](float a) { l->SetCharacterAlpha(i, a); }, end,
                     duration);
}

Tween DoScaleChar(UI::Label* l, int i, float end, float duration) {
  if (Missing(l, "DoScaleChar")) return {};
  return Make<float>(l, [l, i] { return l->CharacterScale(i); }, [l, i](float s) { l->SetCharacterScale(i, s); }, end,
                     duration);
}

Tween DoPunchCharScale(UI::Label* l, int i, float punch, float duration, int vibrato, float elasticity) {
  if (Missing(l, "DoPunchCharScale")) return {};
  return Punch([l, i] { return l->CharacterScale(i); }, [l, i](float s) { l->SetCharacterScale(i, s); }, punch, duration,
               vibrato, elasticity)
      .SetTarget(l);
}

Tween DoPunchCharOffset(UI::Label* l, int i, Vector2 punch, float duration, int vibrato, float elasticity) {
  if (Missing(l, "DoPunchCharOffset")) return {};
  return Punch([l, i] { return l->CharacterOffset(i); }, [l, i](Vector2 v) { l->SetCharacterOffset(i, v); }, punch,
               duration, vibrato, elasticity)
      .SetTarget(l);
}

}  // namespace Engine::Tweening
