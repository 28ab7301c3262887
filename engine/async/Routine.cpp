#include "engine/async/Routine.h"

#include <atomic>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Report.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
constexpr double kTimeTolerance = 1e-6;  // as for task delays

// Process-wide, so a handle kept past its runtime never names another runtime's routine.
std::uint64_t NextRoutineId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

bool IsCancellation(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const OperationCanceledException&) {
    return true;
  } catch (...) {
    return false;
  }
}
}  // namespace

RoutineRunner::RoutineRunner(Runtime& runtime) {
  // Tasks step first in the update phase, whoever asked for which system first.
  runtime.System<TaskScheduler>();
  entries_.reserve(64);
  runtime.AddPhaseHandler(FramePhase::FixedStep, [this] { RunPass(Pass::FixedStep); });
  runtime.AddPhaseHandler(FramePhase::UpdateTasks, [this] { RunPass(Pass::Update); });
  runtime.AddPhaseHandler(FramePhase::EndOfFrame, [this] { RunPass(Pass::EndOfFrame); });
}

RoutineRunner::~RoutineRunner() {
  // Frames die here; their locals may still stop or start routines, so work on a taken list.
  auto entries = std::move(entries_);
  entries_.clear();
  depth_ = 1;
  for (auto& e : entries) e.top.Reset();
}

RoutineRunner::Pass RoutineRunner::PassOf(Detail::RoutineWait wait) {
  switch (wait) {
    case Detail::RoutineWait::EndOfFrame:
      return Pass::EndOfFrame;
    case Detail::RoutineWait::FixedStep:
      return Pass::FixedStep;
    default:
      return Pass::Update;
  }
}

bool RoutineRunner::GetIsOwnerLive(const Entry& e) const {
  Component* c = e.owner.Get();
  return c && c->Owner() && c->Owner()->ActiveInHierarchy();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  if (!routine.GetIsValid()) return {};
  if (!owner.GetIsAlive() || !owner.Owner() || !owner.Owner()->ActiveInHierarchy()) {
    Report::Error("a routine can't start: its owner " + (owner.Owner() ? owner.Owner()->Name() : std::string("?")) +
                  " is destroyed or inactive");
    return {};
  }
  Entry e;
  e.id = NextRoutineId();
  e.owner = Ref<Component>(&owner);
  e.ownerPtr = &owner;
  e.leaf = routine.GetHandle();
  e.top = std::move(routine);
  const RoutineHandle handle{e.id};
  entries_.push_back(std::move(e));
  Step(entries_.size() - 1);
  return handle;
}

bool RoutineRunner::GetIsReady(std::size_t i, int frame) {
  Entry& e = entries_[i];
  auto& p = e.leaf.promise();
  switch (p.wait) {
    case Detail::RoutineWait::None:
    case Detail::RoutineWait::Nested:
      return true;
    case Detail::RoutineWait::NextFrame:
      return frame > e.frame;
    case Detail::RoutineWait::Seconds:
    case Detail::RoutineWait::SecondsRealtime:
      if (frame <= e.frame) return false;
      e.elapsed += p.wait == Detail::RoutineWait::Seconds ? Time::DeltaTime() : Time::UnscaledDeltaTime();
      return e.elapsed + kTimeTolerance >= p.seconds;
    case Detail::RoutineWait::EndOfFrame:
    case Detail::RoutineWait::FixedStep:
      return true;
    case Detail::RoutineWait::Until:
    case Detail::RoutineWait::While:
      try {
        // The predicate is user code: `e` may move while it runs, `p` lives in the frame.
        const bool value = !p.predicate || p.predicate();
        return p.wait == Detail::RoutineWait::Until ? value : !value;
      } catch (...) {
        p.resumeError = std::current_exception();
        return true;
      }
    case Detail::RoutineWait::Task:
      if (!p.task->GetIsDone()) return false;
      p.TakeTaskOutcome(p.task.get());
      p.task.reset();
      return true;
  }
  return true;
}

void RoutineRunner::RunPass(Pass pass) {
  const int frame = Time::FrameCount();
  ++depth_;
  // Routines started during the pass are appended and wait for the next one.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (entries_[i].id == 0 || entries_[i].running) continue;
    // Owners are checked for every routine in the update phase, so a routine on an inactive
    // owner stops then even while it waits; the other phases look only at their own.
    const Pass own = PassOf(entries_[i].leaf.promise().wait);
    if (pass != Pass::Update && own != pass) continue;
    if (!GetIsOwnerLive(entries_[i])) {
      Finish(i);
      continue;
    }
    if (own != pass || !GetIsReady(i, frame)) continue;
    Step(i);
  }
  --depth_;
  Compact();
}

void RoutineRunner::Step(std::size_t i) {
  ++depth_;
  entries_[i].running = true;
  for (;;) {
    const Routine::Handle leaf = entries_[i].leaf;
    leaf.promise().wait = Detail::RoutineWait::None;
    leaf.resume();  // user code: entries_ may grow (indices hold), this entry may be stopped
    if (entries_[i].stopped) break;
    auto& p = leaf.promise();
    if (leaf.done()) {
      if (!p.parent) break;
      // The nested routine ended: its parent goes on at once, seeing its failure at the yield.
      const Routine::Handle parent = p.parent;
      parent.promise().resumeError = std::exchange(p.error, nullptr);
      entries_[i].leaf = parent;
      parent.promise().child.Reset();
      continue;
    }
    if (p.wait == Detail::RoutineWait::Nested) {
      const Routine::Handle child = p.child.GetHandle();
      child.promise().parent = leaf;
      entries_[i].leaf = child;
      continue;
    }
    entries_[i].frame = Time::FrameCount();
    entries_[i].elapsed = 0;
    break;
  }
  entries_[i].running = false;
  const Routine::Handle leaf = entries_[i].leaf;
  if (entries_[i].stopped || leaf.done()) Finish(i);
  --depth_;
}

void RoutineRunner::Finish(std::size_t i) {
  Entry& e = entries_[i];
  std::exception_ptr error;
  if (e.leaf.done() && !e.leaf.promise().parent) error = e.leaf.promise().error;
  Routine top = std::move(e.top);
  e.id = 0;
  e.owner.Reset();
  e.ownerPtr = nullptr;
  e.leaf = {};
  // Destroying the frames runs the routine's destructors, which may start or stop routines.
  ++depth_;
  top.Reset();
  --depth_;
  if (error && !IsCancellation(error)) Tasks::ReportUnobserved(error);
  Compact();
}

std::size_t RoutineRunner::Find(RoutineHandle handle) const {
  if (!handle) return entries_.size();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].id == handle.id) return i;
  return entries_.size();
}

void RoutineRunner::Stop(RoutineHandle handle) {
  const std::size_t i = Find(handle);
  if (i == entries_.size()) return;
  if (entries_[i].running) {
    entries_[i].stopped = true;  // finished when its step returns
    return;
  }
  entries_[i].stopped = true;
  Finish(i);
}

void RoutineRunner::StopAll(const Component& owner) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].id == 0 || entries_[i].ownerPtr != &owner) continue;
    entries_[i].stopped = true;
    if (!entries_[i].running) {
      ++depth_;  // keep indices while this walk goes on
      Finish(i);
      --depth_;
    }
  }
  Compact();
}

bool RoutineRunner::GetIsRunning(RoutineHandle handle) const {
  const std::size_t i = Find(handle);
  return i != entries_.size() && !entries_[i].stopped;
}

void RoutineRunner::Compact() {
  if (depth_ > 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return Runtime::Current().System<RoutineRunner>().Start(owner, std::move(routine));
}

void StopRoutine(RoutineHandle handle) {
  if (!handle || !Runtime::HasCurrent()) return;
  if (auto* r = Runtime::Current().FindSystem<RoutineRunner>()) r->Stop(handle);
}

void StopAllRoutines(Component& owner) {
  if (!Runtime::HasCurrent()) return;
  if (auto* r = Runtime::Current().FindSystem<RoutineRunner>()) r->StopAll(owner);
}

bool GetIsRoutineRunning(RoutineHandle handle) {
  if (!handle || !Runtime::HasCurrent()) return false;
  auto* r = Runtime::Current().FindSystem<RoutineRunner>();
  return r && r->GetIsRunning(handle);
}

}  // namespace Engine
