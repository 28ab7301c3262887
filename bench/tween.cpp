// The tweening library's hot paths: making and finishing a tween, and a frame of many tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

// One tween made, played to its end in one frame, and dropped.
void BM_StartAndCompleteTween(benchmark::State& state) {
  TweenManager m;
  float v = 0;
  for (auto _ : state) {
    m.To([&] { return v; }, [&](float n) { v = n; }, 1.0f, 0.1f).SetEase(Ease::OutBack);
    m.Update(0.1f, 0.1f);
  }
  benchmark::DoNotOptimize(v);
  if (m.TotalActiveTweens() != 0) state.SkipWithError("tweens were left running");
}
BENCHMARK(BM_StartAndCompleteTween);

// One frame of `n` running float or vector tweens (endless yoyo loops, so they never finish).
void BM_UpdateRunningTweens(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const bool vectors = state.range(1) != 0;
  TweenManager m;
  m.SetTweensCapacity(static_cast<int>(n), 0);
  std::vector<float> floats(n, 0.0f);
  std::vector<Vector3> positions(n);
  for (std::size_t i = 0; i < n; ++i) {
    Tween t = vectors ? m.To([&, i] { return positions[i]; }, [&, i](Vector3 p) { positions[i] = p; },
                             Vector3{1, 2, 3}, 1.0f)
                      : m.To([&, i] { return floats[i]; }, [&, i](float x) { floats[i] = x; }, 1.0f, 1.0f);
    t.SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  }
  m.Update(0.0f, 0.0f);  // take the start values
  for (auto _ : state) m.Update(1.0f / 60, 1.0f / 60);
  benchmark::DoNotOptimize(floats.data());
  benchmark::DoNotOptimize(positions.data());
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_UpdateRunningTweens)->Args({1000, 0})->Args({1000, 1});

// One frame of 100 running sequences of 10 tweens each.
void BM_UpdateRunningSequences(benchmark::State& state) {
  TweenManager m;
  std::vector<float> values(1000, 0.0f);
  for (int s = 0; s < 100; ++s) {
    Sequence seq = m.NewSequence();
    for (int k = 0; k < 10; ++k) {
      float& v = values[static_cast<std::size_t>(s * 10 + k)];
      seq.Append(m.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.1f));
    }
    seq.SetLoops(-1, LoopType::Restart);
  }
  for (auto _ : state) m.Update(1.0f / 60, 1.0f / 60);
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_UpdateRunningSequences);

}  // namespace
