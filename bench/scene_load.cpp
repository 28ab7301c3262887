// Loading a scene of 1,000 objects from a generated file: 100 groups, each with six plain items and
// one instance of a nested three-object template, every item with a component, its fields and a
// reference to its group.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BenchKit.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace {

class BenchItem : public Engine::Component {
 public:
  std::string label;
  float value = 0;
  Engine::Ref<Engine::SceneObject> group;
  void Deserialize(const nlohmann::json& d, Engine::Authoring::ReadContext& ctx) override {
    ctx.Read(d, "label", label);
    ctx.Read(d, "value", value);
    ctx.ReadRef(d, "group", group);
  }
};
SEEKSCAPE_REGISTER_COMPONENT(BenchItem, "Bench.Item");

constexpr int kGroups = 100;
constexpr int kObjects = kGroups * 10;

class Content : public BenchKit::TempContent {
 public:
  Content() {
    WriteResource("Bench/Card.json", R"({"$template": {
      "components": [{"type": "Bench.Item", "label": "card", "group": {"$ref": ""}}],
      "children": [{"name": "Face", "components": [{"type": "Bench.Item", "label": "face", "group": {"$ref": ""}}]},
                   {"name": "Back", "components": [{"type": "Bench.Item", "label": "back", "group": {"$ref": ""}}]}]}})");
    std::string scene = "{\"objects\": [\n";
    for (int g = 0; g < kGroups; ++g) {
      const std::string group = "Group" + std::to_string(g);
      scene += (g ? ",\n" : "") + std::string("{\"name\": \"") + group + "\", \"children\": [";
      for (int i = 0; i < 6; ++i) {
        scene += "{\"name\": \"Item" + std::to_string(i) + "\", \"components\": [" +
                 "{\"type\": \"Transform\", \"position\": [" + std::to_string(i) + ", " + std::to_string(g) + ", 0]}, " +
                 "{\"type\": \"Bench.Item\", \"label\": \"item\", \"value\": " + std::to_string(i * 0.5) +
                 ", \"group\": {\"$ref\": \"" + group + "\"}}]},";
      }
      scene += "{\"template\": \"Bench/Card\", \"name\": \"Card\", \"overrides\": {\"Face\": {\"Bench.Item\": {\"value\": 2}}}}]}";
    }
    scene += "\n]}\n";
    Scene("big", scene);
  }
};

// Through the scene manager, as the game loads it: read, build, wake, in one frame. Each load
// replaces the one before (single mode), so an iteration also unloads 1,000 objects.
void BM_LoadSceneThroughSceneManager(benchmark::State& state) {
  Content content;
  Engine::Runtime rt;
  Engine::Authoring::InstallSceneBuilder(rt, content.Root());
  for (auto _ : state) {
    auto op = rt.Scenes().LoadSceneAsync("big");
    rt.Step(1.0f / 60);
    if (!op->GetIsDone() || op->GetHasFailed()) {
      state.SkipWithError("the scene did not load");
      break;
    }
    benchmark::DoNotOptimize(rt.Scenes().GetActiveScene());
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_LoadSceneThroughSceneManager)->Unit(benchmark::kMillisecond);

// The builder alone: parse, compile (nested template expanded), build held back, resolve.
void BM_BuildSceneHeldBack(benchmark::State& state) {
  Content content;
  Engine::Runtime rt;
  Engine::Authoring::InstallSceneBuilder(rt, content.Root());
  const auto scenes = content.Root() / "Scenes";
  for (auto _ : state) {
    std::vector<std::unique_ptr<Engine::SceneObject>> roots;
    std::string error;
    if (!Engine::Authoring::BuildScene(scenes, "big", roots, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(roots.data());
    state.PauseTiming();
    roots.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_BuildSceneHeldBack)->Unit(benchmark::kMillisecond);

}  // namespace
