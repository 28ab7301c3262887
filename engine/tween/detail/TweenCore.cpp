#include "engine/tween/detail/TweenCore.h"

#include <cmath>

#include "engine/tween/TweenManager.h"

namespace Engine::Tweening::Detail {

TweenCore::TweenCore(TweenManager& m, bool seq) : manager(&m), isSequence(seq) {
  if (seq) ease = Ease::Linear;
  manager->OnCreated(seq);
}

TweenCore::~TweenCore() = default;

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + duration * loops;
}

TweenCore& TweenCore::Root() {
  TweenCore* c = this;
  while (c->parent) c = c->parent;
  return *c;
}

const TweenCore& TweenCore::Root() const {
  const TweenCore* c = this;
  while (c->parent) c = c->parent;
  return *c;
}

float TweenCore::EaseFraction(double fraction) const {
  const auto f = static_cast<float>(fraction);
  if (customEase) return (*customEase)(f);
  return EvaluateEase(ease, f, overshoot, period);
}

void TweenCore::Fire(const Callback& cb) {
  if (!cb || !*cb) return;
  // Held while it runs: the callback may replace itself.
  const Callback keep = cb;
  (*keep)();
}

void TweenCore::NotifyFinished(bool completed) {
  if (finished) return;
  finished = true;
  auto listeners = std::move(finishedListeners);
  finishedListeners.clear();
  for (auto& fn : listeners) fn(completed);
}

void TweenCore::Locate(double loopTime, int& loop, double& pos, bool& isComplete) const {
  isComplete = false;
  if (duration <= 0) {
    // A zero-length tween is over as soon as it starts (endless ones were made single).
    loop = loops > 0 ? loops - 1 : 0;
    pos = 0;
    isComplete = loops > 0;
    return;
  }
  if (loops > 0 && loopTime >= duration * loops - kTimeEpsilon) {
    loop = loops - 1;
    pos = duration;
    isComplete = true;
    return;
  }
  const double k = std::floor((loopTime + kTimeEpsilon) / duration);
  loop = static_cast<int>(std::min(k, static_cast<double>(std::numeric_limits<int>::max() - 1)));
  pos = loopTime - k * duration;
  if (pos < kTimeEpsilon) pos = 0;
}

void TweenCore::GotoElapsed(double e, GotoMode mode) {
  everUpdated = true;
  const double full = FullDuration();
  if (e < 0) e = 0;
  if (e >= full - kTimeEpsilon) e = full;
  elapsed = e;

  if (delay > 0 && e < delay - kTimeEpsilon) {
    // Back inside the delay (a rewind, or a sequence playing backwards): show the start values.
    if (started && (loopIndex != 0 || position != 0 || complete)) {
      const int oldLoop = loopIndex;
      const double oldPos = position;
      loopIndex = 0;
      position = 0;
      complete = false;
      ApplyState(oldLoop, oldPos, 0, 0, mode);
    }
    loopIndex = 0;
    position = 0;
    complete = false;
    return;
  }

  if (!started) {
    started = true;
    Startup();
    if (!Alive()) return;
  }
  if (mode == GotoMode::Update && !startCalled) {
    startCalled = true;
    Fire(onStart);
    if (!Alive()) return;
  }
  if (mode == GotoMode::Update && playPending && !parent) {
    playPending = false;
    Fire(onPlay);
    if (!Alive()) return;
  }

  int newLoop = 0;
  double newPos = 0;
  bool newComplete = false;
  Locate(e - delay, newLoop, newPos, newComplete);
  const int oldDone = complete ? loops : loopIndex;
  const int oldLoop = loopIndex;
  const double oldPos = position;
  const bool wasComplete = complete;
  loopIndex = newLoop;
  position = newPos;
  complete = newComplete;
  ApplyState(oldLoop, oldPos, newLoop, newPos, mode);
  if (!Alive()) return;

  if (mode == GotoMode::Update) {
    Fire(onUpdate);
    if (!Alive()) return;
    const int newDone = complete ? loops : loopIndex;
    for (int i = oldDone; i < newDone; ++i) {
      Fire(onStepComplete);
      if (!Alive()) return;
    }
  }
  if (complete && !wasComplete) {
    if (mode != GotoMode::Silent) Fire(onComplete);
    NotifyFinished(true);
  }
}

void TweenCore::Advance(double dt) {
  if (complete) {
    playing = false;
    return;
  }
  GotoElapsed(elapsed + dt, GotoMode::Update);
  if (!active || !complete) return;
  playing = false;
  if (autoKill) manager->KillCore(*this, false, false);
}

void TweenCore::MarkKilled() {
  if (!active) return;
  active = false;
  playing = false;
  manager->OnKilled(*this);
  NotifyFinished(complete);
}

bool TweenCore::SetFrom(const FromValue*) { return false; }

}  // namespace Engine::Tweening::Detail
