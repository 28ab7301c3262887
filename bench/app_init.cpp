// The cost of the App's one-time start-up on a fresh runtime over the built pack: default language,
// level set, a localization update of 600 terms in two languages, then the player profiles, for a
// first launch (the first profile is made and written) and for a returning player (read back).
// The frames it takes are stepped on the virtual clock; the runtime's making is not measured.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Localization.h"
#include "game/Core/App.h"
#include "game/Loomlog/LogManager.h"

namespace {

// The log stays quiet but for fatal entries, as a release run with "--log-level Fatal" would.
[[maybe_unused]] const bool kQuietLog = [] {
  Loomlog::LogOptions options;
  options.commandLine = {"bench_app_init", "--log-level", "Fatal"};
  return Loomlog::LogManager::Initialize(std::move(options));
}();

std::filesystem::path TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "seekscape-bench-init-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// The built content pack, seen through a folder of the benchmark's own whose localization update
// is a generated one.
class Pack {
 public:
  Pack() : root_(TempFolder()) {
    namespace fs = std::filesystem;
    const fs::path built = SEEKSCAPE_CONTENT_DIR;
    for (const auto& entry : fs::directory_iterator(built))
      if (entry.path().filename() != "StreamingAssets")
        fs::create_directory_symlink(fs::absolute(entry.path()), root_ / entry.path().filename());
    fs::create_directories(root_ / "StreamingAssets");
    std::ofstream csv(root_ / "StreamingAssets" / "localization.csv");
    csv << "Key,Type,Desc,English [en-US],German [de]\n";
    for (int i = 0; i < 600; ++i)
      csv << "TERM_" << i << ",Text,,\"Text number " << i << ", in English\",\"Text Nummer " << i << ", deutsch\"\n";
  }
  ~Pack() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// One run's engine without any scene: the project context of the pack over a data folder.
class Run {
 public:
  Run(const Pack& pack, const std::filesystem::path& data) {
    Engine::Paths::SetDataPath(pack.Root());
    Engine::Paths::SetPersistentDataPath(data);
    preferences_ = std::make_unique<Engine::Preferences>(data);
    Engine::Preferences::SetCurrent(preferences_.get());
    platform_ = std::make_unique<Engine::Platform>(
        std::make_unique<Engine::HeadlessPlatformBackend>(Engine::HeadlessPlatformBackend::Config::Desktop()));
    Engine::Platform::SetCurrent(platform_.get());
    Engine::Text::Localization::SetCurrent(&localization_);
    runtime_ = std::make_unique<Engine::Runtime>();
    Engine::AttachBackend(*runtime_, backend_);
    Engine::Authoring::InstallSceneBuilder(*runtime_, pack.Root());
    Engine::Di::ProjectContext::Install(*runtime_);
    app_ = Engine::Di::ProjectContext::Install(*runtime_).Container().Resolve<Core::App>();
  }
  ~Run() {
    runtime_.reset();
    Engine::Text::Localization::SetCurrent(nullptr);
    Engine::Platform::SetCurrent(nullptr);
    Engine::Preferences::SetCurrent(nullptr);
  }
  // Init to its end; false when it failed.
  bool Init() {
    Engine::Task<void> init = app_->Init();
    while (!init.GetIsCompleted()) runtime_->Step(1.0f / 60);
    return init.GetIsCompletedSuccessfully();
  }

 private:
  Engine::HeadlessBackend backend_;
  Engine::Text::Localization localization_;
  std::unique_ptr<Engine::Preferences> preferences_;
  std::unique_ptr<Engine::Platform> platform_;
  std::unique_ptr<Engine::Runtime> runtime_;
  Core::App* app_ = nullptr;
};

void BM_AppInit(benchmark::State& state) {
  const bool returning = state.range(0) != 0;
  const Pack pack;
  for (auto _ : state) {
    state.PauseTiming();
    const std::filesystem::path data = TempFolder();
    if (returning) Run(pack, data).Init();
    {
      Run run(pack, data);
      state.ResumeTiming();
      if (!run.Init()) state.SkipWithError("App.Init failed");
      state.PauseTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    state.ResumeTiming();
  }
}
// Its cost is mostly waiting for the disk (the first profile's files are written and flushed), not
// CPU: measured and sized in wall time.
BENCHMARK(BM_AppInit)->ArgName("returning")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
