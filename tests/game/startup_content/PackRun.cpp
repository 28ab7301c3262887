/*
 * Runs a test against the built content pack, or against a copy of it, through the shared stepper
 * and services. SetUp points content_ at the build's pack; InstallContext and Boot then read
 * everything from content_, so a switch to an own copy has to come before them.
 */
#include "PackRun.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/authoring/SceneBuilder.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/Paths.h"
#include "engine/core/Scene.h"
#include "engine/text/TermsFolder.h"

namespace PackTest {

std::filesystem::path BuiltPack() { return SEEKSCAPE_CONTENT_DIR; }
std::filesystem::path SourceTree() { return SEEKSCAPE_SOURCE_DIR; }

std::string ReadText(const std::filesystem::path& file) {
  std::optional<std::string> text = Testkit::ReadFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  return *std::move(text);
}

void WriteText(const std::filesystem::path& file, const std::string& text) { Testkit::WriteText(file, text); }

nlohmann::json ReadDescriptions(const std::filesystem::path& file) {
  // The null is the parser callback and the true lets parse errors throw, so a malformed file
  // never comes back as a discarded value.
  return nlohmann::json::parse(ReadText(file), nullptr, true, /*ignore_comments=*/true);
}

void CapturedLog::Clear() { Testkit::ClearLog(); }

std::vector<LogLine> CapturedLog::Lines() { return Testkit::LogEntries(); }

int CapturedLog::Count(const std::string& source, const std::string& fragment, Engine::Log::LogLevel minimum) {
  return Testkit::CountLogEntries(source, fragment, minimum);
}

void PackRun::SetUp() {
  MakeFolders("seekscape-pack");
  // A fatal assertion in a helper returns from that helper alone, so SetUp has to stop here
  // itself.
  if (HasFatalFailure()) return;
  content_ = BuiltPack();
  InstallServices(content_);
}

void PackRun::UseOwnCopyOfThePack() {
  content_ = Root() / "content";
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
  // The load is asynchronous: callers step frames until GetIsSceneLoaded answers true.
  stepper.Runtime().Scenes().LoadSceneAsync("startup", Engine::LoadSceneMode::Single);
}

bool PackRun::GetIsSceneLoaded(const std::string& name) { return stepper.Runtime().Scenes().GetIsSceneLoaded(name); }

}  // namespace PackTest
