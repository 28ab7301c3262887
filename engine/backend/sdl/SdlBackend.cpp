#include "engine/backend/sdl/SdlBackend.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <utility>

#include "engine/backend/sdl/SdlDrawListRenderer.h"
#include "engine/backend/sdl/SdlFontMetrics.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/core/Runtime.h"
#include "engine/log/EngineLog.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Sprite.h"

namespace Engine {

SdlBackends CreateSdlBackends(const SdlBackendConfig& config) {
  SdlBackends out;
  SdlVideoConfig vc;
  vc.offscreen = config.offscreen;
  vc.width = config.width;
  vc.height = config.height;
  vc.mode = config.mode;
  vc.vsync = config.vsync;
  vc.title = config.title;
  // A phone has fingers, not a mouse: with touch input a desktop mouse plays a finger.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, config.mobile ? "1" : "0");
  // SIGTERM and SIGINT are the host's (QuitSignals), the same in every mode.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::shared_ptr<SdlVideo> video = SdlVideo::Open(vc, out.error, out.noDisplay);
  if (!video) return out;

  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->video_ = video;
  SdlFonts::Paths paths;
  paths.contentDir = config.contentDir;
  b->fonts_ = std::make_shared<SdlFonts>(paths);
  if (!b->fonts_->GetIsUsable()) Debug::LogWarning("no font for text: SDL_ttf or the default font is missing");
  b->metrics_ = std::make_shared<SdlFontMetrics>(b->fonts_);
  UI::SetFontMetrics(b->metrics_);
  b->renderer_ = std::make_unique<SdlDrawListRenderer>(video->Renderer(), b->fonts_);
  b->input_.SetTouch(config.mobile);
  b->drawOnlyReadFrames_ = config.offscreen && config.drawOnlyReadFrames;
  b->skipUnchanged_ = config.skipUnchangedFrames;
  SDL_StartTextInput();

  SdlPlatformBackend::Config pc = config.platform;
  pc.mobile = config.mobile;
  out.platform = std::make_unique<SdlPlatformBackend>(video, std::move(pc));
  out.backend = std::move(b);
  return out;
}

SdlBackend::~SdlBackend() {
  // The UI must not keep measuring with fonts that are going away.
  if (metrics_ && &UI::FontMetrics() == metrics_.get()) UI::SetFontMetrics(nullptr);
  SDL_StopTextInput();
  renderer_.reset();  // its textures belong to the video's renderer
}

bool SdlBackend::GetIsOffscreen() const { return video_->GetIsOffscreen(); }
bool SdlBackend::GetHasVsync() const { return video_->GetHasVsync(); }

Vector2 SdlBackend::ScreenSize() const {
  return {static_cast<float>(video_->Width()), static_cast<float>(video_->Height())};
}

void SdlBackend::PumpEvents(Runtime& rt) {
  auto& input = rt.System<InputSystem>();
  auto fitInput = [this] {
    int ww = video_->Width(), wh = video_->Height();
    if (video_->Window()) SDL_GetWindowSize(video_->Window(), &ww, &wh);
    input_.SetScreen(video_->Width(), video_->Height(), ww, wh);
  };
  fitInput();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (input_.Map(e, input)) continue;
    switch (e.type) {
      case SDL_QUIT:
        rt.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(rt, e.window);
        fitInput();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        hasDrawn_ = false;  // the kept frame may be gone: draw the next one whole
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(rt, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(rt, false);
        break;
      default:
        break;
    }
  }
  RememberScreen();
}

void SdlBackend::HandleWindowEvent(Runtime& rt, const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      // The player (or the window manager) changed the size: the screen model follows.
      if (video_->Refresh() && Platform::GetHasCurrent()) Platform::Current().Screen().Refresh();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetFocused(rt, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetFocused(rt, false);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetPaused(rt, true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      SetPaused(rt, false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      rt.RequestQuit();
      break;
    default:
      break;
  }
}

void SdlBackend::SetFocused(Runtime& rt, bool focused) {
  rt.SetApplicationFocused(focused);
  if (Platform::GetHasCurrent()) Platform::Current().Application().SetFocused(focused);
}

void SdlBackend::SetPaused(Runtime& rt, bool paused) {
  rt.SetApplicationPaused(paused);
  if (Platform::GetHasCurrent()) Platform::Current().Application().SetPaused(paused);
}

void SdlBackend::RememberScreen() {
  if (!Preferences::GetHasCurrent()) return;
  const ScreenState s = video_->State();
  if (saved_ && *saved_ == s) return;
  Preferences& prefs = Preferences::Current();
  auto keep = [&prefs](std::string_view key, int value) {
    if (!prefs.HasKey(key) || prefs.GetInt(key) != value) prefs.SetInt(key, value);
  };
  keep(PreferenceKeys::FullScreenMode, static_cast<int>(s.mode));
  // A full-screen surface has the monitor's size (or the mode's), not the one the player gave the
  // window: each is kept apart.
  if (s.mode == FullScreenMode::Windowed) {
    keep(PreferenceKeys::ScreenWidthDefault, s.width);
    keep(PreferenceKeys::ScreenHeightDefault, s.height);
  } else {
    keep(PreferenceKeys::FullScreenWidth, s.width);
    keep(PreferenceKeys::FullScreenHeight, s.height);
  }
  saved_ = s;
}

void SdlBackend::Render(Runtime& rt) {
  if (drawOnlyReadFrames_) {
    undrawn_ = &rt;
    return;
  }
  rt.System<Render::RenderSystem>().BuildFrame(list_, ScreenSize());
  presented_ = false;
  if (skipUnchanged_ && GetIsUnchanged(list_)) {
    ++unchangedFrames_;
    // What the window showed was covered: the kept frame goes up again, without drawing it.
    if (std::exchange(exposed_, false)) video_->Present();
    return;
  }
  if (DrawFrame(list_) && skipUnchanged_) RememberDrawn(list_);
}

bool SdlBackend::DrawFrame(const Render::DrawList& list) {
  hasDrawn_ = false;  // a list of a test's own is no frame of the runtime's
  if (!video_->BeginFrame()) return false;
  if (Platform::GetHasCurrent()) {
    const QualityLevel& quality = Platform::Current().QualitySettings().Current();
    renderer_->SetQuality(quality.textureFilter, quality.blurPasses);
  }
  renderer_->Draw(list, video_->Width(), video_->Height());
  video_->Present();
  presented_ = true;
  exposed_ = false;
  ++presentedFrames_;
  return true;
}

bool SdlBackend::GetIsUnchanged(const Render::DrawList& list) {
  if (!hasDrawn_ || drawnWidth_ != video_->Width() || drawnHeight_ != video_->Height()) return false;
  if (!list.GetHasSameDrawing(drawn_)) return false;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const Sprite* sprite = list.commands[i].sprite;
    if (sprite && drawnTextures_[i].lock().get() != &sprite->Texture()) return false;
  }
  return true;
}

void SdlBackend::RememberDrawn(const Render::DrawList& list) {
  drawn_.vertices = list.vertices;
  drawn_.commands = list.commands;
  drawn_.texts = list.texts;
  drawnTextures_.resize(list.commands.size());
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const Sprite* sprite = list.commands[i].sprite;
    drawnTextures_[i] = sprite ? std::weak_ptr<const SpriteTexture>(sprite->SharedTexture()) : std::weak_ptr<const SpriteTexture>();
  }
  drawnWidth_ = video_->Width();
  drawnHeight_ = video_->Height();
  hasDrawn_ = true;
}

bool SdlBackend::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (Runtime* rt = std::exchange(undrawn_, nullptr)) {
    rt->System<Render::RenderSystem>().BuildFrame(list_, ScreenSize());
    DrawFrame(list_);
  }
  return video_->ReadFrame(rgba, width, height);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadFrame(rgba, w, h)) {
    Debug::LogWarning("screenshot '" + path + "' not written: no frame has been drawn yet");
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // Written beside the target and renamed, so a reader never sees half a picture.
  const fs::path temp = target.string() + ".part";
  const bool written = IMG_SavePNG(s, temp.c_str()) == 0;
  SDL_FreeSurface(s);
  if (written) fs::rename(temp, target, ec);
  if (!written || ec) {
    fs::remove(temp, ec);
    Debug::LogWarning("screenshot '" + path + "' not written: " + (written ? ec.message() : std::string(IMG_GetError())));
    return false;
  }
  return true;
}

}  // namespace Engine
