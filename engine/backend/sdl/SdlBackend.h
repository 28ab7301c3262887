#pragma once
// The SDL2 backend: a window (or offscreen rendering with no display), SDL events as input and as
// the application's focus, pause and quit, the frame's draw list drawn with SDL's renderer and
// SDL_ttf, PNG screenshots of the last frame. While it runs, the UI lays text out with its fonts.
//
// Each frame it also keeps the screen in the preferences, so the next run opens as this one left
// off: the mode ("Screenmanager Fullscreen mode"), the window's size while windowed
// ("Screenmanager Resolution Width/Height Default") and the size in full screen ("Screenmanager
// Fullscreen Width/Height").
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/render/DrawList.h"

namespace Engine {

struct SpriteTexture;
class SdlVideo;
class SdlFonts;
class SdlFontMetrics;
class SdlDrawListRenderer;

struct SdlBackends;

struct SdlBackendConfig {
  bool offscreen = false;
  // Offscreen only: a frame is drawn when something reads it (a screenshot), not every frame.
  // Nobody sees the others, and software drawing of large frames is most of a scripted run's time.
  bool drawOnlyReadFrames = false;
  // A frame whose draw list equals the last one drawn (the same pictures, vertices, texts and
  // clips, at the same size) is neither drawn nor presented: the window still shows it, and a still
  // screen costs almost nothing. The frame is presented again when the window was uncovered.
  bool skipUnchangedFrames = false;
  int width = 1280;   // the first window (or offscreen frame) size
  int height = 800;
  FullScreenMode mode = FullScreenMode::Windowed;  // and its mode
  bool vsync = true;
  bool mobile = false;  // touch input, the phone platform
  std::string title = "Seekscape";
  std::filesystem::path contentDir;  // fonts by resource path
  SdlPlatformBackend::Config platform;  // `mobile` is copied in
};

class SdlBackend : public IBackend {
 public:
  ~SdlBackend() override;

  const char* Name() const override { return GetIsOffscreen() ? "sdl-offscreen" : "sdl"; }
  bool GetIsHeadless() const override { return false; }
  void PumpEvents(Runtime& rt) override;
  void Render(Runtime& rt) override;
  bool SaveScreenshot(const std::string& path) override;
  Vector2 ScreenSize() const override;

  bool GetIsOffscreen() const;
  bool GetHasVsync() const;
  // Whether the last frame waited for the display's refresh: vsync on and the frame presented (an
  // unchanged frame was not). When false, the frame loop paces itself.
  bool GetWaitedForRefresh() const { return GetHasVsync() && presented_; }
  // Frames drawn and presented, and frames left out as unchanged, since the backend was made.
  std::uint64_t PresentedFrameCount() const { return presentedFrames_; }
  std::uint64_t UnchangedFrameCount() const { return unchangedFrames_; }
  // Draws a list as a frame, as Render does with the runtime's (tests draw lists of their own).
  bool DrawFrame(const Render::DrawList& list);
  // The last frame's pixels, RGBA rows from the top. False before the first frame.
  bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);
  SdlDrawListRenderer& Renderer() { return *renderer_; }
  SdlFonts& Fonts() { return *fonts_; }

 private:
  friend SdlBackends CreateSdlBackends(const SdlBackendConfig& config);
  SdlBackend() = default;
  void HandleWindowEvent(Runtime& rt, const SDL_WindowEvent& e);
  void SetFocused(Runtime& rt, bool focused);
  void SetPaused(Runtime& rt, bool paused);
  void RememberScreen();
  // Whether `list` draws what the frame on screen shows; then remembers it when it does not.
  bool GetIsUnchanged(const Render::DrawList& list);
  void RememberDrawn(const Render::DrawList& list);

  std::shared_ptr<SdlVideo> video_;
  std::shared_ptr<SdlFonts> fonts_;
  std::shared_ptr<SdlFontMetrics> metrics_;
  std::unique_ptr<SdlDrawListRenderer> renderer_;
  SdlInputMapper input_;
  Render::DrawList list_;
  std::optional<ScreenState> saved_;  // the screen as last written to the preferences
  bool drawOnlyReadFrames_ = false;
  Runtime* undrawn_ = nullptr;  // the runtime whose last frame is not drawn yet
  bool skipUnchanged_ = false;
  // The frame on screen: its list, the size it was drawn at, and its pictures, held weakly so a
  // picture gone (and another at its address) never counts as the same.
  Render::DrawList drawn_;
  std::vector<std::weak_ptr<const SpriteTexture>> drawnTextures_;
  int drawnWidth_ = 0;
  int drawnHeight_ = 0;
  bool hasDrawn_ = false;
  bool exposed_ = false;  // the window was uncovered: present the frame again
  bool presented_ = false;
  std::uint64_t presentedFrames_ = 0;
  std::uint64_t unchangedFrames_ = 0;
};

// The backend and its platform, sharing one window. On failure both are null and `error` says
// why; `noDisplay` marks the case where a window was asked for and there is no display.
struct SdlBackends {
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<SdlPlatformBackend> platform;
  std::string error;
  bool noDisplay = false;
};
SdlBackends CreateSdlBackends(const SdlBackendConfig& config);

}  // namespace Engine
