#pragma once
// The game's configuration, the data asset "config" ({"$type": "Core.Config", ...}): the default
// and the supported language codes, the number group separator, the safe-area mode of the
// screens, the developer-cheats flag and the splash screens. It chooses the start-up language
// from the device locale, applies a language to the localization, and gives the number format
// that scores are printed in. The main installer binds one copy for the run.
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/resources/DataAsset.h"
#include "engine/text/Culture.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Player/ILanguageConfig.h"

namespace Core {

// How the safe-area components of the screens adjust their rectangles (the values and numbers of
// the view library's safe-area modes).
enum class SafeAreaMode { None = 0, BothVerticalAndHorizontal = 1, OnlyVertical = 2, OnlyHorizontal = 3 };
std::string_view ToString(SafeAreaMode mode);

// The device's locale as the phone reports it.
class IDeviceLocale {
 public:
  virtual ~IDeviceLocale() = default;
  // Language and region joined by an underscore ("pt_BR"); empty when the device gives none.
  virtual std::string GetLanguageIdentifier() const = 0;
  // The language alone ("pt").
  virtual std::string GetLanguage() const = 0;
};

// The operating system's locale (LC_ALL, else LANG: "de_DE.UTF-8" gives "de_DE" and "de"); C and
// POSIX give nothing.
class SystemDeviceLocale final : public IDeviceLocale {
 public:
  std::string GetLanguageIdentifier() const override;
  std::string GetLanguage() const override;
};

class Config : public Engine::DataAsset, public Player::ILanguageConfig {
 public:
  struct SplashInfo {
    Engine::Color backgroundColor = Engine::Color::Clear();
    std::string imagePath;
    float duration = 0;
  };

  // Reads colours written as HTML colour texts ("#1a2b3c", "#1a2b3cff").
  class HexColorConverter {
   public:
    // Writing colours is not supported: throws std::logic_error.
    static nlohmann::json Write(Engine::Color value);
    // A string the colour parser accepts; anything else is opaque black.
    static Engine::Color Read(const nlohmann::json& value);
    static bool CanConvert(const std::type_info& type) { return type == typeid(Engine::Color); }
  };

  // Sets the user metadata of the engine's crash reporter (key, value).
  using CrashMetadataSetter = std::function<void(std::string_view key, std::string_view value)>;

  Config() = default;

  // Chooses languageCode from the device locale (on phones and tablets and on macOS; elsewhere the
  // authored default stays) and applies it.
  void SetDefaultLanguage();
  // Sets and applies a language from a supported code or a language name ("german").
  void SetDefaultLanguage(const std::string& code);
  // Applies a language code to the localization; languageCode stays. Empty does nothing.
  void SetLanguage(const std::string& suggestedLanguageCode) override;

  // The number format of the current language (languageCode before any is current), with the
  // configuration file's group separator when one was loaded. It follows a language change at
  // once: a score formatted after it reads in the new language.
  const Engine::Text::NumberFormat& NumberFormatInfo();

  // Loads "config.json" from GetPath() over this configuration; no caller in the game.
  Engine::Task<> LoadAsync(Engine::CancellationToken cancellation = {});
  Engine::Task<> LoadFromJsonAsync(std::filesystem::path fileName, Engine::CancellationToken cancellation = {});
  // The application's data folder.
  static std::filesystem::path GetPath();

  const std::string& LanguageCode() const override { return languageCode; }
  const std::vector<std::string>& SupportedLanguages() const { return supportedLanguages; }
  const std::vector<SplashInfo>& SplashInfos() const { return splashScreens; }
  const std::string& NumberGroupSeparator() const { return numberGroupSeparator; }
  Core::SafeAreaMode SafeAreaMode() const { return safeAreaMode; }
  bool DebugCheats() const { return debugCheats; }

  // Where the device locale is read from (the operating system's when none is set); the reader
  // must outlive its use.
  void SetDeviceLocale(const IDeviceLocale* deviceLocale) { deviceLocale_ = deviceLocale; }
  void SetCrashMetadataSetter(CrashMetadataSetter setter) { crashMetadata_ = std::move(setter); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  static const std::shared_ptr<Loomlog::ILog> log;

  // Authored (JSON keys "defaultLanguageCode", "supportedLanguageCodes", "splashScreens",
  // "numberGroupSeparator", "safeAreaMode", "debugCheats").
  std::string languageCode;
  std::vector<std::string> supportedLanguages;
  std::vector<SplashInfo> splashScreens;
  std::string numberGroupSeparator;
  Core::SafeAreaMode safeAreaMode = Core::SafeAreaMode::None;
  bool debugCheats = false;

 private:
  static bool GetIsDeviceLocaleRead();
  void ReadJson(const nlohmann::json& document);

  std::optional<Engine::Text::NumberFormat> numberFormatInfo_;
  std::string numberFormatCode_;
  std::optional<std::string> loadedGroupSeparator_;
  const IDeviceLocale* deviceLocale_ = nullptr;
  CrashMetadataSetter crashMetadata_;
};

}  // namespace Core
