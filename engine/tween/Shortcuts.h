#pragma once
// Ready-made tweens of transforms and layout rects. Each has its transform as target, so it dies
// with it; a null target gives an empty handle (and a warning). Other modules tween their own
// properties (alpha, fill, colour) with To(...).SetTarget(component).
#include "engine/core/LayoutRect.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine::Tweening {

// --- Transform: position (world or local), scale, z rotation
Tween DoMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween DoMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DoMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween DoMoveZ(Transform* t, float end, float duration, bool snapping = false);
Tween DoLocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
Tween DoLocalMoveX(Transform* t, float end, float duration, bool snapping = false);
Tween DoLocalMoveY(Transform* t, float end, float duration, bool snapping = false);
Tween DoLocalMoveZ(Transform* t, float end, float duration, bool snapping = false);
Tween DoScale(Transform* t, Vector3 end, float duration);
Tween DoScale(Transform* t, float end, float duration);
Tween DoScaleX(Transform* t, float end, float duration);
Tween DoScaleY(Transform* t, float end, float duration);
Tween DoScaleZ(Transform* t, float end, float duration);
// Objects turn about z only: x and y of the angles are ignored.
Tween DoRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

// Punches and shakes work on the local values and end where they started.
Tween DoPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                      bool snapping = false);
Tween DoPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
// The punch's z is the angle in degrees.
Tween DoPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DoShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
// The same strength on x and y.
Tween DoShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                      bool snapping = false, bool fadeOut = true);
Tween DoShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
// `strength` in degrees.
Tween DoShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);

// --- LayoutRect: anchored position (the 3D form keeps the local z) and size
Tween DoAnchorPos(LayoutRect* r, Vector2 end, float duration, bool snapping = false);
Tween DoAnchorPosX(LayoutRect* r, float end, float duration, bool snapping = false);
Tween DoAnchorPosY(LayoutRect* r, float end, float duration, bool snapping = false);
Tween DoAnchorPos3D(LayoutRect* r, Vector3 end, float duration, bool snapping = false);
Tween DoSizeDelta(LayoutRect* r, Vector2 end, float duration, bool snapping = false);
Tween DoPunchAnchorPos(LayoutRect* r, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1,
                       bool snapping = false);
Tween DoShakeAnchorPos(LayoutRect* r, float duration, Vector2 strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);

// The anchored position with the local z, as one value.
Vector3 AnchoredPosition3D(const LayoutRect& r);
void SetAnchoredPosition3D(LayoutRect& r, Vector3 p);

}  // namespace Engine::Tweening
