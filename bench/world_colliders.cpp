// Hit-testing a location's worth of colliders: 1,000 boxes, circles and polygons, some turned and
// scaled, most under sprite renderers with sorting orders, as the pointer, the ray queries and
// the trigger step see them.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"

using namespace Engine;

namespace {

constexpr int kColliders = 1000;

// 1,000 colliders over the 25.6 x 16 picture, with `triggers` of them triggers.
struct Location {
  explicit Location(int triggers = 0) {
    rt.System<WorldSystem>().SetScreenSize(Vector2{1280, 800});
    auto* cam = SceneObject::Create("Main Camera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(8);
    camera->SetIsMain(true);
    RandomSource random(42);
    SceneObject* root = SceneObject::Create("Items");
    for (int i = 0; i < kColliders; ++i) {
      auto* o = SceneObject::Create("item", root);
      o->GetTransform()->SetPosition({random.Range(-12.8f, 12.8f), random.Range(-8.0f, 8.0f), 0});
      o->GetTransform()->SetEulerZ(i % 3 == 0 ? random.Range(0.0f, 360.0f) : 0.0f);
      o->GetTransform()->SetLocalScale({random.Range(0.5f, 1.5f), random.Range(0.5f, 1.5f), 1});
      if (i % 4 != 0) o->AddComponent<SpriteRenderer>()->SetSortingOrder(i % 17);
      Collider2D* c = nullptr;
      switch (i % 3) {
        case 0: {
          auto* b = o->AddComponent<BoxCollider2D>();
          b->SetSize({0.8f, 0.6f});
          c = b;
          break;
        }
        case 1: {
          auto* circle = o->AddComponent<CircleCollider2D>();
          circle->SetRadius(0.4f);
          c = circle;
          break;
        }
        default: {
          auto* p = o->AddComponent<PolygonCollider2D>();
          p->SetPoints({{-0.5f, -0.4f}, {0.5f, -0.4f}, {0.6f, 0.1f}, {0, 0.5f}, {-0.6f, 0.1f}});
          c = p;
        }
      }
      c->SetIsTrigger(i < triggers);
    }
    for (int i = 0; i < 256; ++i) points.push_back({random.Range(-12.8f, 12.8f), random.Range(-8.0f, 8.0f)});
  }
  Runtime rt;
  Camera* camera = nullptr;
  std::vector<Vector2> points;
};

void BM_OverlapPoint(benchmark::State& state) {
  Location loc;
  auto& physics = loc.rt.System<PhysicsSystem>();
  std::size_t i = 0, hits = 0;
  for (auto _ : state) {
    Collider2D* c = physics.OverlapPoint(loc.points[i++ % loc.points.size()]);
    hits += c != nullptr;
    benchmark::DoNotOptimize(c);
  }
  if (hits == 0) state.SkipWithError("no point hit anything");
  state.counters["colliders"] = kColliders;
}
BENCHMARK(BM_OverlapPoint);

// What the pointer does each frame: the topmost collider under a screen point, through the camera.
void BM_PickAtScreenPoint(benchmark::State& state) {
  Location loc;
  auto& physics = loc.rt.System<PhysicsSystem>();
  std::vector<Vector2> screens;
  for (Vector2 p : loc.points) screens.push_back(loc.camera->WorldToScreenPoint(p).XY());
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(physics.PickAt(screens[i++ % screens.size()]));
}
BENCHMARK(BM_PickAtScreenPoint);

void BM_Raycast(benchmark::State& state) {
  Location loc;
  auto& physics = loc.rt.System<PhysicsSystem>();
  std::size_t i = 0;
  for (auto _ : state) {
    const Vector2 from = loc.points[i++ % loc.points.size()];
    benchmark::DoNotOptimize(physics.Raycast(from, {1, 0.25f}, 5));
  }
}
BENCHMARK(BM_Raycast);

// One fixed step's trigger contacts with a few triggers among the colliders.
void BM_TriggerStep(benchmark::State& state) {
  Location loc(static_cast<int>(state.range(0)));
  auto& physics = loc.rt.System<PhysicsSystem>();
  for (auto _ : state) physics.ProcessTriggers();
}
BENCHMARK(BM_TriggerStep)->Arg(10)->Arg(100);

}  // namespace
