#include "game/Core/StartUp.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweening.h"
#include "game/Core/App.h"
#include "game/Core/ResolutionManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/Panekit/Util.h"

SEEKSCAPE_REGISTER_COMPONENT(Core::StartUp, "Core.StartUp");

namespace Core {

const std::shared_ptr<Loomlog::ILog> StartUp::log = Loomlog::LogManager::GetLogger("StartUp");

namespace {

std::string RectText(const Engine::Rect& r) {
  char text[128];
  std::snprintf(text, sizeof text, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height);
  return text;
}

}  // namespace

void StartUp::Inject(Engine::Di::Container& container) {
  app_ = container.TryResolve<App>();
  resolutionManager_ = container.TryResolve<ResolutionManager>();
}

void StartUp::Awake() { log->Method("Awake"); }

void StartUp::Start() { Run(app_, resolutionManager_, Engine::GetDestroyCancellationToken(*this)).Forget(); }

Engine::Tweening::LogBehaviour StartUp::LogBehaviourFor(Loomlog::LogSeverity level) {
  using Engine::Tweening::LogBehaviour;
  switch (level) {
    case Loomlog::LogSeverity::Verbose:
    case Loomlog::LogSeverity::Debug: return LogBehaviour::Verbose;
    case Loomlog::LogSeverity::Information:
    case Loomlog::LogSeverity::Warning: return LogBehaviour::Default;
    case Loomlog::LogSeverity::Error:
    case Loomlog::LogSeverity::Fatal: return LogBehaviour::ErrorsOnly;
  }
  throw std::out_of_range("level: " + std::to_string(static_cast<int>(level)) + " is not a log level");
}

Engine::Task<void> StartUp::CorrectDesktopResolution(ResolutionManager* resolutionManager,
                                                     Engine::CancellationToken destroyed) {
  const Engine::Screen& screen = Engine::Platform::Current().Screen();
  float currentRatio = 0;
  if (screen.GetIsFullScreen() && resolutionManager && resolutionManager->GetIsNotSupportedRatio(currentRatio)) {
    log->Information("no matching supported ratios found for {CurrentRatio} {Width} x {Height}", currentRatio,
                     screen.Width(), screen.Height());
    std::exception_ptr cancelled;
    try {
      Engine::Task<void> reset = resolutionManager->SetDefaultResolution(destroyed);
      co_await reset;
    } catch (const Engine::OperationCanceledException&) {
      cancelled = std::current_exception();
    }
    // The first scene went away meanwhile; the rest of the start-up does not need it.
    if (cancelled) log->Error(cancelled, "Operation cancelled");
  }
  ResolutionManager::SetFullScreenResolution();
}

Engine::Task<void> StartUp::Run(App* app, ResolutionManager* resolutionManager, Engine::CancellationToken destroyed) {
  log->Method("Start");
  if (!App::IsMobilePlatform() && Engine::Platform::GetHasCurrent()) {
    Engine::Task<void> corrected = CorrectDesktopResolution(resolutionManager, destroyed);
    co_await corrected;
  }
  if (!app) throw std::logic_error("StartUp: no App is bound");
  // The engine has no crash reporter whose metadata could carry the build version; the version
  // goes out with every log event instead (the App's global properties).
  WriteInformation(app->GetBuildManifest());

  const Engine::Tweening::LogBehaviour behaviour = LogBehaviourFor(Loomlog::Logger::GetMinimumLogLevel());
  Engine::Tweening::SetLogBehaviour(behaviour);
  log->Information("tweening log behaviour {LogBehaviour}", Engine::Tweening::ToString(behaviour));
  Engine::Tweening::SetTweensCapacity(TweensCapacity, SequencesCapacity);

  Engine::Task<void> init = app->Init();
  co_await init;
  Engine::Task<void> next = app->LoadSceneAsync(NextScene, Engine::LoadSceneMode::Single);
  co_await next;
}

void StartUp::WriteInformation(const BuildManifest& manifest) {
  log->Information("BUILD MANIFEST");
  log->Information("Version {Version}", manifest.BuildVersion());
  log->Information("Time {Time}", manifest.BuildTime());
  log->Information("Configuration {Configuration}", manifest.BuildConfiguration());
  if (!Engine::Platform::GetHasCurrent()) return;

  const Engine::Platform& platform = Engine::Platform::Current();
  const Engine::SystemInfo& info = platform.SystemInfo();
  const Engine::Screen& screen = platform.Screen();
  const Engine::Application& application = platform.Application();

  log->Information("DEVICE INFORMATION");
  log->Information("Model {DeviceModel} Name {DeviceName}", info.deviceModel, info.deviceName);
  log->Information("Type {DeviceType}", Engine::ToString(info.deviceType));
  log->Information("Id {DeviceUniqueIdentifier}", info.deviceUniqueIdentifier);
  log->Information("RAM {SystemMemorySize}", info.systemMemorySize);

  log->Information("OS INFORMATION");
  log->Information("{OperatingSystemFamily} {OperatingSystem}", Engine::ToString(info.operatingSystemFamily),
                   info.operatingSystem);

  log->Information("PROCESSOR INFORMATION");
  log->Information("Type {ProcessorType}", info.processorType);
  log->Information("Num {ProcessorCount} Freq {ProcessorFrequency}", info.processorCount, info.processorFrequency);

  log->Information("GRAPHICS INFORMATION");
  log->Information("Id {GraphicsDeviceID}", info.graphicsDeviceID);
  log->Information("Type {GraphicsDeviceType} Name {GraphicsDeviceName}", info.graphicsDeviceType,
                   info.graphicsDeviceName);
  log->Information("Vendor {GraphicsDeviceVendor} Id {GraphicsDeviceVendorID} Version {GraphicsDeviceVersion}",
                   info.graphicsDeviceVendor, info.graphicsDeviceVendorID, info.graphicsDeviceVersion);
  log->Information("MultiThreaded {GraphicsMultiThreaded}", info.graphicsMultiThreaded);
  log->Information("Shader Level {GraphicsShaderLevel}", info.graphicsShaderLevel);
  log->Information("Max Texture Size {MaxTextureSize}", info.maxTextureSize);
  log->Information("V-RAM {GraphicsMemorySize}", info.graphicsMemorySize);
  log->Information("Screen {Width} x {Height} full screen {FullScreen} graphics quality {Name}",
                   {screen.Width(), screen.Height(), screen.GetIsFullScreen(), platform.QualitySettings().LevelName()});
  log->Information("SafeArea {SafeArea}", RectText(screen.SafeArea()));
  log->Information("orientation {Orientation}", Engine::ToString(screen.Orientation()));

  log->Information("PATH INFORMATION");
  log->Information("data path {DataPath}", Engine::Paths::DataPath().string());
  log->Information("persistent data path {PersistentDataPath}", Engine::Paths::PersistentDataPath().string());
  log->Information("streaming assets path {StreamingAssetsPath}", Engine::Paths::StreamingAssetsPath().string());
  log->Information("console log path {ConsoleLogPath}", Engine::Paths::ConsoleLogPath().string());

  log->Information("APP INFORMATION");
  log->Information("engine version {EngineVersion}", std::string(Engine::Application::EngineVersion));
  log->Information("identifier {Identifier}", application.Identifier());
  log->Information("product name {ProductName}", application.ProductName());
  log->Information("version {Version}", application.Version());

  log->Information("MISC. INFORMATION");
  log->Information("system language {SystemLanguage}", application.SystemLanguage());
  log->Information("target frame rate {TargetFrameRate}", application.TargetFrameRate());
  log->Information("installer name {InstallerName}", application.InstallerName());
  log->Information("install mode {InstallMode}", Engine::ToString(application.InstallMode()));
  log->Information("background loading priority {BackgroundLoadingPriority}",
                   Engine::ToString(application.BackgroundLoadingPriority()));

  log->Information("CUTOUTS");
  const std::vector<Engine::Rect> cutouts = screen.Cutouts();
  log->Information("count {CutoutsLength}", cutouts.size());
  for (std::size_t i = 0; i < cutouts.size(); ++i) log->Information("{I}: {Cutout}", i, RectText(cutouts[i]));

  log->Information("ANDROID");
  log->Information("NavigationBar Landscape Size {CachedNavigationBarLandscapeSize}",
                   Panekit::Util::GetCachedNavigationBarLandscapeSize());
}

}  // namespace Core
