// Whole frames drawn offscreen by the SDL renderer: a full-screen canvas of 500 widgets, each a
// sliced panel with a caption, on a 1280 x 800 frame; and the "dialogs_menu" screen with its pause
// menu over the blurred backdrop at 1280 x 800 and 2560 x 1600 (the argument is the scale), steady
// and while the menu opens and closes; and the menu standing still in a window, every frame
// presented or the unchanged ones left out. Counters: backdrops blurred, texts rasterised and font
// faces opened, per frame or per open-and-close; frames presented.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "BenchKit.h"
#include "DialogScreen.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlDrawListRenderer.h"
#include "engine/backend/sdl/SdlFonts.h"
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
  SdlBackends made = BenchKit::OffscreenBackends(state);
  if (!made.backend) return;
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

// What the renderer has done so far, and the counters of what it did since.
struct Work {
  explicit Work(SdlBackend& b)
      : blurs(b.Renderer().BackdropBlurCount()),
        texts(b.Renderer().TextRenderCount()),
        opens(b.Fonts().FaceOpenCount()) {}
  void Report(benchmark::State& state, SdlBackend& b, double per) const {
    state.counters["blurs"] = static_cast<double>(b.Renderer().BackdropBlurCount() - blurs) / per;
    state.counters["text renders"] = static_cast<double>(b.Renderer().TextRenderCount() - texts) / per;
    state.counters["font opens"] = static_cast<double>(b.Fonts().FaceOpenCount() - opens) / per;
  }
  std::uint64_t blurs, texts, opens;
};

void BM_SdlFrameWithDialog(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  Bench::DialogScreen screen(true, 1280 * scale, 800 * scale);
  if (!screen.Error().empty()) {
    state.SkipWithError(screen.Error().c_str());
    return;
  }
  screen.OpenMenu();
  const Work before(*screen.Sdl());
  for (auto _ : state) screen.Frame();
  before.Report(state, *screen.Sdl(), static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SdlFrameWithDialog)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The menu standing still in a window: with software GL (no GPU, e.g. under xvfb-run) drawing and
// presenting is the frame's cost, and the GL driver's threads do part of it, so CPU is the whole
// process's. skip 0 presents every frame; skip 1 leaves the unchanged ones out.
void BM_StillDialogInAWindow(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  Bench::DialogScreen screen(true, 1280 * scale, 800 * scale, {true, state.range(1) != 0});
  if (!screen.Error().empty()) {
    state.SkipWithError(screen.Error().c_str());
    return;
  }
  screen.OpenMenu();
  const std::uint64_t presented = screen.Sdl()->PresentedFrameCount();
  for (auto _ : state) screen.Frame();
  state.counters["presented/frame"] =
      static_cast<double>(screen.Sdl()->PresentedFrameCount() - presented) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StillDialogInAWindow)
    ->ArgNames({"scale", "skip"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The backdrop fades in, the menu scales in, then Escape closes it: 3 seconds of frames.
void BM_SdlDialogOpenAndClose(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  Bench::DialogScreen screen(true, 1280 * scale, 800 * scale);
  if (!screen.Error().empty()) {
    state.SkipWithError(screen.Error().c_str());
    return;
  }
  screen.OpenMenu();  // the first opening makes what every later one reuses
  screen.CloseMenu();
  const Work before(*screen.Sdl());
  for (auto _ : state) {
    screen.OpenMenu();
    screen.CloseMenu();
  }
  before.Report(state, *screen.Sdl(), static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SdlDialogOpenAndClose)->ArgName("scale")->Arg(1)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
