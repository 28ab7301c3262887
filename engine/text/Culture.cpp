#include "engine/text/Culture.h"

#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

#include "engine/text/detail/Icu.h"

namespace Engine::Text {
namespace {

using Detail::FromIcu;

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// ---- numbers ----

// One ICU sub-pattern ("#,##0\u00A0%") as our pattern ("#\u00A0%"): the digits become '#', the
// minus and percent placeholders stay placeholders, everything else is literal text.
std::string ToOurNumberPattern(std::string_view sub, const std::string& plus, const std::string& perMille) {
  std::string prefix, suffix;
  std::string* target = &prefix;
  for (std::size_t i = 0; i < sub.size();) {
    const char c = sub[i];
    if (c == '\'') {
      std::size_t j = i + 1;
      if (j < sub.size() && sub[j] == '\'') {
        *target += '\'';
        i = j + 1;
        continue;
      }
      for (; j < sub.size(); ++j) {
        if (sub[j] == '\'') {
          if (j + 1 < sub.size() && sub[j + 1] == '\'') {
            *target += '\'';
            ++j;
            continue;
          }
          break;
        }
        *target += sub[j];
      }
      i = j + 1;
      continue;
    }
    if (std::strchr("#0123456789,.@", c) != nullptr) {
      target = &suffix;
      ++i;
      continue;
    }
    if (c == '%' || c == '-') {
      *target += c;
    } else if (c == '+') {
      *target += plus;
    } else if (sub.substr(i, 3) == "\u2030") {
      *target += perMille;
      i += 3;
      continue;
    } else if (sub.substr(i, 2) == "\u00A4") {
      i += 2;  // currency sign: not ours to write
      continue;
    } else {
      *target += c;
    }
    ++i;
  }
  return prefix + "#" + suffix;
}

// The positive and negative sub-patterns of an ICU pattern; without a negative one ICU writes
// the minus sign before the positive form.
std::pair<std::string, std::string> SplitIcuPattern(const std::string& pattern) {
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '\'') quoted = !quoted;
    if (!quoted && pattern[i] == ';') return {pattern.substr(0, i), pattern.substr(i + 1)};
  }
  return {pattern, std::string()};
}

std::vector<int> GroupSizesOf(const icu::DecimalFormat& df) {
  if (!df.isGroupingUsed()) return {};
  const int primary = df.getGroupingSize();
  const int secondary = df.getSecondaryGroupingSize();
  if (primary <= 0) return {};
  if (secondary > 0 && secondary != primary) return {primary, secondary};
  return {primary};
}

NumberFormat NumbersFromIcu(const icu::Locale& base) {
  // Digits are always the Latin ones, whatever the locale's default numbering system.
  icu::Locale loc(base);
  UErrorCode status = U_ZERO_ERROR;
  loc.setKeywordValue("numbers", "latn", status);
  status = U_ZERO_ERROR;
  NumberFormat nf;
  const icu::DecimalFormatSymbols symbols(loc, status);
  if (U_FAILURE(status)) return nf;
  auto sym = [&](icu::DecimalFormatSymbols::ENumberFormatSymbol s) { return FromIcu(symbols.getSymbol(s)); };
  nf.groupSeparator = nf.percentGroupSeparator = sym(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
  nf.decimalSeparator = nf.percentDecimalSeparator = sym(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
  nf.negativeSign = sym(icu::DecimalFormatSymbols::kMinusSignSymbol);
  nf.positiveSign = sym(icu::DecimalFormatSymbols::kPlusSignSymbol);
  nf.percentSymbol = sym(icu::DecimalFormatSymbols::kPercentSymbol);
  nf.perMilleSymbol = sym(icu::DecimalFormatSymbols::kPerMillSymbol);
  nf.nanSymbol = sym(icu::DecimalFormatSymbols::kNaNSymbol);
  nf.positiveInfinitySymbol = sym(icu::DecimalFormatSymbols::kInfinitySymbol);
  nf.negativeInfinitySymbol = nf.negativeSign + nf.positiveInfinitySymbol;

  std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(loc, status));
  if (auto* df = dynamic_cast<icu::DecimalFormat*>(number.get()); U_SUCCESS(status) && df != nullptr) {
    nf.groupSizes = GroupSizesOf(*df);
    icu::UnicodeString p;
    const auto [pos, neg] = SplitIcuPattern(FromIcu(df->toPattern(p)));
    if (!neg.empty()) nf.numberNegativePattern = ToOurNumberPattern(neg, nf.positiveSign, nf.perMilleSymbol);
  }
  status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(loc, status));
  if (auto* df = dynamic_cast<icu::DecimalFormat*>(percent.get()); U_SUCCESS(status) && df != nullptr) {
    nf.percentGroupSizes = GroupSizesOf(*df);
    icu::UnicodeString p;
    const auto [pos, neg] = SplitIcuPattern(FromIcu(df->toPattern(p)));
    nf.percentPositivePattern = ToOurNumberPattern(pos, nf.positiveSign, nf.perMilleSymbol);
    nf.percentNegativePattern =
        neg.empty() ? "-" + nf.percentPositivePattern : ToOurNumberPattern(neg, nf.positiveSign, nf.perMilleSymbol);
  }
  return nf;
}

// ---- dates ----

// Literal text of an ICU pattern. ':' and '/' stay unquoted: they become the culture's time and
// date separators, which were read from these same patterns.
void AppendLiteral(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (IsAsciiLetter(c) || std::strchr("%\\'\"", c) != nullptr) out += '\\';
    out += c;
  }
}

// An ICU date pattern in our pattern letters. Time zone fields are dropped (our date-times carry
// none); a short date keeps four-digit years, as the desktop culture data does.
std::string ToOurDatePattern(const std::string& icu, bool fourDigitYear) {
  std::string out;
  const std::size_t n = icu.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = icu[i];
    if (c == '\'') {
      if (i + 1 < n && icu[i + 1] == '\'') {
        AppendLiteral(out, "'");
        i += 2;
        continue;
      }
      std::string literal;
      std::size_t j = i + 1;
      for (; j < n; ++j) {
        if (icu[j] == '\'') {
          if (j + 1 < n && icu[j + 1] == '\'') {
            literal += '\'';
            ++j;
            continue;
          }
          break;
        }
        literal += icu[j];
      }
      AppendLiteral(out, literal);
      i = j + 1;
      continue;
    }
    if (!IsAsciiLetter(c)) {
      AppendLiteral(out, std::string_view(&icu[i], 1));
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < n && icu[j] == c) ++j;
    const int count = static_cast<int>(j - i);
    i = j;
    switch (c) {
      case 'G': out += "g"; break;
      case 'y':
      case 'u':
      case 'Y': out += (count == 2 && !fourDigitYear) ? "yy" : "yyyy"; break;
      case 'M':
      case 'L': out += std::string(static_cast<std::size_t>(std::min(count, 4)), 'M'); break;
      case 'd': out += count >= 2 ? "dd" : "d"; break;
      case 'E':
      case 'c':
      case 'e': out += count >= 4 ? "dddd" : "ddd"; break;
      case 'a':
      case 'b':
      case 'B': out += "tt"; break;
      case 'h':
      case 'K': out += count >= 2 ? "hh" : "h"; break;
      case 'H':
      case 'k': out += count >= 2 ? "HH" : "H"; break;
      case 'm': out += count >= 2 ? "mm" : "m"; break;
      case 's': out += count >= 2 ? "ss" : "s"; break;
      case 'S': out += std::string(static_cast<std::size_t>(std::min(count, 7)), 'f'); break;
      default: break;  // zones, quarters, weeks: not written
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  return out;
}

// The first literal text between two fields of an ICU pattern ("/" in "M/d/yy").
std::string FirstSeparator(const std::string& icu, std::string_view afterLetters) {
  bool seenField = false;
  std::string sep;
  for (std::size_t i = 0; i < icu.size(); ++i) {
    const char c = icu[i];
    if (IsAsciiLetter(c)) {
      if (!sep.empty()) return sep;
      seenField = afterLetters.empty() || afterLetters.find(c) != std::string_view::npos;
      continue;
    }
    if (c == '\'') return sep;
    if (seenField) sep += c;
  }
  return sep;
}

std::string IcuPattern(icu::DateFormat* format) {
  std::unique_ptr<icu::DateFormat> owned(format);
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(owned.get());
  if (simple == nullptr) return {};
  icu::UnicodeString p;
  return FromIcu(simple->toPattern(p));
}

template <std::size_t N>
void CopyNames(std::array<std::string, N>& to, const icu::UnicodeString* names, int32_t count, int32_t offset) {
  for (std::size_t k = 0; k < N; ++k) {
    const auto idx = static_cast<int32_t>(k) + offset;
    if (names != nullptr && idx < count) to[k] = FromIcu(names[idx]);
  }
}

DateTimeFormat DatesFromIcu(const icu::Locale& loc) {
  DateTimeFormat d;
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols(loc, status);
  if (U_SUCCESS(status)) {
    using S = icu::DateFormatSymbols;
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getMonths(count, S::STANDALONE, S::WIDE);
    CopyNames(d.monthNames, names, count, 0);
    names = symbols.getMonths(count, S::STANDALONE, S::ABBREVIATED);
    CopyNames(d.abbreviatedMonthNames, names, count, 0);
    names = symbols.getMonths(count, S::FORMAT, S::WIDE);
    CopyNames(d.monthGenitiveNames, names, count, 0);
    names = symbols.getMonths(count, S::FORMAT, S::ABBREVIATED);
    CopyNames(d.abbreviatedMonthGenitiveNames, names, count, 0);
    names = symbols.getWeekdays(count, S::FORMAT, S::WIDE);  // index 1 is Sunday
    CopyNames(d.dayNames, names, count, 1);
    names = symbols.getWeekdays(count, S::FORMAT, S::ABBREVIATED);
    CopyNames(d.abbreviatedDayNames, names, count, 1);
    names = symbols.getAmPmStrings(count);
    if (count >= 2) {
      d.amDesignator = FromIcu(names[0]);
      d.pmDesignator = FromIcu(names[1]);
    }
    names = symbols.getEras(count);
    if (count >= 2) d.eraName = FromIcu(names[1]);
  }
  const std::string shortDate = IcuPattern(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, loc));
  const std::string shortTime = IcuPattern(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, loc));
  d.shortDatePattern = ToOurDatePattern(shortDate, true);
  d.longDatePattern = ToOurDatePattern(IcuPattern(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, loc)), false);
  d.shortTimePattern = ToOurDatePattern(shortTime, false);
  // The medium time style is the long time without a zone.
  d.longTimePattern = ToOurDatePattern(IcuPattern(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, loc)), false);
  if (auto s = FirstSeparator(shortDate, ""); !s.empty()) d.dateSeparator = s;
  if (auto s = FirstSeparator(shortTime, "hHkK"); !s.empty()) d.timeSeparator = s;

  status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> gen(icu::DateTimePatternGenerator::createInstance(loc, status));
  if (U_SUCCESS(status)) {
    d.monthDayPattern = ToOurDatePattern(FromIcu(gen->getBestPattern("MMMMd", status)), false);
    status = U_ZERO_ERROR;
    d.yearMonthPattern = ToOurDatePattern(FromIcu(gen->getBestPattern("yMMMM", status)), false);
  }
  return d;
}

std::shared_ptr<const Culture::Data> MakeInvariant() {
  auto data = std::make_shared<Culture::Data>();
  data->invariant = true;
  data->locale = icu::Locale::getRoot();
  data->englishName = "Invariant Language (Invariant Country)";
  data->nativeName = data->englishName;
  data->twoLetterLanguageName = "iv";
  DateTimeFormat& d = data->dates;
  d.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                  "July",    "August",   "September", "October", "November", "December"};
  d.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  d.monthGenitiveNames = d.monthNames;
  d.abbreviatedMonthGenitiveNames = d.abbreviatedMonthNames;
  d.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  d.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  d.shortDatePattern = "MM/dd/yyyy";
  d.longDatePattern = "dddd, dd MMMM yyyy";
  d.shortTimePattern = "HH:mm";
  d.longTimePattern = "HH:mm:ss";
  d.monthDayPattern = "MMMM dd";
  d.yearMonthPattern = "yyyy MMMM";
  return data;
}

std::shared_ptr<const Culture::Data> MakeFromIcu(const std::string& name, const icu::Locale& loc) {
  auto data = std::make_shared<Culture::Data>();
  data->name = name;
  data->locale = loc;
  icu::UnicodeString s;
  data->englishName = FromIcu(loc.getDisplayName(icu::Locale::getEnglish(), s));
  s.remove();
  data->nativeName = FromIcu(loc.getDisplayName(loc, s));
  data->twoLetterLanguageName = loc.getLanguage();
  data->numbers = NumbersFromIcu(loc);
  data->dates = DatesFromIcu(loc);
  return data;
}

// Culture data is built once per name for the whole run.
struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const Culture::Data>, std::less<>> byName;
  std::shared_ptr<const Culture::Data> invariant = MakeInvariant();
  std::optional<Culture> current;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Culture::Culture() : data_(GetRegistry().invariant) {}

Culture::Culture(std::string_view name) {
  if (name.empty()) {
    data_ = GetRegistry().invariant;
    return;
  }
  std::string tag(name);
  std::replace(tag.begin(), tag.end(), '_', '-');
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale loc = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || loc.isBogus() || loc.getLanguage()[0] == '\0')
    throw CultureNotFoundError("unknown culture name '" + std::string(name) + "'");
  std::string canonical = loc.toLanguageTag<std::string>(status);
  if (U_FAILURE(status) || canonical.empty())
    throw CultureNotFoundError("unknown culture name '" + std::string(name) + "'");

  Registry& reg = GetRegistry();
  {
    std::lock_guard lock(reg.mutex);
    if (auto it = reg.byName.find(canonical); it != reg.byName.end()) {
      data_ = it->second;
      return;
    }
  }
  // Built outside the lock (ICU loads its data here); a racing builder's copy is as good.
  auto built = MakeFromIcu(canonical, loc);
  std::lock_guard lock(reg.mutex);
  data_ = reg.byName.emplace(canonical, std::move(built)).first->second;
}

const Culture& Culture::Invariant() {
  static const Culture invariant;
  return invariant;
}

Culture Culture::Current() {
  Registry& reg = GetRegistry();
  {
    std::lock_guard lock(reg.mutex);
    if (reg.current) return *reg.current;
  }
  Culture fromOs = FromEnvironment();
  std::lock_guard lock(reg.mutex);
  if (!reg.current) reg.current = fromOs;
  return *reg.current;
}

void Culture::SetCurrent(const Culture& culture) {
  Registry& reg = GetRegistry();
  std::lock_guard lock(reg.mutex);
  reg.current = culture;
}

Culture Culture::FromPosixLocale(std::string_view value) {
  // language[_territory][.codeset][@modifier]
  const std::size_t end = value.find_first_of(".@");
  const std::string_view base = value.substr(0, end);
  if (base.empty() || base == "C" || base == "POSIX") return Culture();
  try {
    return Culture(base);
  } catch (const CultureNotFoundError&) {
    return Culture();
  }
}

Culture Culture::FromEnvironment() {
  for (const char* var : {"LC_ALL", "LANG"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') return FromPosixLocale(v);
  }
  return Culture();
}

const std::string& Culture::Name() const { return data_->name; }
bool Culture::GetIsInvariant() const { return data_->invariant; }
const std::string& Culture::EnglishName() const { return data_->englishName; }
const std::string& Culture::NativeName() const { return data_->nativeName; }
const std::string& Culture::TwoLetterLanguageName() const { return data_->twoLetterLanguageName; }
const NumberFormat& Culture::GetNumberFormat() const { return data_->numbers; }
const DateTimeFormat& Culture::GetDateTimeFormat() const { return data_->dates; }

Culture Culture::WithNumberFormat(NumberFormat format) const {
  auto data = std::make_shared<Data>(*data_);
  data->numbers = std::move(format);
  return Culture(std::shared_ptr<const Data>(std::move(data)));
}

}  // namespace Engine::Text
