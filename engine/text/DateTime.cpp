#include "engine/text/DateTime.h"

#include <ctime>
#include <stdexcept>
#include <string>

namespace Engine::Text {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
long long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2 ? 1 : 0;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long long>(era) * 146097 + doe - 719468;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second),
      fraction_(millisecond * 10000), kind_(kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999)
    throw std::out_of_range("not a valid date and time: " + std::to_string(year) + "-" + std::to_string(month) +
                            "-" + std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) +
                            ":" + std::to_string(second) + "." + std::to_string(millisecond));
}

DateTime DateTime::WithFraction(int fraction) const {
  if (fraction < 0 || fraction > 9'999'999) throw std::out_of_range("fraction out of range");
  DateTime copy = *this;
  copy.fraction_ = fraction;
  return copy;
}

int DateTime::DayOfWeek() const {
  const long long days = DaysFromCivil(year_, month_, day_);
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point tp, bool local) {
  using namespace std::chrono;
  const auto sinceEpoch = tp.time_since_epoch();
  auto secs = duration_cast<seconds>(sinceEpoch);
  if (secs > sinceEpoch) secs -= seconds(1);  // floor for times before 1970
  const auto sub = duration_cast<nanoseconds>(sinceEpoch - secs).count() / 100;
  const std::time_t t = static_cast<std::time_t>(secs.count());
  std::tm tm{};
  if (local)
    localtime_r(&t, &tm);
  else
    gmtime_r(&t, &tm);
  DateTime dt(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec,
              0, local ? DateTimeKind::Local : DateTimeKind::Utc);
  dt.fraction_ = static_cast<int>(sub);
  return dt;
}

DateTime DateTime::Now() { return FromTimePoint(std::chrono::system_clock::now(), true); }
DateTime DateTime::UtcNow() { return FromTimePoint(std::chrono::system_clock::now(), false); }

}  // namespace Engine::Text
