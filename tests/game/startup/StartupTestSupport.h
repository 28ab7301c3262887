#pragma once
// What the start-up tests share: the program's log captured in memory, and a sandboxed run on the
// frame stepper with a content pack of its own (the build's pack, minus the pictures, which a
// test may change before it boots), a fresh persistent-data folder, preferences, a desktop
// platform and a localization of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/log/LogLevel.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Localization.h"
#include "testkit/Stepper.h"

namespace Core {
class App;
}

namespace StartupTest {

struct LogLine {
  Engine::Log::LogLevel level = Engine::Log::LogLevel::Verbose;
  std::string source;   // SourceContext
  std::string member;   // CallerMemberName without its blank; empty when none
  std::string message;  // rendered
};

// Every entry of the program since the last Clear (the console shows only Fatal ones).
class CapturedLog {
 public:
  static void Clear();
  static std::vector<LogLine> Lines();
  // Messages of one source, in order.
  static std::vector<std::string> Messages(const std::string& source);
  // Entries of `source` (any when empty) at `minimum` or above whose message contains `fragment`.
  static int Count(const std::string& source, const std::string& fragment,
                   Engine::Log::LogLevel minimum = Engine::Log::LogLevel::Verbose);
  // Entry traces of one source and member.
  static int Traces(const std::string& source, const std::string& member);
  // Position of the first entry of `source` containing `fragment` at or after `from`; -1 if none.
  static int IndexOf(const std::string& source, const std::string& fragment, int from = 0);
};

void WriteText(const std::filesystem::path& file, const std::string& text);
std::string ReadText(const std::filesystem::path& file);

class RoadFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::filesystem::path& ContentFolder() const { return content_; }
  const std::filesystem::path& DataFolder() const { return data_; }
  // Files of the sandbox's pack (before Boot, or before the first load of that resource).
  void WriteResource(const std::string& relativeFile, const std::string& text);
  void RemoveResource(const std::string& relativeFile);
  void WriteScene(const std::string& name, const std::string& json);
  void WriteStreamingAsset(const std::string& name, const std::string& text);
  void UsePlatform(Engine::HeadlessPlatformBackend::Config config);

  // The scene builder and the project context of the pack, then `firstScene` alone, as a run does.
  void Boot(const std::string& firstScene = "startup");
  // The project context only.
  void InstallContext();
  Engine::Di::Container& Project();
  Core::App& App();

  // Steps frames until `done` holds; false after `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
  // Names of the loaded scenes in order; the active one.
  std::vector<std::string> LoadedScenes();
  std::string ActiveScene();

  Testkit::Stepper stepper;
  std::unique_ptr<Engine::Platform> platform;
  std::unique_ptr<Engine::Preferences> preferences;
  Engine::Text::Localization localization;

 private:
  std::filesystem::path root_;
  std::filesystem::path content_;
  std::filesystem::path data_;
};

}  // namespace StartupTest
