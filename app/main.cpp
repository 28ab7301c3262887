// seekscape: reads the automation options, makes the run and steps it until it quits.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <fstream>
#include <stdexcept>
#include <sstream>

#include "Options.h"
#include "game/Loomlog/LogManager.h"
#include "game/Loomlog/LogSystem.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/InputScript.h"
#include "engine/log/EngineLog.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/QuitSignals.h"

namespace {

std::filesystem::path ExecutableDir() {
  const std::filesystem::path folder = Engine::Paths::ApplicationFolder();
  return folder.empty() ? std::filesystem::current_path() : folder;
}

bool ReadFile(const std::filesystem::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// What keeps the run from opening `scene` in the pack at `content`, or empty. A run that cannot
// show its first scene is refused before it starts, with what is missing.
std::string CheckFirstScene(const std::filesystem::path& content, const std::string& scene, bool named) {
  const std::filesystem::path scenes = content / "Scenes";
  std::error_code ec;
  bool any = false;
  for (std::filesystem::directory_iterator it(scenes, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json") {
      any = true;
      break;
    }
  if (!any)
    return "the content pack at '" + content.string() +
           "' has no scenes (no readable Scenes/*.json); give one with --content DIR";
  const std::string option = named ? "--scene: " : "";
  if (scene.find_first_of("/\\") != std::string::npos || scene == "." || scene == "..")
    return option + "'" + scene + "' is not a scene name";
  const std::filesystem::path file = scenes / (scene + ".json");
  if (!std::filesystem::is_regular_file(file, ec))
    return option + "no scene '" + scene + "' in the content pack at '" + content.string() + "' (no Scenes/" + scene +
           ".json)";
  if (!std::ifstream(file, std::ios::binary)) return option + "cannot read '" + file.string() + "'";
  return {};
}

// The first window as the last run left the screen (the engine keeps it in the preferences): in
// full screen, when it ended there, at the size it had there; else a window of the size it last
// had, 1280 x 800 the first time. -screen-width and -screen-height give the size instead.
void FirstScreen(const App::Options& o, const std::filesystem::path& dataDir, Engine::SdlBackendConfig& sc) {
  int w = 0, h = 0;
  Engine::FullScreenMode mode = Engine::FullScreenMode::Windowed;
  std::error_code ec;
  if (std::filesystem::exists(dataDir / Engine::Preferences::FileName, ec)) {
    const Engine::Preferences prefs(dataDir);
    const int stored = prefs.GetInt(Engine::PreferenceKeys::FullScreenMode, static_cast<int>(mode));
    // A phone's screen is its own; a mode the engine does not know is a window.
    if (!o.mobile && stored >= static_cast<int>(Engine::FullScreenMode::ExclusiveFullScreen) &&
        stored < static_cast<int>(Engine::FullScreenMode::Windowed))
      mode = static_cast<Engine::FullScreenMode>(stored);
    const bool full = mode != Engine::FullScreenMode::Windowed;
    w = prefs.GetInt(full ? Engine::PreferenceKeys::FullScreenWidth : Engine::PreferenceKeys::ScreenWidthDefault);
    h = prefs.GetInt(full ? Engine::PreferenceKeys::FullScreenHeight : Engine::PreferenceKeys::ScreenHeightDefault);
  }
  const bool stored = w > 0 && h > 0 && w <= 16384 && h <= 16384;
  sc.mode = mode;
  sc.width = o.width > 0 ? o.width : stored ? w : 1280;
  sc.height = o.height > 0 ? o.height : stored ? h : 800;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  const App::ParseResult parsed = App::ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "seekscape: %s\n%s", parsed.error.c_str(), App::Usage());
    return 2;
  }
  const App::Options& o = parsed.options;
  if (o.help) {
    std::fputs(App::Usage(), stdout);
    return 0;
  }

  std::vector<Engine::InputScriptCommand> script;
  if (!o.inputScript.empty()) {
    std::string text;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.inputScript, ec) || !ReadFile(o.inputScript, text)) {
      std::fprintf(stderr, "seekscape: --input-script: cannot read '%s' (not a readable file)\n%s",
                   o.inputScript.c_str(), App::Usage());
      return 2;
    }
    auto r = Engine::ParseInputScript(text, o.inputScript);
    if (!r.error.empty()) {
      std::fprintf(stderr, "seekscape: --input-script: %s\n%s", r.error.c_str(), App::Usage());
      return 2;
    }
    script = std::move(r.commands);
  }

  const std::filesystem::path content = o.contentDir.empty() ? ExecutableDir() / "content" : std::filesystem::path(o.contentDir);
  if (!std::filesystem::is_directory(content)) {
    std::fprintf(stderr, "seekscape: no content pack at '%s' (give one with --content DIR)\n%s", content.c_str(),
                 App::Usage());
    return 2;
  }
  const std::string firstScene = o.scene.empty() ? "startup" : o.scene;
  if (const std::string missing = CheckFirstScene(content, firstScene, !o.scene.empty()); !missing.empty()) {
    std::fprintf(stderr, "seekscape: %s\n%s", missing.c_str(), App::Usage());
    return 2;
  }

  // One game per data folder, taken before anything reads or writes there (the log file included).
  // Without the lock nothing is written: two games on one folder would drop each other's players.
  const std::filesystem::path givenDataDir =
      o.dataDir.empty() ? Engine::Paths::DefaultPersistentDataPath() : std::filesystem::path(o.dataDir);
  const Engine::DataFolderLock dataLock(givenDataDir);
  if (dataLock.GetState() != Engine::DataFolderLock::State::Held) {
    Loomlog::LogOptions consoleOnly;
    consoleOnly.commandLine = args;
    consoleOnly.isMobile = o.mobile;
    consoleOnly.engineVersion = std::string(Engine::Application::EngineVersion);
    Loomlog::LogManager::Initialize(std::move(consoleOnly));
    Loomlog::LogManager::GetLogger("App")->Error(std::runtime_error(dataLock.Error()), "not starting: {Message} {DataPath}",
                                                 dataLock.Error(), givenDataDir.string());
    if (dataLock.GetState() == Engine::DataFolderLock::State::Busy)
      std::fprintf(stderr, "seekscape: %s; close that game first (or give another one with --data-dir DIR)\n",
                   dataLock.Error().c_str());
    else
      std::fprintf(stderr,
                   "seekscape: %s; not starting without the data folder's lock (give another folder with --data-dir "
                   "DIR)\n",
                   dataLock.Error().c_str());
    return 1;
  }
  // The folder as resolved once: a linked data folder is played where the link leads.
  const std::filesystem::path& dataDir = dataLock.Folder();

  Engine::HostConfig config;
  config.args = args;
  config.contentDir = content;
  config.dataDir = dataDir;
  config.mobile = o.mobile;
  config.seed = o.seed;
  config.sound = !o.headless && !o.offscreen;
  config.decodeAhead = config.sound;
  // Headless, offscreen and --fixed-dt runs step a virtual clock: they repeat, saves included.
  config.saveWritesInStep = o.headless || o.offscreen || o.fixedDt.has_value();
  // A window unless told otherwise; offscreen draws the frames it writes, with no display at all.
  Engine::SdlBackend* sdl = nullptr;
  if (!o.headless) {
    Engine::SdlBackendConfig sc;
    sc.offscreen = o.offscreen;
    sc.drawOnlyReadFrames = true;
    sc.skipUnchangedFrames = true;
    sc.mobile = o.mobile;
    sc.contentDir = content;
    FirstScreen(o, dataDir, sc);
    Engine::SdlBackends made = Engine::CreateSdlBackends(sc);
    if (!made.backend) {
      if (made.noDisplay)
        std::fprintf(stderr, "seekscape: %s; run with --offscreen to render without a window, or --headless\n",
                     made.error.c_str());
      else
        std::fprintf(stderr, "seekscape: %s\n", made.error.c_str());
      return 1;
    }
    sdl = made.backend.get();
    config.backend = std::move(made.backend);
    config.platformBackend = std::move(made.platform);
  }
  // The game's log: the console line form of the platform, the level from --log-level, and
  // console.log in the persistent-data folder.
  Loomlog::LogOptions logOptions;
  logOptions.commandLine = args;
  logOptions.isMobile = o.mobile;
  logOptions.logFolder = dataDir;
  logOptions.engineVersion = std::string(Engine::Application::EngineVersion);
  Loomlog::LogManager::Initialize(std::move(logOptions));
  Engine::Paths::SetConsoleLogPath(Loomlog::LogManager::GetLogFilePath());

  Engine::QuitSignals::Install();
  Engine::Host host(std::move(config));
  Engine::Runtime& rt = host.GetRuntime();

  std::string pendingShot;
  auto saveShot = [&host](const std::string& path) {
    // The SDL backend says itself why a picture was not written.
    if (!host.Backend().SaveScreenshot(path) && host.Backend().GetIsHeadless())
      Engine::Debug::LogWarning("screenshot '" + path + "' not written: the " + host.Backend().Name() +
                                " backend renders nothing");
  };
  if (!script.empty()) {
    auto& player = rt.System<Engine::InputScriptPlayer>();
    player.SetScreenHeight(host.Backend().ScreenSize().y);
    player.onScreenshot = [&pendingShot](const std::string& path) { pendingShot = path; };
    player.Load(std::move(script));
  }
  // Screenshots are taken after the frame has rendered.
  rt.AddPhaseHandler(Engine::FramePhase::EndOfFrame, [&] {
    if (pendingShot.empty()) return;
    saveShot(pendingShot);
    pendingShot.clear();
  });

  host.Start(firstScene);

  // Headless and offscreen runs (and --fixed-dt) step a virtual clock, so they repeat; a window
  // plays in real time, a long stall counting as at most a tenth of a second.
  const bool realTime = sdl && !sdl->GetIsOffscreen() && !o.fixedDt;
  const float fixedDt = static_cast<float>(o.fixedDt.value_or(1.0 / 60));
  constexpr float MaxRealDt = 0.1f;
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  long frames = 0;
  while (!rt.GetIsQuitRequested()) {
    if (const int signal = Engine::QuitSignals::Received()) {
      // Quits as the game's own quit does: the frame loop ends, then the quit path runs.
      Loomlog::LogManager::GetLogger("App")->Information("quitting on {Signal}",
                                                         std::string(Engine::QuitSignals::Name(signal)));
      rt.RequestQuit();
      break;
    }
    if (o.frames && frames >= *o.frames) break;
    // The run's clock, not scaled game time: a paused game (time scale 0) still ends.
    if (o.seconds && Engine::Time::UnscaledTimeAsDouble() >= *o.seconds - 1e-9) break;
    float dt = fixedDt;
    if (realTime) {
      const Clock::time_point now = Clock::now();
      dt = frames == 0 ? fixedDt : std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, MaxRealDt);
      last = now;
    }
    rt.Step(dt);
    ++frames;
    if (realTime && !sdl->GetWaitedForRefresh()) {
      // Without vsync, or on a frame left unpresented as unchanged, nothing held the loop back:
      // keep to the target frame rate (60 by default).
      const int fps = Engine::Platform::Current().Application().TargetFrameRate();
      const auto frame = std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60));
      std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(frame));
    }
  }
  if (!o.screenshot.empty()) saveShot(o.screenshot);
  host.Quit();
  return 0;
}
