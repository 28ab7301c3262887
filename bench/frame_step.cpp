// One frame of the engine under a steady load: 10,000 objects with an updating component,
// 1,000 running tweens and 1,000 suspended tasks. And a steady UI frame of the "dialogs_menu"
// screen with its pause menu open, headless and drawn offscreen by SDL at 1280 x 800.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "DialogScreen.h"
#include "engine/async/Async.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweening.h"
#include "AllocationCount.h"

using namespace Engine;


namespace {

class Spinner : public Component {
 protected:
  void Update() override { GetTransform()->SetLocalEulerZ(GetTransform()->LocalEulerZ() + 1.0f); }
};

Task<void> Waiter(const bool* stop) {
  while (!*stop) co_await Tasks::Delay(1000.0f);
}

void BM_FrameStep(benchmark::State& state) {
  Runtime rt;
  std::vector<SceneObject*> roots;
  for (int i = 0; i < 100; ++i) {
    auto* root = SceneObject::Create("group");
    for (int j = 0; j < 99; ++j) SceneObject::Create("leaf", root)->AddComponent<Spinner>();
    roots.push_back(root);
  }
  std::vector<float> values(1000);
  for (auto& v : values)
    Tweening::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1e6f).SetLoops(-1);
  bool stop = false;
  std::vector<Task<void>> tasks;
  for (int i = 0; i < 1000; ++i) tasks.push_back(Waiter(&stop));
  rt.StepFrames(3, 1.0f / 60);  // starts and first allocations out of the way
  const long before = BenchKit::allocations.load();
  for (auto _ : state) rt.Step(1.0f / 60);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(BenchKit::allocations.load() - before) / static_cast<double>(state.iterations()));
  stop = true;
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  Runtime rt;
  for (auto _ : state) rt.Step(1.0f / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_UiFrameWithDialog(benchmark::State& state) {
  Bench::DialogScreen screen(state.range(0) != 0, 1280, 800);
  if (!screen.Error().empty()) {
    state.SkipWithError(screen.Error().c_str());
    return;
  }
  screen.OpenMenu();
  screen.Seconds(0.5f);
  const long before = BenchKit::allocations.load();
  for (auto _ : state) screen.Frame();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(BenchKit::allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UiFrameWithDialog)->ArgName("sdl")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
