#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/TweenManager.h"

namespace Engine::Tweening::Detail {

namespace {
// Whether a child already stands at `local` (calling it again would only repeat its OnUpdate).
bool StandsAt(const TweenCore& t, double local) {
  return t.everUpdated && std::fabs(t.elapsed - local) < 1e-9;
}
}  // namespace

SequenceCore::~SequenceCore() {
  for (auto& it : items_) {
    if (!it.tween) continue;
    it.tween->parent = nullptr;
    it.tween->active = false;
  }
}

bool SequenceCore::CanEdit(const char* what) {
  if (!active) return false;
  if (parent) {
    manager->Log(LogLevel::Warning, std::string(what) + ": a nested sequence can't change");
    return false;
  }
  if (everUpdated) {
    manager->Log(LogLevel::Warning, std::string(what) + ": the sequence has already started");
    return false;
  }
  return true;
}

bool SequenceCore::CanAdopt(const std::shared_ptr<TweenCore>& tween, const char* what) {
  const char* why = nullptr;
  if (!tween) why = "no tween given";
  else if (!tween->active) why = "the tween is dead";
  else if (tween.get() == this) why = "a sequence can't hold itself";
  else if (tween->parent) why = "the tween is already in a sequence";
  else if (tween->everUpdated) why = "the tween has already started";
  if (!why) return true;
  manager->Log(LogLevel::Warning, std::string(what) + ": " + why);
  return false;
}

void SequenceCore::Place(Item item, bool first) {
  auto it = first ? std::lower_bound(items_.begin(), items_.end(), item.start,
                                     [](const Item& a, double t) { return a.start < t; })
                  : std::upper_bound(items_.begin(), items_.end(), item.start,
                                     [](double t, const Item& a) { return t < a.start; });
  items_.insert(it, std::move(item));
}

void SequenceCore::Shift(double by) {
  for (auto& it : items_) it.start += by;
  duration += by;
}

void SequenceCore::InsertTween(double at, const std::shared_ptr<TweenCore>& tween, bool prepend, const char* what) {
  if (!CanEdit(what) || !CanAdopt(tween, what)) return;
  if (tween->loops < 0) {
    manager->Log(LogLevel::Warning, std::string(what) + ": endless loops inside a sequence play once");
    tween->loops = 1;
  }
  tween->parent = this;
  const double length = tween->FullDuration();
  if (prepend) {
    Shift(length);
    at = 0;
  }
  at = std::max(0.0, at);
  Place({at, length, tween, nullptr}, prepend);
  lastInsert_ = at;
  duration = std::max(duration, at + length);
}

void SequenceCore::InsertCallback(double at, Callback cb, bool prepend, const char* what) {
  if (!CanEdit(what)) return;
  at = std::max(0.0, at);
  Place({at, 0, nullptr, std::move(cb)}, prepend);
  lastInsert_ = at;
  duration = std::max(duration, at);
}

void SequenceCore::AddInterval(double seconds, bool prepend, const char* what) {
  if (!CanEdit(what)) return;
  seconds = std::max(0.0, seconds);
  if (prepend) {
    Shift(seconds);
    lastInsert_ = 0;
  } else {
    lastInsert_ = duration;
    duration += seconds;
  }
}

double SequenceCore::TimelineAt(int loop, double pos) const {
  if (duration <= 0) return 0;
  double f = pos / duration;
  if (loopType == LoopType::Yoyo && (loop & 1)) f = 1 - f;
  return std::clamp(static_cast<double>(EaseFraction(f)) * duration, 0.0, duration);
}

double SequenceCore::LoopEnd(int loop) const { return TimelineAt(loop, duration); }

void SequenceCore::ApplyState(int oldLoop, double, int newLoop, double newPos, GotoMode mode) {
  if (newLoop == oldLoop) {
    MoveChildren(TimelineAt(newLoop, newPos), mode);
    return;
  }
  if (newLoop > oldLoop) {
    for (int l = oldLoop; l < newLoop; ++l) {
      MoveChildren(LoopEnd(l), mode);
      if (!Alive()) return;
      if (loopType != LoopType::Yoyo) {
        // Each repetition plays again from the values of the first.
        RewindChildren();
        if (!Alive()) return;
        timeline_ = 0;
        inclusive_ = true;
      }
    }
    MoveChildren(TimelineAt(newLoop, newPos), mode);
    return;
  }
  // Back across loops (a jump): from the very start, silently.
  RewindChildren();
  if (!Alive()) return;
  timeline_ = 0;
  inclusive_ = true;
  ApplyState(0, 0, newLoop, newPos, GotoMode::Silent);
}

void SequenceCore::MoveChildren(double to, GotoMode mode) {
  const double from = timeline_;
  if (to >= from) Forward(from, to, inclusive_, mode);
  else Backward(from, to, mode);
  timeline_ = to;
  // A silent return to the start (rewind) makes the next pass fire what stands at time 0.
  inclusive_ = mode == GotoMode::Silent && to <= kTimeEpsilon;
}

void SequenceCore::Forward(double from, double to, bool inclusive, GotoMode mode) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    if (it.start > to + kTimeEpsilon) break;
    if (it.callback) {
      const bool passed = inclusive ? it.start >= from - kTimeEpsilon : it.start > from + kTimeEpsilon;
      if (passed && mode == GotoMode::Update) Fire(it.callback);
    } else {
      const double local = std::clamp(to - it.start, 0.0, it.length);
      if (StandsAt(*it.tween, local)) continue;
      it.tween->GotoElapsed(local, mode);
    }
    if (!Alive()) return;
  }
}

void SequenceCore::Backward(double from, double to, GotoMode mode) {
  for (std::size_t i = items_.size(); i-- > 0;) {
    const Item& it = items_[i];
    if (it.callback) {
      const bool passed = it.start < from - kTimeEpsilon && it.start >= to - kTimeEpsilon;
      if (passed && mode == GotoMode::Update) Fire(it.callback);
    } else {
      if (!it.tween->everUpdated) continue;
      const double local = std::clamp(to - it.start, 0.0, it.length);
      if (StandsAt(*it.tween, local)) continue;
      it.tween->GotoElapsed(local, mode);
    }
    if (!Alive()) return;
  }
}

void SequenceCore::RewindChildren() {
  for (std::size_t i = items_.size(); i-- > 0;) {
    const Item& it = items_[i];
    if (!it.tween || !it.tween->everUpdated || it.tween->elapsed <= 0) continue;
    it.tween->GotoElapsed(0, GotoMode::Silent);
    if (!Alive()) return;
  }
}

bool SequenceCore::HasDeadTarget() const {
  if (TargetDead()) return true;
  for (const auto& it : items_)
    if (it.tween && it.tween->HasDeadTarget()) return true;
  return false;
}

bool SequenceCore::Animates(const ObjectLife* life) const {
  if (TweenCore::Animates(life)) return true;
  for (const auto& it : items_)
    if (it.tween && it.tween->Animates(life)) return true;
  return false;
}

void SequenceCore::MarkKilled() {
  if (!active) return;
  for (auto& it : items_)
    if (it.tween) it.tween->MarkKilled();
  TweenCore::MarkKilled();
}

}  // namespace Engine::Tweening::Detail
