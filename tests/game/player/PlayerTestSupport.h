#pragma once
// What the player-data tests share: the captured log of the program, a sandbox with its own
// persistent-data folder, preferences, content pack and engine runtime, file helpers and the
// golden files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/log/LogLevel.h"
#include "engine/platform/Preferences.h"

namespace PlayerTest {

// Every log entry of the program goes here (the console stays quiet). Lines read
// "Warning PlayerProgress: message".
class CapturedLog {
 public:
  static void Clear();
  static std::vector<std::string> Lines(Engine::Log::LogLevel minimum = Engine::Log::LogLevel::Verbose);
  // Lines at Warning and above.
  static std::vector<std::string> Problems() { return Lines(Engine::Log::LogLevel::Warning); }
  // How many lines at `minimum` or above contain `text`.
  static int Count(const std::string& text, Engine::Log::LogLevel minimum = Engine::Log::LogLevel::Verbose);
};

std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);
// The names of the files directly in a folder, sorted.
std::vector<std::string> FileNames(const std::filesystem::path& folder);
// The names in `folder` that start with `prefix` (damaged copies set aside).
std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder, const std::string& prefix);

// tests/data/player/<name>.
std::filesystem::path GoldenPath(const std::string& name);
// Compares with the golden file; SEEKSCAPE_UPDATE_GOLDEN=1 in the environment rewrites it instead.
::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& text);

// The default settings resource of the sandbox's content pack.
extern const char* const kTestDefaultSettings;

// A fresh persistent-data folder with its preferences installed as the run's, a content pack of
// its own (holding kTestDefaultSettings as "player_settings") and an engine runtime reading it.
class Sandbox : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  const std::filesystem::path& ContentFolder() const { return contentFolder_; }
  Engine::Preferences& Prefs() { return *preferences_; }
  // Writes Resources/<path>.json of the sandbox's content pack (before the first load of it).
  void WriteResource(const std::string& path, const std::string& json);
  // The preferences as the next run would read them from disk.
  std::string StoredPreference(const std::string& key);

 private:
  std::filesystem::path root_;
  std::filesystem::path dataFolder_;
  std::filesystem::path contentFolder_;
  std::filesystem::path previousDataPath_;
  std::unique_ptr<Engine::Preferences> preferences_;
  std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace PlayerTest
