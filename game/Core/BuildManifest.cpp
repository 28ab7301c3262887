#include "game/Core/BuildManifest.h"

#include <nlohmann/json.hpp>

#include "engine/authoring/JsonText.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "game/Loomlog/LogManager.h"

namespace Core {

const std::shared_ptr<Loomlog::ILog> BuildManifest::log = Loomlog::LogManager::GetLogger("BuildManifest");

BuildManifest::BuildManifest(NoResource)
    : buildVersion_(DefaultVersion),
      // The launch time stands in for a build time nobody wrote down.
      buildTime_(Engine::Text::ToString(Engine::Text::DateTime::Now(), "f")),
      buildConfiguration_(DefaultConfiguration) {}

BuildManifest::BuildManifest() : BuildManifest(NoResource{}) {
  const auto* text = Engine::Runtime::HasCurrent() ? Engine::Resources::Load<Engine::TextAsset>(ResourcePath) : nullptr;
  if (text)
    Read(text->Text());
  else
    log->Information("no {Resource}: version {Version} and the launch time stand in", ResourcePath, buildVersion_);
}

BuildManifest BuildManifest::FromText(std::string_view text) {
  BuildManifest manifest{NoResource{}};
  if (!text.empty()) manifest.Read(text);
  return manifest;
}

void BuildManifest::Read(std::string_view text) {
  const auto parsed = Engine::Authoring::ParseJsonText(text, ResourcePath);
  for (const auto& fieldError : parsed.fieldErrors) log->Warning("{Problem}", fieldError.ToString());
  const nlohmann::json& document = parsed.value;
  if (document.is_discarded() || !document.is_object()) {
    log->Warning("{Resource} is not a JSON object; version {Version} and the launch time stand in",
                 ResourcePath, buildVersion_);
    return;
  }
  // Each key on its own: one bad value keeps its default, the others are still read.
  const auto take = [&](const char* key, std::string& field) {
    const auto it = document.find(key);
    if (it == document.end()) return;
    if (!it->is_string()) {
      log->Warning("{Resource}: \"{Key}\" is not a string; it keeps {Default}", {ResourcePath, key, field});
      return;
    }
    field = it->get<std::string>();
  };
  take("version", buildVersion_);
  take("buildTime", buildTime_);
  take("buildConfiguration", buildConfiguration_);
}

std::string BuildManifest::EngineLabel() {
  return std::string(Engine::Application::EngineName) + " " + std::string(Engine::Application::EngineVersion);
}

std::string BuildManifest::GetInfo() const {
  if (buildVersion_.empty() || buildTime_.empty()) return EngineLabel();
  return "V " + buildVersion_ + " built " + buildTime_ + " " + EngineLabel();
}

}  // namespace Core
