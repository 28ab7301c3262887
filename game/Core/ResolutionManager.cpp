#include "game/Core/ResolutionManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "game/Loomlog/LogManager.h"
#include "game/Playkit/Environment.h"

namespace Core {

const std::shared_ptr<Loomlog::ILog> ResolutionManager::log = Loomlog::LogManager::GetLogger("ResolutionManager");

namespace {

Engine::Screen& CurrentScreen() { return Engine::Platform::Current().Screen(); }

// Width by height; not a number for a zero height (no default size stored), which matches nothing.
float Ratio(int width, int height) {
  if (height == 0) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(width) / static_cast<float>(height);
}

// Two decimals, the rest cut off toward zero.
float TruncateToHundredths(float value) { return std::trunc(value * 100.0f) / 100.0f; }

std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// A float as the log shows it: its shortest decimal form (1.6), not its widening's (1.600000023...).
double Logged(float value) {
  const std::string text = FloatText(value);
  double widened = value;
  std::from_chars(text.data(), text.data() + text.size(), widened);
  return widened;
}

}  // namespace

std::string ResolutionManager::DesktopResolution::ToString() const {
  return std::to_string(width_) + " x " + std::to_string(height_) + " " + FloatText(AspectRatio());
}

const std::vector<ResolutionManager::DesktopResolution>& ResolutionManager::Resolutions() {
  static const std::vector<DesktopResolution> resolutions = {
      // 3:2
      {360, 240}, {480, 320}, {960, 640}, {1152, 768}, {1440, 960}, {1920, 1280}, {2160, 1440}, {2736, 1824},
      {3000, 2000}, {4500, 3000},
      // 4:3
      {320, 240}, {640, 480}, {768, 576}, {800, 600}, {1024, 768}, {1152, 864}, {1400, 1050}, {1600, 1200},
      {2048, 1536}, {3200, 2400},
      // 5:3
      {400, 240}, {800, 480}, {1280, 768},
      // 5:4
      {1280, 1024}, {2560, 2048}, {5120, 4096},
      // 16:9 and near
      {854, 480}, {1024, 576}, {1152, 648}, {1280, 720}, {1600, 900}, {1920, 1080}, {2048, 1152}, {2560, 1440},
      {3200, 1800}, {3840, 2160}, {5120, 2880}, {7680, 4320},
      // 16:10
      {768, 480}, {960, 600}, {1040, 650}, {1088, 680}, {1120, 700}, {1152, 720}, {1200, 750}, {1280, 800},
      {1360, 850}, {1440, 900}, {1520, 950}, {1600, 1000}, {1680, 1050}, {1760, 1100}, {1840, 1150}, {1920, 1200},
      {2000, 1250}, {2080, 1300}, {2160, 1350}, {2240, 1400}, {2320, 1450}, {2400, 1500}, {2480, 1550},
      {2560, 1600}, {2640, 1650}, {2720, 1700}, {2800, 1750}, {2880, 1800}, {3360, 2100},
      // other
      {1360, 768}, {1366, 768}, {3200, 2048}, {3840, 1600}, {3840, 2400}, {1136, 640}, {1334, 750}, {5120, 2160},
  };
  return resolutions;
}

ResolutionManager::DesktopResolution ResolutionManager::GetResolution(bool isFullScreen) {
  const Engine::Screen& screen = CurrentScreen();
  const Engine::Resolution current = screen.CurrentResolution();
  const DesktopResolution target =
      isFullScreen ? GetFullScreenResolution() : GetResolution4Windowed({current.width, current.height});
  const int width = Playkit::Environment::GetHasArg("-screen-width") ? screen.Width() : target.Width();
  const int height = Playkit::Environment::GetHasArg("-screen-height") ? screen.Height() : target.Height();
  return {width, height};
}

ResolutionManager::DesktopResolution ResolutionManager::GetFullScreenResolution() {
  const Engine::Preferences& prefs = Engine::Preferences::Current();
  return {prefs.GetInt(FullScreenWidthKey, 2560), prefs.GetInt(FullScreenHeightKey, 1600)};
}

ResolutionManager::DesktopResolution ResolutionManager::GetDefaultResolution() {
  const Engine::Preferences& prefs = Engine::Preferences::Current();
  const int width = prefs.GetInt(Engine::PreferenceKeys::ScreenWidthDefault, 0);
  const int height = prefs.GetInt(Engine::PreferenceKeys::ScreenHeightDefault, 0);
  log->Information("defaults {DefaultWidth} x {DefaultHeight}", width, height);
  return {width, height};
}

bool ResolutionManager::GetMaxWindowSize(const std::vector<DesktopResolution>& monitorModes,
                                         DesktopResolution& maxWindowSize) {
  if (monitorModes.empty()) return false;
  // The engine lists the modes from the smallest to the largest; a window keeps clear of the
  // monitor's edges and task bars.
  const DesktopResolution& largest = monitorModes.back();
  maxWindowSize = {largest.Width() - 75, largest.Height() - 75};
  return true;
}

ResolutionManager::DesktopResolution ResolutionManager::GetResolution4Windowed(
    const DesktopResolution& currentResolution) {
  log->Information("resolutions");
  for (const DesktopResolution& r : Resolutions())
    log->Information("{ResolutionWidth} x {ResolutionHeight}", r.Width(), r.Height());

  std::vector<DesktopResolution> monitorModes;
  for (const Engine::Resolution& mode : CurrentScreen().Resolutions()) {
    const DesktopResolution size{mode.width, mode.height};
    if (std::find(monitorModes.begin(), monitorModes.end(), size) == monitorModes.end()) monitorModes.push_back(size);
  }
  log->Information("monitor resolutions");
  for (const DesktopResolution& r : monitorModes)
    log->Information("{ResolutionWidth} x {ResolutionHeight}", r.Width(), r.Height());

  const DesktopResolution defaults = GetDefaultResolution();
  const float idealAspectRatio = Ratio(defaults.Width(), defaults.Height());
  const float currentAspectRatio = Ratio(currentResolution.Width(), currentResolution.Height());
  log->Information("idealAspectRation {IdealAspectRation} vs currentAspectRatio {CurrentAspectRatio}",
                   Logged(idealAspectRatio), Logged(currentAspectRatio));

  std::vector<DesktopResolution> candidates;
  DesktopResolution maxWindowSize{0, 0};
  if (GetMaxWindowSize(monitorModes, maxWindowSize)) {
    log->Information("finding resolutions below {Width} x {Height}", maxWindowSize.Width(), maxWindowSize.Height());
    for (const DesktopResolution& r : Resolutions())
      if (r.Width() <= maxWindowSize.Width() && r.Height() <= maxWindowSize.Height()) candidates.push_back(r);
    std::stable_sort(candidates.begin(), candidates.end(), [](const DesktopResolution& a, const DesktopResolution& b) {
      return a.Height() != b.Height() ? a.Height() > b.Height() : a.Width() > b.Width();
    });
  }

  log->Information("currentAspectRatio {CurrentAspectRatio} idealAspectRation {IdealAspectRation}",
                   Logged(currentAspectRatio), Logged(idealAspectRatio));
  for (const DesktopResolution& r : candidates) {
    const float ratio = r.AspectRatio();
    log->Information("{ResolutionWidth} x {ResolutionHeight} @ {ResolutionAspectRatio}", r.Width(), r.Height(),
                     Logged(ratio));
    if (Engine::Mathf::Approximately(ratio, idealAspectRatio)) return r;
  }
  if (!candidates.empty()) return candidates.front();

  // No monitor modes, or a monitor smaller than every entry: the engine's default window when it
  // knows one, else the window as it is.
  const DesktopResolution fallback = defaults.Width() > 0 && defaults.Height() > 0
                                         ? defaults
                                         : DesktopResolution{CurrentScreen().Width(), CurrentScreen().Height()};
  log->Warning("no resolution fits, using {Width} x {Height}", fallback.Width(), fallback.Height());
  return fallback;
}

Engine::Task<void> ResolutionManager::SetResolution(int width, int height, bool isFullScreen,
                                                    Engine::CancellationToken cancellation) {
  cancellation.ThrowIfCancellationRequested();
  CurrentScreen().SetFullScreen(isFullScreen);
  co_await Engine::Tasks::EndOfFrame();
  co_await Engine::Tasks::EndOfFrame();
  log->Information("set resolution {Width} x {Height} fullscreen {IsFullScreen}", width, height, isFullScreen);
  cancellation.ThrowIfCancellationRequested();
  CurrentScreen().SetResolution(width, height, isFullScreen);
  co_await Engine::Tasks::EndOfFrame();
  co_await Engine::Tasks::EndOfFrame();
}

Engine::Task<void> ResolutionManager::SetDefaultResolution(Engine::CancellationToken cancellation) {
  DesktopResolution target = GetDefaultResolution();
  if (target.Width() <= 0 || target.Height() <= 0) {
    // The engine writes its default size only once it has run in a window: asking for 0 x 0 would
    // leave no screen at all, so the size stays and only the mode is set.
    target = {CurrentScreen().Width(), CurrentScreen().Height()};
    log->Warning("no default resolution, keeping {Width} x {Height}", target.Width(), target.Height());
  }
  Engine::Task<void> change = SetResolution(target.Width(), target.Height(), true, std::move(cancellation));
  co_await change;
  const Engine::Screen& screen = CurrentScreen();
  log->Information("Screen {Width} x {Height} full screen {FullScreen}", screen.Width(), screen.Height(),
                   screen.GetIsFullScreen());
}

void ResolutionManager::SetFullScreenResolution() {
  const Engine::Screen& screen = CurrentScreen();
  if (!screen.GetIsFullScreen()) return;
  Engine::Preferences& prefs = Engine::Preferences::Current();
  prefs.SetInt(FullScreenWidthKey, screen.Width());
  prefs.SetInt(FullScreenHeightKey, screen.Height());
  log->Information("stored fullscreen resolution {Width} x {Height}", screen.Width(), screen.Height());
}

bool ResolutionManager::GetIsNotSupportedRatio(float& currentRatio) const {
  log->Method("GetIsNotSupportedRatio");
  const Engine::Screen& screen = CurrentScreen();
  currentRatio = Ratio(screen.Width(), screen.Height());
  return !GetIsSupportedRatio(currentRatio);
}

bool ResolutionManager::GetIsSupportedRatio(float currentRatio) const {
  for (const Engine::Vector2& ratio : supportedAspectRatios_) {
    const float targetRatio = ratio.x / ratio.y;
    log->Information("checking... current {CurrentRatio} target {X}:{Y} {TargetRatio}",
                     {Loomlog::LogValue(Logged(currentRatio)), Loomlog::LogValue(Logged(ratio.x)),
                      Loomlog::LogValue(Logged(ratio.y)), Loomlog::LogValue(Logged(targetRatio))});
    if (Engine::Mathf::Approximately(TruncateToHundredths(targetRatio), TruncateToHundredths(currentRatio)))
      return true;
  }
  return false;
}

void ResolutionManager::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  const auto it = data.find("supportedAspectRatios");
  if (it == data.end()) return;
  if (!it->is_array()) {
    ctx.Warning(data, "supportedAspectRatios", "expected a list of [x, y]");
    return;
  }
  std::vector<Engine::Vector2> ratios;
  for (const nlohmann::json& entry : *it) {
    const Engine::Vector2 none{std::nanf(""), std::nanf("")};
    const Engine::Vector2 ratio = Engine::Authoring::ToVector2(entry, none);
    if (std::isnan(ratio.x) || std::isnan(ratio.y) || ratio.y == 0) {
      ctx.Warning(entry, {}, "expected a ratio [x, y] with y not 0");
      continue;
    }
    ratios.push_back(ratio);
  }
  supportedAspectRatios_ = std::move(ratios);
}

}  // namespace Core

SEEKSCAPE_REGISTER_COMPONENT(Core::ResolutionManager, "Core.ResolutionManager");
