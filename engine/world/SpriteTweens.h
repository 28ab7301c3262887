#pragma once
// Tweens of a sprite renderer's colour, its target the renderer, so they die with it.
#include "engine/tween/Tween.h"
#include "engine/world/SpriteRenderer.h"

namespace Engine::Tweening {

Tween DoFade(SpriteRenderer* r, float endAlpha, float duration);
Tween DoColor(SpriteRenderer* r, Color end, float duration);

}  // namespace Engine::Tweening
