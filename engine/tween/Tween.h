#pragma once
// Handles to tweens and sequences. A handle is weak: it may be kept after its tween died, and
// every call on it is then harmless (controls do nothing, queries answer "not active").
//
// A tween plays by itself from the frame it is made: it waits its delay, then runs OnStart (and
// OnPlay), then moves its value every frame of the tween phase. It completes after its loops
// (OnStepComplete after each loop, then OnComplete), and, unless SetAutoKill(false), dies at once
// after completing (OnKill). A killed tween runs no OnComplete unless killed with complete = true.
// Settings are read when the tween starts, so set them in the frame the tween is made.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Object;
class AnimationCurve;
}  // namespace Engine

namespace Engine::Tweening {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
// How a rotation reaches its end angle: Fast takes the shortest way (at most 180 degrees);
// FastBeyond360 turns through the whole difference (0 to 360 is one full turn).
enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

std::string_view ToString(LoopType type);
std::string_view ToString(RotateMode mode);

namespace Detail {
class TweenCore;
}

// The controls shared by tweens and sequences; each setter returns the handle for chaining.
template <class Self>
class TweenOps {
 public:
  // --- settings
  Self& SetDelay(float seconds);
  Self& SetEase(Ease ease);
  Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
  // The curve's time span is the tween's length; its values are the eased fraction.
  Self& SetEase(const AnimationCurve& curve);
  Self& SetEase(std::function<float(float)> ease);
  // `loops` plays in all (-1: endlessly, 0 counts as 1).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the value at the start.
  Self& SetRelative(bool relative = true);
  Self& SetAutoKill(bool autoKill = true);
  // Values are rounded to whole units (sequences ignore it).
  Self& SetSnapping(bool snapping = true);
  Self& SetId(std::string id);
  // The object the tween animates: the tween dies with it (quietly: no callbacks run), and
  // Kill(target) finds it. Shortcuts set it themselves.
  Self& SetTarget(Object* target);
  // True: the tween follows unscaled time (it keeps playing while the time scale is 0).
  Self& SetUpdate(bool independentUpdate);

  // --- callbacks (a nested tween's callbacks run as its sequence plays it)
  Self& OnStart(std::function<void()> fn);         // once, when the delay has passed
  Self& OnPlay(std::function<void()> fn);          // after the delay, and on each resume
  Self& OnUpdate(std::function<void()> fn);        // every frame the value moves
  Self& OnStepComplete(std::function<void()> fn);  // after each loop
  Self& OnComplete(std::function<void()> fn);
  Self& OnKill(std::function<void()> fn);

  // --- controls; ignored on a tween nested in a sequence (with a warning; Kill with a verbose
  // note): control the sequence
  Self& Play();
  Self& Pause();
  // Back to the start (values too), then playing; OnStart runs again after the delay.
  Self& Restart(bool includeDelay = true);
  // Back to the start (values too), paused.
  Self& Rewind(bool includeDelay = true);
  // Straight to the end: OnComplete runs, the tween dies unless auto-kill is off.
  // `withCallbacks` also runs the callbacks passed on the way (a sequence's inserted ones).
  // Ignored for endless loops.
  Self& Complete(bool withCallbacks = false);
  // To `position` seconds after the delay (loops included), paused unless `andPlay`. Reaching the
  // end completes the tween.
  Self& Goto(float position, bool andPlay = false);
  void Kill(bool complete = false);

  // --- queries
  bool GetIsActive() const;    // made and not killed
  bool GetIsPlaying() const;   // active, not paused, not complete
  bool GetIsComplete() const;  // reached its end (a non-auto-killed tween stays complete)
  bool GetIsNested() const;    // part of a sequence
  // Completed or dead: the poll the task library awaits.
  bool GetIsFinished() const;
  // Runs once, when the tween completes (true) or dies without completing (false); at once,
  // with false, if it is already dead. Apart from OnComplete and OnKill, which belong to the game.
  void AddFinishedListener(std::function<void(bool completed)> fn) const;

  // Seconds played after the delay (with the loops done, or within the current loop).
  float Elapsed(bool includeLoops = true) const;
  // One loop's length, or all loops' (infinity for endless loops); delay excluded.
  float Duration(bool includeLoops = true) const;
  float Delay() const;
  int Loops() const;
  int CompletedLoops() const;
  Object* Target() const;
  std::string Id() const;

  // Same tween (both empty counts as the same).
  bool operator==(const TweenOps& other) const;
  // Forgets the tween (the tween itself goes on).
  void Reset() { core_.reset(); }

  const std::weak_ptr<Detail::TweenCore>& Core() const { return core_; }

 protected:
  TweenOps() = default;
  explicit TweenOps(std::weak_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}
  Self& Me() { return static_cast<Self&>(*this); }

  std::weak_ptr<Detail::TweenCore> core_;
};

class Tween : public TweenOps<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Detail::TweenCore> core) : TweenOps(std::move(core)) {}

  // Plays from the end value given at creation to the value the target has now; the start is
  // applied at once. Call it last, before the tween starts.
  Tween& From();
  // Plays from `value` (applied at once) to the end value. Numbers convert between int and float,
  // Vector2 and Vector3 convert; other mismatches are errors and ignored.
  Tween& From(float value);
  Tween& From(int value) { return From(static_cast<float>(value)); }
  Tween& From(Vector2 value);
  Tween& From(Vector3 value);
  Tween& From(Color value);
};

class Sequence : public TweenOps<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<Detail::TweenCore> core) : TweenOps(std::move(core)) {}

  // A sequence is built in the frame it is made; once it started or was nested it is fixed.
  // An added tween belongs to the sequence from then on (its delay and loops play inside it;
  // endless loops become one loop). A tween that already started, is nested elsewhere or died
  // can't be added.
  Sequence& Append(const Tween& tween);
  Sequence& Prepend(const Tween& tween);
  Sequence& Insert(float atPosition, const Tween& tween);
  // At the same time as the last tween, interval or callback added.
  Sequence& Join(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& PrependCallback(std::function<void()> fn);
  Sequence& InsertCallback(float atPosition, std::function<void()> fn);

  operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween
};

extern template class TweenOps<Tween>;
extern template class TweenOps<Sequence>;

}  // namespace Engine::Tweening
