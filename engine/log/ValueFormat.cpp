#include "engine/log/ValueFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/log/LogValue.h"

namespace Engine::Log::Format {

namespace {

// An exact decimal magnitude: integer digits without leading zeros (empty for 0) and fraction digits.
struct Decimal {
  bool negative = false;
  std::string whole;
  std::string fraction;

  bool GetIsZero() const {
    if (!whole.empty()) return false;
    for (char c : fraction)
      if (c != '0') return false;
    return true;
  }
};

Decimal FromInteger(std::int64_t value) {
  Decimal d;
  d.negative = value < 0;
  // Through unsigned so the most negative value has a magnitude too.
  std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  if (magnitude != 0) d.whole = std::to_string(magnitude);
  return d;
}

// Every finite double has a terminating decimal expansion of at most 1074 fraction digits.
Decimal FromDouble(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  std::array<char, 1500> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::fixed, 1074);
  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t dot = text.find('.');
  std::string_view whole = text.substr(0, dot);
  std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  d.whole = std::string(whole);
  d.fraction = std::string(fraction);
  return d;
}

void IncrementWhole(std::string& whole) {
  int i = static_cast<int>(whole.size()) - 1;
  for (; i >= 0; --i) {
    if (whole[static_cast<std::size_t>(i)] == '9') {
      whole[static_cast<std::size_t>(i)] = '0';
    } else {
      ++whole[static_cast<std::size_t>(i)];
      return;
    }
  }
  whole.insert(whole.begin(), '1');
}

// Rounds to `decimals` fraction digits, midpoints away from zero, padding with zeros.
void RoundTo(Decimal& d, std::size_t decimals) {
  if (d.fraction.size() <= decimals) {
    d.fraction.append(decimals - d.fraction.size(), '0');
    return;
  }
  const bool up = d.fraction[decimals] >= '5';
  d.fraction.resize(decimals);
  if (!up) return;
  for (std::size_t i = decimals; i-- > 0;) {
    if (d.fraction[i] == '9') {
      d.fraction[i] = '0';
    } else {
      ++d.fraction[i];
      return;
    }
  }
  IncrementWhole(d.whole);
}

// Multiplies by 100 exactly (the percent format works on the decimal digits, not on a product).
void ShiftLeftTwo(Decimal& d) {
  std::string moved = d.fraction.substr(0, std::min<std::size_t>(2, d.fraction.size()));
  moved.append(2 - moved.size(), '0');
  d.fraction.erase(0, std::min<std::size_t>(2, d.fraction.size()));
  d.whole += moved;
  while (!d.whole.empty() && d.whole.front() == '0') d.whole.erase(0, 1);
}

std::string Grouped(std::string_view whole) {
  if (whole.empty()) return "0";
  std::string out;
  const std::size_t n = whole.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  return out;
}

void AppendFixed(const Decimal& d, bool grouped, std::string& out) {
  if (d.negative && !d.GetIsZero()) out += '-';
  out += grouped ? Grouped(d.whole) : (d.whole.empty() ? std::string("0") : d.whole);
  if (!d.fraction.empty()) {
    out += '.';
    out += d.fraction;
  }
}

void AppendScientific(const Decimal& d, std::size_t decimals, char letter, std::string& out) {
  std::string digits = d.whole + d.fraction;
  std::size_t first = digits.find_first_not_of('0');
  int exponent = 0;
  std::string mantissa;
  if (first == std::string::npos) {
    mantissa.assign(decimals + 1, '0');
  } else {
    exponent = static_cast<int>(d.whole.size()) - 1 - static_cast<int>(first);
    mantissa = digits.substr(first);
    if (mantissa.size() > decimals + 1) {
      const bool up = mantissa[decimals + 1] >= '5';
      mantissa.resize(decimals + 1);
      if (up) {
        std::string rounded = mantissa;
        IncrementWhole(rounded);
        if (rounded.size() > mantissa.size()) {
          rounded.pop_back();
          ++exponent;
        }
        mantissa = rounded;
      }
    }
    mantissa.append(decimals + 1 - mantissa.size(), '0');
  }
  if (d.negative && first != std::string::npos) out += '-';
  out += mantissa[0];
  if (decimals > 0) {
    out += '.';
    out.append(mantissa, 1, std::string::npos);
  }
  out += letter;
  out += exponent < 0 ? '-' : '+';
  std::string e = std::to_string(std::abs(exponent));
  if (e.size() < 3) e.insert(0, 3 - e.size(), '0');
  out += e;
}

// "0.00", "#,##0", "00", "#.##": the custom patterns made of digit placeholders only.
bool TryAppendCustom(Decimal d, std::string_view format, std::string& out) {
  if (format.find_first_not_of("0#,.") != std::string_view::npos) return false;
  if (format.find_first_of("0#") == std::string_view::npos) return false;
  const std::size_t dot = format.find('.');
  const std::string_view wholePattern = format.substr(0, dot);
  const std::string_view fractionPattern = dot == std::string_view::npos ? std::string_view() : format.substr(dot + 1);
  // A comma right before the point scales by thousands; not a log-line need, so not supported.
  if (!wholePattern.empty() && wholePattern.back() == ',') return false;
  std::size_t minWhole = 0;
  bool grouped = false;
  for (char c : wholePattern) {
    if (c == '0') ++minWhole;
    if (c == ',') grouped = true;
  }
  // Zeros are required digits, hashes optional ones; the last zero sets how many are required.
  std::size_t minFraction = 0;
  std::size_t maxFraction = 0;
  for (char c : fractionPattern) {
    if (c == '0' || c == '#') ++maxFraction;
    if (c == '0') minFraction = maxFraction;
  }
  RoundTo(d, maxFraction);
  while (d.fraction.size() > minFraction && d.fraction.back() == '0') d.fraction.pop_back();
  std::string whole = d.whole;
  if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');
  if (grouped && !whole.empty()) whole = Grouped(whole);
  if (d.negative && !d.GetIsZero()) out += '-';
  out += whole;
  if (!d.fraction.empty()) {
    out += '.';
    out += d.fraction;
  }
  return true;
}

// The letter and precision of a standard format ("N0", "F", "x8"); false for a custom pattern.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
  if (format.empty() || format.size() > 3) return false;
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (char digit : format.substr(1)) {
      if (digit < '0' || digit > '9') return false;
      precision = precision * 10 + (digit - '0');
    }
  }
  letter = c;
  return true;
}

bool TryAppendDecimal(Decimal d, char letter, int precision, std::string& out) {
  const auto decimals = [&](int fallback) { return static_cast<std::size_t>(precision < 0 ? fallback : precision); };
  switch (letter) {
    case 'F':
    case 'f':
      RoundTo(d, decimals(2));
      AppendFixed(d, false, out);
      return true;
    case 'N':
    case 'n':
      RoundTo(d, decimals(2));
      AppendFixed(d, true, out);
      return true;
    case 'P':
    case 'p':
      ShiftLeftTwo(d);
      RoundTo(d, decimals(2));
      AppendFixed(d, true, out);
      out += " %";
      return true;
    case 'E':
    case 'e':
      AppendScientific(d, decimals(6), letter, out);
      return true;
    default:
      return false;
  }
}

void AppendPadded(std::string& out, long value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out += '-';
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January", "February", "March",     "April",
                                                          "May",     "June",     "July",      "August",
                                                          "September", "October", "November", "December"};

void AppendOffset(std::string& out, long seconds, int style) {
  out += seconds < 0 ? '-' : '+';
  const long magnitude = seconds < 0 ? -seconds : seconds;
  const long hours = magnitude / 3600;
  const long minutes = (magnitude % 3600) / 60;
  AppendPadded(out, hours, style == 1 ? 1 : 2);
  if (style >= 3) {
    out += ':';
    AppendPadded(out, minutes, 2);
  }
}

void AppendCustomTimestamp(const std::tm& tm, long ticks, std::string_view format, std::string& out) {
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    const int n = static_cast<int>(run);
    switch (c) {
      case 'd':
        if (n <= 2)
          AppendPadded(out, tm.tm_mday, n);
        else if (n == 3)
          out += kDayNames[static_cast<std::size_t>(tm.tm_wday)].substr(0, 3);
        else
          out += kDayNames[static_cast<std::size_t>(tm.tm_wday)];
        break;
      case 'M':
        if (n <= 2)
          AppendPadded(out, tm.tm_mon + 1, n);
        else if (n == 3)
          out += kMonthNames[static_cast<std::size_t>(tm.tm_mon)].substr(0, 3);
        else
          out += kMonthNames[static_cast<std::size_t>(tm.tm_mon)];
        break;
      case 'y': {
        const long year = tm.tm_year + 1900L;
        if (n <= 2)
          AppendPadded(out, year % 100, n);
        else
          AppendPadded(out, year, n);
        break;
      }
      case 'H':
        AppendPadded(out, tm.tm_hour, std::min(n, 2));
        break;
      case 'h': {
        const int hour = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
        AppendPadded(out, hour, std::min(n, 2));
        break;
      }
      case 'm':
        AppendPadded(out, tm.tm_min, std::min(n, 2));
        break;
      case 's':
        AppendPadded(out, tm.tm_sec, std::min(n, 2));
        break;
      case 'f':
      case 'F': {
        std::string digits = std::to_string(ticks);
        digits.insert(0, 7 - std::min<std::size_t>(7, digits.size()), '0');
        digits.resize(static_cast<std::size_t>(std::min(n, 7)));
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't':
        out += tm.tm_hour < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM");
        break;
      case 'z':
        AppendOffset(out, tm.tm_gmtoff, std::min(n, 3));
        break;
      case 'K':
        for (int k = 0; k < n; ++k) AppendOffset(out, tm.tm_gmtoff, 3);
        break;
      case 'g':
        out += "A.D.";
        break;
      case '\'':
      case '"': {
        const std::size_t end = format.find(c, i + 1);
        const std::size_t stop = end == std::string_view::npos ? format.size() : end;
        out.append(format.substr(i + 1, stop - i - 1));
        i = end == std::string_view::npos ? format.size() : end + 1;
        continue;
      }
      case '\\':
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        continue;
      case '%':
        i += 1;
        continue;
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
}

}  // namespace

void AppendDouble(double value, std::string& out) {
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  if (value == 0) {
    out += std::signbit(value) ? "-0" : "0";
    return;
  }
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  if (negative) out += '-';
  const int width = static_cast<int>(digits.size());
  if (exponent >= std::max(width, 15) || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1, std::string::npos);
    }
    out += exponent < 0 ? "E-" : "E+";
    if (std::abs(exponent) < 10) out += '0';
    out += std::to_string(std::abs(exponent));
  } else if (exponent >= 0) {
    const auto wholeDigits = static_cast<std::size_t>(exponent + 1);
    if (digits.size() <= wholeDigits) {
      out += digits;
      out.append(wholeDigits - digits.size(), '0');
    } else {
      out.append(digits, 0, wholeDigits);
      out += '.';
      out.append(digits, wholeDigits, std::string::npos);
    }
  } else {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  }
}

bool TryAppendInteger(std::int64_t value, std::string_view format, std::string& out) {
  char letter = 0;
  int precision = -1;
  if (!ParseStandard(format, letter, precision)) return TryAppendCustom(FromInteger(value), format, out);
  switch (letter) {
    case 'D':
    case 'd': {
      const Decimal d = FromInteger(value);
      std::string digits = d.whole.empty() ? "0" : d.whole;
      if (precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      if (d.negative) out += '-';
      out += digits;
      return true;
    }
    case 'X':
    case 'x': {
      std::array<char, 32> buffer{};
      const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<std::uint64_t>(value), 16);
      std::string digits(buffer.data(), result.ptr);
      if (precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      if (letter == 'X')
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      out += digits;
      return true;
    }
    default:
      return TryAppendDecimal(FromInteger(value), letter, precision, out);
  }
}

bool TryAppendDouble(double value, std::string_view format, std::string& out) {
  if (!std::isfinite(value)) return false;
  char letter = 0;
  int precision = -1;
  if (!ParseStandard(format, letter, precision)) return TryAppendCustom(FromDouble(value), format, out);
  return TryAppendDecimal(FromDouble(value), letter, precision, out);
}

void AppendQuoted(std::string_view text, std::string& out) {
  out += '"';
  for (char c : text) {
    if (c == '"') out += '\\';
    out += c;
  }
  out += '"';
}

void AppendValue(const LogValue& value, std::string_view format, bool literal, std::string& out) {
  const auto& storage = value.Get();
  if (std::holds_alternative<std::monostate>(storage)) {
    out += "null";
  } else if (const bool* b = std::get_if<bool>(&storage)) {
    out += *b ? "True" : "False";
  } else if (const std::int64_t* i = std::get_if<std::int64_t>(&storage)) {
    if (format.empty() || !TryAppendInteger(*i, format, out)) out += std::to_string(*i);
  } else if (const double* d = std::get_if<double>(&storage)) {
    if (format.empty() || !TryAppendDouble(*d, format, out)) AppendDouble(*d, out);
  } else if (const std::string* s = std::get_if<std::string>(&storage)) {
    if (literal || format == "l")
      out += *s;
    else
      AppendQuoted(*s, out);
  } else if (const nlohmann::json* j = value.GetStructured()) {
    // Replace bad UTF-8 rather than throw: a log line never fails.
    out += j->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

void AppendTimestamp(std::chrono::system_clock::time_point time, std::string_view format, std::string& out) {
  using namespace std::chrono;
  const auto seconds = floor<std::chrono::seconds>(time);
  const long ticks = static_cast<long>(duration_cast<nanoseconds>(time - seconds).count() / 100);
  const std::time_t t = system_clock::to_time_t(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  std::string_view pattern = format;
  if (format.empty()) {
    pattern = "yyyy-MM-dd HH:mm:ss.fff zzz";
  } else if (format.size() == 1) {
    switch (format[0]) {
      case 'o':
      case 'O': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffzzz"; break;
      case 's': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; break;
      case 'T': pattern = "HH:mm:ss"; break;
      case 't': pattern = "HH:mm"; break;
      case 'd': pattern = "MM/dd/yyyy"; break;
      case 'D': pattern = "dddd, dd MMMM yyyy"; break;
      case 'G': pattern = "MM/dd/yyyy HH:mm:ss"; break;
      case 'g': pattern = "MM/dd/yyyy HH:mm"; break;
      default: pattern = "yyyy-MM-dd HH:mm:ss.fff zzz"; break;
    }
  }
  AppendCustomTimestamp(tm, ticks, pattern, out);
}

}  // namespace Engine::Log::Format
