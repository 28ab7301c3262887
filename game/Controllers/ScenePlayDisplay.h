#pragma once
// What the play side of the scene controller shows: the score, the item counter, the combo
// multiplier, the floating scores, the hint dials and the interface hit test. The finds, hints and
// completion show them through this piece, so they read the same whichever display variant the
// location carries, or none (the display's set-up is SceneDisplay.cpp's).
// What is shown is also logged at debug level.
#include "engine/core/Math.h"

namespace Engine {
class SceneObject;
}

namespace Controllers {

class Scene;

namespace PlayDisplay {

void ShowScore(Scene& scene, int score);
// `itemCount` is the number of sets still to find.
void ShowItemCount(Scene& scene, int itemTotal, int itemCount);
// The combo multiplier before this find (mobile); 1 until the panel reaches its first step.
int GetComboScore(const Scene& scene);
// The combo panel counts a find (mobile).
void OnItemClicked(Scene& scene);
void OnHintClicked(Scene& scene);
void OnCompleted(Scene& scene);

enum class Float { Score, SpeedBonus, Penalty, HiddenBonus };
void ShowFloat(Scene& scene, Float kind, int points, Engine::Vector3 position);

// A screen point (pixels, bottom-left origin) on an interface image that catches pointer rays.
bool GetIsTouched(const Scene& scene, Engine::Vector2 point);

void SetupHint(Scene& scene, bool isEnabled);
void SetupSuperHint(Scene& scene, bool isEnabled);
// How long a cool-down of `seconds` keeps its button off, its dial's grow-in and shrink-out
// included: the session counts this span.
float HintCooldown(const Scene& scene, float seconds);
float SuperHintCooldown(const Scene& scene, float seconds);
// A hint's cool-down of `seconds` begins: the button goes off and the dial comes up.
void ShowHint(Scene& scene, float seconds);
void ShowSuperHint(Scene& scene, float seconds);
// The dials as the session's cool-downs stand, `left` of their spans to go.
void ShowHintLeft(Scene& scene, float seconds, float left);
void ShowSuperHintLeft(Scene& scene, float seconds, float left);
void SetHintInteractable(Scene& scene, bool value);
void HideSuperHint(Scene& scene);
bool GetIsSuperHintInteractable(const Scene& scene);
void SetSuperHintInteractable(Scene& scene, bool value);

void ShowSpecialItemFound(Scene& scene, int found, int maxInScene);
void ShowBonusItemFound(Scene& scene, int found, int maxInScene);
void ShowHiddenItemFound(Scene& scene, int found, int maxInScene);
// The display's icon of the shield numbered `count` in this location, and the display's root that
// the flying copy goes under; none without a display.
Engine::SceneObject* SpecialItemIcon(Scene& scene, int count);
Engine::SceneObject* DisplayRoot(Scene& scene);
void PulseSpecialItemPanel(Scene& scene, bool isOn);
void PulseBonusItemPanel(Scene& scene, bool isOn);

// The pinch zoom shows the picture zoomed in (mobile).
bool GetIsZoomedIn(const Scene& scene);
// The pinch zoom pans to a world position (mobile).
void PanTo(Scene& scene, Engine::Vector3 position);
// Back to the whole picture, and the pinch zoom off, once play has ended.
void ResetPinchZoom(Scene& scene);

// The desktop lens size to remember; 0 on mobile or without a lens.
float CurrentMagnifyOrthographicSize(const Scene& scene);

}  // namespace PlayDisplay
}  // namespace Controllers
