#include "engine/text/Localization.h"

#include <unicode/locid.h>

#include <algorithm>
#include <atomic>

#include "engine/text/detail/Icu.h"

namespace Engine::Text {
namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// The language subtag of a code ("pt" of "pt-BR").
std::string_view BaseOf(std::string_view code) { return code.substr(0, code.find_first_of("-_")); }

// A name without its region ("English" of "English (United States)").
std::string_view PlainName(std::string_view name) {
  const std::size_t cut = name.find_first_of("([");
  if (cut == std::string_view::npos) return name;
  std::string_view plain = name.substr(0, cut);
  while (!plain.empty() && plain.back() == ' ') plain.remove_suffix(1);
  return plain;
}

std::atomic<Localization*>& CurrentSlot() {
  static std::atomic<Localization*> slot{nullptr};
  return slot;
}

}  // namespace

void LocalizationParams::SetParameterValue(std::string name, std::string value) {
  for (auto& [n, v] : values_) {
    if (n == name) {
      v = std::move(value);
      return;
    }
  }
  values_.emplace_back(std::move(name), std::move(value));
}

void LocalizationParams::RemoveParameter(std::string_view name) {
  std::erase_if(values_, [&](const auto& p) { return p.first == name; });
}

std::optional<std::string> LocalizationParams::GetParameterValue(std::string_view name) const {
  for (const auto& [n, v] : values_)
    if (n == name) return v;
  return std::nullopt;
}

Localization::~Localization() {
  Localization* self = this;
  CurrentSlot().compare_exchange_strong(self, nullptr);
}

Localization& Localization::Current() {
  Localization* current = CurrentSlot().load();
  if (current != nullptr) return *current;
  static Localization builtIn;
  return builtIn;
}

void Localization::SetCurrent(Localization* instance) { CurrentSlot().store(instance); }

LanguageSource& Localization::AddSource(LanguageSource source) {
  sources_.push_back(std::make_unique<LanguageSource>(std::move(source)));
  AdoptDefaultIfNone();
  return *sources_.back();
}

std::vector<LanguageInfo> Localization::GetLanguages(bool skipDisabled) const {
  std::vector<LanguageInfo> out;
  for (const auto& source : sources_) {
    for (const LanguageInfo& l : source->Languages()) {
      if (skipDisabled && !l.enabled) continue;
      const bool known = std::any_of(out.begin(), out.end(), [&](const LanguageInfo& o) {
        return l.code.empty() ? EqualsNoCase(o.name, l.name) : EqualsNoCase(o.code, l.code);
      });
      if (!known) out.push_back(l);
    }
  }
  return out;
}

std::vector<std::string> Localization::GetAllLanguages(bool skipDisabled) const {
  std::vector<std::string> out;
  for (const LanguageInfo& l : GetLanguages(skipDisabled)) out.push_back(l.name);
  return out;
}

std::vector<std::string> Localization::GetAllLanguagesCode(bool allowRegions, bool skipDisabled) const {
  std::vector<std::string> out;
  for (const LanguageInfo& l : GetLanguages(skipDisabled)) {
    if (l.code.empty()) continue;
    std::string code(allowRegions ? std::string_view(l.code) : BaseOf(l.code));
    if (std::find(out.begin(), out.end(), code) == out.end()) out.push_back(std::move(code));
  }
  return out;
}

int Localization::FindByCode(const std::vector<LanguageInfo>& list, std::string_view code) const {
  if (code.empty()) return -1;
  std::string wanted(code);
  std::replace(wanted.begin(), wanted.end(), '_', '-');
  auto find = [&](auto&& pred) {
    for (std::size_t i = 0; i < list.size(); ++i)
      if (!list[i].code.empty() && pred(list[i].code)) return static_cast<int>(i);
    return -1;
  };
  int i = find([&](const std::string& c) {
    std::string have(c);
    std::replace(have.begin(), have.end(), '_', '-');
    return EqualsNoCase(have, wanted);
  });
  const std::string_view base = BaseOf(wanted);
  if (i < 0) i = find([&](const std::string& c) { return EqualsNoCase(c, base); });
  if (i < 0) i = find([&](const std::string& c) { return EqualsNoCase(BaseOf(c), base); });
  return i;
}

std::string Localization::GetLanguageName(std::string_view code) const {
  const auto list = GetLanguages(false);
  for (const LanguageInfo& l : list)
    if (EqualsNoCase(l.code, code)) return l.name;
  return {};
}

std::string Localization::GetLanguageCode(std::string_view name) const {
  const auto list = GetLanguages(false);
  for (const LanguageInfo& l : list)
    if (EqualsNoCase(l.name, name)) return l.code;
  return {};
}

bool Localization::GetIsLanguageEnabled(std::string_view name) const {
  const auto list = GetLanguages(false);
  for (const LanguageInfo& l : list)
    if (EqualsNoCase(l.name, name)) return l.enabled;
  return false;
}

std::string Localization::CurrentRegion() const {
  const std::size_t open = currentName_.find_first_of("([");
  if (open != std::string::npos) {
    const std::size_t close = currentName_.find_first_of(")]", open + 1);
    if (close != std::string::npos && close > open + 1) return currentName_.substr(open + 1, close - open - 1);
  }
  const std::string code = CurrentRegionCode();
  if (code.empty()) return {};
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale loc = icu::Locale::forLanguageTag(currentCode_, status);
  if (U_FAILURE(status) || loc.getCountry()[0] == '\0') return {};
  icu::UnicodeString country;
  return Detail::FromIcu(loc.getDisplayCountry(icu::Locale::getEnglish(), country));
}

std::string Localization::CurrentRegionCode() const {
  const std::size_t cut = currentCode_.find_first_of("-_");
  return cut == std::string::npos ? std::string() : currentCode_.substr(cut + 1);
}

void Localization::Adopt(const LanguageInfo& language) {
  if (language.name == currentName_ && language.code == currentCode_) return;
  currentName_ = language.name;
  currentCode_ = language.code;
  // The state is final before anyone hears of it: a handler may switch again.
  LanguageChanged.Invoke();
  Relocalize.Invoke();
}

void Localization::AdoptDefaultIfNone() {
  if (!currentName_.empty() || !currentCode_.empty()) return;
  const auto list = GetLanguages(true);
  if (list.empty()) return;
  currentName_ = list.front().name;
  currentCode_ = list.front().code;
}

bool Localization::SetCurrentLanguage(std::string_view name) {
  if (name.empty()) return false;
  const auto list = GetLanguages(false);
  for (const LanguageInfo& l : list) {
    if (EqualsNoCase(l.name, name)) {
      Adopt(l);
      return true;
    }
  }
  for (const LanguageInfo& l : list) {
    if (EqualsNoCase(PlainName(l.name), PlainName(name))) {
      Adopt(l);
      return true;
    }
  }
  return false;
}

bool Localization::SetCurrentLanguageCode(std::string_view code) {
  const auto list = GetLanguages(false);
  const int i = FindByCode(list, code);
  if (i < 0) return false;
  Adopt(list[static_cast<std::size_t>(i)]);
  return true;
}

int Localization::IndexIn(const LanguageSource& source) const {
  const int byCode = source.FindLanguageByCode(currentCode_);
  return byCode >= 0 ? byCode : source.FindLanguageByName(currentName_);
}

std::optional<std::string> Localization::GetTranslation(std::string_view term) const {
  for (const auto& source : sources_) {
    if (auto text = source->GetTranslation(term, IndexIn(*source))) return text;
  }
  return std::nullopt;
}

std::optional<std::string> Localization::GetTranslation(std::string_view term,
                                                        const ILocalizationParams* localParams) const {
  auto text = GetTranslation(term);
  if (text) *text = ApplyParameters(*text, localParams);
  return text;
}

std::string Localization::ApplyParameters(std::string_view text, const ILocalizationParams* localParams) const {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find("{[", pos);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find("]}", open + 2);
    if (close == std::string_view::npos) break;
    out.append(text, pos, open - pos);
    const std::string_view name = text.substr(open + 2, close - open - 2);
    std::optional<std::string> value;
    if (localParams != nullptr) value = localParams->GetParameterValue(name);
    for (std::size_t i = 0; !value && i < providers_.size(); ++i) value = providers_[i]->GetParameterValue(name);
    if (value)
      out += *value;  // values are not searched for parameters again
    else
      out.append(text, open, close + 2 - open);
    pos = close + 2;
  }
  out.append(text, pos, std::string_view::npos);
  return out;
}

void Localization::AddGlobalParamsProvider(const ILocalizationParams* provider) {
  if (provider == nullptr || std::find(providers_.begin(), providers_.end(), provider) != providers_.end()) return;
  providers_.push_back(provider);
}

void Localization::RemoveGlobalParamsProvider(const ILocalizationParams* provider) {
  std::erase(providers_, provider);
}

CsvImportResult Localization::ImportCsv(std::string_view csv, CsvUpdateMode mode, char separator) {
  if (sources_.empty()) sources_.push_back(std::make_unique<LanguageSource>());
  CsvImportResult result = sources_.front()->ImportCsv(csv, mode, separator);
  AdoptDefaultIfNone();
  return result;
}

}  // namespace Engine::Text
