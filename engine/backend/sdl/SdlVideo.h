#pragma once
// What the SDL backend draws into: a window with a renderer, or, offscreen, a software renderer
// with no video device at all (so it runs with no display). Either way each frame is drawn into a
// target texture of the screen's size, which a window then shows; screenshots and backdrop blurs
// read that texture, never a presented back buffer.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace Engine {

struct SdlVideoConfig {
  bool offscreen = false;
  int width = 1280;
  int height = 800;
  // Full screen from the start: a full-screen window covers the desktop, an exclusive mode takes
  // the monitor's mode nearest the size.
  FullScreenMode mode = FullScreenMode::Windowed;
  bool vsync = true;
  std::string title = "Seekscape";
};

class SdlVideo {
 public:
  // Null and `error` set when SDL cannot give what was asked; `noDisplay` tells the case where
  // there is no display to open a window on.
  static std::unique_ptr<SdlVideo> Open(const SdlVideoConfig& config, std::string& error, bool& noDisplay);
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  bool GetIsOffscreen() const { return window_ == nullptr; }
  bool GetHasVsync() const { return vsync_; }
  SDL_Window* Window() const { return window_; }
  SDL_Renderer* Renderer() const { return renderer_; }
  std::string RendererName() const;
  int MaxTextureSize() const;

  int Width() const { return state_.width; }
  int Height() const { return state_.height; }
  ScreenState State() const { return state_; }

  // Makes the frame texture current (recreating it when the size changed) for drawing a frame.
  bool BeginFrame();
  // Shows the frame in the window; nothing offscreen.
  void Present();
  bool GetHasFrame() const { return hasFrame_; }
  // The last frame as RGBA rows, top row first. False before the first frame.
  bool ReadFrame(std::vector<std::uint8_t>& rgba, int& width, int& height);

  // Applies a size and mode; returns what resulted (a full-screen window takes the desktop size).
  ScreenState ApplyMode(int width, int height, FullScreenMode mode);
  // The window's size changed by the player or the system; true when the state changed.
  bool Refresh();

  // The monitor: its current mode, its desktop mode and its full-screen modes as SDL lists them.
  Resolution DesktopMode() const;
  Resolution CurrentMode() const;
  std::vector<Resolution> DisplayModes() const;
  float Dpi() const;

 private:
  SdlVideo() = default;
  int DisplayIndex() const;

  bool videoStarted_ = false;
  bool eventsStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the software renderer's own output when offscreen
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frame_ = nullptr;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  bool hasFrame_ = false;
  bool vsync_ = false;
  ScreenState state_;
};

}  // namespace Engine
