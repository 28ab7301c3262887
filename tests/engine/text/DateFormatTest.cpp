// Dates and times in custom and standard patterns under cultures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "testkit/ParamName.h"

namespace {

using Engine::Text::Culture;
using Engine::Text::DateTime;
using Engine::Text::DateTimeKind;
using Engine::Text::Format;
using Engine::Text::FormatError;
using Engine::Text::ToString;

// Monday, 15 June 2009, 13:45:30.123
const DateTime kAfternoon(2009, 6, 15, 13, 45, 30, 123);

struct DateCase {
  const char* culture;
  const char* format;
  const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << "[" << c.culture << "] " << c.format; }

class DatePatterns : public ::testing::TestWithParam<DateCase> {};

TEST_P(DatePatterns, FormatsTheAfternoon) {
  EXPECT_EQ(ToString(kAfternoon, GetParam().format, Culture(GetParam().culture)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Custom, DatePatterns,
    ::testing::Values(DateCase{"", "HH:mm:ss", "13:45:30"}, DateCase{"", "mm:ss", "45:30"},
                      DateCase{"", "dd.MM.yyyy", "15.06.2009"}, DateCase{"", "yyyy-MM-dd", "2009-06-15"},
                      DateCase{"", "h:mm tt", "1:45 PM"}, DateCase{"", "hh t", "01 P"}, DateCase{"", "H:m:s", "13:45:30"},
                      DateCase{"", "ddd dddd MMM MMMM", "Mon Monday Jun June"}, DateCase{"", "d M", "15 6"},
                      DateCase{"", "y yy yyy yyyy yyyyy", "9 09 2009 2009 02009"}, DateCase{"", "fff", "123"},
                      DateCase{"", "f ff FFFF fffffff", "1 12 123 1230000"}, DateCase{"", "%d", "15"},
                      DateCase{"", "%H", "13"}, DateCase{"", "'at' HH", "at 13"}, DateCase{"", "\"o'clock\" H", "o'clock 13"},
                      DateCase{"", "\\d\\a\\y d", "day 15"}, DateCase{"", "gg", "A.D."},
                      // '/' and ':' are the culture's separators.
                      DateCase{"de-DE", "dd/MM/yyyy", "15.06.2009"}, DateCase{"de-DE", "HH:mm", "13:45"},
                      // A month next to a day number takes its genitive form.
                      DateCase{"de-DE", "dddd, d. MMMM yyyy", "Montag, 15. Juni 2009"}, DateCase{"de-DE", "MMMM", "Juni"},
                      DateCase{"pl-PL", "d MMMM", "15 czerwca"}, DateCase{"pl-PL", "MMMM yyyy", "czerwiec 2009"}),
    Testkit::PrintedName());

INSTANTIATE_TEST_SUITE_P(
    Standard, DatePatterns,
    ::testing::Values(
        // Long date and short time; ICU writes a narrow no-break space before AM/PM in English.
        DateCase{"en-US", "f", "Monday, June 15, 2009 1:45\u202FPM"}, DateCase{"de-DE", "f", "Montag, 15. Juni 2009 13:45"},
        DateCase{"", "f", "Monday, 15 June 2009 13:45"}, DateCase{"en-US", "d", "6/15/2009"},
        DateCase{"de-DE", "d", "15.06.2009"}, DateCase{"", "d", "06/15/2009"}, DateCase{"de-DE", "t", "13:45"},
        DateCase{"de-DE", "T", "13:45:30"}, DateCase{"de-DE", "G", "15.06.2009 13:45:30"},
        DateCase{"de-DE", "F", "Montag, 15. Juni 2009 13:45:30"}, DateCase{"", "G", "06/15/2009 13:45:30"},
        DateCase{"", "", "06/15/2009 13:45:30"}, DateCase{"de-DE", "M", "15. Juni"}, DateCase{"de-DE", "Y", "Juni 2009"},
        DateCase{"en-US", "M", "June 15"}, DateCase{"", "M", "June 15"}, DateCase{"de-DE", "s", "2009-06-15T13:45:30"},
        DateCase{"de-DE", "o", "2009-06-15T13:45:30.1230000"}, DateCase{"de-DE", "r", "Mon, 15 Jun 2009 13:45:30 GMT"},
        DateCase{"de-DE", "u", "2009-06-15 13:45:30Z"}),
    Testkit::PrintedName());

TEST(DateFormat, InCompositeFormats) {
  EXPECT_EQ(Format(Culture("de-DE"), "Gebaut am {0:d} um {0:t}", kAfternoon), "Gebaut am 15.06.2009 um 13:45");
  EXPECT_EQ(Format(Culture::Invariant(), "[{0,10:HH:mm}]", kAfternoon), "[     13:45]");
}

TEST(DateFormat, MidnightNoonAndTrimmedFractions) {
  const Culture inv;
  const DateTime midnight(2024, 2, 29, 0, 5, 9);
  EXPECT_EQ(ToString(midnight, "h:mm tt", inv), "12:05 AM");
  EXPECT_EQ(ToString(DateTime(2024, 2, 29, 12, 0, 0), "h tt", inv), "12 PM");
  EXPECT_EQ(ToString(midnight, "ss.FFF", inv), "09");  // no fraction, no point
  EXPECT_EQ(ToString(midnight.WithFraction(5'000'000), "ss.FFF", inv), "09.5");
  EXPECT_EQ(ToString(midnight, "ss.fff", inv), "09.000");
}

TEST(DateFormat, MalformedPatternsThrow) {
  const Culture inv;
  for (const char* f : {"'unclosed", "HH\\", "%", "%%", "ffffffff", "q", "Z"})
    EXPECT_THROW(ToString(kAfternoon, f, inv), FormatError) << f;
}

TEST(DateTime, RejectsDatesThatDoNotExist) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

TEST(DateTime, DayOfWeek) {
  EXPECT_EQ(kAfternoon.DayOfWeek(), 1);                 // Monday
  EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), 4);       // Thursday
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);          // Monday
  EXPECT_EQ(DateTime(2000, 2, 29).DayOfWeek(), 2);      // Tuesday
  EXPECT_EQ(DateTime(9999, 12, 31).DayOfWeek(), 5);     // Friday
}

TEST(DateTime, FromTimePoint) {
  using namespace std::chrono;
  const auto tp = system_clock::time_point(seconds(1'245'073'530) + milliseconds(250));  // 2009-06-15 13:45:30 UTC
  const DateTime utc = DateTime::FromTimePoint(tp, false);
  EXPECT_EQ(utc, DateTime(2009, 6, 15, 13, 45, 30, 250, DateTimeKind::Utc));
  EXPECT_EQ(ToString(utc, "o", Culture()), "2009-06-15T13:45:30.2500000Z");
  const DateTime before1970 = DateTime::FromTimePoint(system_clock::time_point(milliseconds(-1)), false);
  EXPECT_EQ(before1970, DateTime(1969, 12, 31, 23, 59, 59, 999, DateTimeKind::Utc));
}

}  // namespace
