#include "engine/world/SpriteTweens.h"

#include "engine/tween/Tweening.h"

namespace Engine::Tweening {

Tween DoFade(SpriteRenderer* r, float endAlpha, float duration) {
  if (!r) {
    Manager().Log(LogLevel::Warning, "DoFade: no target given");
    return {};
  }
  return Manager().MakeValue(std::function<float()>([r] { return r->GetAlpha(); }),
                             std::function<void(float)>([r](float a) { r->SetAlpha(a); }), endAlpha, duration, r);
}

Tween DoColor(SpriteRenderer* r, Color end, float duration) {
  if (!r) {
    Manager().Log(LogLevel::Warning, "DoColor: no target given");
    return {};
  }
  return Manager().MakeValue(std::function<Color()>([r] { return r->GetColor(); }),
                             std::function<void(Color)>([r](Color c) { r->SetColor(c); }), end, duration, r);
}

}  // namespace Engine::Tweening
