// How long the content generator takes: the whole pack, and its heavier single steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tools/contentgen/core/AlphaOps.h"
#include "tools/contentgen/core/Backdrop.h"
#include "tools/contentgen/core/Generator.h"
#include "tools/contentgen/core/Image.h"

namespace {

std::filesystem::path ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bench-contentgen-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

ContentGen::Image Disc(int size) {
  ContentGen::Image image(size, size);
  const float r = size * 0.4f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - size * 0.5f, y + 0.5f - size * 0.5f) - r;
      const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
      image.At(x, y) = ContentGen::Pixel{a, 0.5f * a, 0.2f * a, a};
    }
  }
  return image;
}

// The whole pack on one thread and on eight (a build's goal: under a minute on eight cores).
void BM_GenerateWholePack(benchmark::State& state) {
  const std::filesystem::path out = ScratchFolder();
  for (auto _ : state) {
    ContentGen::Generator generator({out, ContentGen::kDefaultEmojiFont, ContentGen::kDefaultTextFont, static_cast<unsigned>(state.range(0))});
    generator.AddFolder(std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content/gen");
    benchmark::DoNotOptimize(generator.Run());
  }
  std::filesystem::remove_all(out);
}
BENCHMARK(BM_GenerateWholePack)->ArgName("threads")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_Backdrop1280x720(benchmark::State& state) {
  ContentGen::BackdropRecipe recipe;
  recipe.width = 1280;
  recipe.height = 720;
  recipe.stops = {{0.0f, {0.5f, 0.7f, 0.9f, 1.0f}}, {1.0f, {0.2f, 0.5f, 0.2f, 1.0f}}};
  recipe.noise = 0.05f;
  for (auto _ : state) benchmark::DoNotOptimize(ContentGen::MakeBackdrop(recipe));
}
BENCHMARK(BM_Backdrop1280x720)->Unit(benchmark::kMillisecond);

void BM_TraceCollider128(benchmark::State& state) {
  const ContentGen::Image disc = Disc(128);
  for (auto _ : state) benchmark::DoNotOptimize(ContentGen::TraceCollider(disc, 1.0f));
}
BENCHMARK(BM_TraceCollider128)->Unit(benchmark::kMicrosecond);

void BM_Outline128(benchmark::State& state) {
  const ContentGen::Image disc = Disc(128);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ContentGen::Outline(disc, {1.0f, 1.0f, 1.0f, 1.0f}, 4.0f, ContentGen::OutlineAlign::Outside));
  }
}
BENCHMARK(BM_Outline128)->Unit(benchmark::kMillisecond);

void BM_Resample128To96(benchmark::State& state) {
  const ContentGen::Image disc = Disc(128);
  for (auto _ : state) benchmark::DoNotOptimize(ContentGen::Resample(disc, 96, 96));
}
BENCHMARK(BM_Resample128To96)->Unit(benchmark::kMicrosecond);

}  // namespace
