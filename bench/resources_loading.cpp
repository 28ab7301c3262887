// Loading and memory of pictures and sounds:
// - a 2560 x 1600 location shown by the SDL renderer (offscreen), then its scene replaced by an empty
//   one: the bytes of CPU pixels and the textures held while it shows and after it is gone;
// - start-up's sound loading: twenty short effects and two long music tracks (WAV), headless;
// - an asynchronous scene load of eight 1024 x 1024 pictures in an SDL run (offscreen, set to decode
//   ahead as a windowed run is): the longest main-thread frame until the load is done.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlDrawListRenderer.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/core/Scene.h"
#include "engine/world/SpriteRenderer.h"

namespace {

using namespace Engine;

class Content : public BenchKit::TempContent {
 public:
  // A picture with detail (gradients and a little noise), so it compresses as a painted one does.
  void Picture(const std::string& file, int w, int h) const {
    const auto path = Resource(file);
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) throw std::runtime_error(SDL_GetError());
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
      auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
      for (int x = 0; x < w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        row[x * 4 + 0] = static_cast<std::uint8_t>(x * 255 / w + (seed >> 29));
        row[x * 4 + 1] = static_cast<std::uint8_t>(y * 255 / h);
        row[x * 4 + 2] = static_cast<std::uint8_t>((x + y) & 0xff);
        row[x * 4 + 3] = 255;
      }
    }
    const int saved = IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
    if (saved != 0) throw std::runtime_error(IMG_GetError());
  }

  void Sound(const std::string& file, float seconds) const {
    const auto path = Resource(file);
    std::filesystem::create_directories(path.parent_path());
    const int frames = static_cast<int>(seconds * 44100);
    auto clip = AudioClip::Create("sound", frames, 2, 44100);
    const auto& bytes = clip->EncodedData();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }

};

// The CPU pixels of a picture still reachable through `sprite`.
double PixelBytes(const Ref<Sprite>& sprite) {
  return sprite ? static_cast<double>(sprite->Texture().HeldBytes()) : 0.0;
}

void BM_BigPictureShownThenUnloaded(benchmark::State& state) {
  Content content;
  content.Picture("Locations/Big.png", 2560, 1600);
  content.Scene("location", R"({"objects": [
    {"name": "Camera", "components": [{"type": "Transform", "position": [0, 0, -10]}, {"type": "Camera", "orthographicSize": 8}]},
    {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "Locations/Big"}]}]})");
  content.Scene("empty", R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]}]})");
  SdlBackends made = BenchKit::OffscreenBackends(state);
  if (!made.backend) return;
  Runtime rt;
  AttachBackend(rt, *made.backend);
  Authoring::InstallSceneBuilder(rt, content.Root());
  double shownPixels = 0, shownTextures = 0, goneReachable = 0, gonePixels = 0, goneTextures = 0;
  double shownTextureBytes = 0, goneTextureBytes = 0, goneHeld = 0;
  for (auto _ : state) {
    auto op = rt.Scenes().LoadSceneAsync("location");
    for (int i = 0; i < 100000 && !op->GetIsDone(); ++i) rt.Step(1.0f / 60);
    rt.StepFrames(2, 1.0f / 60);
    const Scene* scene = rt.Scenes().GetActiveScene();
    const SceneObject* bg = scene ? scene->Find("Background") : nullptr;
    const auto* renderer = bg ? bg->GetComponent<SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->GetSprite()) {
      state.SkipWithError("the location did not load");
      break;
    }
    const Ref<Sprite> sprite = renderer->GetSprite();
    shownPixels = PixelBytes(sprite);
    shownTextures = static_cast<double>(made.backend->Renderer().SpriteTextureCount());
    shownTextureBytes = static_cast<double>(made.backend->Renderer().SpriteTextureBytes());
    rt.Scenes().LoadSceneAsync("empty");
    rt.StepFrames(2, 1.0f / 60);
    goneReachable = sprite ? 1 : 0;
    gonePixels = PixelBytes(sprite);
    goneTextures = static_cast<double>(made.backend->Renderer().SpriteTextureCount());
    goneTextureBytes = static_cast<double>(made.backend->Renderer().SpriteTextureBytes());
    goneHeld = static_cast<double>(rt.System<ResourceSystem>().PixelBytesHeld());
  }
  state.counters["shown_pixel_bytes"] = shownPixels;
  state.counters["shown_textures"] = shownTextures;
  state.counters["gone_picture_alive"] = goneReachable;
  state.counters["gone_pixel_bytes"] = gonePixels;
  state.counters["gone_textures"] = goneTextures;
  state.counters["shown_texture_bytes"] = shownTextureBytes;
  state.counters["gone_texture_bytes"] = goneTextureBytes;
  state.counters["gone_resources_pixel_bytes"] = goneHeld;
}
BENCHMARK(BM_BigPictureShownThenUnloaded)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupSoundLoads(benchmark::State& state) {
  Content content;
  std::vector<std::string> paths;
  for (int i = 0; i < 20; ++i) {
    content.Sound("Audio/Sfx/effect" + std::to_string(i) + ".wav", 1.5f);
    paths.push_back("Audio/Sfx/effect" + std::to_string(i));
  }
  for (int i = 0; i < 2; ++i) {
    content.Sound("Audio/Music/track" + std::to_string(i) + ".wav", 90.0f);
    paths.push_back("Audio/Music/track" + std::to_string(i));
  }
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Runtime rt;
      Authoring::InstallSceneBuilder(rt, content.Root());
      state.ResumeTiming();
      for (const auto& p : paths) {
        const AudioClip* clip = rt.System<ResourceSystem>().Load<AudioClip>(p);
        if (!clip) {
          state.SkipWithError("a sound did not load");
          break;
        }
        seconds += clip->Length();
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(seconds);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths.size()));
}
BENCHMARK(BM_StartupSoundLoads)->Unit(benchmark::kMillisecond);

void BM_AsyncSceneOfEightPictures(benchmark::State& state) {
  Content content;
  std::string objects = R"({"name": "Camera", "components": [{"type": "Camera"}]})";
  for (int i = 0; i < 8; ++i) {
    content.Picture("Items/item" + std::to_string(i) + ".png", 1024, 1024);
    objects += ", {\"name\": \"Item" + std::to_string(i) +
               "\", \"components\": [{\"type\": \"SpriteRenderer\", \"sprite\": \"Items/item" + std::to_string(i) +
               "\"}]}";
  }
  content.Scene("items", "{\"objects\": [" + objects + "]}");
  content.Scene("empty", R"({"objects": []})");
  SdlBackends made = BenchKit::OffscreenBackends(state);
  if (!made.backend) return;
  double longest = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Runtime rt;
      AttachBackend(rt, *made.backend);
      Authoring::InstallSceneBuilder(rt, content.Root());
      rt.Scenes().SetDecodesAhead(true);  // as a windowed run does
      state.ResumeTiming();
      auto op = rt.Scenes().LoadSceneAsync("items");
      double worst = 0;
      int stepped = 0;
      while (!op->GetIsDone() && stepped < 10000) {
        const auto start = std::chrono::steady_clock::now();
        rt.Step(1.0f / 60);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++stepped;
      }
      state.PauseTiming();
      if (op->GetHasFailed() || !op->GetIsDone()) {
        state.SkipWithError("the scene did not load");
        break;
      }
      longest = std::max(longest, worst);
      frames = stepped;
    }
    state.ResumeTiming();
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["frames_to_load"] = frames;
}
BENCHMARK(BM_AsyncSceneOfEightPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
