#pragma once
// The base of fixtures that run the game on the frame stepper in a sandbox: a folder of the
// test's own with a fresh persistent-data folder, and the command line, paths, preferences, a
// desktop platform and a localization of the test's own as the current ones, put back after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Container.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Localization.h"
#include "testkit/Stepper.h"

namespace Testkit {

void WriteText(const std::filesystem::path& file, const std::string& text);
// The whole file; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

class SandboxRun : public ::testing::Test {
 protected:
  void TearDown() override;

  // Makes the test's folder ("<prefix>-XXXXXX" in the temporary folder) and its data folder; a
  // fatal failure when it cannot.
  void MakeFolders(const std::string& prefix);
  // The run's services, reading the content pack in `content`; the log is cleared.
  void InstallServices(const std::filesystem::path& content);
  void UsePlatform(Engine::HeadlessPlatformBackend::Config config);

  const std::filesystem::path& Root() const { return root_; }
  const std::filesystem::path& DataFolder() const { return data_; }
  Engine::Di::Container& Project();
  // Steps frames until `done` holds; false after `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames);

  Stepper stepper;
  std::unique_ptr<Engine::Platform> platform;
  std::unique_ptr<Engine::Preferences> preferences;
  Engine::Text::Localization localization;

 private:
  std::filesystem::path root_;
  std::filesystem::path data_;
};

}  // namespace Testkit
