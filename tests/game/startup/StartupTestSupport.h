#pragma once
// What the start-up tests share: the program's log captured in memory, and a sandboxed run on the
// frame stepper with a content pack of its own (the build's pack, minus the pictures, which a
// test may change before it boots), a fresh persistent-data folder, preferences, a desktop
// platform and a localization of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/LogLevel.h"
#include "testkit/SandboxRun.h"
#include "testkit/TestLog.h"

namespace Core {
class App;
}

namespace StartupTest {

using LogLine = Testkit::LogEntry;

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

class RoadFixture : public Testkit::SandboxRun {
 protected:
  void SetUp() override;

  const std::filesystem::path& ContentFolder() const { return content_; }
  // Files of the sandbox's pack (before Boot, or before the first load of that resource).
  void WriteResource(const std::string& relativeFile, const std::string& text);
  void RemoveResource(const std::string& relativeFile);
  void WriteScene(const std::string& name, const std::string& json);
  void WriteStreamingAsset(const std::string& name, const std::string& text);

  // The scene builder and the project context of the pack, then `firstScene` alone, as a run does.
  void Boot(const std::string& firstScene = "startup");
  // The project context only.
  void InstallContext();
  Core::App& App();

  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    return SandboxRun::StepUntil(done, maxFrames);
  }
  // Names of the loaded scenes in order; the active one.
  std::vector<std::string> LoadedScenes();
  std::string ActiveScene();

 private:
  std::filesystem::path content_;
};

}  // namespace StartupTest
