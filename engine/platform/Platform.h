#pragma once
// The platform model: screen, application, device information and quality levels, as the game
// reads them. A backend (headless, SDL) answers for the machine; the model keeps the rules that
// are the same on every backend: screen changes are queued and applied between frames, monitor
// modes come in rising order, only web and mail links are opened.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace Engine {

class Preferences;

enum class RuntimePlatform {
  OSXPlayer = 1,
  WindowsPlayer = 2,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  WebGLPlayer = 17,
};
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };
enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };
enum class OperatingSystemFamily { Other = 0, MacOSX = 1, Windows = 2, Linux = 3 };
enum class ApplicationInstallMode { Unknown = 0, Store = 1, DeveloperBuild = 2, Adhoc = 3, Enterprise = 4, Editor = 5 };
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

std::string_view ToString(RuntimePlatform value);
std::string_view ToString(FullScreenMode value);
std::string_view ToString(ScreenOrientation value);
std::string_view ToString(DeviceType value);
std::string_view ToString(OperatingSystemFamily value);
std::string_view ToString(ApplicationInstallMode value);
std::string_view ToString(ThreadPriority value);

bool GetIsMobilePlatform(RuntimePlatform platform);

struct Resolution {
  int width = 0;
  int height = 0;
  double refreshRate = 0;  // Hz; 0 when unknown
  bool operator==(const Resolution&) const = default;
};
std::string ToString(const Resolution& resolution);  // "1280 x 800 @ 60Hz"

struct SystemInfo {
  std::string deviceModel;
  std::string deviceName;
  DeviceType deviceType = DeviceType::Unknown;
  std::string deviceUniqueIdentifier;
  int systemMemorySize = 0;  // MB
  OperatingSystemFamily operatingSystemFamily = OperatingSystemFamily::Other;
  std::string operatingSystem;
  std::string processorType;
  int processorCount = 0;
  int processorFrequency = 0;  // MHz
  int graphicsDeviceID = 0;
  std::string graphicsDeviceType;
  std::string graphicsDeviceName;
  std::string graphicsDeviceVendor;
  int graphicsDeviceVendorID = 0;
  std::string graphicsDeviceVersion;
  bool graphicsMultiThreaded = false;
  int graphicsShaderLevel = 0;
  int maxTextureSize = 0;
  int graphicsMemorySize = 0;  // MB
  std::string systemLanguage;  // an English language name ("English", "German"), "Unknown" for C/POSIX
};

// What this machine says of itself (OS, processor, memory, host name, language from LANG). The
// identifier is a hash of the machine id salted with the product, never the id itself. Graphics
// fields stay empty: a backend that draws fills them.
SystemInfo QueryHostSystemInfo();

// The window (or full-screen surface) as it is.
struct ScreenState {
  int width = 0;
  int height = 0;
  FullScreenMode mode = FullScreenMode::Windowed;
  bool operator==(const ScreenState&) const = default;
};

// How a picture is sampled where it is drawn larger or smaller than it is: the nearest texel, or
// the four nearest blended.
enum class TextureFilter { Nearest = 0, Linear = 1 };
std::string_view ToString(TextureFilter value);

// One quality level and what it chooses in the renderer and the effects.
struct QualityLevel {
  std::string name;
  TextureFilter textureFilter = TextureFilter::Linear;  // the pictures' (sprites') sampling
  int blurPasses = 3;          // box passes that smooth a blurred backdrop's halvings (0: blocky)
  float particleShare = 1.0f;  // the share of each particle effect's particles that are emitted
  bool operator==(const QualityLevel&) const = default;
};

// The engine's levels, lowest first: "Very Low", "Low", "Medium", "High", "Very High", "Ultra".
std::vector<QualityLevel> StandardQualityLevels();
// "High": the level a run starts at until the player chooses another.
inline constexpr int DefaultQualityLevelIndex = 3;

// What a backend must provide. Called on the main thread only.
class IPlatformBackend {
 public:
  virtual ~IPlatformBackend() = default;

  virtual RuntimePlatform Platform() const = 0;
  virtual SystemInfo QuerySystemInfo() const = 0;

  virtual ScreenState QueryScreen() const = 0;
  // Apply a size and mode; return the state that resulted (a backend may adjust the request).
  virtual ScreenState ApplyScreenMode(int width, int height, FullScreenMode mode) = 0;
  // The monitor's current mode: the desktop's in a window, the full-screen mode in full screen.
  virtual Resolution CurrentResolution() const = 0;
  // The monitor's full-screen modes, in any order.
  virtual std::vector<Resolution> MonitorModes() const = 0;
  virtual Rect SafeArea() const = 0;  // pixels, origin bottom-left
  virtual std::vector<Rect> Cutouts() const = 0;
  virtual float Dpi() const = 0;
  virtual ScreenOrientation Orientation() const = 0;

  virtual std::vector<QualityLevel> QualityLevels() const = 0;
  virtual int DefaultQualityLevel() const = 0;
  virtual void ApplyQualityLevel(int level) = 0;

  // Hand a web or mail link to the system's browser or mailer. True when it was handed over.
  virtual bool OpenURL(const std::string& url) = 0;
};

class Screen {
 public:
  explicit Screen(IPlatformBackend& backend);

  int Width() const { return state_.width; }
  int Height() const { return state_.height; }
  bool GetIsFullScreen() const { return state_.mode != Engine::FullScreenMode::Windowed; }
  Engine::FullScreenMode FullScreenMode() const { return state_.mode; }
  Resolution CurrentResolution() const;
  // The monitor's modes from the smallest to the largest (width, then height, then refresh rate).
  std::vector<Resolution> Resolutions() const;
  Rect SafeArea() const;
  std::vector<Rect> Cutouts() const;
  float Dpi() const;
  ScreenOrientation Orientation() const;

  // Requests take effect when the frame loop applies them between frames (ApplyPendingChanges),
  // so the rest of a frame sees one screen. A later request in the same frame replaces an earlier.
  // Full screen on keeps a full-screen mode already in force and otherwise uses a full-screen window.
  void SetFullScreen(bool fullScreen);
  void SetFullScreenMode(Engine::FullScreenMode mode);
  void SetResolution(int width, int height, bool fullScreen);
  void SetResolution(int width, int height, Engine::FullScreenMode mode);
  bool GetHasPendingChange() const { return pending_; }

  // Applies a pending request; true when the screen's size or mode changed.
  bool ApplyPendingChanges();
  // Reads the backend's state again after a change it made itself (the player resized the window).
  bool Refresh();

  // After each change of size or mode.
  Event<> ResolutionChanged;

 private:
  static Engine::FullScreenMode ModeFor(bool fullScreen, Engine::FullScreenMode current);
  bool Adopt(const ScreenState& state);

  IPlatformBackend& backend_;
  ScreenState state_;
  bool pending_ = false;
  ScreenState request_;
};

class Application {
 public:
  Application(IPlatformBackend& backend, const SystemInfo& systemInfo);

  static constexpr std::string_view EngineName = "Seekscape Engine";
  static constexpr std::string_view EngineVersion = "0.1.0";

  RuntimePlatform Platform() const { return platform_; }
  bool GetIsMobilePlatform() const { return Engine::GetIsMobilePlatform(platform_); }

  const std::string& ProductName() const { return productName_; }
  void SetProductName(std::string value) { productName_ = std::move(value); }
  const std::string& Identifier() const { return identifier_; }
  void SetIdentifier(std::string value) { identifier_ = std::move(value); }
  const std::string& Version() const { return version_; }
  void SetVersion(std::string value) { version_ = std::move(value); }
  const std::string& SystemLanguage() const { return systemInfo_.systemLanguage; }
  const std::string& InstallerName() const { return installerName_; }
  ApplicationInstallMode InstallMode() const { return installMode_; }
  ThreadPriority BackgroundLoadingPriority() const { return backgroundLoadingPriority_; }
  void SetBackgroundLoadingPriority(ThreadPriority value) { backgroundLoadingPriority_ = value; }

  // Frames per second the loop aims at; -1 is the platform's default.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int value) { targetFrameRate_ = value; }

  // Every link asked for is recorded (tests and headless runs read them). Only http, https and
  // mailto links reach the backend: a link from data must not start other programs through
  // the system's handlers of other schemes. True when the backend took it.
  bool OpenURL(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

  // The loop ends the run at the end of the frame in which Quit was called. Any thread.
  void Quit(int exitCode = 0);
  bool GetIsQuitRequested() const { return quitRequested_.load(); }
  int ExitCode() const { return exitCode_.load(); }

  // Set by the backend from the system's events; the events fire on changes only.
  bool GetIsPaused() const { return paused_; }
  bool GetIsFocused() const { return focused_; }
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  Event<bool> PauseChanged;
  Event<bool> FocusChanged;

 private:
  IPlatformBackend& backend_;
  const SystemInfo& systemInfo_;
  RuntimePlatform platform_;
  std::string productName_ = "Seekscape";
  std::string identifier_ = "org.seekscape.Seekscape";
  std::string version_ = "0.1.0";
  std::string installerName_;
  ApplicationInstallMode installMode_ = ApplicationInstallMode::Unknown;
  ThreadPriority backgroundLoadingPriority_ = ThreadPriority::BelowNormal;
  int targetFrameRate_ = -1;
  std::vector<std::string> openedUrls_;
  std::atomic<bool> quitRequested_{false};
  std::atomic<int> exitCode_{0};
  bool paused_ = false;
  bool focused_ = true;
};

// The quality levels and the one in force. A level set here is kept in the run's preferences
// ("Graphics Quality Level"), and Restore takes it back at the next start.
class QualitySettings {
 public:
  explicit QualitySettings(IPlatformBackend& backend);
  const std::vector<std::string>& Names() const { return names_; }
  const std::vector<QualityLevel>& Levels() const { return levels_; }
  int Level() const { return level_; }
  const std::string& LevelName() const;
  // What the level in force chooses (the defaults of QualityLevel when there are no levels).
  const QualityLevel& Current() const;
  // False, and nothing changes, for a level outside the list.
  bool SetLevel(int level);
  // The level kept in `preferences`, when there is one in the list; true when it was taken.
  bool Restore(const Preferences& preferences);

 private:
  IPlatformBackend& backend_;
  std::vector<QualityLevel> levels_;
  std::vector<std::string> names_;
  int level_ = 0;
};

// One platform per run, made by the app with its backend.
class Platform {
 public:
  explicit Platform(std::unique_ptr<IPlatformBackend> backend);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Engine::Screen& Screen() { return screen_; }
  const Engine::Screen& Screen() const { return screen_; }
  Engine::Application& Application() { return application_; }
  const Engine::Application& Application() const { return application_; }
  const Engine::SystemInfo& SystemInfo() const { return systemInfo_; }
  Engine::QualitySettings& QualitySettings() { return quality_; }
  const Engine::QualitySettings& QualitySettings() const { return quality_; }
  IPlatformBackend& Backend() { return *backend_; }

  // The frame loop calls this once per frame, after the frame's end-of-frame work.
  void ApplyPendingChanges() { screen_.ApplyPendingChanges(); }

  // The run's platform, for code that reads it the way the system does (statically).
  static bool GetHasCurrent();
  static Platform& Current();  // throws std::logic_error when none is installed
  static void SetCurrent(Platform* platform);

 private:
  std::unique_ptr<IPlatformBackend> backend_;
  Engine::SystemInfo systemInfo_;
  Engine::Screen screen_;
  Engine::Application application_;
  Engine::QualitySettings quality_;
};

}  // namespace Engine
