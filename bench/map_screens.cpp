// The screens over the background map of the states, as the binary runs them on the built pack:
// a first start to a main menu that takes input, a level's road from the world map through the
// loading card and back through the postcard, and what the process holds in memory at the map.
//
// BM_StartToMainMenu: headless, on the virtual clock, from the host's start to the main menu's
// input; CPU is the whole process's. The frames counter is the frames stepped, most of them the
// authored entrance (the map fading in, the states scaling in one by one).
// BM_MapRoad: from the world map to the harbor's level and back to the map, headless.
// BM_MapMemory: offscreen SDL at 2560 x 1600, a frame drawn at the main menu, at the map and in
// each level, as a window would show them: the resident memory at the map after the start and
// again after three levels' roads (run it alone, so no other benchmark's memory counts:
// --benchmark_filter=BM_MapMemory).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "BenchKit.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlDrawListRenderer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/host/Host.h"
#include "engine/resources/Resources.h"
#include "game/Controllers/Dialogs/DialogPrivacy.h"
#include "game/Controllers/MainMenu.h"
#include "game/Controllers/Map.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Core/TransitionManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/SceneLevels.h"
#include "game/Player/PlayerProfiles.h"
#include "game/UI/UIButton.h"

namespace {

namespace fs = std::filesystem;
constexpr float FrameSeconds = 1.0f / 60;
constexpr int MaxFrames = 60 * 60;

// Resident memory of this process, in MB.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

class Road {
 public:
  // Headless at 1280 x 800, or offscreen SDL at `width` x `height` drawing the frames Draw asks for.
  Road(bool sdl, int width = 1280, int height = 800) : data_(BenchKit::TempFolder("map")) {
    Engine::HostConfig config =
        BenchKit::PackHost(data_, {"bench", "-screen-width", std::to_string(width), "-screen-height", std::to_string(height)});
    if (sdl) {
      Engine::SdlBackendConfig sc;
      sc.offscreen = true;
      sc.width = width;
      sc.height = height;
      sc.drawOnlyReadFrames = true;
      sdl_ = BenchKit::UseSdl(config, sc, error_);
      if (!sdl_) return;
    } else {
      BenchKit::UseHeadless(config, width, height);
    }
    host_ = std::make_unique<Engine::Host>(std::move(config));
  }
  ~Road() {
    host_.reset();
    std::error_code ec;
    fs::remove_all(data_, ec);
  }
  Road(const Road&) = delete;
  Road& operator=(const Road&) = delete;

  const std::string& Error() const { return error_; }
  // What the pictures hold: their textures (in memory, for the software renderer) and the pixels
  // kept beside them, in MB.
  double TextureMegabytes() const { return sdl_ ? static_cast<double>(sdl_->Renderer().SpriteTextureBytes()) / (1 << 20) : 0; }
  double PixelMegabytes() { return static_cast<double>(Runtime().System<Engine::ResourceSystem>().PixelBytesHeld()) / (1 << 20); }
  // Draws the last frame (the SDL backend only).
  void Draw() {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    if (sdl_) sdl_->ReadFrame(rgba, w, h);
  }
  int Frames() const { return frames_; }

  // From the host's start to the main menu's input, the privacy notice of a first start accepted.
  bool StartToMainMenu() {
    host_->Start("startup");
    auto* privacy = Container().TryResolve<Controllers::DialogPrivacy>();
    return StepUntil([&] {
      if (privacy && privacy->State() == UI::DialogBaseCore::States::Open)
        if (Engine::SceneObject* accept = privacy->View()->Owner()->Find("Panel/Accept"))
          accept->GetComponent<UI::UIButton>()->Click();
      auto* menu = Find<Controllers::MainMenu>("mainMenu", "MainMenu");
      return menu && menu->GetIsReady();
    });
  }
  bool MenuToMap() {
    Find<Controllers::MainMenu>("mainMenu", "MainMenu")->OnStartButtonClicked();
    return StepUntil([&] { return MapReady() && !Runtime().Scenes().GetIsSceneLoaded("mainMenu"); });
  }
  // The harbor's first level through the loading card, then the way back to the map.
  bool LevelAndBack(bool draw = false) {
    auto* levels = Engine::Resources::Load<Game::SceneLevels>(Game().LevelsFolder() + "/Scenes/harbor_levels");
    const Game::SceneLevelInfo* level = levels ? levels->GetCurrentSceneLevelInfo(0, false) : nullptr;
    if (!level) return false;
    Container().Resolve<Core::TransitionManager>()->SetTransitionState(Core::TransitionManager::State::FromMap);
    Game().LoadGreetings("harbor", *level, levels->GetStateInfo());
    auto& scenes = Runtime().Scenes();
    if (!StepUntil([&] { return scenes.GetIsSceneLoaded("harbor") && !scenes.GetIsSceneLoaded("greetings"); })) return false;
    if (draw) Draw();
    Controllers::ScreenSwitch::LeaveLevel(Controllers::ScreenSwitch::Services::From(Container()),
                                          Core::TransitionManager::State::ReturnToMap);
    return StepUntil([&] { return MapReady() && !scenes.GetIsSceneLoaded("postcard"); });
  }

 private:
  Engine::Runtime& Runtime() { return host_->GetRuntime(); }
  Engine::Di::Container& Container() { return Runtime().System<Engine::Di::ProjectContext>().Container(); }
  Game::GameManager& Game() { return *Container().Resolve<Game::GameManager>(); }
  template <class T>
  T* Find(const char* scene, const char* root) {
    Engine::Scene* s = Runtime().Scenes().GetSceneByName(scene);
    Engine::SceneObject* o = s ? s->Find(root) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool MapReady() {
    auto* map = Find<Controllers::Map>("map", "Map");
    return map && map->GetIsReady();
  }
  template <class F>
  bool StepUntil(F&& done) {
    for (int i = 0; i < MaxFrames; ++i) {
      if (done()) return true;
      Runtime().Step(FrameSeconds);
      ++frames_;
    }
    return false;
  }

  fs::path data_;
  std::string error_;
  Engine::SdlBackend* sdl_ = nullptr;
  std::unique_ptr<Engine::Host> host_;
  int frames_ = 0;
};

void BM_StartToMainMenu(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto road = std::make_unique<Road>(false);
    state.ResumeTiming();
    if (!road->StartToMainMenu()) {
      state.SkipWithError("the main menu never took input");
      return;
    }
    state.PauseTiming();
    frames = road->Frames();
    road.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartToMainMenu)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MapRoad(benchmark::State& state) {
  Road road(false);
  if (!road.StartToMainMenu() || !road.MenuToMap()) {
    state.SkipWithError("the map never took input");
    return;
  }
  const int before = road.Frames();
  for (auto _ : state)
    if (!road.LevelAndBack()) {
      state.SkipWithError("the level's road did not come back to the map");
      return;
    }
  state.counters["frames"] = static_cast<double>(road.Frames() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MapRoad)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MapMemory(benchmark::State& state) {
  for (auto _ : state) {
    Road road(true, 2560, 1600);
    if (!road.Error().empty()) {
      state.SkipWithError(road.Error().c_str());
      return;
    }
    if (!road.StartToMainMenu()) {
      state.SkipWithError("the main menu never took input");
      return;
    }
    road.Draw();
    if (!road.MenuToMap()) {
      state.SkipWithError("the map never took input");
      return;
    }
    road.Draw();
    state.counters["RSS MB at the map"] = ResidentMegabytes();
    state.counters["texture MB"] = road.TextureMegabytes();
    state.counters["pixel MB"] = road.PixelMegabytes();
    for (int i = 0; i < 3; ++i)
      if (!road.LevelAndBack(true)) {
        state.SkipWithError("the level's road did not come back to the map");
        return;
      }
    road.Draw();
    state.counters["RSS MB after 3 levels"] = ResidentMegabytes();
  }
}
BENCHMARK(BM_MapMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
