#include "engine/backend/sdl/SdlVideo.h"

#include <algorithm>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define SEEKSCAPE_LSAN 1
#endif

namespace Engine {

namespace {

constexpr int MaxSide = 16384;

// The system libraries behind a window (D-Bus, X11, the GL driver, loaded and unloaded by SDL)
// keep allocations past shutdown that are not ours to free; leak checks leave them out.
class SystemLibraryAllocations {
 public:
#ifdef SEEKSCAPE_LSAN
  explicit SystemLibraryAllocations(bool window) : window_(window) {
    if (window_) __lsan_disable();
  }
  ~SystemLibraryAllocations() {
    if (window_) __lsan_enable();
  }
#else
  explicit SystemLibraryAllocations(bool) {}
#endif
  SystemLibraryAllocations(const SystemLibraryAllocations&) = delete;
  SystemLibraryAllocations& operator=(const SystemLibraryAllocations&) = delete;
#ifdef SEEKSCAPE_LSAN
 private:
  bool window_;
#endif
};

int ClampSide(int v) { return std::clamp(v, 1, MaxSide); }

Resolution FromSdl(const SDL_DisplayMode& m) { return {m.w, m.h, static_cast<double>(m.refresh_rate)}; }

bool GetHasDisplayEnvironment() {
  // SDL would otherwise try the console's video drivers and fail in less helpful ways; a driver
  // named explicitly is the user's choice.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Open(const SdlVideoConfig& config, std::string& error, bool& noDisplay) {
  noDisplay = false;
  std::unique_ptr<SdlVideo> v(new SdlVideo());
  const int w = ClampSide(config.width), h = ClampSide(config.height);
  v->state_ = {w, h, FullScreenMode::Windowed};
  if (config.offscreen) v->state_.mode = config.mode;
  if (config.offscreen) {
    // No video device: the software renderer draws into memory, events come from SDL's queue.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
      error = std::string("SDL events did not start: ") + SDL_GetError();
      return nullptr;
    }
    v->eventsStarted_ = true;
    v->surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    v->renderer_ = v->surface_ ? SDL_CreateSoftwareRenderer(v->surface_) : nullptr;
    if (!v->renderer_) {
      error = std::string("the software renderer did not start: ") + SDL_GetError();
      return nullptr;
    }
    return v;
  }

  const SystemLibraryAllocations systemLibraries(true);
  if (!GetHasDisplayEnvironment()) {
    noDisplay = true;
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    noDisplay = true;
    error = std::string("no display: SDL video did not start: ") + SDL_GetError();
    return nullptr;
  }
  v->videoStarted_ = true;
  v->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (!v->window_) {
    noDisplay = true;
    error = std::string("no window could be opened: ") + SDL_GetError();
    return nullptr;
  }
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  v->renderer_ = SDL_CreateRenderer(v->window_, -1, flags);
  if (!v->renderer_) v->renderer_ = SDL_CreateRenderer(v->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!v->renderer_) {
    error = std::string("no renderer for the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(v->renderer_, &info) == 0) v->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  v->Refresh();
  if (config.mode != FullScreenMode::Windowed) v->ApplyMode(w, h, config.mode);
  return v;
}

SdlVideo::~SdlVideo() {
  const SystemLibraryAllocations systemLibraries(videoStarted_);
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

std::string SdlVideo::RendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "unknown";
}

int SdlVideo::MaxTextureSize() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return 0;
  // The software renderer has no limit of its own.
  return info.max_texture_width > 0 ? std::min(info.max_texture_width, info.max_texture_height) : MaxSide;
}

bool SdlVideo::BeginFrame() {
  const SystemLibraryAllocations systemLibraries(window_ != nullptr);  // the GL driver's, as textures come and go
  // The screen's size as the frame's draw list was built for it (Refresh keeps it current).
  const int w = state_.width, h = state_.height;
  if (!frame_ || frameWidth_ != w || frameHeight_ != h) {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    frameWidth_ = w;
    frameHeight_ = h;
    hasFrame_ = false;
    if (!frame_) return false;
  }
  return SDL_SetRenderTarget(renderer_, frame_) == 0;
}

void SdlVideo::Present() {
  if (!frame_) return;
  const SystemLibraryAllocations systemLibraries(window_ != nullptr);  // drawing reaches the GL driver here
  hasFrame_ = true;
  if (!window_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

bool SdlVideo::ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (!hasFrame_ || !frame_) return false;
  width = frameWidth_;
  height = frameHeight_;
  rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  const SystemLibraryAllocations systemLibraries(window_ != nullptr);
  if (SDL_SetRenderTarget(renderer_, frame_) != 0) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
}

ScreenState SdlVideo::ApplyMode(int width, int height, FullScreenMode mode) {
  width = ClampSide(width);
  height = ClampSide(height);
  if (!window_) {
    // Offscreen there is no monitor to fill: every size and mode is taken as asked.
    state_ = {width, height, mode};
    return state_;
  }
  switch (mode) {
    case FullScreenMode::Windowed:
      SDL_SetWindowFullscreen(window_, 0);
      if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
      SDL_SetWindowSize(window_, width, height);
      break;
    case FullScreenMode::ExclusiveFullScreen: {
      SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr};
      SDL_DisplayMode closest{};
      if (SDL_GetClosestDisplayMode(DisplayIndex(), &want, &closest) && SDL_SetWindowDisplayMode(window_, &closest) == 0 &&
          SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0)
        break;
      // The monitor has no such mode: fill the desktop instead.
      mode = FullScreenMode::FullScreenWindow;
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      break;
    }
    case FullScreenMode::FullScreenWindow:
    case FullScreenMode::MaximizedWindow:
      // A full-screen window covers the desktop at the desktop's size; this platform maximizes the
      // same way.
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
      break;
  }
  SDL_PumpEvents();
  state_.mode = mode;
  Refresh();
  return state_;
}

bool SdlVideo::Refresh() {
  if (!window_) return false;
  const ScreenState before = state_;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) {
    if (state_.mode != FullScreenMode::MaximizedWindow) state_.mode = FullScreenMode::FullScreenWindow;
  } else if (flags & SDL_WINDOW_FULLSCREEN) {
    state_.mode = FullScreenMode::ExclusiveFullScreen;
  } else {
    state_.mode = FullScreenMode::Windowed;
  }
  state_.width = ClampSide(w);
  state_.height = ClampSide(h);
  return !(state_ == before);
}

int SdlVideo::DisplayIndex() const {
  const int i = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  return i < 0 ? 0 : i;
}

Resolution SdlVideo::DesktopMode() const {
  SDL_DisplayMode m{};
  if (!window_ || SDL_GetDesktopDisplayMode(DisplayIndex(), &m) != 0) return {};
  return FromSdl(m);
}

Resolution SdlVideo::CurrentMode() const {
  SDL_DisplayMode m{};
  if (!window_ || SDL_GetCurrentDisplayMode(DisplayIndex(), &m) != 0) return {};
  return FromSdl(m);
}

std::vector<Resolution> SdlVideo::DisplayModes() const {
  std::vector<Resolution> out;
  if (!window_) return out;
  const int display = DisplayIndex();
  const int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(display, i, &m) == 0) out.push_back(FromSdl(m));
  }
  return out;
}

float SdlVideo::Dpi() const {
  float ddpi = 0;
  if (!window_ || SDL_GetDisplayDPI(DisplayIndex(), &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0)) return 96;
  return ddpi;
}

}  // namespace Engine
