// A whole frame drawn offscreen by the SDL renderer: a full-screen canvas of 500 widgets, each a
// sliced panel with a caption, on a 1280 x 800 frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

void BM_SdlFrameOf500Widgets(benchmark::State& state) {
  SdlBackendConfig config;
  config.offscreen = true;
  SdlBackends made = CreateSdlBackends(config);
  if (!made.backend) {
    state.SkipWithError(made.error.c_str());
    return;
  }
  Runtime rt;
  AttachBackend(rt, *made.backend);
  auto tex = std::make_shared<SpriteTexture>();
  tex->width = tex->height = 64;
  tex->pixels.assign(64 * 64 * 4, 200);
  Sprite panel(tex, Rect{0, 0, 64, 64}, Vector2{0.5f, 0.5f}, 100.0f, SpriteBorder{16, 16, 16, 16});
  SceneObject* root = SceneObject::Create("Canvas", nullptr, true);
  root->AddComponent<Canvas>();
  for (int i = 0; i < 500; ++i) {
    SceneObject* w = SceneObject::Create("Widget", root, true);
    w->GetLayoutRect()->SetAnchors({0, 0}, {0, 0});
    w->GetLayoutRect()->SetPivot({0, 0});
    w->GetLayoutRect()->SetAnchoredPosition({static_cast<float>(i % 25) * 102.0f, static_cast<float>(i / 25) * 80.0f});
    w->GetLayoutRect()->SetSizeDelta({100, 76});
    auto* bg = w->AddComponent<Image>();
    bg->SetSprite(&panel);
    bg->SetType(Image::Type::Sliced);
    SceneObject* cap = SceneObject::Create("Caption", w, true);
    cap->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
    cap->GetLayoutRect()->SetSizeDelta({});
    auto* label = cap->AddComponent<Label>();
    label->SetFontSize(24);
    label->SetText("Item " + std::to_string(i));
  }
  rt.StepFrames(2, 1.0f / 60);  // textures and text made once
  for (auto _ : state) rt.Step(1.0f / 60);
}
BENCHMARK(BM_SdlFrameOf500Widgets)->Unit(benchmark::kMillisecond);

}  // namespace
