#pragma once
// The localization state of the run: the term sources, the current language and region,
// translations with their parameters, and the events that make live texts follow a language
// change. The game reads it statically through Localization::Current().
//
// Parameters: a translation may hold "{[NAME]}" (for example "Page {[VALUE]} of {[TOTAL]}");
// each is replaced by the value that the local parameters of the text, or else the first global
// provider that knows NAME, give it. A parameter nobody knows is left as it is.
//
// Used from the main thread only, like the texts it serves.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/text/LanguageSource.h"

namespace Engine::Text {

class ILocalizationParams {
 public:
  virtual ~ILocalizationParams() = default;
  // The value of a parameter, or none when this source does not know it.
  virtual std::optional<std::string> GetParameterValue(std::string_view name) const = 0;
};

// Parameters held by one text (the label's own parameter component).
class LocalizationParams : public ILocalizationParams {
 public:
  void SetParameterValue(std::string name, std::string value);
  void RemoveParameter(std::string_view name);
  void Clear() { values_.clear(); }
  std::optional<std::string> GetParameterValue(std::string_view name) const override;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
};

class Localization {
 public:
  Localization() = default;
  ~Localization();
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  // The instance the game reads; a built-in empty one until SetCurrent names another.
  static Localization& Current();
  // nullptr goes back to the built-in instance. An instance that is destroyed while current
  // stops being current.
  static void SetCurrent(Localization* instance);

  // Terms are looked up source by source, in the order added; CSV updates go to the first.
  // Adding the first languages, when none is current yet, makes the first enabled one current
  // (without raising the events: no text showed another language).
  LanguageSource& AddSource(LanguageSource source);
  std::size_t SourceCount() const { return sources_.size(); }
  LanguageSource& GetSource(std::size_t index) { return *sources_.at(index); }
  const LanguageSource& GetSource(std::size_t index) const { return *sources_.at(index); }

  // The languages of all sources (the first source's first), each code once.
  std::vector<LanguageInfo> GetLanguages(bool skipDisabled = true) const;
  std::vector<std::string> GetAllLanguages(bool skipDisabled = true) const;
  // With allowRegions false, "en-US" counts as "en".
  std::vector<std::string> GetAllLanguagesCode(bool allowRegions = true, bool skipDisabled = true) const;
  std::string GetLanguageName(std::string_view code) const;  // empty when unknown
  std::string GetLanguageCode(std::string_view name) const;  // empty when unknown
  bool GetIsLanguageEnabled(std::string_view name) const;

  const std::string& CurrentLanguage() const { return currentName_; }
  const std::string& CurrentLanguageCode() const { return currentCode_; }
  // "United States" for "English (United States)" or, without a region in the name, the
  // region of the code; empty when there is none.
  std::string CurrentRegion() const;
  std::string CurrentRegionCode() const;  // "US" for "en-US"

  // Switch by name ("German") or code ("de-DE" finds "de" when there is no "de-DE", "en-GB"
  // finds "en-US"). False when nothing matches; the language then stays. A change raises
  // LanguageChanged and then Relocalize, once each; choosing the current language raises nothing.
  bool SetCurrentLanguage(std::string_view name);
  bool SetCurrentLanguageCode(std::string_view code);

  // The translation in the current language; none when no source has one.
  std::optional<std::string> GetTranslation(std::string_view term) const;
  // The same with its parameters applied.
  std::optional<std::string> GetTranslation(std::string_view term, const ILocalizationParams* localParams) const;
  std::string ApplyParameters(std::string_view text, const ILocalizationParams* localParams = nullptr) const;

  // A provider is asked after the local parameters, in the order added; adding it twice keeps it once.
  void AddGlobalParamsProvider(const ILocalizationParams* provider);
  void RemoveGlobalParamsProvider(const ILocalizationParams* provider);

  // Imports into the first source (made when there is none).
  CsvImportResult ImportCsv(std::string_view csv, CsvUpdateMode mode, char separator = ',');
  // Asks every live text to look its term up again.
  void LocalizeAll() { Relocalize.Invoke(); }

  Event<> LanguageChanged;
  // Live texts re-localize on this: after every language change and on LocalizeAll.
  Event<> Relocalize;

 private:
  int FindByCode(const std::vector<LanguageInfo>& list, std::string_view code) const;
  void Adopt(const LanguageInfo& language);
  void AdoptDefaultIfNone();
  // Index of the current language in a source, or -1.
  int IndexIn(const LanguageSource& source) const;

  std::vector<std::unique_ptr<LanguageSource>> sources_;
  std::vector<const ILocalizationParams*> providers_;
  std::string currentName_;
  std::string currentCode_;
};

}  // namespace Engine::Text
