#include "StartupTestSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Time.h"
#include "engine/di/ProjectContext.h"
#include "engine/log/MemorySink.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweening.h"
#include "game/Core/App.h"
#include "game/Loomlog/LogManager.h"

namespace StartupTest {

namespace {

std::shared_ptr<Engine::Log::MemorySink>& Sink() {
  static auto sink = [] {
    auto memory = std::make_shared<Engine::Log::MemorySink>();
    Loomlog::LogOptions options;
    options.commandLine = {"test_game_startup", "--log-level", "Fatal"};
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

void CopyIfExists(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  if (!std::filesystem::exists(from, ec)) return;
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ec);
}

}  // namespace

void CapturedLog::Clear() { Sink()->Clear(); }

std::vector<LogLine> CapturedLog::Lines() {
  std::vector<LogLine> out;
  for (const Engine::Log::LogEvent& e : Sink()->Events()) {
    std::string member = Text(e.FindProperty("CallerMemberName"));
    if (!member.empty() && member.back() == ' ') member.pop_back();
    out.push_back({e.level, Text(e.FindProperty("SourceContext")), member, e.RenderMessage()});
  }
  return out;
}

std::vector<std::string> CapturedLog::Messages(const std::string& source) {
  std::vector<std::string> out;
  for (const LogLine& l : Lines())
    if (l.source == source) out.push_back(l.message);
  return out;
}

int CapturedLog::Count(const std::string& source, const std::string& fragment, Engine::Log::LogLevel minimum) {
  int n = 0;
  for (const LogLine& l : Lines())
    if ((source.empty() || l.source == source) && l.level >= minimum && l.message.find(fragment) != std::string::npos)
      ++n;
  return n;
}

int CapturedLog::Traces(const std::string& source, const std::string& member) {
  int n = 0;
  for (const LogLine& l : Lines())
    if (l.source == source && l.level == Engine::Log::LogLevel::Verbose && l.member == member) ++n;
  return n;
}

int CapturedLog::IndexOf(const std::string& source, const std::string& fragment, int from) {
  const std::vector<LogLine> lines = Lines();
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<std::size_t>(i)].source == source &&
        lines[static_cast<std::size_t>(i)].message.find(fragment) != std::string::npos)
      return i;
  return -1;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void RoadFixture::SetUp() {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-startup-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  content_ = root_ / "content";
  data_ = root_ / "data";
  std::filesystem::create_directories(data_);
  // The authored part of the build's pack: scenes, data assets, texts and sounds; pictures are
  // not needed here.
  const std::filesystem::path pack(SEEKSCAPE_CONTENT_DIR);
  CopyIfExists(pack / "Scenes", content_ / "Scenes");
  CopyIfExists(pack / "StreamingAssets", content_ / "StreamingAssets");
  CopyIfExists(pack / "Resources" / "Installers", content_ / "Resources" / "Installers");
  CopyIfExists(pack / "Resources" / "Audio", content_ / "Resources" / "Audio");
  for (const auto& entry : std::filesystem::directory_iterator(pack / "Resources"))
    if (entry.is_regular_file()) CopyIfExists(entry.path(), content_ / "Resources" / entry.path().filename());

  Engine::CommandLine::Set(std::vector<std::string>{"seekscape"});
  Engine::Paths::SetDataPath(content_);
  Engine::Paths::SetPersistentDataPath(data_);
  preferences = std::make_unique<Engine::Preferences>(data_);
  Engine::Preferences::SetCurrent(preferences.get());
  UsePlatform(Engine::HeadlessPlatformBackend::Config::Desktop());
  Engine::Text::Localization::SetCurrent(&localization);
  stepper.Runtime().AddPhaseHandler(Engine::FramePhase::Destroy, [this] {
    if (platform) platform->ApplyPendingChanges();
  });
  CapturedLog::Clear();
}

void RoadFixture::TearDown() {
  Engine::Text::Localization::SetCurrent(nullptr);
  Engine::Time::SetTimeScale(1);
  Engine::Preferences::SetCurrent(nullptr);
  preferences.reset();
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void RoadFixture::UsePlatform(Engine::HeadlessPlatformBackend::Config config) {
  Engine::Platform::SetCurrent(nullptr);
  platform = std::make_unique<Engine::Platform>(std::make_unique<Engine::HeadlessPlatformBackend>(std::move(config)));
  Engine::Platform::SetCurrent(platform.get());
}

void RoadFixture::WriteResource(const std::string& relativeFile, const std::string& text) {
  WriteText(content_ / "Resources" / relativeFile, text);
}

void RoadFixture::RemoveResource(const std::string& relativeFile) {
  std::error_code ec;
  std::filesystem::remove(content_ / "Resources" / relativeFile, ec);
}

void RoadFixture::WriteScene(const std::string& name, const std::string& json) {
  WriteText(content_ / "Scenes" / (name + ".json"), json);
}

void RoadFixture::WriteStreamingAsset(const std::string& name, const std::string& text) {
  WriteText(content_ / "StreamingAssets" / name, text);
}

void RoadFixture::InstallContext() {
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content_);
  Engine::Di::ProjectContext::Install(stepper.Runtime());
}

void RoadFixture::Boot(const std::string& firstScene) {
  InstallContext();
  stepper.Runtime().Scenes().LoadSceneAsync(firstScene, Engine::LoadSceneMode::Single);
}

Engine::Di::Container& RoadFixture::Project() {
  return stepper.Runtime().System<Engine::Di::ProjectContext>().Container();
}

Core::App& RoadFixture::App() {
  Core::App* app = Project().TryResolve<Core::App>();
  if (!app) throw std::logic_error("the project context binds no App");
  return *app;
}

bool RoadFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    stepper.Frames(1);
  }
  return done();
}

std::vector<std::string> RoadFixture::LoadedScenes() {
  std::vector<std::string> names;
  const Engine::SceneManager& scenes = stepper.Runtime().Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i) names.push_back(scenes.GetSceneAt(i)->Name());
  return names;
}

std::string RoadFixture::ActiveScene() {
  const Engine::Scene* active = stepper.Runtime().Scenes().GetActiveScene();
  return active ? active->Name() : std::string();
}

}  // namespace StartupTest
