// Building a frame's draw list for a location of 2,000 sprites: culling, sorting (by sorting order,
// or, when everything ties, by z and hierarchy order) and the quads in screen pixels.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldSystem.h"

using namespace Engine;

namespace {

constexpr int kSprites = 2000;

std::unique_ptr<Sprite> Picture() {
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = 64;
  tex->height = 64;
  tex->pixels.assign(64 * 64 * 4, 255);
  return std::make_unique<Sprite>(tex, Rect{0, 0, 64, 64});
}

// range(0): 0 distinct sorting orders, 1 every sprite tied (hierarchy order decides).
void BM_BuildDrawList(benchmark::State& state) {
  const bool tied = state.range(0) != 0;
  auto sprite = Picture();
  Runtime rt;
  rt.System<WorldSystem>().SetScreenSize(Vector2{1280, 800});
  auto* cam = SceneObject::Create("Main Camera");
  cam->GetTransform()->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->SetOrthographicSize(8);
  camera->SetIsMain(true);
  RandomSource random(7);
  // Sets of items under groups, as a location's layout holds them; a few lie outside the view.
  for (int g = 0; g < 20; ++g) {
    SceneObject* group = SceneObject::Create("Set");
    group->GetTransform()->SetPosition({random.Range(-2.0f, 2.0f), random.Range(-1.0f, 1.0f), 0});
    for (int i = 0; i < kSprites / 20; ++i) {
      auto* o = SceneObject::Create("item", group);
      o->GetTransform()->SetLocalPosition({random.Range(-15.0f, 15.0f), random.Range(-9.0f, 9.0f), 0});
      o->GetTransform()->SetLocalEulerZ(random.Range(-30.0f, 30.0f));
      auto* r = o->AddComponent<SpriteRenderer>();
      r->SetSprite(sprite.get());
      r->SetSortingOrder(tied ? 0 : random.Range(0, 5000));
    }
  }
  auto& render = rt.System<Render::RenderSystem>();
  Render::DrawList list;
  const Vector2 screen{1280, 800};
  for (auto _ : state) {
    render.BuildFrame(list, screen);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  if (list.vertices.size() < 6 * 1000) state.SkipWithError("fewer sprites drawn than expected");
  state.counters["quads"] = static_cast<double>(list.vertices.size() / 6);
}
BENCHMARK(BM_BuildDrawList)->Arg(0)->Arg(1);

}  // namespace
