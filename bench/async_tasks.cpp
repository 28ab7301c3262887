// Costs of the frame loop's tasks and routines: resuming one task per frame, a thousand suspended
// tasks over a frame (all resumed, or all still waiting), a completion-source round trip, and a
// thousand routines stepping. "allocs/frame" counts heap allocations per stepped frame: in the
// steady state it must stay zero.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/async/Async.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "AllocationCount.h"


namespace {

using namespace Engine;

constexpr float kDt = 1.0f / 60;

Task<void> EveryFrame(const bool& running, long& resumes) {
  while (running) {
    co_await Tasks::NextFrame();
    ++resumes;
  }
}

Task<void> WaitLong(const bool& running) {
  while (running) co_await Tasks::Delay(1e6f);
}

Task<int> AwaitSource(CompletionSource<int> source) {
  const int v = co_await source.GetTask();
  co_return v + 1;
}

Routine StepEveryFrame(long& steps) {
  for (;;) {
    ++steps;
    co_yield nullptr;
  }
}

struct Probe : Component {};

// Steps frames in the timed loop and reports resumptions and allocations per frame.
template <class Body>
void StepFrames(benchmark::State& state, Runtime& rt, long& resumes, Body&& afterLoop) {
  rt.Step(kDt);  // warm the lists up
  const long allocationsBefore = BenchKit::allocations.load();
  const long resumesBefore = resumes;
  for (auto _ : state) rt.Step(kDt);
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(BenchKit::allocations.load() - allocationsBefore) / frames;
  state.counters["resumes/frame"] = static_cast<double>(resumes - resumesBefore) / frames;
  afterLoop();
}

void BM_ResumeOneTaskPerFrame(benchmark::State& state) {
  Runtime rt;
  bool running = true;
  long resumes = 0;
  Task<void> task = EveryFrame(running, resumes);
  StepFrames(state, rt, resumes, [&] {
    running = false;
    rt.Step(kDt);
  });
}
BENCHMARK(BM_ResumeOneTaskPerFrame);

void BM_SuspendedTasksResumedEachFrame(benchmark::State& state) {
  Runtime rt;
  bool running = true;
  long resumes = 0;
  std::vector<Task<void>> tasks;
  for (int i = 0; i < state.range(0); ++i) tasks.push_back(EveryFrame(running, resumes));
  StepFrames(state, rt, resumes, [&] {
    running = false;
    rt.Step(kDt);
  });
}
BENCHMARK(BM_SuspendedTasksResumedEachFrame)->Arg(1000);

void BM_SuspendedTasksStillWaiting(benchmark::State& state) {
  Runtime rt;
  bool running = true;
  long resumes = 0;
  std::vector<Task<void>> tasks;
  for (int i = 0; i < state.range(0); ++i) tasks.push_back(WaitLong(running));
  StepFrames(state, rt, resumes, [] {});
}
BENCHMARK(BM_SuspendedTasksStillWaiting)->Arg(1000);

void BM_CompletionSourceRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    CompletionSource<int> source;
    Task<int> t = AwaitSource(source);
    source.SetResult(1);
    benchmark::DoNotOptimize(t.Result());
  }
}
BENCHMARK(BM_CompletionSourceRoundTrip);

void BM_RoutinesSteppedEachFrame(benchmark::State& state) {
  Runtime rt;
  Probe* owner = SceneObject::Create("owner")->AddComponent<Probe>();
  long steps = 0;
  for (int i = 0; i < state.range(0); ++i) (void)StartRoutine(*owner, StepEveryFrame(steps));
  StepFrames(state, rt, steps, [&] { StopAllRoutines(*owner); });
}
BENCHMARK(BM_RoutinesSteppedEachFrame)->Arg(1000);

}  // namespace
