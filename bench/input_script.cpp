// Input scripts with a burst of commands at one time, and a CSV import with many language
// columns: both should grow with their size, not its square.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/text/LanguageSource.h"

using namespace Engine;

namespace {

void BM_InputScriptBurst(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::string text;
  for (int i = 0; i < n; ++i) text += "0 click " + std::to_string(i % 1000) + " 10\n";
  const auto commands = ParseInputScript(text, "burst").commands;
  for (auto _ : state) {
    Runtime rt;
    auto& player = rt.System<InputScriptPlayer>();
    player.Load(commands);
    rt.StepFrames(3, 1.0f / 60);
    benchmark::DoNotOptimize(player.GetIsFinished());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_InputScriptBurst)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity();

void BM_CsvLanguageColumns(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::string csv = "Key";
  for (int i = 0; i < n; ++i) csv += ",Lang" + std::to_string(i) + " [x" + std::to_string(i) + "]";
  csv += "\nhello";
  for (int i = 0; i < n; ++i) csv += ",t" + std::to_string(i);
  csv += "\n";
  for (auto _ : state) {
    Text::LanguageSource source;
    benchmark::DoNotOptimize(source.ImportCsv(csv, Text::CsvUpdateMode::Replace));
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_CsvLanguageColumns)->RangeMultiplier(4)->Range(1 << 8, 1 << 12)->Complexity();

}  // namespace
