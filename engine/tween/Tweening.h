#pragma once
// The tweening library as game code calls it. Everything here works on the TweenManager of the
// current runtime; shortcuts for transforms and layout rects are in Shortcuts.h.
//
//   Tweening::To([this] { return alpha; }, [this](float a) { SetAlpha(a); }, 0.0f, 0.3f)
//       .SetTarget(this).SetDelay(0.5f).SetEase(Ease::InQuad).OnComplete([this] { Hide(); });
#include <functional>
#include <string_view>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Tweening {

TweenManager& Manager();

template <class G, class S>
Tween To(G&& getter, S&& setter, Detail::ValueOf<G> end, float duration) {
  return Manager().To(std::forward<G>(getter), std::forward<S>(setter), end, duration);
}
inline Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration) {
  return Manager().ToAlpha(std::move(getter), std::move(setter), endAlpha, duration);
}
inline Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
  return Manager().Virtual(from, to, duration, std::move(onValue));
}
inline Tween Counter(int from, int to, float duration, std::function<void(int)> onValue) {
  return Manager().Counter(from, to, duration, std::move(onValue));
}
template <class G, class S>
Tween Punch(G&& getter, S&& setter, Detail::ValueOf<G> punch, float duration, int vibrato = 10, float elasticity = 1) {
  return Manager().Punch(std::forward<G>(getter), std::forward<S>(setter), punch, duration, vibrato, elasticity);
}
template <class G, class S>
Tween Shake(G&& getter, S&& setter, float duration, Detail::ValueOf<G> strength, int vibrato = 10, float randomness = 90,
            bool fadeOut = true) {
  return Manager().Shake(std::forward<G>(getter), std::forward<S>(setter), duration, strength, vibrato, randomness,
                         fadeOut);
}
inline Sequence NewSequence() { return Manager().NewSequence(); }

inline int KillAll(bool complete = false) { return Manager().KillAll(complete); }
inline int Kill(const Object* target, bool complete = false) { return Manager().Kill(target, complete); }
inline int Kill(std::string_view id, bool complete = false) { return Manager().Kill(id, complete); }
inline int Validate() { return Manager().Validate(); }
inline bool GetIsTweening(const Object* target) { return Manager().GetIsTweening(target); }
inline Tween Exclusive(const void* owner, Tween tween) { return Manager().Exclusive(owner, std::move(tween)); }

inline void SetTweensCapacity(int tweens, int sequences) { Manager().SetTweensCapacity(tweens, sequences); }
inline void SetLogBehaviour(LogBehaviour behaviour) { Manager().SetLogBehaviour(behaviour); }
inline LogBehaviour GetLogBehaviour() { return Manager().GetLogBehaviour(); }

}  // namespace Engine::Tweening
