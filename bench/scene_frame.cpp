// One frame of a playing hidden-object level with every item of the largest demo location on the
// list: the pointer moves over the picture (the pick test over every collider), the level clock
// and its display, the miss watcher, the item list, the floats and the heads-up display, as the
// binary runs the location headless. The level is the location's own with all its sets.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "game/Controllers/Scene.h"
#include "game/Game/Item.h"
#include "game/Loomlog/LogManager.h"
#include "AllocationCount.h"


namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr float FrameSeconds = 1.0f / 60;
// The largest demo locations have 40 items and 25 sets; harbor is one of them.
constexpr const char* Location = "harbor";

fs::path TempFolder(const char* name) {
  std::string pattern = (fs::temp_directory_path() / (std::string("seekscape-bench-") + name + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

// The built pack, linked, with the location asking for every one of its sets.
fs::path ContentWithEverySet(const fs::path& root) {
  const fs::path built = SEEKSCAPE_CONTENT_DIR;
  for (const auto& entry : fs::directory_iterator(built))
    if (entry.path().filename() != "Scenes") fs::create_directory_symlink(fs::absolute(entry.path()), root / entry.path().filename());
  fs::create_directories(root / "Scenes");
  for (const auto& entry : fs::directory_iterator(built / "Scenes"))
    if (entry.path().filename() != std::string(Location) + ".json")
      fs::create_symlink(fs::absolute(entry.path()), root / "Scenes" / entry.path().filename());
  Json scene = ReadJson(built / "Scenes" / (std::string(Location) + ".json"));
  for (Json& object : scene.at("objects"))
    if (object.contains("components"))
      for (Json& component : object.at("components"))
        if (component.value("type", "") == "Controllers.Scene") {
          component["sceneModeInfo"]["totalSets"] = 1000;
          component["sceneModeInfo"]["splitWeighting"] = 0;
          component["sceneModeInfo"]["specialItem"] = true;
          component["sceneModeInfo"]["bonusItem"] = true;
          component["sceneModeInfo"]["hiddenItem"] = true;
        }
  std::ofstream(root / "Scenes" / (std::string(Location) + ".json")) << scene.dump();
  return root;
}

class PlayingLevel {
 public:
  PlayingLevel() : content_(TempFolder("content")), data_(TempFolder("data")) {
    static const bool quiet = [] {
      Loomlog::LogOptions options;
      options.commandLine = {"bench", "--log-level", "Fatal"};
      return Loomlog::LogManager::Initialize(std::move(options));
    }();
    (void)quiet;
    ContentWithEverySet(content_);
    // The first start makes the profile; its settings then turn the first-run help off.
    Start();
    host_.reset();
    for (const auto& entry : fs::directory_iterator(data_))
      if (entry.is_directory()) {
        Json settings = ReadJson(entry.path() / "player_settings.json");
        settings["helpAndTooltipsMode"] = 0;
        settings["timeMode"] = 1;
        std::ofstream(entry.path() / "player_settings.json") << settings.dump();
      }
    Start();
  }
  ~PlayingLevel() {
    host_.reset();
    std::error_code ec;
    fs::remove_all(content_, ec);
    fs::remove_all(data_, ec);
  }

  Engine::Runtime& Runtime() { return host_->GetRuntime(); }
  const Controllers::Scene* Controller() const { return controller_; }

  // A pointer move somewhere over the picture, then the frame.
  void Frame(int i) {
    Engine::InputEvent e;
    e.type = Engine::InputEvent::Type::MouseMove;
    e.position = {static_cast<float>(100 + (i * 37) % 1080), static_cast<float>(80 + (i * 53) % 640)};
    Runtime().System<Engine::InputSystem>().Push(e);
    Runtime().Step(FrameSeconds);
  }

 private:
  void Start() {
    Engine::HostConfig config;
    config.args = {"bench"};
    config.contentDir = content_;
    config.dataDir = data_;
    config.seed = 1;
    config.backend = std::make_unique<Engine::HeadlessBackend>(Engine::Vector2{1280, 800});
    host_ = std::make_unique<Engine::Host>(std::move(config));
    host_->Start(Location);
    Runtime().StepSeconds(2.0f, FrameSeconds);
    controller_ = nullptr;
    if (Engine::Scene* scene = Runtime().Scenes().GetSceneByName(Location))
      for (int i = 0; i < scene->RootCount() && !controller_; ++i)
        controller_ = scene->GetRoot(i)->GetComponentInChildren<Controllers::Scene>(true);
  }

  fs::path content_;
  fs::path data_;
  std::unique_ptr<Engine::Host> host_;
  const Controllers::Scene* controller_ = nullptr;
};

void BM_ScenePlayingFrame(benchmark::State& state) {
  PlayingLevel level;
  if (!level.Controller() || level.Controller()->IsPaused()) {
    state.SkipWithError("the level is not playing");
    return;
  }
  for (int i = 0; i < 120; ++i) level.Frame(i);  // the first frames' allocations out of the way
  int i = 0;
  const long before = BenchKit::allocations.load();
  for (auto _ : state) level.Frame(i++);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(BenchKit::allocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["active items"] = static_cast<double>(level.Controller()->ActiveItems().size());
}
BENCHMARK(BM_ScenePlayingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
