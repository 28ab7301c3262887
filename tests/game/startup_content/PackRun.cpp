#include "PackRun.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/MemorySink.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/text/TermsFolder.h"
#include "game/Loomlog/LogManager.h"

namespace PackTest {

namespace {

std::shared_ptr<Engine::Log::MemorySink>& Sink() {
  static auto sink = [] {
    auto memory = std::make_shared<Engine::Log::MemorySink>();
    Loomlog::LogOptions options;
    options.commandLine = {"test_game_startup_content", "--log-level", "Fatal"};
    options.extraSinks.push_back({memory, Engine::Log::LogLevel::Verbose});
    Loomlog::LogManager::Initialize(std::move(options));
    return memory;
  }();
  return sink;
}

[[maybe_unused]] const bool kLogInstalled = (Sink(), true);

std::string Text(const Engine::Log::LogValue* value) {
  if (!value) return {};
  if (const std::string* s = value->GetString()) return *s;
  return value->ToJson().dump();
}

}  // namespace

std::filesystem::path BuiltPack() { return SEEKSCAPE_CONTENT_DIR; }
std::filesystem::path SourceTree() { return SEEKSCAPE_SOURCE_DIR; }

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

nlohmann::json ReadDescriptions(const std::filesystem::path& file) {
  return nlohmann::json::parse(ReadText(file), nullptr, true, /*ignore_comments=*/true);
}

void CapturedLog::Clear() { Sink()->Clear(); }

std::vector<LogLine> CapturedLog::Lines() {
  std::vector<LogLine> out;
  for (const Engine::Log::LogEvent& e : Sink()->Events())
    out.push_back({e.level, Text(e.FindProperty("SourceContext")), e.RenderMessage()});
  return out;
}

int CapturedLog::Count(const std::string& source, const std::string& fragment, Engine::Log::LogLevel minimum) {
  int n = 0;
  for (const LogLine& l : Lines())
    if ((source.empty() || l.source == source) && l.level >= minimum && l.message.find(fragment) != std::string::npos)
      ++n;
  return n;
}

void PackRun::SetUp() {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-pack-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  data_ = root_ / "data";
  content_ = BuiltPack();
  std::filesystem::create_directories(data_);

  Engine::CommandLine::Set(std::vector<std::string>{"seekscape"});
  Engine::Paths::SetDataPath(content_);
  Engine::Paths::SetPersistentDataPath(data_);
  preferences = std::make_unique<Engine::Preferences>(data_);
  Engine::Preferences::SetCurrent(preferences.get());
  platform = std::make_unique<Engine::Platform>(
      std::make_unique<Engine::HeadlessPlatformBackend>(Engine::HeadlessPlatformBackend::Config::Desktop()));
  Engine::Platform::SetCurrent(platform.get());
  Engine::Text::Localization::SetCurrent(&localization);
  stepper.Runtime().AddPhaseHandler(Engine::FramePhase::Destroy, [this] {
    if (platform) platform->ApplyPendingChanges();
  });
  CapturedLog::Clear();
}

void PackRun::TearDown() {
  Engine::Text::Localization::SetCurrent(nullptr);
  Engine::Platform::SetCurrent(nullptr);
  Engine::Time::SetTimeScale(1);
  Engine::Preferences::SetCurrent(nullptr);
  preferences.reset();
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void PackRun::UseOwnCopyOfThePack() {
  content_ = root_ / "content";
  std::filesystem::copy(BuiltPack(), content_, std::filesystem::copy_options::recursive);
  Engine::Paths::SetDataPath(content_);
}

void PackRun::InstallContext() {
  Engine::Text::LoadTermsFolder(localization, content_ / "Resources" / "Terms",
                                [this](const std::string& warning) { termWarnings.push_back(warning); });
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content_);
  Engine::Di::ProjectContext::Install(stepper.Runtime());
}

void PackRun::Boot() {
  InstallContext();
  stepper.Runtime().Scenes().LoadSceneAsync("startup", Engine::LoadSceneMode::Single);
}

Engine::Di::Container& PackRun::Project() {
  return stepper.Runtime().System<Engine::Di::ProjectContext>().Container();
}

bool PackRun::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    stepper.Frames(1);
  }
  return done();
}

bool PackRun::GetIsSceneLoaded(const std::string& name) { return stepper.Runtime().Scenes().GetIsSceneLoaded(name); }

}  // namespace PackTest
