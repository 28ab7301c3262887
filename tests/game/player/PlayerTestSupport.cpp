#include "tests/game/player/PlayerTestSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log/MemorySink.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "game/Loomlog/LogManager.h"

namespace PlayerTest {

namespace {

std::shared_ptr<Engine::Log::MemorySink>& Sink() {
  static auto sink = [] {
    auto memory = std::make_shared<Engine::Log::MemorySink>();
    Loomlog::LogOptions options;
    // The console shows nothing below Fatal; the memory sink keeps everything.
    options.commandLine = {"test_game_player", "--log-level", "Fatal"};
    options.extraSinks.push_back({memory, Engine::Log::LogLevel::Verbose});
    Loomlog::LogManager::Initialize(std::move(options));
    return memory;
  }();
  return sink;
}

// Installed before any test writes an entry.
[[maybe_unused]] const bool kLogInstalled = (Sink(), true);

std::string SourceOf(const Engine::Log::LogEvent& event) {
  const Engine::Log::LogValue* source = event.FindProperty("SourceContext");
  const std::string* text = source ? source->GetString() : nullptr;
  return text ? *text : "?";
}

}  // namespace

const char* const kTestDefaultSettings = R"({
  "$type": "PlayerSettings",
  "version": "V2",
  "languageCode": "en-US",
  "difficulty": 0,
  "timeMode": 0,
  "hintMode": 2,
  "superHintMode": 1,
  "missClickPenaltyMode": 0,
  "defaultWordMode": 0,
  "helpAndTooltipsMode": 3,
  "sequenceDifficulty": 0,
  "isPinchZoomEnabled": false,
  "isMusicMuted": false,
  "isSfxMuted": false,
  "maxVolume": 0.0,
  "minVolume": -80.0,
  "musicVolume": 0.5,
  "sfxVolume": 0.75,
  "currentOrthographicSize": 2.5
})";

void CapturedLog::Clear() { Sink()->Clear(); }

std::vector<std::string> CapturedLog::Lines(Engine::Log::LogLevel minimum) {
  std::vector<std::string> lines;
  for (const auto& event : Sink()->Events()) {
    if (event.level < minimum) continue;
    lines.push_back(std::string(Engine::Log::ToString(event.level)) + " " + SourceOf(event) + ": " +
                    event.RenderMessage());
  }
  return lines;
}

int CapturedLog::Count(const std::string& text, Engine::Log::LogLevel minimum) {
  const auto lines = Lines(minimum);
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& name : FileNames(folder))
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  return names;
}

std::filesystem::path GoldenPath(const std::string& name) {
  return std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "tests" / "data" / "player" / name;
}

::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& text) {
  const auto path = GoldenPath(name);
  const char* update = std::getenv("SEEKSCAPE_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    WriteText(path, text);
    return ::testing::AssertionSuccess() << "rewrote " << path;
  }
  if (!std::filesystem::exists(path)) return ::testing::AssertionFailure() << "no golden file " << path;
  const std::string golden = ReadText(path);
  if (golden == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "differs from " << path << "\n--- golden\n"
                                       << golden << "\n--- written\n"
                                       << text;
}

void Sandbox::SetUp() {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-player-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  dataFolder_ = root_ / "data";
  contentFolder_ = root_ / "content";
  std::filesystem::create_directories(dataFolder_);
  std::filesystem::create_directories(contentFolder_ / "Resources");
  WriteResource("player_settings", kTestDefaultSettings);

  previousDataPath_ = Engine::Paths::PersistentDataPath();
  Engine::Paths::SetPersistentDataPath(dataFolder_);
  preferences_ = std::make_unique<Engine::Preferences>(dataFolder_);
  Engine::Preferences::SetCurrent(preferences_.get());
  runtime_ = std::make_unique<Engine::Runtime>();
  runtime_->System<Engine::ResourceSystem>().SetContentRoot(contentFolder_);
  CapturedLog::Clear();
}

void Sandbox::TearDown() {
  runtime_.reset();
  Engine::Preferences::SetCurrent(nullptr);
  preferences_.reset();
  Engine::Paths::SetPersistentDataPath(previousDataPath_);
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void Sandbox::WriteResource(const std::string& path, const std::string& json) {
  WriteText(contentFolder_ / "Resources" / (path + ".json"), json);
}

std::string Sandbox::StoredPreference(const std::string& key) {
  Engine::Preferences fromDisk(dataFolder_);
  return fromDisk.GetString(key, "<none>");
}

}  // namespace PlayerTest
