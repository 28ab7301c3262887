#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/backend/sdl/SdlVideo.h"
#include "engine/platform/HeadlessPlatform.h"

namespace Engine {

std::vector<Resolution> NormalizeMonitorModes(std::vector<Resolution> modes) {
  std::erase_if(modes, [](const Resolution& r) { return r.width <= 0 || r.height <= 0; });
  std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
    if (a.width != b.width) return a.width < b.width;
    if (a.height != b.height) return a.height < b.height;
    return a.refreshRate < b.refreshRate;
  });
  modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
  return modes;
}

SdlPlatformBackend::SdlPlatformBackend(std::shared_ptr<SdlVideo> video, Config config)
    : video_(std::move(video)), config_(std::move(config)) {}

RuntimePlatform SdlPlatformBackend::Platform() const {
  return config_.mobile ? RuntimePlatform::Android : RuntimePlatform::LinuxPlayer;
}

SystemInfo SdlPlatformBackend::QuerySystemInfo() const {
  SystemInfo info = QueryHostSystemInfo();
  if (config_.mobile) {
    info.deviceType = DeviceType::Handheld;
    info.operatingSystemFamily = OperatingSystemFamily::Other;
    info.operatingSystem = "Android (SDL)";
    info.deviceModel = "SDL Tablet";
  }
  const std::string renderer = video_->RendererName();
  info.graphicsDeviceType = renderer;
  info.graphicsDeviceName = "SDL " + renderer + " renderer";
  info.graphicsDeviceVendor = "SDL";
  SDL_version v{};
  SDL_GetVersion(&v);
  info.graphicsDeviceVersion = "SDL " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
  info.maxTextureSize = video_->MaxTextureSize();
  return info;
}

ScreenState SdlPlatformBackend::QueryScreen() const { return video_->State(); }

ScreenState SdlPlatformBackend::ApplyScreenMode(int width, int height, FullScreenMode mode) {
  return video_->ApplyMode(width, height, mode);
}

Resolution SdlPlatformBackend::CurrentResolution() const {
  const ScreenState s = video_->State();
  if (video_->GetIsOffscreen()) {
    const Resolution desktop = HeadlessPlatformBackend::Config{}.desktop;
    if (s.mode == FullScreenMode::Windowed) return desktop;
    return {s.width, s.height, desktop.refreshRate};
  }
  // The display's mode: the desktop's in a window, the one it switched to in exclusive full screen.
  return video_->CurrentMode();
}

std::vector<Resolution> SdlPlatformBackend::MonitorModes() const {
  if (config_.modeSource) return NormalizeMonitorModes(config_.modeSource());
  if (video_->GetIsOffscreen()) return NormalizeMonitorModes(HeadlessPlatformBackend::Config{}.monitorModes);
  return NormalizeMonitorModes(video_->DisplayModes());
}

Rect SdlPlatformBackend::SafeArea() const {
  return {0, 0, static_cast<float>(video_->Width()), static_cast<float>(video_->Height())};
}

float SdlPlatformBackend::Dpi() const {
  if (video_->GetIsOffscreen()) return config_.mobile ? 160.0f : 96.0f;
  return video_->Dpi();
}

ScreenOrientation SdlPlatformBackend::Orientation() const {
  return video_->Height() > video_->Width() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

bool SdlPlatformBackend::OpenURL(const std::string& url) {
  // Offscreen runs are automation: the Application has recorded the link, nothing is launched.
  if (video_->GetIsOffscreen()) return true;
  return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace Engine
