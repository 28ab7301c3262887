/*
 * Builds a table of item texts in the constructor, which is the one place that fills it; the other
 * methods only read. The constructor checks the two names, loads the text resource, parses it and
 * then takes over the finished table. Each failure on the way is logged and leaves the table
 * empty, so a caller gets a usable object and sees the failure as absent keys.
 */
#include "game/Game/SceneLocale.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/authoring/JsonText.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "game/Loomlog/LogManager.h"

namespace Game {

const std::shared_ptr<Loomlog::ILog> SceneLocale::log = Loomlog::LogManager::GetLogger("SceneLocale");

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

SceneLocale::SceneLocale(const std::string& languageId, const std::string& sceneName,
                         const std::vector<std::string>& languageIds, const std::vector<std::string>& sceneNames) {
  log->Method("loading locale <b>{LanguageId}.{SceneName}.json</b>", languageId, sceneName, "SceneLocale");
  // Runs before the path is built, and both names must match a list entry exactly, including upper
  // and lower case.
  if (!Contains(languageIds, languageId) || !Contains(sceneNames, sceneName)) {
    log->Error(std::invalid_argument("not configured"), "no item texts for language {LanguageId} and location {SceneName}",
               languageId, sceneName);
    return;
  }
  const std::string path = GetResourcePath(languageId, sceneName);
  const Engine::TextAsset* text = Engine::Resources::Load<Engine::TextAsset>(path);
  if (!text) {
    log->Error(std::runtime_error("missing"), "no item texts: {Path} is {Problem}", path, std::string("missing"));
    return;
  }
  try {
    auto parsed = Engine::Authoring::ParseJsonText(text->Text(), path);
    if (!parsed.Ok()) throw std::runtime_error(parsed.error);
    // A parse can succeed and still carry field errors. These reject the whole document too, and
    // only the first is logged.
    if (!parsed.fieldErrors.empty()) throw std::runtime_error(parsed.fieldErrors.front().ToString());
    const nlohmann::json& document = parsed.value;
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    // Filled apart from the member and moved in at the end. If the third value is not a string,
    // the two already read are dropped instead of leaving half a table.
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : document.items()) {
      if (!value.is_string()) throw std::runtime_error("the value of '" + key + "' is not a text");
      texts.emplace(key, value.get<std::string>());
    }
    localeDict_ = std::move(texts);
  } catch (const std::exception& e) {
    log->Error(e, "no item texts: {Path} is {Problem}", path, std::string("broken"));
  }
}

// Returns a copy. An authored empty text comes back as an empty string, which differs from the
// missing value for an unknown key.
std::optional<std::string> SceneLocale::GetText(const std::string& key) const {
  const auto it = localeDict_.find(key);
  if (it == localeDict_.end()) return std::nullopt;
  return it->second;
}

}  // namespace Game
