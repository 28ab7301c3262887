#pragma once
// The item texts of one location in one language: the text resource "Locale/<language>.<location>",
// one flat JSON object of text keys to texts. The language code and the location name come from
// the player's files, so only a code of the configured language list and a name of the location
// list make a path; anything else, like a missing or broken file, is an error and an empty table.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Loomlog/ILogFwd.h"

namespace Game {

class SceneLocale {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  SceneLocale(const std::string& languageId, const std::string& sceneName,
              const std::vector<std::string>& languageIds, const std::vector<std::string>& sceneNames);

  static std::string GetResourcePath(const std::string& languageId, const std::string& sceneName) {
    return "Locale/" + languageId + "." + sceneName;
  }

  bool ContainsKey(const std::string& key) const { return localeDict_.count(key) != 0; }
  // The text, or none when the key is absent (never an empty text in its place).
  std::optional<std::string> GetText(const std::string& key) const;
  std::size_t Count() const { return localeDict_.size(); }
  const std::map<std::string, std::string>& Texts() const { return localeDict_; }

 private:
  std::map<std::string, std::string> localeDict_;
};

}  // namespace Game
