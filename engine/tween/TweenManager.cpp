#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Time.h"
#include "engine/log/EngineLog.h"
#include "engine/tween/detail/SequenceCore.h"
#include "engine/tween/detail/ValueCores.h"

namespace Engine::Tweening {

using Detail::TweenCore;

std::string_view ToString(LogBehaviour behaviour) {
  switch (behaviour) {
    case LogBehaviour::Default: return "Default";
    case LogBehaviour::Verbose: return "Verbose";
    case LogBehaviour::ErrorsOnly: return "ErrorsOnly";
  }
  return "Default";
}

std::string_view ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
  }
  return "Info";
}

namespace {

float Seconds(float s) { return std::isfinite(s) && s > 0 ? s : 0.0f; }

void Aim(TweenCore& core, Object* target) {
  core.target = target;
  core.targetLife = target ? target->Life() : nullptr;
}

// Swing i of n goes out by (n - i) / n of the punch, every other one backwards by `elasticity`.
template <class T>
std::vector<T> PunchPoints(T punch, float duration, int vibrato, float elasticity) {
  const int swings = std::max(1, static_cast<int>(static_cast<float>(vibrato) * duration));
  elasticity = Mathf::Clamp01(elasticity);
  std::vector<T> points;
  points.reserve(static_cast<std::size_t>(swings) + 1);
  for (int i = 0; i < swings; ++i) {
    const float decay = static_cast<float>(swings - i) / static_cast<float>(swings);
    points.push_back(Detail::Mul(punch, (i & 1) ? -decay * elasticity : decay));
  }
  points.push_back(T{});
  return points;
}

template <class T>
T ShakeOffset(T strength, float amplitude, float radians) {
  const float c = std::cos(radians) * amplitude;
  const float s = std::sin(radians) * amplitude;
  if constexpr (std::is_same_v<T, float>) return strength * c;
  else if constexpr (std::is_same_v<T, Vector2>) return {strength.x * c, strength.y * s};
  else return {strength.x * c, strength.y * s, strength.z * c};
}

// Each shake heads roughly opposite the last one, strayed by up to `randomness` degrees.
template <class T>
std::vector<T> ShakePoints(TweenManager& m, T strength, float duration, int vibrato, float randomness, bool fadeOut) {
  const int shakes = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  std::vector<T> points;
  points.reserve(static_cast<std::size_t>(shakes));
  float angle = m.RandomValue() * 360.0f;
  for (int i = 0; i < shakes - 1; ++i) {
    if (i > 0) angle += 180.0f + (m.RandomValue() * 2 - 1) * randomness;
    const float amplitude = fadeOut ? static_cast<float>(shakes - 1 - i) / static_cast<float>(shakes - 1) : 1.0f;
    points.push_back(ShakeOffset(strength, amplitude, angle * Mathf::Deg2Rad));
  }
  points.push_back(T{});
  return points;
}

}  // namespace

TweenManager::TweenManager(Runtime& runtime) : TweenManager() {
  runtime.AddPhaseHandler(FramePhase::Tweens, [this] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

TweenManager::TweenManager() { roots_.reserve(static_cast<std::size_t>(tweensCapacity_ + sequencesCapacity_)); }

TweenManager::~TweenManager() {
  // Nothing runs any more: the tweens go without callbacks.
  exclusive_.clear();
  roots_.clear();
}

void TweenManager::Log(LogLevel level, std::string message) const {
  const bool shown = level == LogLevel::Error || (level == LogLevel::Warning && logBehaviour_ != LogBehaviour::ErrorsOnly) ||
                     logBehaviour_ == LogBehaviour::Verbose;
  if (!shown) return;
  if (logHandler_) {
    const LogHandler handler = logHandler_;  // the handler may replace itself
    handler(level, std::move(message));
    return;
  }
  message = "Tweening: " + message;
  if (level == LogLevel::Error) Debug::LogError(message);
  else if (level == LogLevel::Warning) Debug::LogWarning(message);
  else Debug::Log(message);
}

void TweenManager::SetTweensCapacity(int tweens, int sequences) {
  tweensCapacity_ = std::max(0, tweens);
  sequencesCapacity_ = std::max(0, sequences);
  roots_.reserve(static_cast<std::size_t>(tweensCapacity_ + sequencesCapacity_));
}

void TweenManager::OnCreated(bool isSequence) {
  int& live = isSequence ? liveSequences_ : liveTweens_;
  int& capacity = isSequence ? sequencesCapacity_ : tweensCapacity_;
  if (++live <= capacity) return;
  const int before = capacity;
  capacity = std::max(capacity * 2, live);
  roots_.reserve(static_cast<std::size_t>(tweensCapacity_ + sequencesCapacity_));
  Log(LogLevel::Info, std::string(isSequence ? "sequence" : "tween") + " capacity raised from " + std::to_string(before) +
                          " to " + std::to_string(capacity));
}

void TweenManager::OnKilled(const TweenCore& core) {
  --(core.isSequence ? liveSequences_ : liveTweens_);
}

void TweenManager::KillCore(TweenCore& core, bool complete, bool quiet) {
  if (!core.active) return;
  if (core.parent) {
    // Owners kill "their" tweens on the way out without knowing who sequenced them: only a note.
    Log(LogLevel::Info, "Kill: a tween inside a sequence dies with its sequence");
    return;
  }
  if (complete && !core.complete && core.loops >= 0) {
    core.GotoElapsed(core.FullDuration(), Detail::GotoMode::CompleteOnly);
    if (!core.active) return;
  }
  core.MarkKilled();
  if (!quiet) TweenCore::Fire(core.onKill);
}

Tween TweenManager::Adopt(std::shared_ptr<TweenCore> core) {
  roots_.push_back(core);
  return Tween(core);
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  if (updating_) return;
  updating_ = true;
  // Tweens made during this pass start with the next one.
  const std::size_t n = roots_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = roots_[i].get();
    if (!t->active || t->parent) continue;
    if (t->HasDeadTarget()) {
      // Its callbacks would reach into what was destroyed with the target: none run.
      Log(LogLevel::Info, "a tween's target was destroyed; the tween dies with it");
      KillCore(*t, false, true);
      continue;
    }
    if (!t->playing) continue;
    try {
      t->Advance(t->independentUpdate ? unscaledDeltaTime : deltaTime);
    } catch (const std::exception& e) {
      Log(LogLevel::Error, std::string("a tween callback failed, the tween is killed: ") + e.what());
      KillCore(*t, false, true);
    } catch (...) {
      Log(LogLevel::Error, "a tween callback failed, the tween is killed");
      KillCore(*t, false, true);
    }
  }
  updating_ = false;
  Compact();
}

void TweenManager::Compact() {
  if (updating_) return;
  std::erase_if(roots_, [](const std::shared_ptr<TweenCore>& t) { return !t->active || t->parent; });
}

template <class Fn>
int TweenManager::KillWhere(bool complete, Fn&& match) {
  int count = 0;
  const std::size_t n = roots_.size();  // not what their callbacks make
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = roots_[i].get();
    if (!t->active || t->parent || !match(*t)) continue;
    KillCore(*t, complete, false);
    ++count;
  }
  Compact();
  return count;
}

int TweenManager::KillAll(bool complete) {
  return KillWhere(complete, [](const TweenCore&) { return true; });
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  const ObjectLife* life = target->Life().get();
  return KillWhere(complete, [life](const TweenCore& t) { return t.Animates(life); });
}

int TweenManager::Kill(std::string_view id, bool complete) {
  return KillWhere(complete, [id](const TweenCore& t) { return t.id == id; });
}

int TweenManager::Validate() {
  int count = 0;
  const std::size_t n = roots_.size();  // finished listeners may make tweens
  for (std::size_t i = 0; i < n; ++i) {
    TweenCore* t = roots_[i].get();
    if (!t->active || t->parent || !t->HasDeadTarget()) continue;
    KillCore(*t, false, true);
    ++count;
  }
  Compact();
  return count;
}

bool TweenManager::GetIsTweening(const Object* target) const {
  if (!target) return false;
  const ObjectLife* life = target->Life().get();
  return std::any_of(roots_.begin(), roots_.end(),
                     [life](const auto& t) { return t->active && !t->parent && t->Animates(life); });
}

int TweenManager::TotalActiveTweens() const {
  return static_cast<int>(
      std::count_if(roots_.begin(), roots_.end(), [](const auto& t) { return t->active && !t->parent; }));
}

int TweenManager::TotalPlayingTweens() const {
  return static_cast<int>(std::count_if(roots_.begin(), roots_.end(), [](const auto& t) {
    return t->active && !t->parent && t->playing && !t->complete;
  }));
}

Tween TweenManager::Exclusive(const void* owner, Tween tween) {
  Tween previous = exclusive_[owner];
  exclusive_[owner] = tween;
  if (!(previous == tween)) previous.Kill(false);
  if (exclusive_.size() > exclusivePruneAt_) {
    std::erase_if(exclusive_, [](const auto& kv) { return !kv.second.GetIsActive(); });
    exclusivePruneAt_ = std::max<std::size_t>(64, exclusive_.size() * 2);
  }
  return tween;
}

void TweenManager::KillExclusive(const void* owner, bool complete) {
  auto it = exclusive_.find(owner);
  if (it == exclusive_.end()) return;
  Tween previous = it->second;
  exclusive_.erase(it);
  previous.Kill(complete);
}

// --- making tweens

Sequence TweenManager::NewSequence() {
  return Sequence(Adopt(std::make_shared<Detail::SequenceCore>(*this)).Core());
}

template <class Core, class... A>
Tween TweenManager::Make(Object* target, A&&... args) {
  auto core = std::make_shared<Core>(*this, std::forward<A>(args)...);
  Aim(*core, target);
  return Adopt(std::move(core));
}

Tween TweenManager::MakeValue(std::function<float()> g, std::function<void(float)> s, float end, float duration,
                              Object* target) {
  return Make<Detail::ValueCore<float>>(target, std::move(g), std::move(s), end, Seconds(duration));
}

Tween TweenManager::MakeValue(std::function<int()> g, std::function<void(int)> s, int end, float duration,
                              Object* target) {
  return Make<Detail::ValueCore<int>>(target, std::move(g), std::move(s), end, Seconds(duration));
}

Tween TweenManager::MakeValue(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float duration,
                              Object* target) {
  return Make<Detail::ValueCore<Vector2>>(target, std::move(g), std::move(s), end, Seconds(duration));
}

Tween TweenManager::MakeValue(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float duration,
                              Object* target) {
  return Make<Detail::ValueCore<Vector3>>(target, std::move(g), std::move(s), end, Seconds(duration));
}

Tween TweenManager::MakeValue(std::function<Color()> g, std::function<void(Color)> s, Color end, float duration,
                              Object* target) {
  return Make<Detail::ValueCore<Color>>(target, std::move(g), std::move(s), end, Seconds(duration));
}

Tween TweenManager::MakeRotation(std::function<float()> g, std::function<void(float)> s, float end, float duration,
                                 RotateMode mode, Object* target) {
  auto core = std::make_shared<Detail::ValueCore<float>>(*this, std::move(g), std::move(s), end, Seconds(duration));
  core->rotation = true;
  core->rotateMode = mode;
  Aim(*core, target);
  return Adopt(std::move(core));
}

Tween TweenManager::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                            float duration) {
  auto g = [getter] { return getter ? getter().a : 0.0f; };
  auto s = [getter, setter](float a) {
    if (!getter || !setter) return;
    Color c = getter();
    c.a = a;
    setter(c);
  };
  return MakeValue(std::function<float()>(g), std::function<void(float)>(s), endAlpha, duration);
}

Tween TweenManager::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
  auto value = std::make_shared<float>(from);
  return MakeValue(std::function<float()>([value] { return *value; }),
                   std::function<void(float)>([value, onValue = std::move(onValue)](float v) {
                     *value = v;
                     if (onValue) onValue(v);
                   }),
                   to, duration);
}

Tween TweenManager::Counter(int from, int to, float duration, std::function<void(int)> onValue) {
  auto value = std::make_shared<int>(from);
  return MakeValue(std::function<int()>([value] { return *value; }),
                   std::function<void(int)>([value, onValue = std::move(onValue)](int v) {
                     *value = v;
                     if (onValue) onValue(v);
                   }),
                   to, duration);
}

Tween TweenManager::MakePunch(std::function<float()> g, std::function<void(float)> s, float punch, float duration,
                              int vibrato, float elasticity, Object* target) {
  return Make<Detail::PathCore<float>>(target, std::move(g), std::move(s), PunchPoints(punch, duration, vibrato, elasticity),
                                  Seconds(duration));
}

Tween TweenManager::MakeShake(std::function<float()> g, std::function<void(float)> s, float duration, float strength,
                              int vibrato, float randomness, bool fadeOut, Object* target) {
  return Make<Detail::PathCore<float>>(target, std::move(g), std::move(s),
                                  ShakePoints(*this, strength, duration, vibrato, randomness, fadeOut), Seconds(duration));
}

Tween TweenManager::MakePunch(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 punch, float duration,
                              int vibrato, float elasticity, Object* target) {
  return Make<Detail::PathCore<Vector2>>(target, std::move(g), std::move(s), PunchPoints(punch, duration, vibrato, elasticity),
                                  Seconds(duration));
}

Tween TweenManager::MakeShake(std::function<Vector2()> g, std::function<void(Vector2)> s, float duration, Vector2 strength,
                              int vibrato, float randomness, bool fadeOut, Object* target) {
  return Make<Detail::PathCore<Vector2>>(target, std::move(g), std::move(s),
                                  ShakePoints(*this, strength, duration, vibrato, randomness, fadeOut), Seconds(duration));
}

Tween TweenManager::MakePunch(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 punch, float duration,
                              int vibrato, float elasticity, Object* target) {
  return Make<Detail::PathCore<Vector3>>(target, std::move(g), std::move(s), PunchPoints(punch, duration, vibrato, elasticity),
                                  Seconds(duration));
}

Tween TweenManager::MakeShake(std::function<Vector3()> g, std::function<void(Vector3)> s, float duration, Vector3 strength,
                              int vibrato, float randomness, bool fadeOut, Object* target) {
  return Make<Detail::PathCore<Vector3>>(target, std::move(g), std::move(s),
                                  ShakePoints(*this, strength, duration, vibrato, randomness, fadeOut), Seconds(duration));
}

}  // namespace Engine::Tweening
