// seekscape: reads the automation options, makes the run and steps it until it quits.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Options.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/InputScript.h"
#include "engine/log/EngineLog.h"

namespace {

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

bool ReadFile(const std::filesystem::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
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
    if (!ReadFile(o.inputScript, text)) {
      std::fprintf(stderr, "seekscape: --input-script: cannot read '%s'\n", o.inputScript.c_str());
      return 2;
    }
    auto r = Engine::ParseInputScript(text, o.inputScript);
    if (!r.error.empty()) {
      std::fprintf(stderr, "seekscape: --input-script: %s\n", r.error.c_str());
      return 2;
    }
    script = std::move(r.commands);
  }

  const std::filesystem::path content = o.contentDir.empty() ? ExecutableDir() / "content" : std::filesystem::path(o.contentDir);
  if (!std::filesystem::is_directory(content)) {
    std::fprintf(stderr, "seekscape: no content pack at '%s' (give one with --content DIR)\n", content.c_str());
    return 2;
  }
  if (!o.headless) {
    std::fprintf(stderr, "seekscape: this build has no window backend yet; run it with --headless\n");
    return 1;
  }

  Engine::HostConfig config;
  config.args = args;
  config.contentDir = content;
  config.dataDir = o.dataDir;
  config.mobile = o.mobile;
  config.seed = o.seed;
  Engine::Host host(std::move(config));
  Engine::Runtime& rt = host.GetRuntime();

  std::string pendingShot;
  auto saveShot = [&host](const std::string& path) {
    if (!host.Backend().SaveScreenshot(path))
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

  host.Start(o.scene.empty() ? "startup" : o.scene);

  const float dt = static_cast<float>(o.fixedDt.value_or(1.0 / 60));
  long frames = 0;
  while (!rt.GetIsQuitRequested()) {
    if (o.frames && frames >= *o.frames) break;
    // The run's clock, not scaled game time: a paused game (time scale 0) still ends.
    if (o.seconds && Engine::Time::UnscaledTimeAsDouble() >= *o.seconds - 1e-9) break;
    rt.Step(dt);
    ++frames;
  }
  if (!o.screenshot.empty()) saveShot(o.screenshot);
  host.Quit();
  return 0;
}
