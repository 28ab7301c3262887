// Dates and times in custom and standard patterns, with a culture's names and separators.
#include <charconv>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/text/Format.h"
#include "engine/text/detail/Formatting.h"

namespace Engine::Text::Detail {
namespace {

constexpr std::string_view kSortable = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view kUniversalSortable = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
constexpr std::string_view kRoundTrip = "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
constexpr std::string_view kRfc1123 = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";

void AppendDigits(std::string& out, long long value, int minDigits) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  const int len = static_cast<int>(r.ptr - buf);
  if (len < minDigits) out.append(static_cast<std::size_t>(minDigits - len), '0');
  out.append(buf, r.ptr);
}

int RepeatCount(std::string_view f, std::size_t at) {
  std::size_t j = at;
  while (j < f.size() && f[j] == f[at]) ++j;
  return static_cast<int>(j - at);
}

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// A month next to a day number takes its genitive form.
bool HasDayNumber(std::string_view f) {
  for (std::size_t i = 0; i < f.size();) {
    const char c = f[i];
    if (c == '\'' || c == '"') {
      ++i;
      while (i < f.size() && f[i] != c) i += f[i] == '\\' ? 2 : 1;
      ++i;
      continue;
    }
    if (c == '\\') {
      i += 2;
      continue;
    }
    const int n = RepeatCount(f, i);
    if (c == 'd' && n <= 2) return true;
    i += static_cast<std::size_t>(n);
  }
  return false;
}

// The machine's UTC offset in minutes at a wall-clock time.
int LocalOffsetMinutes(const DateTime& dt) {
  if (dt.Kind() == DateTimeKind::Utc) return 0;
  std::tm tm{};
  tm.tm_year = dt.Year() - 1900;
  tm.tm_mon = dt.Month() - 1;
  tm.tm_mday = dt.Day();
  tm.tm_hour = dt.Hour();
  tm.tm_min = dt.Minute();
  tm.tm_sec = dt.Second();
  tm.tm_isdst = -1;
  if (std::mktime(&tm) == static_cast<std::time_t>(-1)) return 0;
  return static_cast<int>(tm.tm_gmtoff / 60);
}

void AppendOffset(std::string& out, int minutes, int tokenLen) {
  out += minutes < 0 ? '-' : '+';
  if (minutes < 0) minutes = -minutes;
  if (tokenLen == 1) {
    AppendDigits(out, minutes / 60, 1);
  } else {
    AppendDigits(out, minutes / 60, 2);
    if (tokenLen >= 3) {
      out += ':';
      AppendDigits(out, minutes % 60, 2);
    }
  }
}

std::string_view Pick(bool full, const std::string& longName, const std::string& shortName) {
  return full ? longName : shortName;
}

// `start` is where this value's text begins in `out`.
void AppendCustom(std::string& out, std::size_t start, const DateTime& dt, std::string_view f,
                  const DateTimeFormat& d) {
  const bool genitive = HasDayNumber(f);
  std::size_t i = 0;
  while (i < f.size()) {
    const char ch = f[i];
    int tokenLen = 1;
    switch (ch) {
      case 'g':
        tokenLen = RepeatCount(f, i);
        out += d.eraName;
        break;
      case 'h': {
        tokenLen = RepeatCount(f, i);
        const int h = dt.Hour() % 12;
        AppendDigits(out, h == 0 ? 12 : h, tokenLen >= 2 ? 2 : 1);
        break;
      }
      case 'H':
        tokenLen = RepeatCount(f, i);
        AppendDigits(out, dt.Hour(), tokenLen >= 2 ? 2 : 1);
        break;
      case 'm':
        tokenLen = RepeatCount(f, i);
        AppendDigits(out, dt.Minute(), tokenLen >= 2 ? 2 : 1);
        break;
      case 's':
        tokenLen = RepeatCount(f, i);
        AppendDigits(out, dt.Second(), tokenLen >= 2 ? 2 : 1);
        break;
      case 'f':
      case 'F': {
        tokenLen = RepeatCount(f, i);
        if (tokenLen > 7) throw FormatError("more than seven fraction digits in '" + std::string(f) + "'");
        int divisor = 1;
        for (int k = tokenLen; k < 7; ++k) divisor *= 10;
        int fraction = dt.Fraction() / divisor;
        if (ch == 'f') {
          AppendDigits(out, fraction, tokenLen);
        } else {
          int digits = tokenLen;
          while (digits > 0 && fraction % 10 == 0) {
            fraction /= 10;
            --digits;
          }
          if (digits > 0)
            AppendDigits(out, fraction, digits);
          else if (out.size() > start && out.back() == '.')
            out.pop_back();  // no fraction: no decimal point either
        }
        break;
      }
      case 't': {
        tokenLen = RepeatCount(f, i);
        const std::string& designator = dt.Hour() < 12 ? d.amDesignator : d.pmDesignator;
        if (tokenLen == 1) {
          if (!designator.empty())
            out.append(designator, 0, Utf8SequenceLength(static_cast<unsigned char>(designator[0])));
        } else {
          out += designator;
        }
        break;
      }
      case 'd':
        tokenLen = RepeatCount(f, i);
        if (tokenLen <= 2)
          AppendDigits(out, dt.Day(), tokenLen);
        else
          out += Pick(tokenLen >= 4, d.dayNames[static_cast<std::size_t>(dt.DayOfWeek())],
                      d.abbreviatedDayNames[static_cast<std::size_t>(dt.DayOfWeek())]);
        break;
      case 'M': {
        tokenLen = RepeatCount(f, i);
        const auto m = static_cast<std::size_t>(dt.Month() - 1);
        if (tokenLen <= 2)
          AppendDigits(out, dt.Month(), tokenLen);
        else if (tokenLen == 3)
          out += genitive ? d.abbreviatedMonthGenitiveNames[m] : d.abbreviatedMonthNames[m];
        else
          out += genitive ? d.monthGenitiveNames[m] : d.monthNames[m];
        break;
      }
      case 'y':
        tokenLen = RepeatCount(f, i);
        if (tokenLen <= 2)
          AppendDigits(out, dt.Year() % 100, tokenLen);
        else
          AppendDigits(out, dt.Year(), tokenLen);
        break;
      case 'z':
        tokenLen = RepeatCount(f, i);
        AppendOffset(out, LocalOffsetMinutes(dt), tokenLen);
        break;
      case 'K':
        if (dt.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (dt.Kind() == DateTimeKind::Local)
          AppendOffset(out, LocalOffsetMinutes(dt), 3);
        break;
      case ':': out += d.timeSeparator; break;
      case '/': out += d.dateSeparator; break;
      case '\'':
      case '"': {
        std::size_t j = i + 1;
        bool closed = false;
        while (j < f.size()) {
          if (f[j] == ch) {
            closed = true;
            break;
          }
          if (f[j] == '\\') {
            if (j + 1 >= f.size()) break;
            ++j;
          }
          out += f[j++];
        }
        if (!closed) throw FormatError("unclosed quote in date format '" + std::string(f) + "'");
        tokenLen = static_cast<int>(j - i + 1);
        break;
      }
      case '%': {
        // "%d": one pattern letter on its own.
        if (i + 1 >= f.size() || f[i + 1] == '%')
          throw FormatError("'%' not followed by a pattern letter in '" + std::string(f) + "'");
        const std::size_t n = Utf8SequenceLength(static_cast<unsigned char>(f[i + 1]));
        AppendCustom(out, start, dt, f.substr(i + 1, n), d);
        tokenLen = static_cast<int>(1 + n);
        break;
      }
      case '\\':
        if (i + 1 >= f.size()) throw FormatError("'\\' at the end of date format '" + std::string(f) + "'");
        out += f[i + 1];
        tokenLen = 2;
        break;
      default: out += ch; break;
    }
    i += static_cast<std::size_t>(tokenLen);
  }
}

}  // namespace

void AppendDateTime(std::string& out, const DateTime& dt, std::string_view format, const DateTimeFormat& dates) {
  const std::size_t start = out.size();
  if (format.empty()) format = "G";
  if (format.size() != 1) {
    AppendCustom(out, start, dt, format, dates);
    return;
  }
  const DateTimeFormat& inv = Culture::Invariant().GetDateTimeFormat();
  switch (format[0]) {
    case 'd': AppendCustom(out, start, dt, dates.shortDatePattern, dates); return;
    case 'D': AppendCustom(out, start, dt, dates.longDatePattern, dates); return;
    case 'f': AppendCustom(out, start, dt, dates.longDatePattern + " " + dates.shortTimePattern, dates); return;
    case 'F': AppendCustom(out, start, dt, dates.longDatePattern + " " + dates.longTimePattern, dates); return;
    case 'g': AppendCustom(out, start, dt, dates.shortDatePattern + " " + dates.shortTimePattern, dates); return;
    case 'G': AppendCustom(out, start, dt, dates.shortDatePattern + " " + dates.longTimePattern, dates); return;
    case 'm':
    case 'M': AppendCustom(out, start, dt, dates.monthDayPattern, dates); return;
    case 'y':
    case 'Y': AppendCustom(out, start, dt, dates.yearMonthPattern, dates); return;
    case 't': AppendCustom(out, start, dt, dates.shortTimePattern, dates); return;
    case 'T': AppendCustom(out, start, dt, dates.longTimePattern, dates); return;
    case 's': AppendCustom(out, start, dt, kSortable, inv); return;
    case 'u': AppendCustom(out, start, dt, kUniversalSortable, inv); return;
    case 'o':
    case 'O': AppendCustom(out, start, dt, kRoundTrip, inv); return;
    case 'r':
    case 'R': AppendCustom(out, start, dt, kRfc1123, inv); return;
    default: throw FormatError("'" + std::string(format) + "' is not a date and time format");
  }
}

}  // namespace Engine::Text::Detail
