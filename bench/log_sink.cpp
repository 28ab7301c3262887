// Hot paths of the logging sink: rendering a message template, and writing a burst of events to the
// log file (every method entry writes a trace, so a busy frame can write hundreds).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/log/FileSink.h"
#include "engine/log/Pipeline.h"

using namespace Engine::Log;

namespace {

constexpr const char* kLine =
    "{Timestamp:HH:mm:ss} [{Level:u3}] {SourceContext} \u25BA {CallerMemberName}{Message:lj}{NewLine}{Exception}";

void BM_RenderMessageTemplate(benchmark::State& state) {
  const std::array<LogValue, 3> values{LogValue("map"), LogValue(2), LogValue(0.75)};
  std::string out;
  for (auto _ : state) {
    const auto parsed = MessageTemplate::Parse("loading... {SceneName} mode {Mode} progress {Progress}");
    const auto properties = parsed->Bind(values);
    out.clear();
    parsed->Render(properties, true, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RenderMessageTemplate);

void BM_RenderOutputLine(benchmark::State& state) {
  const OutputTemplate line(kLine);
  LogEvent event;
  event.timestamp = std::chrono::system_clock::now();
  event.level = LogLevel::Information;
  event.messageTemplate = MessageTemplate::Parse("loading... {SceneName} mode {Mode}");
  event.properties = {{"SceneName", "map"}, {"Mode", "Additive"}, {"SourceContext", "App"}, {"CallerMemberName", "LoadSceneAsync "}};
  std::string out;
  for (auto _ : state) {
    out.clear();
    line.Render(event, out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_RenderOutputLine);

void BM_FileSinkWrite10000(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / ("seekscape_bench_log_" + std::to_string(::getpid()));
  const auto path = folder / "bench.log";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    auto sink = std::make_shared<FileSink>(path, OutputTemplate(kLine));
    const Logger log = Logger(std::make_shared<Pipeline>(PipelineOptions{LogLevel::Verbose, {}, {{sink}}, {}}))
                           .ForContext("SourceContext", "App")
                           .ForContext("CallerMemberName", "Update ");
    state.ResumeTiming();
    for (int i = 0; i < 10000; ++i) log.Debug("frame {Frame} items {Count} ratio {Ratio}", i, 12, 0.5);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FileSinkWrite10000)->Unit(benchmark::kMillisecond);

}  // namespace
