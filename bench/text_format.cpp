// Formatting as the heads-up display does it every frame: a score in the configured number
// format, and a composite text with three arguments.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"

namespace {

using Engine::Text::Culture;
using Engine::Text::NumberFormat;

void BM_ScoreN0(benchmark::State& state) {
  NumberFormat nf = Culture("de-DE").GetNumberFormat();
  nf.groupSeparator = " ";
  int score = 1234567;
  for (auto _ : state) {
    std::string s = Engine::Text::ToString(score, "N0", nf);
    benchmark::DoNotOptimize(s);
    ++score;
  }
}
BENCHMARK(BM_ScoreN0);

void BM_PercentP0(benchmark::State& state) {
  const Culture de("de-DE");
  double progress = 0.456;
  for (auto _ : state) {
    std::string s = Engine::Text::ToString(progress, "P0", de);
    benchmark::DoNotOptimize(s);
    progress += 1e-7;
  }
}
BENCHMARK(BM_PercentP0);

void BM_Composite3Args(benchmark::State& state) {
  const Culture en("en-US");
  int found = 3;
  for (auto _ : state) {
    std::string s = Engine::Text::Format(en, "{0:00} / {1:00} found, {2:N0} points", found, 12, 98765.0);
    benchmark::DoNotOptimize(s);
    found = (found + 1) % 12;
  }
}
BENCHMARK(BM_Composite3Args);

void BM_CountdownF1(benchmark::State& state) {
  const Culture inv;
  float remaining = 10.0f;
  for (auto _ : state) {
    std::string s = Engine::Text::ToString(remaining, "F1", inv);
    benchmark::DoNotOptimize(s);
    remaining = remaining > 0 ? remaining - 0.1f : 10.0f;
  }
}
BENCHMARK(BM_CountdownF1);

void BM_ReverseGraphemeClusters(benchmark::State& state) {
  const std::string word = "CAF\u00C9 NA\u00CFVE \U0001F44D\U0001F3FD";
  for (auto _ : state) {
    std::string s = Engine::Text::ReverseGraphemeClusters(word);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ReverseGraphemeClusters);

void BM_TranslationWithParameters(benchmark::State& state) {
  Engine::Text::Localization loc;
  Engine::Text::LanguageSource source;
  const int en = source.AddLanguage("English", "en-US");
  source.SetTranslation("X_OF_Y", en, "{[X]} of {[Y]}");
  loc.AddSource(std::move(source));
  Engine::Text::LocalizationParams params;
  params.SetParameterValue("X", "2");
  params.SetParameterValue("Y", "3");
  for (auto _ : state) {
    auto s = loc.GetTranslation("X_OF_Y", &params);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_TranslationWithParameters);

}  // namespace
