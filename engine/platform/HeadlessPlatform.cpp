#include "engine/platform/HeadlessPlatform.h"

#include "engine/platform/CommandLine.h"

namespace Engine {

namespace {

void UseNullGraphics(SystemInfo& info) {
  info.graphicsDeviceID = 0;
  info.graphicsDeviceType = "Null";
  info.graphicsDeviceName = "Null Device";
  info.graphicsDeviceVendor = "None";
  info.graphicsDeviceVendorID = 0;
  info.graphicsDeviceVersion = "Null 1.0";
  info.graphicsMultiThreaded = false;
  info.graphicsShaderLevel = 0;
  info.maxTextureSize = 16384;
  info.graphicsMemorySize = 0;
}

}  // namespace

HeadlessPlatformBackend::Config HeadlessPlatformBackend::Config::Desktop() {
  Config config;
  config.systemInfo = QueryHostSystemInfo();
  UseNullGraphics(config.systemInfo);
  return config;
}

HeadlessPlatformBackend::Config HeadlessPlatformBackend::Config::Mobile() {
  Config config = Desktop();
  config.platform = RuntimePlatform::Android;
  config.screen.mode = FullScreenMode::FullScreenWindow;  // a phone app owns the whole screen
  config.dpi = 160;
  config.systemInfo.deviceType = DeviceType::Handheld;
  config.systemInfo.operatingSystemFamily = OperatingSystemFamily::Other;
  config.systemInfo.operatingSystem = "Android (headless)";
  config.systemInfo.deviceModel = "Headless Tablet";
  return config;
}

HeadlessPlatformBackend::Config HeadlessPlatformBackend::Config::FromCommandLine(const std::vector<std::string>& args) {
  return CommandLine::GetHasArg(args, "--mobile") ? Mobile() : Desktop();
}

ScreenState HeadlessPlatformBackend::ApplyScreenMode(int width, int height, FullScreenMode mode) {
  config_.screen = {width, height, mode};
  return config_.screen;
}

Resolution HeadlessPlatformBackend::CurrentResolution() const {
  if (config_.screen.mode == FullScreenMode::Windowed) return config_.desktop;
  return {config_.screen.width, config_.screen.height, config_.desktop.refreshRate};
}

Rect HeadlessPlatformBackend::SafeArea() const {
  if (config_.safeAreaIsWholeScreen)
    return {0, 0, static_cast<float>(config_.screen.width), static_cast<float>(config_.screen.height)};
  return config_.safeArea;
}

}  // namespace Engine
