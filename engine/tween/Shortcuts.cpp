#include "engine/tween/Shortcuts.h"

#include <string>

#include "engine/tween/Tweening.h"

namespace Engine::Tweening {

namespace {

bool Missing(const void* target, const char* what) {
  if (target) return false;
  Manager().Log(LogLevel::Warning, std::string(what) + ": no target given");
  return true;
}

Tween Snapped(Tween t, bool snapping) {
  if (snapping) t.SetSnapping(true);
  return t;
}

// One axis of a vector property; the other axes are read back when setting, so two tweens of
// different axes of one property don't undo each other.
template <class Get, class Set>
Tween Axis(Object* target, int axis, float end, float duration, bool snapping, Get get, Set set) {
  auto g = [get, axis] {
    const Vector3 v = get();
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
  };
  auto s = [get, set, axis](float x) {
    Vector3 v = get();
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = x;
    set(v);
  };
  return Snapped(Manager().MakeValue(std::function<float()>(g), std::function<void(float)>(s), end, duration, target),
                 snapping);
}

}  // namespace

Vector3 AnchoredPosition3D(const LayoutRect& r) {
  const Vector2 a = r.AnchoredPosition();
  return {a.x, a.y, r.LocalPosition().z};
}

void SetAnchoredPosition3D(LayoutRect& r, Vector3 p) {
  r.SetAnchoredPosition(p.XY());
  const Vector3 local = r.LocalPosition();
  if (local.z != p.z) r.SetLocalPosition({local.x, local.y, p.z});
}

// --- Transform

Tween DoMove(Transform* t, Vector3 end, float duration, bool snapping) {
  if (Missing(t, "DoMove")) return {};
  return Snapped(Manager().MakeValue(std::function<Vector3()>([t] { return t->Position(); }),
                                     std::function<void(Vector3)>([t](Vector3 v) { t->SetPosition(v); }), end, duration, t),
                 snapping);
}

Tween DoMoveX(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t, "DoMoveX")) return {};
  return Axis(t, 0, end, duration, snapping, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); });
}

Tween DoMoveY(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t, "DoMoveY")) return {};
  return Axis(t, 1, end, duration, snapping, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); });
}

Tween DoMoveZ(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t, "DoMoveZ")) return {};
  return Axis(t, 2, end, duration, snapping, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); });
}

Tween DoLocalMove(Transform* t, Vector3 end, float duration, bool snapping) {
  if (Missing(t, "DoLocalMove")) return {};
  return Snapped(
      Manager().MakeValue(std::function<Vector3()>([t] { return t->LocalPosition(); }),
                          std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalPosition(v); }), end, duration, t),
      snapping);
}

Tween DoLocalMoveX(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t, "DoLocalMoveX")) return {};
  return Axis(t, 0, end, duration, snapping, [t] { return t->LocalPosition(); },
              [t](Vector3 v) { t->SetLocalPosition(v); });
}

Tween DoLocalMoveY(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t, "DoLocalMoveY")) return {};
  return Axis(t, 1, end, duration, snapping, [t] { return t->LocalPosition(); },
              [t](Vector3 v) { t->SetLocalPosition(v); });
}

Tween DoLocalMoveZ(Transform* t, float end, float duration, bool snapping) {
  if (Missing(t, "DoLocalMoveZ")) return {};
  return Axis(t, 2, end, duration, snapping, [t] { return t->LocalPosition(); },
              [t](Vector3 v) { t->SetLocalPosition(v); });
}

Tween DoScale(Transform* t, Vector3 end, float duration) {
  if (Missing(t, "DoScale")) return {};
  return Manager().MakeValue(std::function<Vector3()>([t] { return t->LocalScale(); }),
                             std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalScale(v); }), end, duration, t);
}

Tween DoScale(Transform* t, float end, float duration) { return DoScale(t, Vector3{end, end, end}, duration); }

Tween DoScaleX(Transform* t, float end, float duration) {
  if (Missing(t, "DoScaleX")) return {};
  return Axis(t, 0, end, duration, false, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); });
}

Tween DoScaleY(Transform* t, float end, float duration) {
  if (Missing(t, "DoScaleY")) return {};
  return Axis(t, 1, end, duration, false, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); });
}

Tween DoScaleZ(Transform* t, float end, float duration) {
  if (Missing(t, "DoScaleZ")) return {};
  return Axis(t, 2, end, duration, false, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); });
}

Tween DoRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  if (Missing(t, "DoRotate")) return {};
  return Manager().MakeRotation(std::function<float()>([t] { return t->EulerZ(); }),
                                std::function<void(float)>([t](float z) { t->SetEulerZ(z); }), endEuler.z, duration,
                                mode, t);
}

Tween DoLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  if (Missing(t, "DoLocalRotate")) return {};
  return Manager().MakeRotation(std::function<float()>([t] { return t->LocalEulerZ(); }),
                                std::function<void(float)>([t](float z) { t->SetLocalEulerZ(z); }), endEuler.z,
                                duration, mode, t);
}

Tween DoPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
  if (Missing(t, "DoPunchPosition")) return {};
  return Snapped(Manager().MakePunch(std::function<Vector3()>([t] { return t->LocalPosition(); }),
                                     std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalPosition(v); }), punch,
                                     duration, vibrato, elasticity, t),
                 snapping);
}

Tween DoPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (Missing(t, "DoPunchScale")) return {};
  return Manager().MakePunch(std::function<Vector3()>([t] { return t->LocalScale(); }),
                             std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalScale(v); }), punch, duration,
                             vibrato, elasticity, t);
}

Tween DoPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  if (Missing(t, "DoPunchRotation")) return {};
  return Manager().MakePunch(std::function<float()>([t] { return t->LocalEulerZ(); }),
                             std::function<void(float)>([t](float z) { t->SetLocalEulerZ(z); }), punch.z, duration,
                             vibrato, elasticity, t);
}

Tween DoShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  if (Missing(t, "DoShakePosition")) return {};
  return Snapped(Manager().MakeShake(std::function<Vector3()>([t] { return t->LocalPosition(); }),
                                     std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalPosition(v); }), duration,
                                     strength, vibrato, randomness, fadeOut, t),
                 snapping);
}

Tween DoShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  return DoShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}

Tween DoShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  if (Missing(t, "DoShakeScale")) return {};
  return Manager().MakeShake(std::function<Vector3()>([t] { return t->LocalScale(); }),
                             std::function<void(Vector3)>([t](Vector3 v) { t->SetLocalScale(v); }), duration, strength,
                             vibrato, randomness, fadeOut, t);
}

Tween DoShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  if (Missing(t, "DoShakeRotation")) return {};
  return Manager().MakeShake(std::function<float()>([t] { return t->LocalEulerZ(); }),
                             std::function<void(float)>([t](float z) { t->SetLocalEulerZ(z); }), duration, strength,
                             vibrato, randomness, fadeOut, t);
}

// --- LayoutRect

Tween DoAnchorPos(LayoutRect* r, Vector2 end, float duration, bool snapping) {
  if (Missing(r, "DoAnchorPos")) return {};
  return Snapped(
      Manager().MakeValue(std::function<Vector2()>([r] { return r->AnchoredPosition(); }),
                          std::function<void(Vector2)>([r](Vector2 v) { r->SetAnchoredPosition(v); }), end, duration, r),
      snapping);
}

Tween DoAnchorPosX(LayoutRect* r, float end, float duration, bool snapping) {
  if (Missing(r, "DoAnchorPosX")) return {};
  return Axis(r, 0, end, duration, snapping, [r] { return Vector3(r->AnchoredPosition()); },
              [r](Vector3 v) { r->SetAnchoredPosition(v.XY()); });
}

Tween DoAnchorPosY(LayoutRect* r, float end, float duration, bool snapping) {
  if (Missing(r, "DoAnchorPosY")) return {};
  return Axis(r, 1, end, duration, snapping, [r] { return Vector3(r->AnchoredPosition()); },
              [r](Vector3 v) { r->SetAnchoredPosition(v.XY()); });
}

Tween DoAnchorPos3D(LayoutRect* r, Vector3 end, float duration, bool snapping) {
  if (Missing(r, "DoAnchorPos3D")) return {};
  return Snapped(Manager().MakeValue(std::function<Vector3()>([r] { return AnchoredPosition3D(*r); }),
                                     std::function<void(Vector3)>([r](Vector3 v) { SetAnchoredPosition3D(*r, v); }), end,
                                     duration, r),
                 snapping);
}

Tween DoSizeDelta(LayoutRect* r, Vector2 end, float duration, bool snapping) {
  if (Missing(r, "DoSizeDelta")) return {};
  return Snapped(Manager().MakeValue(std::function<Vector2()>([r] { return r->SizeDelta(); }),
                                     std::function<void(Vector2)>([r](Vector2 v) { r->SetSizeDelta(v); }), end, duration, r),
                 snapping);
}

Tween DoPunchAnchorPos(LayoutRect* r, Vector2 punch, float duration, int vibrato, float elasticity, bool snapping) {
  if (Missing(r, "DoPunchAnchorPos")) return {};
  return Snapped(Manager().MakePunch(std::function<Vector2()>([r] { return r->AnchoredPosition(); }),
                                     std::function<void(Vector2)>([r](Vector2 v) { r->SetAnchoredPosition(v); }), punch,
                                     duration, vibrato, elasticity, r),
                 snapping);
}

Tween DoShakeAnchorPos(LayoutRect* r, float duration, Vector2 strength, int vibrato, float randomness, bool snapping,
                       bool fadeOut) {
  if (Missing(r, "DoShakeAnchorPos")) return {};
  return Snapped(Manager().MakeShake(std::function<Vector2()>([r] { return r->AnchoredPosition(); }),
                                     std::function<void(Vector2)>([r](Vector2 v) { r->SetAnchoredPosition(v); }),
                                     duration, strength, vibrato, randomness, fadeOut, r),
                 snapping);
}

}  // namespace Engine::Tweening
