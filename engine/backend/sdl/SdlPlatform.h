#pragma once
// The platform as SDL sees it: the window (or the offscreen frame) is the screen, the window's
// monitor gives the modes, links go to the system's browser.
//
// Offscreen there is no monitor: the monitor is the headless platform's virtual one (desktop
// 2560 x 1600 @ 60Hz, modes 800x600 to 2560x1600), so offscreen and headless runs choose the same
// sizes, and links are recorded, never opened. In a window the safe area is the whole window and
// there are no cutouts. `--mobile` reports the phone platform (Android, handheld) in a window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace Engine {

class SdlVideo;

// Sorted from the smallest to the largest (width, height, refresh rate), each mode once: SDL
// lists a mode once per pixel format.
std::vector<Resolution> NormalizeMonitorModes(std::vector<Resolution> modes);

class SdlPlatformBackend : public IPlatformBackend {
 public:
  struct Config {
    bool mobile = false;
    // The monitor's modes as the system lists them; empty: SDL's list (offscreen: the virtual one).
    std::function<std::vector<Resolution>()> modeSource;
    std::vector<QualityLevel> qualityLevels = StandardQualityLevels();
    int qualityLevel = DefaultQualityLevelIndex;
  };

  SdlPlatformBackend(std::shared_ptr<SdlVideo> video, Config config);

  RuntimePlatform Platform() const override;
  SystemInfo QuerySystemInfo() const override;
  ScreenState QueryScreen() const override;
  ScreenState ApplyScreenMode(int width, int height, FullScreenMode mode) override;
  Resolution CurrentResolution() const override;
  std::vector<Resolution> MonitorModes() const override;
  Rect SafeArea() const override;
  std::vector<Rect> Cutouts() const override { return {}; }
  float Dpi() const override;
  ScreenOrientation Orientation() const override;
  std::vector<QualityLevel> QualityLevels() const override { return config_.qualityLevels; }
  int DefaultQualityLevel() const override { return config_.qualityLevel; }
  void ApplyQualityLevel(int level) override { config_.qualityLevel = level; }
  bool OpenURL(const std::string& url) override;

 private:
  std::shared_ptr<SdlVideo> video_;
  Config config_;
};

}  // namespace Engine
