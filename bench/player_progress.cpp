// Loading and saving a player's progress: a full game's file (50 locations, every level with its
// result, item counts of every kind, shield orders, counters). The file is read at every profile
// change and written after every level, at every dialog opening and on every pause.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/threading/FileWriteQueue.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/StoredFiles.h"

using Player::PlayerProgress;

namespace {

// The saves write a debug entry each: kept off the console.
[[maybe_unused]] const bool kQuietLog = [] {
  Loomlog::LogOptions options;
  options.commandLine = {"bench_player_progress", "--log-level", "Fatal"};
  return Loomlog::LogManager::Initialize(std::move(options));
}();

constexpr int kLocations = 50;
constexpr int kLevelsPerLocation = 12;
constexpr int kItemsPerLocation = 40;

PlayerProgress FullProgress() {
  PlayerProgress p;
  p.Clear();
  const char* modes[] = {"word", "5050", "riddle", "sequence"};
  for (int s = 0; s < kLocations; ++s) {
    const std::string scene = "location_" + std::to_string(s);
    p.SetPasses(scene, 2, false);
    p.SetLevelIndex(scene, kLevelsPerLocation, false);
    p.SetLevelIndex(scene, 3, true);
    p.SetSceneLevelsCompleted(scene, false);
    p.SetIsSpecialItemFound(scene, s % 2 == 0);
    auto& items = p.GetPlayerItemCount(scene, "items");
    for (int i = 0; i < kItemsPerLocation; ++i) items.Set(scene + "_item_" + std::to_string(i), 1 + i % 5);
    for (int i = 1; i <= 5; ++i) p.GePlayerItemCountForSpecialItems(scene).OnFound("sc_" + scene + "_specialitem" + std::to_string(i));
    p.GetPlayerItemCountForBonusItems(scene).OnFound("robot_" + std::to_string(s));
    p.GetPlayerItemCountForHiddenItems(scene).OnFound(s % 3 == 0 ? "zubbo" : s % 3 == 1 ? "bear" : "ninja");
    p.GetScene(scene).SetSpecialItemOrder(std::vector<int>{3, 1, 5, 2, 4});
    for (int level = 0; level < kLevelsPerLocation; ++level)
      p.SetPlayerLevelProgress(scene, level, modes[level % 4], 60.0f + static_cast<float>(level) * 7.3f,
                               10000 + level * 250, level % 3, level, level == 5);
    p.SetDialogOpenedCount("Dialog_" + std::to_string(s), s % 4);
    p.SetHelpOpenedCount("help_" + std::to_string(s), 1);
  }
  p.SetTotalScore(1234567);
  p.SetTotalTime(98765.4f);
  for (const char* mode : modes) p.SetLevelForGameMode(mode, 40);
  return p;
}

std::filesystem::path BenchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "seekscape-bench-progress-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

void BM_ProgressToJson(benchmark::State& state) {
  const PlayerProgress progress = FullProgress();
  for (auto _ : state) {
    std::string text = progress.ToJson();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(progress.ToJson().size()));
}
BENCHMARK(BM_ProgressToJson)->Unit(benchmark::kMicrosecond);

void BM_ProgressFromJson(benchmark::State& state) {
  const std::string text = FullProgress().ToJson();
  for (auto _ : state) {
    PlayerProgress progress;
    Player::StoredFiles::ReadProblems problems;
    benchmark::DoNotOptimize(progress.LoadFromJsonText(text, problems));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ProgressFromJson)->Unit(benchmark::kMicrosecond);

// A file with one very large object (an edited or runaway counter map): reading must stay linear
// in the number of keys.
void BM_ProgressFromJsonManyKeys(benchmark::State& state) {
  PlayerProgress many;
  for (int64_t i = 0; i < state.range(0); ++i) many.SetDialogOpenedCount("Dialog_" + std::to_string(i), 1);
  const std::string text = many.ToJson();
  for (auto _ : state) {
    PlayerProgress progress;
    Player::StoredFiles::ReadProblems problems;
    benchmark::DoNotOptimize(progress.LoadFromJsonText(text, problems));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProgressFromJsonManyKeys)->RangeMultiplier(2)->Range(10000, 80000)->Unit(benchmark::kMillisecond)->Complexity();

// Through the file: the atomic write flushes to disk, so this is what a save costs the frame.
void BM_ProgressSave(benchmark::State& state) {
  const auto folder = BenchFolder();
  const PlayerProgress progress = FullProgress();
  for (auto _ : state) benchmark::DoNotOptimize(progress.Save(folder));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProgressSave)->Unit(benchmark::kMillisecond);

// The same save through the write queue: what the frame pays is the text, the disk work is the
// writer thread's (waited for outside the timing, so saves do not pile up).
void BM_ProgressSaveQueued(benchmark::State& state) {
  const auto folder = BenchFolder();
  Engine::Runtime runtime;
  auto& writes = runtime.System<Engine::FileWriteQueue>();
  PlayerProgress progress = FullProgress();
  progress.SetWriteQueue(&writes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(progress.Save(folder));
    state.PauseTiming();
    writes.WaitIdle();
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProgressSaveQueued)->Unit(benchmark::kMillisecond);

void BM_ProgressLoad(benchmark::State& state) {
  const auto folder = BenchFolder();
  FullProgress().Save(folder);
  for (auto _ : state) {
    PlayerProgress progress;
    progress.Clear();
    benchmark::DoNotOptimize(progress.Load(folder));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProgressLoad)->Unit(benchmark::kMillisecond);

}  // namespace
