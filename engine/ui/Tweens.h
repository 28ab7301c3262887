#pragma once
// Tween shortcuts for the toolkit: fades of canvas groups and graphics (images, labels), colours,
// fill amounts, single characters of a label, slider values and scroll positions. Each tween has
// its component as target, so it dies with it; a null target gives an empty handle and a warning.
// Moves of anchored positions and sizes are in engine/tween/Shortcuts.h.
#include "engine/tween/Tween.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
class Label;
class Slider;
class ScrollRect;
}  // namespace Engine::UI

namespace Engine::Tweening {

Tween DoFade(UI::CanvasGroup* group, float endAlpha, float duration);
// The colour's alpha (an image's, a label's).
Tween DoFade(UI::Graphic* graphic, float endAlpha, float duration);
Tween DoColor(UI::Graphic* graphic, Color end, float duration);
Tween DoFillAmount(UI::Image* image, float end, float duration);
Tween DoValue(UI::Slider* slider, float end, float duration);
Tween DoNormalizedPos(UI::ScrollRect* scroll, Vector2 end, float duration);
Tween DoHorizontalNormalizedPos(UI::ScrollRect* scroll, float end, float duration);
Tween DoVerticalNormalizedPos(UI::ScrollRect* scroll, float end, float duration);

// One character of a label (its index among the parsed characters).
Tween DoFadeChar(UI::Label* label, int charIndex, float endAlpha, float duration);
Tween DoScaleChar(UI::Label* label, int charIndex, float endScale, float duration);
// A punch of the character's scale by `punch` (1 + punch at the peak), ending at its scale.
Tween DoPunchCharScale(UI::Label* label, int charIndex, float punch, float duration, int vibrato = 10,
                       float elasticity = 1);
Tween DoPunchCharOffset(UI::Label* label, int charIndex, Vector2 punch, float duration, int vibrato = 10,
                        float elasticity = 1);

}  // namespace Engine::Tweening
