#pragma once
// A calendar date and wall-clock time (proleptic Gregorian, years 1 to 9999) with 100 ns
// resolution, as the formatting functions print it. It carries no time zone, only whether it was
// taken as local time, as universal time or neither.
#include <chrono>
#include <cstdint>

namespace Engine::Text {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  DateTime() = default;  // 0001-01-01 00:00:00
  // Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();
  static DateTime UtcNow();
  // The local (or universal) calendar time of a clock reading.
  static DateTime FromTimePoint(std::chrono::system_clock::time_point tp, bool local);

  int Year() const { return year_; }
  int Month() const { return month_; }
  int Day() const { return day_; }
  int Hour() const { return hour_; }
  int Minute() const { return minute_; }
  int Second() const { return second_; }
  int Millisecond() const { return fraction_ / 10000; }
  // Sub-second part in 100 ns units (0 to 9,999,999).
  int Fraction() const { return fraction_; }
  DateTimeKind Kind() const { return kind_; }
  int DayOfWeek() const;  // 0 = Sunday
  // This value with a sub-second part in 100 ns units.
  DateTime WithFraction(int fraction) const;

  bool operator==(const DateTime&) const = default;

 private:
  int year_ = 1;
  int month_ = 1;
  int day_ = 1;
  int hour_ = 0;
  int minute_ = 0;
  int second_ = 0;
  int fraction_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Engine::Text
