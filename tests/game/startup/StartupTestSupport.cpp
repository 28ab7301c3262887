/*
 * Gives each start-up test its own copy of the content pack and a way to run and observe the
 * program on it. SetUp fills the sandbox from the built pack, the write and remove helpers alter
 * that copy, and Boot installs the scene builder and the project context before it requests the
 * first scene. Changes to the pack therefore belong between SetUp and Boot. The log queries read
 * the testkit's captured entries, which the tests use to follow what happened and in which order.
 */
#include "StartupTestSupport.h"

#include <stdexcept>

#include "engine/authoring/SceneBuilder.h"
#include "engine/di/ProjectContext.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweening.h"
#include "game/Core/App.h"

namespace StartupTest {

namespace {

// A source that doesn't exist is skipped, so a pack without one of the folders can still be used.
// The parent folders are created first because the copy doesn't create them.
void CopyIfExists(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  if (!std::filesystem::exists(from, ec)) return;
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ec);
}

}  // namespace

void CapturedLog::Clear() { Testkit::ClearLog(); }

std::vector<LogLine> CapturedLog::Lines() { return Testkit::LogEntries(); }

std::vector<std::string> CapturedLog::Messages(const std::string& source) { return Testkit::LogMessages(source); }

int CapturedLog::Count(const std::string& source, const std::string& fragment, Engine::Log::LogLevel minimum) {
  return Testkit::CountLogEntries(source, fragment, minimum);
}

// Compares source and member exactly and looks at Verbose entries only; the message text plays no
// part.
int CapturedLog::Traces(const std::string& source, const std::string& member) {
  int n = 0;
  for (const LogLine& l : Lines())
    if (l.source == source && l.level == Engine::Log::LogLevel::Verbose && l.member == member) ++n;
  return n;
}

// The result is a position in the whole log, so positions of different sources can be compared. To
// continue behind a match, pass its position plus one.
int CapturedLog::IndexOf(const std::string& source, const std::string& fragment, int from) {
  const std::vector<LogLine> lines = Lines();
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<std::size_t>(i)].source == source &&
        lines[static_cast<std::size_t>(i)].message.find(fragment) != std::string::npos)
      return i;
  return -1;
}

void WriteText(const std::filesystem::path& file, const std::string& text) { Testkit::WriteText(file, text); }

// A file that can't be read gives an empty string, the same as an empty file.
std::string ReadText(const std::filesystem::path& file) { return Testkit::ReadFile(file).value_or(std::string()); }

void RoadFixture::SetUp() {
  MakeFolders("seekscape-startup");
  // A fatal assertion inside MakeFolders leaves only that function, so SetUp must stop by itself
  // before it copies into folders that may not exist.
  if (HasFatalFailure()) return;
  content_ = Root() / "content";
  // The authored part of the build's pack: scenes, data assets, texts and sounds; pictures are
  // not needed here.
  const std::filesystem::path pack(SEEKSCAPE_CONTENT_DIR);
  CopyIfExists(pack / "Scenes", content_ / "Scenes");
  CopyIfExists(pack / "StreamingAssets", content_ / "StreamingAssets");
  CopyIfExists(pack / "Resources" / "Installers", content_ / "Resources" / "Installers");
  CopyIfExists(pack / "Resources" / "Audio", content_ / "Resources" / "Audio");
  // The publisher services' SDK facade and its overlay, made with the services.
  CopyIfExists(pack / "Resources" / "Monetization", content_ / "Resources" / "Monetization");
  CopyIfExists(pack / "Resources" / "UI", content_ / "Resources" / "UI");
  // Takes only the files lying directly in Resources; of its subfolders, just those named above
  // are copied.
  for (const auto& entry : std::filesystem::directory_iterator(pack / "Resources"))
    if (entry.is_regular_file()) CopyIfExists(entry.path(), content_ / "Resources" / entry.path().filename());
  InstallServices(content_);
}

void RoadFixture::WriteResource(const std::string& relativeFile, const std::string& text) {
  WriteText(content_ / "Resources" / relativeFile, text);
}

// Removing a file that isn't there is no error.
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

// The load is only requested here; the caller has to step frames until the scene is there.
void RoadFixture::Boot(const std::string& firstScene) {
  InstallContext();
  stepper.Runtime().Scenes().LoadSceneAsync(firstScene, Engine::LoadSceneMode::Single);
}

// Needs InstallContext or Boot first. A missing binding throws, so callers get a clear message
// instead of a null reference.
Core::App& RoadFixture::App() {
  Core::App* app = Project().TryResolve<Core::App>();
  if (!app) throw std::logic_error("the project context binds no App");
  return *app;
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
