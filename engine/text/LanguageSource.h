#pragma once
// A source of localization terms: the language list (names, codes, enabled flags) and the terms,
// each with a type, a description and one translation per language. The base terms come from a
// JSON resource of the content pack; a CSV file can update them.
//
// The JSON document:
//   {
//     "languages": [ { "name": "English", "code": "en-US", "enabled": true },
//                    { "name": "German", "code": "de" } ],
//     "terms": {
//       "PLAYER_PLAYER": { "type": "Text", "description": "default player name",
//                          "translations": { "en-US": "Player {0}", "de": "Spieler {0}" } }
//     }
//   }
// "enabled" defaults to true, "type" to "Text", "description" to empty; translations are keyed
// by language code and name only languages of the list.
//
// The CSV header is Key,Type,Desc and then one column per language, named by its code ("de"),
// its name ("German") or both ("German [de]"). Languages the source does not know are added.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Text {

class LocalizationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LanguageInfo {
  std::string name;
  std::string code;
  bool enabled = true;
  bool operator==(const LanguageInfo&) const = default;
};

struct TermData {
  std::string type = "Text";
  std::string description;
  std::vector<std::string> translations;  // by language index; may be shorter than the list
};

enum class CsvUpdateMode {
  Replace,  // the file's translations replace the ones there
  Merge,    // the file only fills translations (and terms) that are missing
};

struct CsvImportError {
  int line = 0;
  std::string message;
};

struct CsvImportResult {
  int termsAdded = 0;
  int termsUpdated = 0;
  int languagesAdded = 0;
  int linesSkipped = 0;
  std::optional<CsvImportError> firstError;  // the first skipped line, or a bad header

  bool GetIsOk() const { return !firstError.has_value(); }
};

class LanguageSource {
 public:
  // Throws LocalizationError naming `fileName` and the faulty place.
  static LanguageSource FromJson(const nlohmann::json& document, std::string_view fileName);
  static LanguageSource FromJsonText(const std::string& text, std::string_view fileName);
  nlohmann::json ToJson() const;

  const std::vector<LanguageInfo>& Languages() const { return languages_; }
  // Index of a language, or -1. Codes compare ignoring case, with '_' as '-'; names ignore case.
  int FindLanguageByCode(std::string_view code) const;
  int FindLanguageByName(std::string_view name) const;
  // Index of the language with that code (or, without a code, that name), added when missing.
  int AddLanguage(std::string name, std::string code, bool enabled = true);
  void SetLanguageEnabled(int index, bool enabled);

  bool GetHasTerm(std::string_view term) const { return terms_.find(term) != terms_.end(); }
  const TermData* GetTermData(std::string_view term) const;
  TermData& AddTerm(const std::string& term);  // the existing one or a new one
  bool RemoveTerm(std::string_view term);
  std::vector<std::string> GetTermsList() const;  // sorted
  std::size_t TermCount() const { return terms_.size(); }

  // The translation of a term in a language; none when the term or its translation is missing
  // or empty.
  std::optional<std::string> GetTranslation(std::string_view term, int languageIndex) const;
  void SetTranslation(const std::string& term, int languageIndex, std::string text);

  // Broken lines are skipped and counted; the first is reported with its line number.
  CsvImportResult ImportCsv(std::string_view csv, CsvUpdateMode mode, char separator = ',');

 private:
  std::vector<LanguageInfo> languages_;
  std::map<std::string, TermData, std::less<>> terms_;
};

}  // namespace Engine::Text
