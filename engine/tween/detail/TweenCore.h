#pragma once
// The library's own representation of a tween; game code uses the handles of Tween.h.
//
// Time model: `elapsed` runs from 0 to delay + duration x loops. Past the delay it is located as
// (loopIndex, position in that loop); a complete tween stands at (loops - 1, duration). Each
// kind of tween turns a change of that state into values (ApplyState).
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/Traits.h"

namespace Engine::Tweening {
class TweenManager;
}

namespace Engine::Tweening::Detail {

using Callback = std::shared_ptr<const std::function<void()>>;
using FromValue = std::variant<float, Vector2, Vector3, Color>;

// Silent: values only. CompleteOnly: values, and OnComplete when the end is reached (jumps).
// Update: every callback (normal play).
enum class GotoMode { Silent, CompleteOnly, Update };

// Frame times are sums of float steps: a step that lands within this of a boundary is on it, so
// ten 0.1 s frames end a 1 s tween on the tenth frame.
inline constexpr double kTimeEpsilon = 1e-5;

class TweenCore {
 public:
  TweenCore(TweenManager& manager, bool isSequence);
  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // --- settings
  float delay = 0;
  double duration = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  float overshoot = std::numeric_limits<float>::quiet_NaN();
  float period = 0;
  std::shared_ptr<const std::function<float(float)>> customEase;
  bool relative = false;
  bool autoKill = true;
  bool independentUpdate = false;
  bool snapping = false;
  std::string id;
  Object* target = nullptr;
  std::shared_ptr<ObjectLife> targetLife;
  Callback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
  std::vector<std::function<void(bool)>> finishedListeners;

  // --- state
  TweenManager* const manager;
  TweenCore* parent = nullptr;  // the sequence that owns this one
  const bool isSequence;
  bool active = true;        // not killed
  bool playing = true;       // not paused (roots)
  bool started = false;      // start values taken
  bool startCalled = false;  // OnStart ran
  bool playPending = true;   // OnPlay is due once past the delay
  bool complete = false;
  bool everUpdated = false;  // moved at least once (a sequence is fixed from then on)
  bool finished = false;     // finished listeners ran
  double elapsed = 0;
  int loopIndex = 0;
  double position = 0;

  double FullDuration() const;
  TweenCore& Root();
  const TweenCore& Root() const;
  bool Alive() const { return Root().active; }
  bool TargetDead() const { return targetLife && !targetLife->alive; }
  // The eased fraction of a loop's elapsed fraction.
  float EaseFraction(double fraction) const;

  void GotoElapsed(double e, GotoMode mode);
  // One frame of play for a root tween.
  void Advance(double dt);
  void NotifyFinished(bool completed);
  static void Fire(const Callback& cb);

  // Takes the start values (once, when first past the delay).
  virtual void Startup() {}
  virtual void ApplyState(int oldLoop, double oldPos, int newLoop, double newPos, GotoMode mode) = 0;
  // Its own target, or for a sequence any nested tween's, was destroyed.
  virtual bool HasDeadTarget() const { return TargetDead(); }
  // It animates the object whose life this is (a sequence: itself or a nested tween).
  virtual bool Animates(const ObjectLife* life) const { return life && targetLife.get() == life; }
  // Inactive, with every nested tween; counts and listeners updated. No callbacks.
  virtual void MarkKilled();
  // From(): `value` null swaps start and end. False when the value's type doesn't fit.
  virtual bool SetFrom(const FromValue* value);

 private:
  void Locate(double loopTime, int& loop, double& pos, bool& isComplete) const;
};

}  // namespace Engine::Tweening::Detail
