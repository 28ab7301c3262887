#include "game/Core/Config.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/authoring/JsonText.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/text/Localization.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_ASSET(Core::Config, "Core.Config");

namespace Core {

const std::shared_ptr<Loomlog::ILog> Config::log = Loomlog::LogManager::GetLogger("Config");

std::string_view ToString(SafeAreaMode mode) {
  switch (mode) {
    case SafeAreaMode::None: return "None";
    case SafeAreaMode::BothVerticalAndHorizontal: return "BothVerticalAndHorizontal";
    case SafeAreaMode::OnlyVertical: return "OnlyVertical";
    case SafeAreaMode::OnlyHorizontal: return "OnlyHorizontal";
  }
  return "Unknown";
}

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; C, POSIX and nothing -> "".
std::string SystemLocaleName() {
  const char* value = std::getenv("LC_ALL");
  if (value == nullptr || *value == '\0') value = std::getenv("LANG");
  if (value == nullptr) return {};
  std::string name(value);
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "C" || name == "POSIX") return {};
  return name;
}

const SystemDeviceLocale& SystemLocale() {
  static const SystemDeviceLocale locale;
  return locale;
}

// Language names a caller may give instead of a code.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kLanguageNames{{
    {"english", "en-US"},
    {"french", "fr"},
    {"italian", "it"},
    {"german", "de"},
    {"spanish", "es"},
    {"dutch", "nl"},
    {"brazilian", "pt-BR"},
}};

bool Contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A value of "config.json" that does not fit its field.
class ConfigReadError : public std::runtime_error {
 public:
  ConfigReadError(std::string_view key, std::string_view expected)
      : std::runtime_error("\"" + std::string(key) + "\" must be " + std::string(expected)) {}
};

// Null, missing and default values leave the field as it is.
const nlohmann::json* Present(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

void ReadString(const nlohmann::json& object, const char* key, std::string& out) {
  const nlohmann::json* v = Present(object, key);
  if (!v) return;
  if (!v->is_string()) throw ConfigReadError(key, "a string");
  if (auto s = v->get<std::string>(); !s.empty()) out = std::move(s);
}

void ReadStringList(const nlohmann::json& object, const char* key, std::vector<std::string>& out) {
  const nlohmann::json* v = Present(object, key);
  if (!v) return;
  if (!v->is_array()) throw ConfigReadError(key, "a list of strings");
  for (const auto& e : *v) {
    if (!e.is_string()) throw ConfigReadError(key, "a list of strings");
    out.push_back(e.get<std::string>());
  }
}

SafeAreaMode ParseSafeAreaMode(const nlohmann::json& v) {
  if (v.is_number_integer()) return static_cast<SafeAreaMode>(v.get<int>());
  if (v.is_string()) {
    for (SafeAreaMode m : {SafeAreaMode::None, SafeAreaMode::BothVerticalAndHorizontal, SafeAreaMode::OnlyVertical,
                           SafeAreaMode::OnlyHorizontal})
      if (v.get<std::string>() == ToString(m)) return m;
  }
  throw ConfigReadError("safeAreaMode", "a safe-area mode (its number or name)");
}

Config::SplashInfo ReadSplashInfo(const nlohmann::json& v) {
  if (!v.is_object()) throw ConfigReadError("splashScreens", "a list of splash screens");
  Config::SplashInfo info;
  if (const nlohmann::json* c = Present(v, "backgroundColor")) info.backgroundColor = Config::HexColorConverter::Read(*c);
  ReadString(v, "imagePath", info.imagePath);
  if (const nlohmann::json* d = Present(v, "duration")) {
    if (!d->is_number()) throw ConfigReadError("duration", "a number");
    info.duration = d->get<float>();
  }
  return info;
}

}  // namespace

std::string SystemDeviceLocale::GetLanguageIdentifier() const { return SystemLocaleName(); }

std::string SystemDeviceLocale::GetLanguage() const {
  const std::string name = SystemLocaleName();
  return name.substr(0, name.find_first_of("_-"));
}

nlohmann::json Config::HexColorConverter::Write(Engine::Color) {
  throw std::logic_error("Config.HexColorConverter: writing a colour is not implemented");
}

Engine::Color Config::HexColorConverter::Read(const nlohmann::json& value) {
  Engine::Color color;
  if (value.is_string() && Engine::Color::TryParseHtml(value.get<std::string>().c_str(), color)) return color;
  return Engine::Color::Black();
}

bool Config::GetIsDeviceLocaleRead() {
  // Desktop Windows and Linux builds keep the authored default; phones, tablets and macOS follow
  // the device.
  if (!Engine::Platform::GetHasCurrent()) return false;
  const Engine::RuntimePlatform platform = Engine::Platform::Current().Application().Platform();
  return Engine::GetIsMobilePlatform(platform) || platform == Engine::RuntimePlatform::OSXPlayer;
}

void Config::SetDefaultLanguage() {
  log->Method("SetDefaultLanguage");
  if (GetIsDeviceLocaleRead()) {
    const IDeviceLocale& device = deviceLocale_ ? *deviceLocale_ : SystemLocale();
    std::string code = device.GetLanguageIdentifier();
    log->Information("device languageId {Code}", code);
    if (!code.empty()) {
      std::replace(code.begin(), code.end(), '_', '-');
      log->Information("languageId {Code}", code);
      if (Contains(supportedLanguages, code)) {
        languageCode = code;
      } else {
        const std::string lang = device.GetLanguage();
        log->Information("no matching supported language... trying with {Lang}", lang);
        const auto found = std::find_if(supportedLanguages.begin(), supportedLanguages.end(),
                                        [&](const std::string& supported) { return supported.starts_with(lang); });
        std::optional<std::string> supportedLanguage;
        if (found != supportedLanguages.end()) supportedLanguage = *found;
        log->Information("found {SupportedLanguage}", supportedLanguage);
        if (supportedLanguage) languageCode = *supportedLanguage;
      }
    }
  }
  SetLanguage(languageCode);
}

void Config::SetDefaultLanguage(const std::string& code) {
  log->Method("SetDefaultLanguage");
  log->Debug("code {Code}", code);
  if (Contains(supportedLanguages, code)) {
    languageCode = code;
  } else {
    log->Information("no matching supported language... trying with {Code}", code);
    for (const auto& [name, languageCodeOfName] : kLanguageNames)
      if (name == code) languageCode = std::string(languageCodeOfName);
  }
  SetLanguage(languageCode);
}

void Config::SetLanguage(const std::string& suggestedLanguageCode) {
  log->Method("SetLanguage");
  if (suggestedLanguageCode.empty()) return;
  Engine::Text::Localization& localization = Engine::Text::Localization::Current();
  localization.SetCurrentLanguageCode(suggestedLanguageCode);
  log->Information(
      "region '{CurrentRegion}' regionCode '{CurrentRegionCode}' languageCode '{CurrentLanguageCode}' suggested "
      "languageCode '{SuggestedLanguageCode}'",
      {localization.CurrentRegion(), localization.CurrentRegionCode(), localization.CurrentLanguageCode(),
       suggestedLanguageCode});
  if (crashMetadata_) crashMetadata_("current_language_code", localization.CurrentLanguageCode());
}

const Engine::Text::NumberFormat& Config::NumberFormatInfo() {
  const std::string& current = Engine::Text::Localization::Current().CurrentLanguageCode();
  const std::string& code = current.empty() ? languageCode : current;
  if (!numberFormatInfo_ || numberFormatCode_ != code) {
    numberFormatInfo_ = Engine::Text::Culture(code).GetNumberFormat();
    numberFormatCode_ = code;
    if (loadedGroupSeparator_) numberFormatInfo_->groupSeparator = *loadedGroupSeparator_;
  }
  return *numberFormatInfo_;
}

std::filesystem::path Config::GetPath() { return Engine::Paths::DataPath(); }

Engine::Task<> Config::LoadAsync(Engine::CancellationToken cancellation) {
  log->Method("LoadAsync");
  // Named, not temporaries inside the co_await: g++ 12 mishandles those.
  Engine::Task<> load = LoadFromJsonAsync(GetPath() / "config.json", std::move(cancellation));
  co_await load;
}

Engine::Task<> Config::LoadFromJsonAsync(std::filesystem::path fileName, Engine::CancellationToken cancellation) {
  log->Method("LoadFromJsonAsync");
  const std::shared_ptr<Loomlog::ILog> methodLog = log->ForMethodContext("LoadFromJsonAsync");
  std::error_code ec;
  const bool exists = std::filesystem::is_regular_file(fileName, ec);
  methodLog->Information("configFileName {FileName} exists {Exists}", fileName.string(), exists);
  if (exists) {
    splashScreens.clear();
    supportedLanguages.clear();
    try {
      const auto text = Engine::Files::ReadAllText(fileName, Engine::Files::kMaxContentTextBytes);
      if (!text) throw std::runtime_error(text.Error());
      auto parsed = Engine::Authoring::ParseJsonText(text.Value(), fileName.filename().string());
      if (!parsed.Ok()) throw std::runtime_error(parsed.error);
      for (const auto& fieldError : parsed.fieldErrors) methodLog->Warning("{Problem}", fieldError.ToString());
      ReadJson(parsed.value);
    } catch (const std::exception& e) {
      methodLog->Warning("error serializing {FileName} {Message}", fileName.string(), std::string(e.what()));
      throw;
    }
    co_await Engine::Tasks::NextFrame(cancellation);
  }
  if (!numberGroupSeparator.empty()) {
    loadedGroupSeparator_ = numberGroupSeparator;
    numberFormatInfo_.reset();
  }
}

void Config::ReadJson(const nlohmann::json& document) {
  if (!document.is_object()) throw std::runtime_error("the configuration must be a JSON object");
  // Field by field in declaration order: what was read before an error keeps its new value.
  ReadString(document, "defaultLanguageCode", languageCode);
  ReadStringList(document, "supportedLanguageCodes", supportedLanguages);
  if (const nlohmann::json* v = Present(document, "splashScreens")) {
    if (!v->is_array()) throw ConfigReadError("splashScreens", "a list of splash screens");
    for (const auto& e : *v)
      if (!e.is_null()) splashScreens.push_back(ReadSplashInfo(e));
  }
  ReadString(document, "numberGroupSeparator", numberGroupSeparator);
  if (const nlohmann::json* v = Present(document, "safeAreaMode")) {
    if (const Core::SafeAreaMode mode = ParseSafeAreaMode(*v); mode != Core::SafeAreaMode::None) safeAreaMode = mode;
  }
  if (const nlohmann::json* v = Present(document, "debugCheats")) {
    if (!v->is_boolean()) throw ConfigReadError("debugCheats", "true or false");
    if (v->get<bool>()) debugCheats = true;
  }
}

void Config::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "defaultLanguageCode", languageCode);
  ctx.Read(data, "supportedLanguageCodes", supportedLanguages);
  if (const auto it = data.find("splashScreens"); it != data.end() && !it->is_null()) {
    if (!it->is_array()) {
      ctx.Warning(data, "splashScreens", "expected a list of splash screens");
    } else {
      splashScreens.clear();
      for (const auto& e : *it) {
        if (!e.is_object()) {
          ctx.Warning(e, {}, "expected a splash screen {\"backgroundColor\", \"imagePath\", \"duration\"}");
          continue;
        }
        SplashInfo info;
        if (const auto c = e.find("backgroundColor"); c != e.end()) info.backgroundColor = HexColorConverter::Read(*c);
        ctx.Read(e, "imagePath", info.imagePath);
        ctx.Read(e, "duration", info.duration);
        splashScreens.push_back(std::move(info));
      }
    }
  }
  ctx.Read(data, "numberGroupSeparator", numberGroupSeparator);
  ctx.Read(data, "safeAreaMode", safeAreaMode);
  ctx.Read(data, "debugCheats", debugCheats);
}

}  // namespace Core
