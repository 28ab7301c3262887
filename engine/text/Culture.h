#pragma once
// Cultures: the number and date conventions of a language and region. Their data comes from ICU's
// locale data, read once per culture name and shared by every copy of that culture.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Text {

class CultureNotFoundError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// How numbers are written. Copy it from a culture and change what the game overrides (its own
// group separator per language). In the three patterns '#' stands for the digits, '-' for
// negativeSign and '%' for percentSymbol; every other character is written as it is.
struct NumberFormat {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
  // Digits per group from the decimal point leftwards; the last size repeats, a 0 ends grouping.
  std::vector<int> groupSizes{3};
  std::string percentGroupSeparator = ",";
  std::string percentDecimalSeparator = ".";
  std::vector<int> percentGroupSizes{3};
  std::string negativeSign = "-";
  std::string positiveSign = "+";
  std::string percentSymbol = "%";
  std::string perMilleSymbol = "\u2030";
  std::string nanSymbol = "NaN";
  std::string positiveInfinitySymbol = "Infinity";
  std::string negativeInfinitySymbol = "-Infinity";
  std::string numberNegativePattern = "-#";
  std::string percentPositivePattern = "# %";
  std::string percentNegativePattern = "-# %";
  int numberDecimalDigits = 2;
  int percentDecimalDigits = 2;

  bool operator==(const NumberFormat&) const = default;
};

// How dates and times are written. Patterns use the custom date and time pattern letters
// (d, dd, ddd, dddd, M..MMMM, y..yyyy, h, hh, H, HH, m, mm, s, ss, f.., F.., t, tt, g, z.., K).
struct DateTimeFormat {
  std::array<std::string, 12> monthNames{};
  std::array<std::string, 12> abbreviatedMonthNames{};
  // The forms used next to a day number ("1. März" but "März 2024" in some languages).
  std::array<std::string, 12> monthGenitiveNames{};
  std::array<std::string, 12> abbreviatedMonthGenitiveNames{};
  std::array<std::string, 7> dayNames{};  // Sunday first
  std::array<std::string, 7> abbreviatedDayNames{};
  std::string amDesignator = "AM";
  std::string pmDesignator = "PM";
  std::string eraName = "A.D.";
  std::string dateSeparator = "/";
  std::string timeSeparator = ":";
  std::string shortDatePattern;
  std::string longDatePattern;
  std::string shortTimePattern;
  std::string longTimePattern;
  std::string monthDayPattern;
  std::string yearMonthPattern;
};

class Culture {
 public:
  struct Data;  // the resolved data; defined where ICU is at hand

  // The invariant culture.
  Culture();
  // "de-DE", "de_DE", "de", "en-us"; "" is the invariant culture. A malformed name throws
  // CultureNotFoundError. A well-formed name ICU has no data for gets ICU's root data.
  explicit Culture(std::string_view name);

  static const Culture& Invariant();
  // The process's culture: the operating system's locale unless SetCurrent chose another.
  static Culture Current();
  static void SetCurrent(const Culture& culture);
  // "de_DE.UTF-8", "en_US", "C", "POSIX"; C, POSIX, empty and unusable values give the invariant.
  static Culture FromPosixLocale(std::string_view value);
  // LC_ALL when set, else LANG.
  static Culture FromEnvironment();

  // The canonical name ("de-DE"); empty for the invariant culture.
  const std::string& Name() const;
  bool GetIsInvariant() const;
  const std::string& EnglishName() const;           // "German (Germany)"
  const std::string& NativeName() const;            // "Deutsch (Deutschland)"
  const std::string& TwoLetterLanguageName() const;  // "de"; "iv" for the invariant culture
  const NumberFormat& GetNumberFormat() const;
  const DateTimeFormat& GetDateTimeFormat() const;
  // This culture with other number conventions (dates and names stay).
  Culture WithNumberFormat(NumberFormat format) const;

  const Data& GetData() const { return *data_; }

 private:
  explicit Culture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

}  // namespace Engine::Text
