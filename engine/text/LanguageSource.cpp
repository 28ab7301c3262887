#include "engine/text/LanguageSource.h"

#include <unicode/locid.h>

#include <algorithm>
#include <unordered_map>

#include "engine/authoring/Json.h"
#include "engine/text/Csv.h"
#include "engine/text/detail/Icu.h"

namespace Engine::Text {
namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Keys under which EqualsNoCase and SameCode compare equal.
std::string NameKey(std::string_view name) {
  std::string key(name);
  std::transform(key.begin(), key.end(), key.begin(), AsciiLower);
  return key;
}
std::string CodeKey(std::string_view code) {
  std::string key = NameKey(code);
  std::replace(key.begin(), key.end(), '_', '-');
  return key;
}

// The languages of a source by code and by name (the first of equals, as the linear searches find),
// so a header with many language columns costs one lookup per column.
class LanguageIndex {
 public:
  explicit LanguageIndex(std::vector<LanguageInfo>& languages) : languages_(languages) {
    for (std::size_t i = 0; i < languages.size(); ++i) Register(static_cast<int>(i));
  }
  int ByCode(std::string_view code) const { return code.empty() ? -1 : Find(byCode_, CodeKey(code)); }
  int ByName(std::string_view name) const { return name.empty() ? -1 : Find(byName_, NameKey(name)); }
  // As LanguageSource::AddLanguage: an existing language of that code (or name, with no code) wins.
  int Add(std::string name, std::string code, bool enabled = true) {
    const int existing = code.empty() ? ByName(name) : ByCode(code);
    if (existing >= 0) return existing;
    languages_.push_back({std::move(name), std::move(code), enabled});
    const int index = static_cast<int>(languages_.size()) - 1;
    Register(index);
    return index;
  }

 private:
  static int Find(const std::unordered_map<std::string, int>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? -1 : it->second;
  }
  void Register(int i) {
    const LanguageInfo& l = languages_[static_cast<std::size_t>(i)];
    if (!l.code.empty()) byCode_.emplace(CodeKey(l.code), i);
    if (!l.name.empty()) byName_.emplace(NameKey(l.name), i);
  }
  std::vector<LanguageInfo>& languages_;
  std::unordered_map<std::string, int> byCode_, byName_;
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

bool SameCode(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] == '_' ? '-' : AsciiLower(a[i]);
    const char y = b[i] == '_' ? '-' : AsciiLower(b[i]);
    if (x != y) return false;
  }
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// "de", "pt-BR", "zh_Hans": a lower-case language subtag of two or three letters, then subtags of
// letters and digits. Language names ("German") are capitalised and do not match.
bool LooksLikeCode(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] >= 'a' && s[i] <= 'z') ++i;
  if (i < 2 || i > 3) return false;
  while (i < s.size()) {
    if (s[i] != '-' && s[i] != '_') return false;
    const std::size_t start = ++i;
    while (i < s.size() && ((s[i] >= 'a' && s[i] <= 'z') || (s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= '0' && s[i] <= '9')))
      ++i;
    if (i - start < 2 || i - start > 8) return false;
  }
  return true;
}

// The English name ICU gives a language code ("German (Germany)"), or empty when ICU does not
// know the language.
std::string NameOfCode(std::string_view code) {
  std::string tag(code);
  std::replace(tag.begin(), tag.end(), '_', '-');
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale loc = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || loc.getLanguage()[0] == '\0') return {};
  icu::UnicodeString language;
  loc.getDisplayLanguage(icu::Locale::getEnglish(), language);
  if (Detail::FromIcu(language) == loc.getLanguage()) return {};
  icu::UnicodeString name;
  return Detail::FromIcu(loc.getDisplayName(icu::Locale::getEnglish(), name));
}

// The code of the locale ICU names so in English ("German" -> "de"), or empty.
std::string CodeOfName(std::string_view name) {
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) {
    icu::UnicodeString display;
    if (EqualsNoCase(Detail::FromIcu(locales[i].getDisplayName(icu::Locale::getEnglish(), display)), name)) {
      UErrorCode status = U_ZERO_ERROR;
      std::string tag = locales[i].toLanguageTag<std::string>(status);
      if (U_SUCCESS(status)) return tag;
    }
  }
  return {};
}

[[noreturn]] void Fail(std::string_view fileName, const std::string& where, const std::string& what) {
  throw LocalizationError(std::string(fileName) + ": " + where + ": " + what);
}

const std::string* OptionalString(const nlohmann::json& obj, const char* key, std::string_view fileName,
                                  const std::string& where) {
  const auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  if (!it->is_string()) Fail(fileName, where, std::string("'") + key + "' must be a string");
  return it->get_ptr<const std::string*>();
}

}  // namespace

LanguageSource LanguageSource::FromJson(const nlohmann::json& doc, std::string_view fileName) {
  LanguageSource source;
  if (!doc.is_object()) Fail(fileName, "document", "must be an object with \"languages\" and \"terms\"");
  const auto langs = doc.find("languages");
  if (langs == doc.end() || !langs->is_array()) Fail(fileName, "document", "\"languages\" must be an array");
  LanguageIndex known(source.languages_);
  for (std::size_t i = 0; i < langs->size(); ++i) {
    const auto& l = (*langs)[i];
    const std::string where = "languages[" + std::to_string(i) + "]";
    if (!l.is_object()) Fail(fileName, where, "must be an object");
    const std::string* name = OptionalString(l, "name", fileName, where);
    const std::string* code = OptionalString(l, "code", fileName, where);
    if (name == nullptr || name->empty()) Fail(fileName, where, "needs a \"name\"");
    if (code == nullptr || code->empty()) Fail(fileName, where, "needs a \"code\"");
    bool enabled = true;
    if (const auto e = l.find("enabled"); e != l.end()) {
      if (!e->is_boolean()) Fail(fileName, where, "'enabled' must be true or false");
      enabled = e->get<bool>();
    }
    if (known.ByCode(*code) >= 0) Fail(fileName, where, "code '" + *code + "' is listed twice");
    known.Add(*name, *code, enabled);
  }

  const auto terms = doc.find("terms");
  if (terms == doc.end() || terms->is_null()) return source;
  if (!terms->is_object()) Fail(fileName, "document", "\"terms\" must be an object");
  for (const auto& [key, value] : terms->items()) {
    const std::string where = "term '" + key + "'";
    if (key.empty()) Fail(fileName, "terms", "a term has an empty key");
    if (!value.is_object()) Fail(fileName, where, "must be an object");
    TermData& term = source.AddTerm(key);
    if (const std::string* type = OptionalString(value, "type", fileName, where)) term.type = *type;
    if (const std::string* desc = OptionalString(value, "description", fileName, where)) term.description = *desc;
    const auto tr = value.find("translations");
    if (tr == value.end() || tr->is_null()) continue;
    if (!tr->is_object()) Fail(fileName, where, "\"translations\" must be an object keyed by language code");
    for (const auto& [code, text] : tr->items()) {
      const int index = known.ByCode(code);
      if (index < 0) Fail(fileName, where, "translation for language '" + code + "' that is not in the list");
      if (!text.is_string()) Fail(fileName, where, "translation for '" + code + "' must be a string");
      source.SetTranslation(key, index, text.get<std::string>());
    }
  }
  return source;
}

LanguageSource LanguageSource::FromJsonText(const std::string& text, std::string_view fileName) {
  std::string error;
  const nlohmann::json doc = Authoring::ParseJson(text, std::string(fileName), error);
  if (doc.is_discarded()) throw LocalizationError(error);
  return FromJson(doc, fileName);
}

nlohmann::json LanguageSource::ToJson() const {
  nlohmann::json langs = nlohmann::json::array();
  for (const auto& l : languages_) langs.push_back({{"name", l.name}, {"code", l.code}, {"enabled", l.enabled}});
  nlohmann::json terms = nlohmann::json::object();
  for (const auto& [key, term] : terms_) {
    nlohmann::json tr = nlohmann::json::object();
    for (std::size_t i = 0; i < term.translations.size() && i < languages_.size(); ++i)
      if (!term.translations[i].empty()) tr[languages_[i].code] = term.translations[i];
    terms[key] = {{"type", term.type}, {"description", term.description}, {"translations", tr}};
  }
  return {{"languages", langs}, {"terms", terms}};
}

int LanguageSource::FindLanguageByCode(std::string_view code) const {
  if (code.empty()) return -1;
  for (std::size_t i = 0; i < languages_.size(); ++i)
    if (SameCode(languages_[i].code, code)) return static_cast<int>(i);
  return -1;
}

int LanguageSource::FindLanguageByName(std::string_view name) const {
  if (name.empty()) return -1;
  for (std::size_t i = 0; i < languages_.size(); ++i)
    if (EqualsNoCase(languages_[i].name, name)) return static_cast<int>(i);
  return -1;
}

int LanguageSource::AddLanguage(std::string name, std::string code, bool enabled) {
  const int existing = code.empty() ? FindLanguageByName(name) : FindLanguageByCode(code);
  if (existing >= 0) return existing;
  languages_.push_back({std::move(name), std::move(code), enabled});
  return static_cast<int>(languages_.size()) - 1;
}

void LanguageSource::SetLanguageEnabled(int index, bool enabled) {
  if (index >= 0 && static_cast<std::size_t>(index) < languages_.size())
    languages_[static_cast<std::size_t>(index)].enabled = enabled;
}

const TermData* LanguageSource::GetTermData(std::string_view term) const {
  const auto it = terms_.find(term);
  return it == terms_.end() ? nullptr : &it->second;
}

TermData& LanguageSource::AddTerm(const std::string& term) { return terms_[term]; }

bool LanguageSource::RemoveTerm(std::string_view term) {
  const auto it = terms_.find(term);
  if (it == terms_.end()) return false;
  terms_.erase(it);
  return true;
}

std::vector<std::string> LanguageSource::GetTermsList() const {
  std::vector<std::string> out;
  out.reserve(terms_.size());
  for (const auto& [key, term] : terms_) out.push_back(key);
  return out;
}

std::optional<std::string> LanguageSource::GetTranslation(std::string_view term, int languageIndex) const {
  if (languageIndex < 0) return std::nullopt;
  const TermData* data = GetTermData(term);
  if (data == nullptr || static_cast<std::size_t>(languageIndex) >= data->translations.size()) return std::nullopt;
  const std::string& text = data->translations[static_cast<std::size_t>(languageIndex)];
  if (text.empty()) return std::nullopt;
  return text;
}

void LanguageSource::SetTranslation(const std::string& term, int languageIndex, std::string text) {
  if (languageIndex < 0 || static_cast<std::size_t>(languageIndex) >= languages_.size()) return;
  TermData& data = AddTerm(term);
  if (data.translations.size() <= static_cast<std::size_t>(languageIndex))
    data.translations.resize(static_cast<std::size_t>(languageIndex) + 1);
  data.translations[static_cast<std::size_t>(languageIndex)] = std::move(text);
}

CsvImportResult LanguageSource::ImportCsv(std::string_view csv, CsvUpdateMode mode, char separator) {
  CsvImportResult result;
  const std::vector<CsvRecord> records = ReadCsv(csv, separator);
  auto skip = [&](int line, std::string message) {
    ++result.linesSkipped;
    if (!result.firstError) result.firstError = CsvImportError{line, std::move(message)};
  };

  // The header: the first record that is not blank.
  std::size_t r = 0;
  while (r < records.size() && records[r].GetIsBlank()) ++r;
  if (r == records.size()) {
    result.firstError = CsvImportError{1, "no header line"};
    return result;
  }
  const CsvRecord& header = records[r];
  // Without a usable header every line is skipped.
  auto rejectAll = [&](std::string message) {
    result.firstError = CsvImportError{header.line, std::move(message)};
    result.linesSkipped = static_cast<int>(
        std::count_if(records.begin(), records.end(), [](const CsvRecord& rec) { return !rec.GetIsBlank(); }));
    return result;
  };
  if (header.GetIsBroken()) return rejectAll("header: " + header.error);
  if (header.fields.empty() || !EqualsNoCase(Trim(header.fields[0]), "Key"))
    return rejectAll("the header's first column must be 'Key'");

  int typeColumn = -1, descColumn = -1;
  std::vector<int> languageOf(header.fields.size(), -1);  // column -> language index
  LanguageIndex known(languages_);
  for (std::size_t c = 1; c < header.fields.size(); ++c) {
    const std::string_view h = Trim(header.fields[c]);
    if (h.empty()) continue;
    if (EqualsNoCase(h, "Type")) {
      typeColumn = static_cast<int>(c);
      continue;
    }
    if (EqualsNoCase(h, "Desc") || EqualsNoCase(h, "Description")) {
      descColumn = static_cast<int>(c);
      continue;
    }
    const std::size_t before = languages_.size();
    int index = -1;
    const std::size_t open = h.rfind('[');
    if (h.back() == ']' && open != std::string_view::npos) {
      // "German [de]"
      const std::string name(Trim(h.substr(0, open)));
      const std::string code(Trim(h.substr(open + 1, h.size() - open - 2)));
      index = known.ByCode(code);
      if (index < 0) index = known.Add(name.empty() ? NameOfCode(code) : name, code);
    } else if ((index = known.ByCode(h)) >= 0 || (index = known.ByName(h)) >= 0) {
    } else if (LooksLikeCode(h) && !NameOfCode(h).empty()) {
      std::string code(h);
      std::replace(code.begin(), code.end(), '_', '-');
      index = known.Add(NameOfCode(h), code);
    } else {
      index = known.Add(std::string(h), CodeOfName(h));
    }
    if (languages_.size() > before) ++result.languagesAdded;
    languageOf[c] = index;
  }

  for (++r; r < records.size(); ++r) {
    const CsvRecord& rec = records[r];
    if (rec.GetIsBroken()) {
      skip(rec.line, rec.error);
      continue;
    }
    if (std::all_of(rec.fields.begin(), rec.fields.end(), [](const std::string& f) { return f.empty(); })) continue;
    bool extra = false;
    for (std::size_t c = header.fields.size(); c < rec.fields.size(); ++c) extra = extra || !rec.fields[c].empty();
    if (extra) {
      skip(rec.line, "more fields than the header has columns");
      continue;
    }
    const std::string key(Trim(rec.fields[0]));
    if (key.empty()) {
      skip(rec.line, "no key");
      continue;
    }
    const bool isNew = !GetHasTerm(key);
    TermData& term = AddTerm(key);
    bool changed = false;
    auto update = [&](std::string& target, const std::string& value) {
      if (value.empty() || target == value) return;
      if (mode == CsvUpdateMode::Merge && !target.empty()) return;
      target = value;
      changed = true;
    };
    if (typeColumn >= 0 && static_cast<std::size_t>(typeColumn) < rec.fields.size()) {
      if (isNew) term.type.clear();
      update(term.type, rec.fields[static_cast<std::size_t>(typeColumn)]);
      if (term.type.empty()) term.type = "Text";
    }
    if (descColumn >= 0 && static_cast<std::size_t>(descColumn) < rec.fields.size())
      update(term.description, rec.fields[static_cast<std::size_t>(descColumn)]);
    for (std::size_t c = 1; c < rec.fields.size() && c < languageOf.size(); ++c) {
      const int index = languageOf[c];
      if (index < 0) continue;
      if (term.translations.size() <= static_cast<std::size_t>(index))
        term.translations.resize(static_cast<std::size_t>(index) + 1);
      update(term.translations[static_cast<std::size_t>(index)], rec.fields[c]);
    }
    if (isNew)
      ++result.termsAdded;
    else if (changed)
      ++result.termsUpdated;
  }
  return result;
}

}  // namespace Engine::Text
