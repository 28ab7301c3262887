// Numbers as the system's platform prints them: standard formats round the exact binary value
// (ties to even), custom patterns round a 15-digit (7 for single precision) decimal form half
// away from zero, and the default form of a floating-point number is its shortest round-trip
// text.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Format.h"
#include "engine/text/detail/Formatting.h"

namespace Engine::Text::Detail {
namespace {

constexpr int kMaxPrecision = 999;
constexpr int kDoublePrecision = 15;
constexpr int kSinglePrecision = 7;

// value = 0.d1d2d3... x 10^scale
struct Number {
  std::string digits;  // no leading or trailing zeros; empty for zero
  int scale = 0;
  bool negative = false;
  bool floating = false;
};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void TrimTrailingZeros(Number& n) {
  while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
  if (n.digits.empty()) n.scale = 0;
}

// Reads the text of std::to_chars (fixed or scientific, sign already known).
void ReadChars(Number& n, const char* p, const char* end) {
  n.digits.clear();
  if (p < end && *p == '-') ++p;
  int count = 0, pointPos = -1, leadingZeros = 0, exponent = 0;
  bool leading = true;
  for (; p < end; ++p) {
    const char c = *p;
    if (c == '.') {
      pointPos = count;
      continue;
    }
    if (c == 'e' || c == 'E') {
      std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
      break;
    }
    ++count;
    if (leading && c == '0') {
      ++leadingZeros;
      continue;
    }
    leading = false;
    n.digits += c;
  }
  if (pointPos < 0) pointPos = count;
  n.scale = pointPos - leadingZeros + exponent;
  TrimTrailingZeros(n);
}

Number FromInteger(const IntegerValue& v) {
  Number n;
  n.negative = v.negative;
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v.magnitude);
  n.digits.assign(buf, r.ptr);
  n.scale = static_cast<int>(n.digits.size());
  if (v.magnitude == 0) {
    n.digits.clear();
    n.scale = 0;
  }
  TrimTrailingZeros(n);
  return n;
}

enum class DigitsMode { Shortest, Fixed, Significant };

// Decimal digits of a finite value: shortest round-trip, `precision` fractional digits, or
// `precision` significant digits, each exact and rounded ties-to-even.
Number FromFloating(double value, bool single, DigitsMode mode, int precision) {
  Number n;
  n.floating = true;
  n.negative = std::signbit(value);
  // Large enough for 309 integer digits and the largest precision.
  char buf[1400];
  std::to_chars_result r{};
  switch (mode) {
    case DigitsMode::Shortest:
      r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::scientific)
                 : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
      break;
    case DigitsMode::Fixed:
      r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, precision);
      break;
    case DigitsMode::Significant:
      r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, std::max(precision - 1, 0));
      break;
  }
  if (r.ec != std::errc()) throw FormatError("number too long to format");
  ReadChars(n, buf, r.ptr);
  return n;
}

// Half away from zero on the decimal digits, keeping `pos` digits.
void RoundNumber(Number& n, int pos) {
  std::string& d = n.digits;
  const int len = static_cast<int>(d.size());
  int i = 0;
  while (i < pos && i < len) ++i;
  if (i == pos && i < len && d[static_cast<std::size_t>(i)] >= '5') {
    while (i > 0 && d[static_cast<std::size_t>(i - 1)] == '9') --i;
    if (i > 0) {
      ++d[static_cast<std::size_t>(i - 1)];
    } else {
      ++n.scale;
      d[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && d[static_cast<std::size_t>(i - 1)] == '0') --i;
  }
  d.resize(static_cast<std::size_t>(i));
  if (i == 0) {
    n.scale = 0;
    if (!n.floating) n.negative = false;  // integers have no negative zero
  }
}

void AppendPadded(std::string& out, unsigned long long value, int minDigits) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  const int len = static_cast<int>(r.ptr - buf);
  if (len < minDigits) out.append(static_cast<std::size_t>(minDigits - len), '0');
  out.append(buf, r.ptr);
}

void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool positiveSign,
                    const NumberFormat& nf) {
  out += expChar;
  if (exponent < 0) {
    out += nf.negativeSign;
    exponent = -exponent;
  } else if (positiveSign) {
    out += nf.positiveSign;
  }
  AppendPadded(out, static_cast<unsigned long long>(exponent), minDigits);
}

// Integer part (grouped when `groups` is given) and `decimals` fractional digits.
void AppendFixed(std::string& out, const Number& n, int decimals, const std::vector<int>* groups,
                 std::string_view decimalSep, std::string_view groupSep) {
  std::size_t di = 0;
  auto next = [&] { return di < n.digits.size() ? n.digits[di++] : '0'; };
  int digPos = n.scale;
  if (digPos > 0) {
    if (groups != nullptr && !groups->empty() && !groupSep.empty()) {
      // Separator positions, counted in digits from the right end of the integer part. A double
      // has at most 309 integer digits, so at most 308 separators.
      int seps[320];
      int count = 0;
      std::size_t gi = 0;
      int size = (*groups)[0];
      int total = 0;
      while (size > 0 && digPos - total > size && count < 320) {
        total += size;
        seps[count++] = total;
        if (gi + 1 < groups->size()) size = (*groups)[++gi];
      }
      for (int k = digPos; k > 0; --k) {
        out += next();
        if (count > 0 && k - 1 == seps[count - 1]) {
          out += groupSep;
          --count;
        }
      }
    } else {
      for (int k = 0; k < digPos; ++k) out += next();
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += decimalSep;
    if (digPos < 0) {
      const int zeros = std::min(-digPos, decimals);
      out.append(static_cast<std::size_t>(zeros), '0');
      decimals -= zeros;
    }
    for (; decimals > 0; --decimals) out += next();
  }
}

void AppendPattern(std::string& out, std::string_view pattern, const Number& n, int decimals,
                   const std::vector<int>& groups, std::string_view decimalSep, std::string_view groupSep,
                   const NumberFormat& nf) {
  for (const char c : pattern) {
    if (c == '#')
      AppendFixed(out, n, decimals, &groups, decimalSep, groupSep);
    else if (c == '-')
      out += nf.negativeSign;
    else if (c == '%')
      out += nf.percentSymbol;
    else
      out += c;
  }
}

// The general form: plain digits, or scientific when the exponent is beyond `maxDigits` or
// below -4.
void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar, const NumberFormat& nf) {
  if (n.negative) out += nf.negativeSign;
  int digPos = n.scale;
  bool scientific = false;
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::size_t di = 0;
  const std::size_t len = n.digits.size();
  if (digPos > 0) {
    do {
      out += di < len ? n.digits[di++] : '0';
    } while (--digPos > 0);
  } else {
    out += '0';
  }
  if (di < len || digPos < 0) {
    out += nf.decimalSeparator;
    for (; digPos < 0; ++digPos) out += '0';
    while (di < len) out += n.digits[di++];
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true, nf);
}

void AppendScientific(std::string& out, const Number& n, int decimals, char expChar, const NumberFormat& nf) {
  if (n.negative) out += nf.negativeSign;
  std::size_t di = 0;
  auto next = [&] { return di < n.digits.size() ? n.digits[di++] : '0'; };
  out += next();
  if (decimals > 0) {
    out += nf.decimalSeparator;
    for (int k = 0; k < decimals; ++k) out += next();
  }
  AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true, nf);
}

bool IsPerMille(std::string_view f, std::size_t at) { return f.substr(at, 3) == "\u2030"; }

// Where section `section` (0 positive, 1 negative, 2 zero) of a custom pattern starts; 0 when
// the pattern has no such section or it is empty.
std::size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  std::size_t src = 0;
  while (src < f.size()) {
    const char ch = f[src++];
    switch (ch) {
      case '\'':
      case '"':
        while (src < f.size() && f[src] != ch) ++src;
        if (src < f.size()) ++src;
        break;
      case '\\':
        if (src < f.size()) ++src;
        break;
      case ';':
        if (--section != 0) break;
        if (src < f.size() && f[src] != ';') return src;
        return 0;
      default: break;
    }
  }
  return 0;
}

void AppendCustom(std::string& out, Number& n, std::string_view f, const NumberFormat& nf) {
  const std::size_t len = f.size();
  std::size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
  int digitCount = 0, decimalPos = -1, firstDigit = INT_MAX, lastDigit = 0;
  int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
  bool scientific = false, thousandSeps = false;
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = INT_MAX;
    lastDigit = 0;
    thousandPos = -1;
    thousandCount = 0;
    scaleAdjust = 0;
    scientific = false;
    thousandSeps = false;
    std::size_t src = section;
    while (src < len) {
      const char ch = f[src++];
      if (ch == ';') break;
      switch (ch) {
        case '#': ++digitCount; break;
        case '0':
          if (firstDigit == INT_MAX) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
          while (src < len && f[src] != ch) ++src;
          if (src < len) ++src;
          break;
        case '\\':
          if (src < len) ++src;
          break;
        case 'E':
        case 'e':
          if ((src < len && f[src] == '0') ||
              (src + 1 < len && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
            while (++src < len && f[src] == '0') {
            }
            scientific = true;
          }
          break;
        default:
          if (IsPerMille(f, src - 1)) {
            scaleAdjust += 3;
            src += 2;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas right before the decimal point divide by a thousand each.
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;
      else
        thousandSeps = true;
    }
    if (!n.digits.empty()) {
      n.scale += scaleAdjust;
      const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundNumber(n, pos);
      if (n.digits.empty()) {
        const std::size_t zero = FindSection(f, 2);
        if (zero != section) {
          section = zero;
          continue;
        }
      }
    } else {
      if (!n.floating) n.negative = false;
      n.scale = 0;
    }
    break;
  }

  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0, adjust = 0;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = std::max(n.scale, decimalPos);
    adjust = n.scale - decimalPos;
  }

  std::vector<int> sepPos;
  if (thousandSeps) {
    if (nf.groupSeparator.empty() || nf.groupSizes.empty()) {
      thousandSeps = false;
    } else {
      const auto& g = nf.groupSizes;
      std::size_t gi = 0;
      int total = g[0];
      int size = total;
      const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
      const int numDigits = std::max(firstDigit, totalDigits);
      while (numDigits > total && size != 0) {
        sepPos.push_back(total);
        if (gi + 1 < g.size()) size = g[++gi];
        total += size;
      }
    }
  }
  auto sepCtr = static_cast<int>(sepPos.size()) - 1;

  std::string body;
  const std::string& dig = n.digits;
  std::size_t di = 0;
  auto maybeSeparator = [&] {
    if (thousandSeps && digPos > 1 && sepCtr >= 0 && digPos == sepPos[static_cast<std::size_t>(sepCtr)] + 1) {
      body += nf.groupSeparator;
      --sepCtr;
    }
  };
  bool decimalWritten = false;
  std::size_t src = section;
  while (src < len) {
    const char ch = f[src++];
    if (ch == ';') break;
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More integer digits than placeholders: write the extra ones at the first placeholder.
      while (adjust > 0) {
        body += di < dig.size() ? dig[di++] : '0';
        maybeSeparator();
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c = '\0';
        if (adjust < 0) {
          ++adjust;
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          c = di < dig.size() ? dig[di++] : (digPos > lastDigit ? '0' : '\0');
        }
        if (c != '\0') {
          body += c;
          maybeSeparator();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (decimalPos < digitCount && di < dig.size())) {
          body += nf.decimalSeparator;
          decimalWritten = true;
        }
        break;
      case '%': body += nf.percentSymbol; break;
      case ',': break;
      case '\'':
      case '"':
        while (src < len && f[src] != ch) body += f[src++];
        if (src < len) ++src;
        break;
      case '\\':
        if (src < len) body += f[src++];
        break;
      case 'E':
      case 'e': {
        if (!scientific) {
          body += ch;
          if (src < len) {
            if (f[src] == '+' || f[src] == '-') body += f[src++];
            while (src < len && f[src] == '0') body += f[src++];
          }
          break;
        }
        bool positiveSign = false;
        int minDigits = 0;
        if (src < len && f[src] == '0') {
          ++minDigits;
        } else if (src + 1 < len && f[src] == '+' && f[src + 1] == '0') {
          positiveSign = true;
        } else if (src + 1 < len && f[src] == '-' && f[src + 1] == '0') {
        } else {
          body += ch;
          break;
        }
        while (++src < len && f[src] == '0') ++minDigits;
        minDigits = std::min(minDigits, 10);
        const int exponent = dig.empty() ? 0 : n.scale - decimalPos;
        AppendExponent(body, exponent, ch, minDigits, positiveSign, nf);
        scientific = false;
        break;
      }
      default:
        if (IsPerMille(f, src - 1)) {
          body += nf.perMilleSymbol;
          src += 2;
        } else {
          body += ch;
        }
        break;
    }
  }
  if (n.negative && section == 0 && (n.scale != 0 || !body.empty())) out += nf.negativeSign;
  out += body;
}

// The letter of a standard format ('N' for "N2") with its precision (-1 when absent), or 0 for
// a custom pattern. An empty format is the general one.
char ParseStandard(std::string_view f, int& precision) {
  precision = -1;
  if (f.empty()) return 'G';
  if (!IsAsciiLetter(f[0])) return 0;
  if (f.size() == 1) return f[0];
  long long p = 0;
  for (std::size_t i = 1; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return 0;
    if (p <= kMaxPrecision) p = p * 10 + (f[i] - '0');
  }
  // A bound on what one format item may ask for (translations bring their own formats).
  if (p > kMaxPrecision) throw FormatError("precision above " + std::to_string(kMaxPrecision) + " in '" + std::string(f) + "'");
  precision = static_cast<int>(p);
  return f[0];
}

[[noreturn]] void BadSpecifier(std::string_view f, const char* what) {
  throw FormatError("format '" + std::string(f) + "' is not valid for " + what);
}

void AppendHex(std::string& out, const IntegerValue& v, bool upper, int precision) {
  std::uint64_t bits = v.bits;
  if (v.narrow) bits &= 0xFFFFFFFFull;
  char buf[17];
  const auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
  const auto len = static_cast<int>(r.ptr - buf);
  if (len < precision) out.append(static_cast<std::size_t>(precision - len), '0');
  for (const char* p = buf; p < r.ptr; ++p)
    out += upper && *p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p;
}

}  // namespace

void AppendInteger(std::string& out, const IntegerValue& v, std::string_view format, const NumberFormat& nf) {
  int precision = -1;
  const char fmt = ParseStandard(format, precision);
  if (fmt == 0) {
    Number n = FromInteger(v);
    AppendCustom(out, n, format, nf);
    return;
  }
  switch (fmt) {
    case 'G':
    case 'g': {
      Number n = FromInteger(v);
      if (precision <= 0) precision = std::max(static_cast<int>(n.digits.size()), n.scale);
      RoundNumber(n, precision);
      AppendGeneral(out, n, precision, fmt == 'G' ? 'E' : 'e', nf);
      return;
    }
    case 'D':
    case 'd': {
      if (v.negative) out += nf.negativeSign;
      AppendPadded(out, v.magnitude, precision);
      return;
    }
    case 'X':
    case 'x': AppendHex(out, v, fmt == 'X', precision); return;
    case 'N':
    case 'n': {
      const Number n = FromInteger(v);
      AppendPattern(out, n.negative ? std::string_view(nf.numberNegativePattern) : "#", n,
                    precision < 0 ? nf.numberDecimalDigits : precision, nf.groupSizes, nf.decimalSeparator,
                    nf.groupSeparator, nf);
      return;
    }
    case 'F':
    case 'f': {
      const Number n = FromInteger(v);
      if (n.negative) out += nf.negativeSign;
      AppendFixed(out, n, precision < 0 ? nf.numberDecimalDigits : precision, nullptr, nf.decimalSeparator, {});
      return;
    }
    case 'P':
    case 'p': {
      Number n = FromInteger(v);
      if (!n.digits.empty()) n.scale += 2;
      AppendPattern(out, n.negative ? nf.percentNegativePattern : nf.percentPositivePattern, n,
                    precision < 0 ? nf.percentDecimalDigits : precision, nf.percentGroupSizes,
                    nf.percentDecimalSeparator, nf.percentGroupSeparator, nf);
      return;
    }
    case 'E':
    case 'e': {
      Number n = FromInteger(v);
      if (precision < 0) precision = 6;
      RoundNumber(n, precision + 1);
      AppendScientific(out, n, precision, fmt, nf);
      return;
    }
    case 'C':
    case 'c': BadSpecifier(format, "a number here (currency is not supported)");
    default: BadSpecifier(format, "an integer");
  }
}

void AppendFloating(std::string& out, double value, bool single, std::string_view format, const NumberFormat& nf) {
  int precision = -1;
  const char fmt = ParseStandard(format, precision);
  if (std::isnan(value)) {
    out += nf.nanSymbol;
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? nf.positiveInfinitySymbol : nf.negativeInfinitySymbol;
    return;
  }
  const int roundTrip = single ? kSinglePrecision : kDoublePrecision;
  if (fmt == 0) {
    Number n = FromFloating(value, single, DigitsMode::Significant, roundTrip);
    AppendCustom(out, n, format, nf);
    return;
  }
  switch (fmt) {
    case 'R':
    case 'r':
    case 'G':
    case 'g': {
      const char expChar = (fmt == 'G' || fmt == 'R') ? 'E' : 'e';
      if ((fmt == 'G' || fmt == 'g') && precision > 0) {
        const Number n = FromFloating(value, single, DigitsMode::Significant, precision);
        AppendGeneral(out, n, precision, expChar, nf);
      } else {
        const Number n = FromFloating(value, single, DigitsMode::Shortest, 0);
        AppendGeneral(out, n, std::max(static_cast<int>(n.digits.size()), roundTrip), expChar, nf);
      }
      return;
    }
    case 'N':
    case 'n': {
      if (precision < 0) precision = nf.numberDecimalDigits;
      const Number n = FromFloating(value, single, DigitsMode::Fixed, precision);
      AppendPattern(out, n.negative ? std::string_view(nf.numberNegativePattern) : "#", n, precision, nf.groupSizes,
                    nf.decimalSeparator, nf.groupSeparator, nf);
      return;
    }
    case 'F':
    case 'f': {
      if (precision < 0) precision = nf.numberDecimalDigits;
      const Number n = FromFloating(value, single, DigitsMode::Fixed, precision);
      if (n.negative) out += nf.negativeSign;
      AppendFixed(out, n, precision, nullptr, nf.decimalSeparator, {});
      return;
    }
    case 'P':
    case 'p': {
      if (precision < 0) precision = nf.percentDecimalDigits;
      // Rounded at the percentage's last digit, then scaled by a hundred.
      Number n = FromFloating(value, single, DigitsMode::Fixed, precision + 2);
      if (!n.digits.empty()) n.scale += 2;
      AppendPattern(out, n.negative ? nf.percentNegativePattern : nf.percentPositivePattern, n, precision,
                    nf.percentGroupSizes, nf.percentDecimalSeparator, nf.percentGroupSeparator, nf);
      return;
    }
    case 'E':
    case 'e': {
      if (precision < 0) precision = 6;
      const Number n = FromFloating(value, single, DigitsMode::Significant, precision + 1);
      AppendScientific(out, n, precision, fmt, nf);
      return;
    }
    case 'C':
    case 'c': BadSpecifier(format, "a number here (currency is not supported)");
    default: BadSpecifier(format, "a floating-point number");
  }
}

}  // namespace Engine::Text::Detail
