#pragma once
// The platform of headless runs and tests: no window, fixed values, so runs repeat.
//
// Desktop (default):
//   platform LinuxPlayer, not mobile; screen 1280 x 800 in a window; desktop mode 2560 x 1600 @ 60Hz;
//   monitor modes 800x600, 1024x768, 1280x800, 1920x1080, 2560x1600 (all 60Hz);
//   in full screen the current resolution is the screen's own size @ 60Hz;
//   safe area the whole screen; no cutouts; 96 dpi; orientation LandscapeLeft;
//   quality levels "Very Low", "Low", "Medium", "High", "Very High", "Ultra", starting at "High" (3);
//   system information from the host (QueryHostSystemInfo) with a null graphics device:
//   type "Null", name "Null Device", vendor "None", ids 0, version "Null 1.0", not multi-threaded,
//   shader level 0, max texture size 16384, 0 MB of video memory.
// Mobile (`--mobile`): the same except platform Android, device type Handheld, OS family Other,
//   operating system "Android (headless)", model "Headless Tablet", 160 dpi, and the screen is a
//   full-screen window (so the current resolution is 1280 x 800 @ 60Hz).
// Any size and mode asked for is granted as asked. Links are recorded by the Application, never
// opened. Every value can be changed through Config before the backend is made.
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace Engine {

class HeadlessPlatformBackend : public IPlatformBackend {
 public:
  struct Config {
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    ScreenState screen{1280, 800, FullScreenMode::Windowed};
    Resolution desktop{2560, 1600, 60};
    std::vector<Resolution> monitorModes{{800, 600, 60}, {1024, 768, 60}, {1280, 800, 60}, {1920, 1080, 60}, {2560, 1600, 60}};
    bool safeAreaIsWholeScreen = true;  // else `safeArea` is used as it is
    Rect safeArea;
    std::vector<Rect> cutouts;
    float dpi = 96;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    std::vector<QualityLevel> qualityLevels = StandardQualityLevels();
    int qualityLevel = DefaultQualityLevelIndex;
    SystemInfo systemInfo;

    static Config Desktop();
    static Config Mobile();
    // Desktop, or Mobile when the arguments hold "--mobile".
    static Config FromCommandLine(const std::vector<std::string>& args);
  };

  HeadlessPlatformBackend() : HeadlessPlatformBackend(Config::Desktop()) {}
  explicit HeadlessPlatformBackend(Config config) : config_(std::move(config)) {}

  RuntimePlatform Platform() const override { return config_.platform; }
  SystemInfo QuerySystemInfo() const override { return config_.systemInfo; }
  ScreenState QueryScreen() const override { return config_.screen; }
  ScreenState ApplyScreenMode(int width, int height, FullScreenMode mode) override;
  Resolution CurrentResolution() const override;
  std::vector<Resolution> MonitorModes() const override { return config_.monitorModes; }
  Rect SafeArea() const override;
  std::vector<Rect> Cutouts() const override { return config_.cutouts; }
  float Dpi() const override { return config_.dpi; }
  ScreenOrientation Orientation() const override { return config_.orientation; }
  std::vector<QualityLevel> QualityLevels() const override { return config_.qualityLevels; }
  int DefaultQualityLevel() const override { return config_.qualityLevel; }
  void ApplyQualityLevel(int level) override { config_.qualityLevel = level; }
  bool OpenURL(const std::string&) override { return true; }

  // Stands in for the player resizing the window: the model sees it after Screen::Refresh.
  void SimulateResize(int width, int height) {
    config_.screen.width = width;
    config_.screen.height = height;
  }

 private:
  Config config_;
};

}  // namespace Engine
