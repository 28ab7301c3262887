#pragma once
// What the profiles need of the game's configuration (Core::Config serves it): the language a new
// profile starts in, and applying a profile's language when it is loaded.
#include <string>

namespace Player {

class ILanguageConfig {
 public:
  virtual ~ILanguageConfig() = default;
  virtual const std::string& LanguageCode() const = 0;
  // Applies a language code to the localization; empty does nothing.
  virtual void SetLanguage(const std::string& suggestedLanguageCode) = 0;
};

}  // namespace Player
