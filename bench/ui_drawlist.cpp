// Building the draw list of a full-screen canvas with 500 widgets: each a sliced panel, an icon
// and a caption, 20 of them per row in a grid layout, in a scroll view clipped by a mask. Also the
// layout pass of the same grid, and the draw of the same widgets once every caption changed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

constexpr Vector2 kScreen{2560, 1600};

std::unique_ptr<Sprite> MakeSprite(int w, int h, SpriteBorder border) {
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = w;
  tex->height = h;
  tex->pixels.assign(static_cast<std::size_t>(w * h * 4), 255);
  return std::make_unique<Sprite>(tex, Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, Vector2{0.5f, 0.5f},
                                  100.0f, border);
}

struct Screen {
  Screen() : backend(kScreen), panel(MakeSprite(64, 64, {16, 16, 16, 16})), icon(MakeSprite(32, 32, {})) {
    AttachBackend(rt, backend);
    SceneObject* root = SceneObject::Create("Canvas", nullptr, true);
    root->AddComponent<Canvas>();
    SceneObject* view = SceneObject::Create("View", root, true);
    view->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
    view->GetLayoutRect()->SetSizeDelta({});
    view->AddComponent<RectMask2D>();
    SceneObject* content = SceneObject::Create("Content", view, true);
    content->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
    content->GetLayoutRect()->SetSizeDelta({});
    grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({120, 60});
    grid->SetSpacing({6, 4});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(20);
    for (int i = 0; i < 500; ++i) {
      SceneObject* w = SceneObject::Create("Widget", content, true);
      auto* bg = w->AddComponent<Image>();
      bg->SetSprite(panel.get());
      bg->SetType(Image::Type::Sliced);
      SceneObject* ic = SceneObject::Create("Icon", w, true);
      ic->GetLayoutRect()->SetAnchors({0, 0.5f}, {0, 0.5f});
      ic->GetLayoutRect()->SetAnchoredPosition({24, 0});
      ic->GetLayoutRect()->SetSizeDelta({32, 32});
      ic->AddComponent<Image>()->SetSprite(icon.get());
      SceneObject* cap = SceneObject::Create("Caption", w, true);
      cap->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
      cap->GetLayoutRect()->SetSizeDelta({-48, 0});
      cap->GetLayoutRect()->SetAnchoredPosition({24, 0});
      auto* label = cap->AddComponent<Label>();
      label->SetFontSize(18);
      label->SetAlignment(TextAlignment::Center);
      label->SetText("Item <b>" + std::to_string(i) + "</b>");
      labels.push_back(label);
    }
    rt.Step(1.0f / 60);
  }
  Runtime rt;
  HeadlessBackend backend;
  std::unique_ptr<Sprite> panel, icon;
  GridLayoutGroup* grid = nullptr;
  std::vector<Label*> labels;
};

void BM_DrawList500Widgets(benchmark::State& state) {
  Screen s;
  auto& render = s.rt.System<Render::RenderSystem>();
  Render::DrawList list;
  for (auto _ : state) {
    render.BuildFrame(list, kScreen);
    benchmark::DoNotOptimize(list.vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
  state.counters["texts"] = static_cast<double>(list.texts.size());
  state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_DrawList500Widgets)->Unit(benchmark::kMicrosecond);

// Every caption changes before the draw: each label lays its text out again.
void BM_DrawList500NewTexts(benchmark::State& state) {
  Screen s;
  auto& render = s.rt.System<Render::RenderSystem>();
  Render::DrawList list;
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (std::size_t i = 0; i < s.labels.size(); ++i) s.labels[i]->SetText("Item " + std::to_string(n + static_cast<int>(i)));
    render.BuildFrame(list, kScreen);
    benchmark::DoNotOptimize(list.vertices.data());
  }
}
BENCHMARK(BM_DrawList500NewTexts)->Unit(benchmark::kMicrosecond);

void BM_GridLayout500(benchmark::State& state) {
  Screen s;
  LayoutRect* content = s.grid->GetLayoutRect();
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}
BENCHMARK(BM_GridLayout500)->Unit(benchmark::kMicrosecond);

}  // namespace
