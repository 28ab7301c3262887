#pragma once
// A run of the build's content pack on the frame stepper, set up the way the program sets itself
// up: the pack's terms loaded before anything asks for a text, then the project context, then the
// first scene. The persistent-data folder is fresh for every test. The pack is read where the
// build put it; a test that changes a file of it first asks for a copy of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/LogLevel.h"
#include "testkit/SandboxRun.h"
#include "testkit/TestLog.h"

namespace PackTest {

// The content pack of the build and the source tree it was made from.
std::filesystem::path BuiltPack();
std::filesystem::path SourceTree();

std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);
// A description file of the generator: JSON with line comments.
nlohmann::json ReadDescriptions(const std::filesystem::path& file);

// The program's log entries since the last Clear (the console shows only Fatal ones).
using LogLine = Testkit::LogEntry;
class CapturedLog {
 public:
  static void Clear();
  static std::vector<LogLine> Lines();
  // Entries of `source` (any when empty) at `minimum` or above whose message contains `fragment`.
  static int Count(const std::string& source, const std::string& fragment,
                   Engine::Log::LogLevel minimum = Engine::Log::LogLevel::Verbose);
};

class PackRun : public Testkit::SandboxRun {
 protected:
  void SetUp() override;

  // Copies the pack into the test's folder and runs that copy from then on (before Boot).
  void UseOwnCopyOfThePack();
  const std::filesystem::path& Content() const { return content_; }

  // The terms, the scene builder and the project context, as the program does before any scene.
  void InstallContext();
  // The same, then the first scene of a run.
  void Boot();
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    return SandboxRun::StepUntil(done, maxFrames);
  }
  bool GetIsSceneLoaded(const std::string& name);

  std::vector<std::string> termWarnings;

 private:
  std::filesystem::path content_;
};

}  // namespace PackTest
