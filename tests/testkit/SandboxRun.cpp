/*
 * Gives a test its own folder and its own current services, and detaches the localization,
 * platform and preferences again at the end. MakeFolders comes before InstallServices, which
 * points the persistent-data path and the preferences at the folder made there. After that a test
 * can exchange the platform and step frames until a condition holds.
 */
#include "testkit/SandboxRun.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Paths.h"
#include "testkit/TestLog.h"

namespace Testkit {

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void SandboxRun::MakeFolders(const std::string& prefix) {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / (prefix + "-XXXXXX")).string();
  // A fatal failure leaves only this method, so the calling SetUp runs on unless it checks.
  // `root_` then stays empty, and TearDown removes nothing.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  data_ = root_ / "data";
  std::filesystem::create_directories(data_);
}

void SandboxRun::InstallServices(const std::filesystem::path& content) {
  Engine::CommandLine::Set(std::vector<std::string>{"seekscape"});
  Engine::Paths::SetDataPath(content);
  Engine::Paths::SetPersistentDataPath(data_);
  preferences = std::make_unique<Engine::Preferences>(data_);
  Engine::Preferences::SetCurrent(preferences.get());
  UsePlatform(Engine::HeadlessPlatformBackend::Config::Desktop());
  Engine::Text::Localization::SetCurrent(&localization);
  // The handler looks `platform` up on every frame, so it follows a platform put in later by
  // UsePlatform.
  stepper.Runtime().AddPhaseHandler(Engine::FramePhase::Destroy, [this] {
    if (platform) platform->ApplyPendingChanges();
  });
  // Cleared last, so the test does not see messages logged during installation.
  ClearLog();
}

void SandboxRun::TearDown() {
  // The current pointers are cleared while the objects behind them still exist; the members are
  // destroyed only later.
  Engine::Text::Localization::SetCurrent(nullptr);
  Engine::Platform::SetCurrent(nullptr);
  Engine::Time::SetTimeScale(1);
  Engine::Preferences::SetCurrent(nullptr);
  preferences.reset();
  std::error_code ec;
  if (!root_.empty()) std::filesystem::remove_all(root_, ec);
}

void SandboxRun::UsePlatform(Engine::HeadlessPlatformBackend::Config config) {
  // The assignment below destroys the old platform, so it must stop being the current one first.
  Engine::Platform::SetCurrent(nullptr);
  platform = std::make_unique<Engine::Platform>(std::make_unique<Engine::HeadlessPlatformBackend>(std::move(config)));
  Engine::Platform::SetCurrent(platform.get());
}

Engine::Di::Container& SandboxRun::Project() {
  return stepper.Runtime().System<Engine::Di::ProjectContext>().Container();
}

bool SandboxRun::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    stepper.Frames(1);
  }
  // One more check counts a condition met by the very last frame: with `maxFrames` 3, `done` is
  // asked up to four times.
  return done();
}

}  // namespace Testkit
