// The event system's raycast through a full-screen canvas of 1,000 graphics (a 40 x 25 grid of
// images in ten panels, one of them clipped by a mask and one behind a group that takes no
// raycasts), at points spread over the screen: the cost the pointer pays every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

constexpr Vector2 kScreen{1280, 800};

struct Scene {
  Scene() : backend(kScreen) {
    AttachBackend(rt, backend);
    SceneObject* root = SceneObject::Create("Canvas", nullptr, true);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    canvas->UpdateRoot(kScreen);
    for (int p = 0; p < 10; ++p) {
      // Panels of 4 columns by 25 rows, side by side.
      SceneObject* panel = SceneObject::Create("Panel" + std::to_string(p), root, true);
      LayoutRect* pr = panel->GetLayoutRect();
      pr->SetAnchors({0, 0}, {0, 0});
      pr->SetPivot({0, 0});
      pr->SetAnchoredPosition({p * 128.0f, 0});
      pr->SetSizeDelta({128, 800});
      if (p == 3) panel->AddComponent<RectMask2D>();
      if (p == 6) panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
      for (int i = 0; i < 100; ++i) {
        SceneObject* o = SceneObject::Create("Cell", panel, true);
        LayoutRect* r = o->GetLayoutRect();
        r->SetAnchors({0, 0}, {0, 0});
        r->SetPivot({0, 0});
        r->SetAnchoredPosition({(i % 4) * 32.0f, (i / 4) * 32.0f});
        r->SetSizeDelta({30, 30});
        o->AddComponent<Image>();
      }
    }
    for (int i = 0; i < 64; ++i) points.push_back({(i * 97 % 1280) + 0.5f, (i * 61 % 800) + 0.5f});
    EventSystem::Current();
    rt.Step(1.0f / 60);
  }
  Runtime rt;
  HeadlessBackend backend;
  std::vector<Vector2> points;
};

void BM_RaycastAll1000(benchmark::State& state) {
  Scene scene;
  EventSystem& es = EventSystem::Current();
  std::vector<RaycastResult> hits;
  std::size_t i = 0;
  long found = 0;
  for (auto _ : state) {
    es.RaycastAll(scene.points[i++ % scene.points.size()], hits);
    found += static_cast<long>(hits.size());
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits/ray"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaycastAll1000);

// A whole frame of pointer input over the same canvas (move, enter and exit included).
void BM_PointerFrame1000(benchmark::State& state) {
  Scene scene;
  auto& input = scene.rt.System<InputSystem>();
  std::size_t i = 0;
  for (auto _ : state) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.position = scene.points[i++ % scene.points.size()];
    input.Push(e);
    scene.rt.Step(1.0f / 60);
  }
}
BENCHMARK(BM_PointerFrame1000);

}  // namespace
