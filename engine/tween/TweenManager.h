#pragma once
// The tweening library of one runtime: it makes tweens and sequences and plays them in the
// frame's tween phase, with the scaled delta (or the unscaled one for SetUpdate(true) tweens).
// Game code reaches it through the functions of Tweening.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/Traits.h"

namespace Engine::Tweening {

// How much the library says about itself: Verbose adds information entries (capacity raised,
// tweens dropped with their destroyed targets) to the warnings and errors of Default;
// ErrorsOnly keeps the errors.
enum class LogBehaviour { Default = 0, Verbose = 1, ErrorsOnly = 2 };
enum class LogLevel { Info = 0, Warning = 1, Error = 2 };
std::string_view ToString(LogBehaviour behaviour);
std::string_view ToString(LogLevel level);
using LogHandler = std::function<void(LogLevel, std::string)>;

class TweenManager final : public IRuntimeSystem {
 public:
  // Plays in the runtime's tween phase.
  explicit TweenManager(Runtime& runtime);
  // Played by hand through Update (tools, benchmarks).
  TweenManager();
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Update(float deltaTime, float unscaledDeltaTime);

  // --- making tweens. The value type follows the getter: float, int, Vector2, Vector3, Color.
  // A tween made without a target must not outlive what its getter and setter touch: give it
  // one with SetTarget, or kill it.
  template <class G, class S>
  Tween To(G&& getter, S&& setter, Detail::ValueOf<G> end, float duration) {
    using T = Detail::ValueOf<G>;
    static_assert(Detail::kIsTweenable<T>, "tweens animate float, int, Vector2, Vector3 or Color");
    return MakeValue(std::function<T()>(std::forward<G>(getter)), std::function<void(T)>(std::forward<S>(setter)),
                     end, duration);
  }
  // Only the alpha of a colour.
  Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha, float duration);
  // A value of its own from `from` to `to`, handed to `onValue` each frame.
  Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
  // Whole numbers from `from` to `to` (text counters).
  Tween Counter(int from, int to, float duration, std::function<void(int)> onValue);
  // Swings out by `punch` and settles back on the start value; `vibrato` swings per second,
  // `elasticity` (0..1) how far each swing goes back past the start.
  template <class G, class S>
  Tween Punch(G&& getter, S&& setter, Detail::ValueOf<G> punch, float duration, int vibrato = 10,
              float elasticity = 1) {
    using T = Detail::ValueOf<G>;
    return MakePunch(std::function<T()>(std::forward<G>(getter)), std::function<void(T)>(std::forward<S>(setter)),
                     punch, duration, vibrato, elasticity);
  }
  // Shakes around the start value and ends on it: `strength` per axis, `vibrato` shakes per second,
  // `randomness` (0..180 degrees) how far each shake's direction strays from the opposite of
  // the last, `fadeOut` shrinks the shakes towards the end. Drawn from the library's own seeded
  // random source, so runs repeat.
  template <class G, class S>
  Tween Shake(G&& getter, S&& setter, float duration, Detail::ValueOf<G> strength, int vibrato = 10,
              float randomness = 90, bool fadeOut = true) {
    using T = Detail::ValueOf<G>;
    return MakeShake(std::function<T()>(std::forward<G>(getter)), std::function<void(T)>(std::forward<S>(setter)),
                     duration, strength, vibrato, randomness, fadeOut);
  }
  Sequence NewSequence();

  // The typed forms behind the templates; `target` as SetTarget.
  Tween MakeValue(std::function<float()> g, std::function<void(float)> s, float end, float duration, Object* target = nullptr);
  Tween MakeValue(std::function<int()> g, std::function<void(int)> s, int end, float duration, Object* target = nullptr);
  Tween MakeValue(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration, Object* target = nullptr);
  Tween MakeValue(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration, Object* target = nullptr);
  Tween MakeValue(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration, Object* target = nullptr);
  // An angle in degrees that reaches its end as `mode` says.
  Tween MakeRotation(std::function<float()> g, std::function<void(float)> s, float end, float duration, RotateMode mode,
                     Object* target = nullptr);
  Tween MakePunch(std::function<float()> g, std::function<void(float)> s, float punch, float duration, int vibrato,
                  float elasticity, Object* target = nullptr);
  Tween MakePunch(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 punch, float duration, int vibrato,
                  float elasticity, Object* target = nullptr);
  Tween MakePunch(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 punch, float duration, int vibrato,
                  float elasticity, Object* target = nullptr);
  Tween MakeShake(std::function<float()> g, std::function<void(float)> s, float duration, float strength, int vibrato,
                  float randomness, bool fadeOut, Object* target = nullptr);
  Tween MakeShake(std::function<Vector2()> g, std::function<void(Vector2)> s, float duration, Vector2 strength,
                  int vibrato, float randomness, bool fadeOut, Object* target = nullptr);
  Tween MakeShake(std::function<Vector3()> g, std::function<void(Vector3)> s, float duration, Vector3 strength,
                  int vibrato, float randomness, bool fadeOut, Object* target = nullptr);

  // --- every tween at once. Each returns how many tweens (roots) it affected.
  int KillAll(bool complete = false);
  // Tweens and sequences that animate `target` (a sequence also through a nested tween).
  int Kill(const Object* target, bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  // Kills, quietly, every tween whose target no longer exists.
  int Validate();
  bool GetIsTweening(const Object* target) const;
  int TotalActiveTweens() const;
  int TotalPlayingTweens() const;

  // One tween per owner: kills the owner's previous tween (without completing it) unless it is
  // `tween` itself, and remembers `tween` as the owner's. Returns `tween`.
  Tween Exclusive(const void* owner, Tween tween);
  void KillExclusive(const void* owner, bool complete = false);

  // Room reserved up front; more still works (the capacity grows, with a verbose note).
  void SetTweensCapacity(int tweens, int sequences);
  int TweensCapacity() const { return tweensCapacity_; }
  int SequencesCapacity() const { return sequencesCapacity_; }

  void SetLogBehaviour(LogBehaviour behaviour) { logBehaviour_ = behaviour; }
  LogBehaviour GetLogBehaviour() const { return logBehaviour_; }
  // Where the library's messages go; without one they are the engine's log messages.
  void SetLogHandler(LogHandler handler) { logHandler_ = std::move(handler); }
  // Passes the message on when the log behaviour lets it through.
  void Log(LogLevel level, std::string message) const;

  void SetRandomSeed(std::uint32_t seed) { random_.InitState(seed); }

  // --- for the library's own use
  void OnCreated(bool isSequence);
  void OnKilled(const Detail::TweenCore& core);
  void KillCore(Detail::TweenCore& core, bool complete, bool quiet);
  float RandomValue() { return random_.Value(); }

 private:
  Tween Adopt(std::shared_ptr<Detail::TweenCore> core);
  template <class Core, class... A>
  Tween Make(Object* target, A&&... args);
  template <class Fn>
  int KillWhere(bool complete, Fn&& match);
  void Compact();

  std::vector<std::shared_ptr<Detail::TweenCore>> roots_;
  std::unordered_map<const void*, Tween> exclusive_;
  std::size_t exclusivePruneAt_ = 64;
  int liveTweens_ = 0;
  int liveSequences_ = 0;
  int tweensCapacity_ = 200;
  int sequencesCapacity_ = 50;
  LogBehaviour logBehaviour_ = LogBehaviour::Default;
  LogHandler logHandler_;
  RandomSource random_{0x7733u};
  bool updating_ = false;
};

}  // namespace Engine::Tweening
