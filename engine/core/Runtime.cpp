#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/AwaitedAnswers.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;

template <class Fn>
void Guarded(Component& c, const char* hook, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    Report::Exception(std::current_exception(),
                      std::string(hook) + " of " + (c.Owner() ? c.Owner()->Name() : std::string("?")));
  }
}
}  // namespace

Runtime::Runtime() : scenes_(std::make_unique<SceneManager>(*this)), previous_(g_current) {
  g_current = this;
  Time::Reset();
  components_.reserve(1024);
}

Runtime::~Runtime() {
  // Queued destroys first, then the scenes (their objects' OnDestroy may still use systems), then
  // systems, newest first.
  RunDestroyQueue();
  scenes_->UnloadAll();
  RunDestroyQueue();
  // Each system leaves the map before it goes, so a dying system never finds a dead one.
  while (!systemOrder_.empty()) {
    IRuntimeSystem* sys = systemOrder_.back().get();
    std::erase_if(systems_, [sys](const auto& kv) { return kv.second == sys; });
    std::unique_ptr<IRuntimeSystem> dying = std::move(systemOrder_.back());
    systemOrder_.pop_back();
    dying.reset();
  }
  systems_.clear();
  scenes_.reset();
  g_current = previous_;
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("no engine runtime exists");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::AddPhaseHandler(FramePhase phase, std::function<void()> fn) {
  handlers_[static_cast<std::size_t>(phase)].push_back(std::move(fn));
}

void Runtime::RunPhase(FramePhase p) {
  phase_ = p;
  auto& list = handlers_[static_cast<std::size_t>(p)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    try {
      list[i]();
    } catch (...) {
      Report::Exception(std::current_exception(), "frame phase handler");
    }
  }
}

void Runtime::RegisterComponent(Component* c) {
  if (c->registryIndex_ >= 0) return;
  c->registryIndex_ = static_cast<int>(components_.size());
  components_.push_back(c);
}

void Runtime::UnregisterComponent(Component* c) {
  const int i = c->registryIndex_;
  if (i < 0 || static_cast<std::size_t>(i) >= components_.size() || components_[static_cast<std::size_t>(i)] != c) return;
  components_[static_cast<std::size_t>(i)] = nullptr;
  c->registryIndex_ = -1;
  ++deadComponents_;
  std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
}

void Runtime::QueueStart(Component* c) { pendingStart_.push_back(c); }

void Runtime::QueueDestroy(Object* o) {
  for (auto& q : destroyQueue_)
    if (q.first == o && q.second->alive) return;
  destroyQueue_.emplace_back(o, o->Life());
}

template <class Fn>
void Runtime::ForEachLiveComponent(Fn&& fn) {
  // Components made during the walk are not started yet, so the walk skips them.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || !c->enabled_ || c->destroying_ || !c->owner_ || !c->owner_->ActiveInHierarchy())
      continue;
    fn(*c);
  }
}

void Runtime::RunStarts() {
  // Starts queued by other Starts run in the same phase.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->GetIsActiveAndEnabled()) continue;
    c->started_ = true;
    Guarded(*c, "Start", [&] { c->Start(); });
  }
  pendingStart_.clear();
}

void Runtime::RunDestroyQueue() {
  // Destroys queued by OnDestroy run in the same pass.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    auto [o, life] = destroyQueue_[i];
    if (life && life->alive) SceneObject::DestroyImmediate(o);
  }
  destroyQueue_.clear();
  if (deadComponents_ > 64 && deadComponents_ * 4 > components_.size()) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < components_.size(); ++r) {
      if (!components_[r]) continue;
      components_[r]->registryIndex_ = static_cast<int>(w);
      components_[w++] = components_[r];
    }
    components_.resize(w);
    deadComponents_ = 0;
  }
}

void Runtime::Step(float dt) {
  // On the virtual clock a frame starts only once the answers asked for before it are in.
  if (AwaitedAnswers* answers = FindSystem<AwaitedAnswers>()) answers->WaitBeforeFrame();
  inFrame_ = true;
  auto& t = Time::Mutable();
  t.frameCount += 1;
  t.unscaledDeltaTime = dt;
  t.deltaTime = dt * t.timeScale;
  t.unscaledTime += dt;
  t.time += t.deltaTime;
  frameStarted.Invoke();

  // Fixed steps catch game time up in 0.02 s steps.
  t.inFixedStep = true;
  const float realDelta = t.deltaTime;
  int guard = 0;
  while (t.fixedTime + t.fixedDeltaTime <= t.time + 1e-9 && guard++ < 50) {
    t.fixedTime += t.fixedDeltaTime;
    t.deltaTime = t.fixedDeltaTime;
    ForEachLiveComponent([](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    RunPhase(FramePhase::FixedStep);
  }
  if (guard >= 50) t.fixedTime = t.time;  // a huge frame: don't spiral
  t.deltaTime = realDelta;
  t.inFixedStep = false;

  RunPhase(FramePhase::Input);
  RunPhase(FramePhase::SceneOperations);
  scenes_->ProcessOperations();
  RunStarts();
  RunPhase(FramePhase::Start);
  ForEachLiveComponent([](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
  RunPhase(FramePhase::Update);
  RunPhase(FramePhase::UpdateTasks);
  RunPhase(FramePhase::Tweens);
  ForEachLiveComponent([](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
  RunPhase(FramePhase::LateUpdate);
  RunPhase(FramePhase::Render);
  RunPhase(FramePhase::EndOfFrame);
  phase_ = FramePhase::Destroy;
  RunDestroyQueue();
  RunPhase(FramePhase::Destroy);
  inFrame_ = false;
}

void Runtime::StepFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void Runtime::StepSeconds(float seconds, float dt) {
  const double end = Time::UnscaledTimeAsDouble() + seconds - 1e-6;
  while (Time::UnscaledTimeAsDouble() < end) Step(dt);
}

void Runtime::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  ForEachLiveComponent([&](Component& c) { Guarded(c, "OnApplicationPause", [&] { ComponentHooks::OnApplicationPause(c, paused); }); });
}

void Runtime::SetApplicationFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  ForEachLiveComponent([&](Component& c) { Guarded(c, "OnApplicationFocus", [&] { ComponentHooks::OnApplicationFocus(c, focused); }); });
}

void Runtime::NotifyApplicationQuit() {
  ForEachLiveComponent([](Component& c) { Guarded(c, "OnApplicationQuit", [&] { ComponentHooks::OnApplicationQuit(c); }); });
}

}  // namespace Engine
