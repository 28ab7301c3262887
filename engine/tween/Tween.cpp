#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/TweenCore.h"

namespace Engine::Tweening {

using Detail::GotoMode;
using Detail::TweenCore;

std::string_view ToString(LoopType type) {
  switch (type) {
    case LoopType::Restart: return "Restart";
    case LoopType::Yoyo: return "Yoyo";
    case LoopType::Incremental: return "Incremental";
  }
  return "Restart";
}

std::string_view ToString(RotateMode mode) {
  return mode == RotateMode::FastBeyond360 ? "FastBeyond360" : "Fast";
}

namespace {

void Warn(const TweenCore& c, const char* what, const char* why) {
  c.manager->Log(LogLevel::Warning, std::string(what) + ": " + why);
}

// Anything may be set on a live tween.
TweenCore* Live(const std::shared_ptr<TweenCore>& c) { return c && c->active ? c.get() : nullptr; }

// The length of a tween is fixed once it plays or sits in a sequence.
TweenCore* Timing(const std::shared_ptr<TweenCore>& c, const char* what) {
  TweenCore* t = Live(c);
  if (!t) return nullptr;
  if (t->parent) {
    Warn(*t, what, "a tween inside a sequence keeps the timing it had when it was added");
    return nullptr;
  }
  if (t->everUpdated) {
    Warn(*t, what, "the tween has already started");
    return nullptr;
  }
  return t;
}

// Play controls belong to the root.
TweenCore* Control(const std::shared_ptr<TweenCore>& c, const char* what) {
  TweenCore* t = Live(c);
  if (!t) return nullptr;
  if (t->parent) {
    Warn(*t, what, "a tween inside a sequence is controlled through its sequence");
    return nullptr;
  }
  return t;
}

Detail::Callback Wrap(std::function<void()> fn) {
  return fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
}

void CompleteRoot(TweenCore& t, GotoMode mode) {
  if (!t.complete) t.GotoElapsed(t.FullDuration(), mode);
  if (!t.active || !t.complete) return;
  t.playing = false;
  if (t.autoKill) t.manager->KillCore(t, false, false);
}

}  // namespace

// --- settings

template <class Self>
Self& TweenOps<Self>::SetDelay(float seconds) {
  if (TweenCore* t = Timing(core_.lock(), "SetDelay")) t->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
  return Me();
}

template <class Self>
Self& TweenOps<Self>::SetEase(Ease ease) {
  return SetEase(ease, std::numeric_limits<float>::quiet_NaN(), 0);
}

template <class Self>
Self& TweenOps<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (TweenCore* t = Live(core_.lock())) {
    t->ease = ease == Ease::Unset ? (t->isSequence ? Ease::Linear : kDefaultEase) : ease;
    t->overshoot = overshootOrAmplitude;
    t->period = period;
    t->customEase.reset();
  }
  return Me();
}

template <class Self>
Self& TweenOps<Self>::SetEase(const AnimationCurve& curve) {
  return SetEase(std::function<float(float)>([curve](float f) {
    return curve.Evaluate(curve.StartTime() + f * (curve.EndTime() - curve.StartTime()));
  }));
}

template <class Self>
Self& TweenOps<Self>::SetEase(std::function<float(float)> ease) {
  if (TweenCore* t = Live(core_.lock())) {
    if (ease) t->customEase = std::make_shared<const std::function<float(float)>>(std::move(ease));
    else t->customEase.reset();
  }
  return Me();
}

template <class Self>
Self& TweenOps<Self>::SetLoops(int loops, LoopType type) {
  if (TweenCore* t = Timing(core_.lock(), "SetLoops")) {
    t->loops = loops < 0 ? -1 : std::max(1, loops);
    t->loopType = type;
  }
  return Me();
}

template <class Self>
Self& TweenOps<Self>::SetRelative(bool relative) {
  TweenCore* t = Live(core_.lock());
  if (t && t->started) Warn(*t, "SetRelative", "the tween has already started");
  else if (t) t->relative = relative;
  return Me();
}

template <class Self>
Self& TweenOps<Self>::SetAutoKill(bool autoKill) {
  if (TweenCore* t = Live(core_.lock())) t->autoKill = autoKill;
  return Me();
}

template <class Self>
Self& TweenOps<Self>::SetSnapping(bool snapping) {
  if (TweenCore* t = Live(core_.lock())) t->snapping = snapping;
  return Me();
}

template <class Self>
Self& TweenOps<Self>::SetId(std::string id) {
  if (TweenCore* t = Live(core_.lock())) t->id = std::move(id);
  return Me();
}

template <class Self>
Self& TweenOps<Self>::SetTarget(Object* target) {
  if (TweenCore* t = Live(core_.lock())) {
    t->target = target;
    t->targetLife = target ? target->Life() : nullptr;
  }
  return Me();
}

template <class Self>
Self& TweenOps<Self>::SetUpdate(bool independentUpdate) {
  if (TweenCore* t = Live(core_.lock())) t->independentUpdate = independentUpdate;
  return Me();
}

// --- callbacks

namespace {
void SetCallback(const std::weak_ptr<TweenCore>& core, Detail::Callback TweenCore::*slot, std::function<void()> fn) {
  const auto c = core.lock();
  if (TweenCore* t = Live(c)) t->*slot = Wrap(std::move(fn));
}
}  // namespace

template <class Self>
Self& TweenOps<Self>::OnStart(std::function<void()> fn) {
  SetCallback(core_, &TweenCore::onStart, std::move(fn));
  return Me();
}

template <class Self>
Self& TweenOps<Self>::OnPlay(std::function<void()> fn) {
  SetCallback(core_, &TweenCore::onPlay, std::move(fn));
  return Me();
}

template <class Self>
Self& TweenOps<Self>::OnUpdate(std::function<void()> fn) {
  SetCallback(core_, &TweenCore::onUpdate, std::move(fn));
  return Me();
}

template <class Self>
Self& TweenOps<Self>::OnStepComplete(std::function<void()> fn) {
  SetCallback(core_, &TweenCore::onStepComplete, std::move(fn));
  return Me();
}

template <class Self>
Self& TweenOps<Self>::OnComplete(std::function<void()> fn) {
  SetCallback(core_, &TweenCore::onComplete, std::move(fn));
  return Me();
}

template <class Self>
Self& TweenOps<Self>::OnKill(std::function<void()> fn) {
  SetCallback(core_, &TweenCore::onKill, std::move(fn));
  return Me();
}

// --- controls

template <class Self>
Self& TweenOps<Self>::Play() {
  TweenCore* t = Control(core_.lock(), "Play");
  if (t && !t->playing && !t->complete) {
    t->playing = true;
    t->playPending = true;
  }
  return Me();
}

template <class Self>
Self& TweenOps<Self>::Pause() {
  if (TweenCore* t = Control(core_.lock(), "Pause")) t->playing = false;
  return Me();
}

template <class Self>
Self& TweenOps<Self>::Restart(bool includeDelay) {
  const auto keep = core_.lock();
  if (TweenCore* t = Control(keep, "Restart")) {
    t->GotoElapsed(includeDelay ? 0.0 : t->delay, GotoMode::Silent);
    if (!t->active) return Me();
    t->startCalled = false;
    t->playing = true;
    t->playPending = true;
  }
  return Me();
}

template <class Self>
Self& TweenOps<Self>::Rewind(bool includeDelay) {
  const auto keep = core_.lock();
  if (TweenCore* t = Control(keep, "Rewind")) {
    t->GotoElapsed(includeDelay ? 0.0 : t->delay, GotoMode::Silent);
    t->playing = false;
  }
  return Me();
}

template <class Self>
Self& TweenOps<Self>::Complete(bool withCallbacks) {
  const auto keep = core_.lock();
  TweenCore* t = Control(keep, "Complete");
  if (!t) return Me();
  if (t->loops < 0) {
    Warn(*t, "Complete", "a tween that loops endlessly never completes");
    return Me();
  }
  CompleteRoot(*t, withCallbacks ? GotoMode::Update : GotoMode::CompleteOnly);
  return Me();
}

template <class Self>
Self& TweenOps<Self>::Goto(float position, bool andPlay) {
  const auto keep = core_.lock();
  TweenCore* t = Control(keep, "Goto");
  if (!t) return Me();
  const bool wasPlaying = t->playing;
  t->GotoElapsed(t->delay + std::max(0.0, static_cast<double>(position)), GotoMode::CompleteOnly);
  if (!t->active) return Me();
  if (t->complete) {
    CompleteRoot(*t, GotoMode::CompleteOnly);
    return Me();
  }
  t->playing = andPlay;
  if (andPlay && !wasPlaying) t->playPending = true;
  return Me();
}

template <class Self>
void TweenOps<Self>::Kill(bool complete) {
  const auto keep = core_.lock();
  if (TweenCore* t = Live(keep)) t->manager->KillCore(*t, complete, false);
}

// --- queries

template <class Self>
bool TweenOps<Self>::GetIsActive() const {
  const auto c = core_.lock();
  return c && c->active;
}

template <class Self>
bool TweenOps<Self>::GetIsPlaying() const {
  const auto c = core_.lock();
  if (!c || !c->active) return false;
  const TweenCore& root = c->Root();
  return root.playing && !root.complete && !c->complete;
}

template <class Self>
bool TweenOps<Self>::GetIsComplete() const {
  const auto c = core_.lock();
  return c && c->complete;
}

template <class Self>
bool TweenOps<Self>::GetIsNested() const {
  const auto c = core_.lock();
  return c && c->parent;
}

template <class Self>
bool TweenOps<Self>::GetIsFinished() const {
  const auto c = core_.lock();
  return !c || !c->active || c->complete;
}

template <class Self>
void TweenOps<Self>::AddFinishedListener(std::function<void(bool)> fn) const {
  if (!fn) return;
  const auto c = core_.lock();
  if (!c) {
    fn(false);
    return;
  }
  if (c->finished || !c->active) {
    fn(c->complete);
    return;
  }
  c->finishedListeners.push_back(std::move(fn));
}

template <class Self>
float TweenOps<Self>::Elapsed(bool includeLoops) const {
  const auto c = core_.lock();
  if (!c || c->elapsed < c->delay) return 0;
  if (c->complete) return static_cast<float>(includeLoops ? c->duration * c->loops : c->duration);
  return static_cast<float>(includeLoops ? c->loopIndex * c->duration + c->position : c->position);
}

template <class Self>
float TweenOps<Self>::Duration(bool includeLoops) const {
  const auto c = core_.lock();
  if (!c) return 0;
  if (!includeLoops) return static_cast<float>(c->duration);
  if (c->loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(c->duration * c->loops);
}

template <class Self>
float TweenOps<Self>::Delay() const {
  const auto c = core_.lock();
  return c ? c->delay : 0.0f;
}

template <class Self>
int TweenOps<Self>::Loops() const {
  const auto c = core_.lock();
  return c ? c->loops : 0;
}

template <class Self>
int TweenOps<Self>::CompletedLoops() const {
  const auto c = core_.lock();
  if (!c) return 0;
  return c->complete ? c->loops : c->loopIndex;
}

template <class Self>
Object* TweenOps<Self>::Target() const {
  const auto c = core_.lock();
  return c && !c->TargetDead() ? c->target : nullptr;
}

template <class Self>
std::string TweenOps<Self>::Id() const {
  const auto c = core_.lock();
  return c ? c->id : std::string();
}

template <class Self>
bool TweenOps<Self>::operator==(const TweenOps& other) const {
  return !core_.owner_before(other.core_) && !other.core_.owner_before(core_);
}

template class TweenOps<Tween>;
template class TweenOps<Sequence>;

// --- From

namespace {
Tween& ApplyFrom(Tween& tween, const Detail::FromValue* value) {
  const auto c = tween.Core().lock();
  TweenCore* t = Live(c);
  if (!t) return tween;
  if (t->started || t->everUpdated) {
    Warn(*t, "From", "the tween has already started");
  } else if (t->isSequence || !t->SetFrom(value)) {
    t->manager->Log(LogLevel::Error, value ? "From: the value does not fit the tween" : "From: the tween has no end value to start from");
  }
  return tween;
}
}  // namespace

Tween& Tween::From() { return ApplyFrom(*this, nullptr); }
Tween& Tween::From(float value) {
  const Detail::FromValue v = value;
  return ApplyFrom(*this, &v);
}
Tween& Tween::From(Vector2 value) {
  const Detail::FromValue v = value;
  return ApplyFrom(*this, &v);
}
Tween& Tween::From(Vector3 value) {
  const Detail::FromValue v = value;
  return ApplyFrom(*this, &v);
}
Tween& Tween::From(Color value) {
  const Detail::FromValue v = value;
  return ApplyFrom(*this, &v);
}

// --- Sequence

namespace {
Detail::SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& c) {
  return c && c->isSequence ? static_cast<Detail::SequenceCore*>(c.get()) : nullptr;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  const auto keep = core_.lock();
  if (auto* s = AsSequence(keep)) s->InsertTween(s->duration, tween.Core().lock(), false, "Append");
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  const auto keep = core_.lock();
  if (auto* s = AsSequence(keep)) s->InsertTween(0, tween.Core().lock(), true, "Prepend");
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  const auto keep = core_.lock();
  if (auto* s = AsSequence(keep)) s->InsertTween(atPosition, tween.Core().lock(), false, "Insert");
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  const auto keep = core_.lock();
  if (auto* s = AsSequence(keep)) s->InsertTween(s->LastInsertTime(), tween.Core().lock(), false, "Join");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  const auto keep = core_.lock();
  if (auto* s = AsSequence(keep)) s->AddInterval(seconds, false, "AppendInterval");
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  const auto keep = core_.lock();
  if (auto* s = AsSequence(keep)) s->AddInterval(seconds, true, "PrependInterval");
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  const auto keep = core_.lock();
  if (auto* s = AsSequence(keep)) s->InsertCallback(s->duration, Wrap(std::move(fn)), false, "AppendCallback");
  return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) {
  const auto keep = core_.lock();
  if (auto* s = AsSequence(keep)) s->InsertCallback(0, Wrap(std::move(fn)), true, "PrependCallback");
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
  const auto keep = core_.lock();
  if (auto* s = AsSequence(keep)) s->InsertCallback(atPosition, Wrap(std::move(fn)), false, "InsertCallback");
  return *this;
}

}  // namespace Engine::Tweening
