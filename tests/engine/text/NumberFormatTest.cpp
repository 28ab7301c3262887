// Numbers in composite formats: the standard and custom numeric formats under a culture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "testkit/ParamName.h"

namespace {

using Engine::Text::Culture;
using Engine::Text::Format;
using Engine::Text::FormatArg;
using Engine::Text::FormatArgs;
using Engine::Text::FormatError;
using Engine::Text::NumberFormat;
using Engine::Text::ToString;

// Pins the text that numbers turn into under standard and custom formats, for the invariant
// culture and several named ones. Most checks are rows of this type: NumberCases builds the
// culture, runs the composite format through FormatArgs and compares the whole string. The
// separate tests below call ToString or Format directly, with a culture or with an edited
// NumberFormat. Standard formats round the exact binary value, while custom patterns round half
// away from zero, so the two can differ for the same number. One test changes the current culture
// and puts it back.
struct Case {
  const char* culture;
  const char* format;
  FormatArg value;
  const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a Case, so a failing
// row shows its culture, format and expected text instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << "[" << c.culture << "] " << c.format << " -> " << c.expected; }

// Carries no state of its own; the four tables below all feed the one test body.
class NumberCases : public ::testing::TestWithParam<Case> {};

TEST_P(NumberCases, FormatsAsThePlatform) {
  const Case& c = GetParam();
  // FormatArgs takes its arguments as an array, so the single value becomes argument {0}.
  const FormatArg args[] = {c.value};
  EXPECT_EQ(FormatArgs(Culture(c.culture), c.format, args), c.expected);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Without a specifier, 123456789012345 with its 15 digits is written out, but 1e15 has 16 and goes
// scientific. 0.1f has to print as "0.1"; widened to double first, it would show the digits of its
// rounding error. A number format has no effect on NaN, booleans or text, and a null argument
// writes nothing.
INSTANTIATE_TEST_SUITE_P(
    Defaults, NumberCases,
    ::testing::Values(Case{"", "{0}", 42, "42"}, Case{"", "{0}", -7, "-7"},
                      Case{"", "{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
                      Case{"", "{0}", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
                      // Shortest round-trip text, scientific beyond 15 digits or below 1E-04.
                      Case{"", "{0}", 0.1, "0.1"}, Case{"", "{0}", 1.0 / 3.0, "0.3333333333333333"},
                      Case{"", "{0}", 1e20, "1E+20"}, Case{"", "{0}", 1e15, "1E+15"},
                      Case{"", "{0}", 123456789012345.0, "123456789012345"}, Case{"", "{0}", 0.0001, "0.0001"},
                      Case{"", "{0}", 0.00001, "1E-05"}, Case{"", "{0}", 1.5e-7, "1.5E-07"},
                      Case{"", "{0}", -0.0, "-0"}, Case{"", "{0}", 0.0, "0"},
                      // Single precision prints its own shortest form.
                      Case{"", "{0}", 0.1f, "0.1"}, Case{"", "{0}", 16777216.0f, "16777216"},
                      Case{"", "{0}", 1e8f, "1E+08"}, Case{"", "{0:R}", 0.1f, "0.1"},
                      Case{"", "{0}", kNaN, "NaN"}, Case{"", "{0}", kInf, "Infinity"}, Case{"", "{0}", -kInf, "-Infinity"},
                      Case{"", "{0:N0}", kNaN, "NaN"}, Case{"", "{0}", true, "True"}, Case{"", "{0}", false, "False"},
                      Case{"", "{0:N0}", true, "True"}, Case{"", "[{0}]", nullptr, "[]"},
                      Case{"", "{0:N0}", "text", "text"}),
    Testkit::PrintedName());

// 2.5 is an exact tie and goes to the even 2, whereas 1.005 is stored slightly below its decimal
// value and so gives "1.00". The D precision counts digits without the sign, so -5 under D3 is
// "-005". X writes negative numbers at the width of their type: 8 digits for an int, 16 for a
// 64-bit value. -0.001 keeps its minus sign even when the digits round to zero.
INSTANTIATE_TEST_SUITE_P(
    Standard, NumberCases,
    ::testing::Values(
        Case{"", "{0:N0}", 1234567, "1,234,567"}, Case{"", "{0:N0}", -1234, "-1,234"}, Case{"", "{0:N0}", 999, "999"},
        Case{"", "{0:N}", 1234.5, "1,234.50"}, Case{"", "{0:N2}", 0.005, "0.01"}, Case{"", "{0:N1}", 1234, "1,234.0"},
        // Standard formats round the exact binary value, ties to even.
        Case{"", "{0:N0}", 2.5, "2"}, Case{"", "{0:N0}", 3.5, "4"}, Case{"", "{0:F2}", 1.005, "1.00"},
        Case{"", "{0:F2}", 0.125, "0.12"}, Case{"", "{0:F1}", 0.35f, "0.3"}, Case{"", "{0:F1}", 9.96, "10.0"},
        Case{"", "{0:F0}", 1234567.0, "1234567"}, Case{"", "{0:F3}", -2, "-2.000"}, Case{"", "{0:F2}", -0.001, "-0.00"},
        Case{"", "{0:D2}", 5, "05"}, Case{"", "{0:D2}", 123, "123"}, Case{"", "{0:D3}", -5, "-005"},
        Case{"", "{0:D}", 0, "0"}, Case{"", "{0:P0}", 0.456, "46 %"}, Case{"", "{0:P1}", 0.5, "50.0 %"},
        // 0.005 is a little above its decimal value, 0.015 a little below.
        Case{"", "{0:P0}", -0.25, "-25 %"}, Case{"", "{0:P0}", 1, "100 %"}, Case{"", "{0:P0}", 0.005, "1 %"},
        Case{"", "{0:P0}", 0.015, "1 %"}, Case{"", "{0:X}", 255, "FF"}, Case{"", "{0:x4}", 255, "00ff"},
        Case{"", "{0:X}", -1, "FFFFFFFF"}, Case{"", "{0:X}", std::int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        Case{"", "{0:E2}", 12345.678, "1.23E+004"}, Case{"", "{0:e}", 0, "0.000000e+000"},
        Case{"", "{0:G3}", 12345, "1.23E+04"}, Case{"", "{0:G}", 12345, "12345"}, Case{"", "{0:G2}", 0.000123, "0.00012"},
        Case{"", "{0:G17}", 0.1, "0.10000000000000001"}, Case{"", "{0:R}", 1e300, "1E+300"}),
    Testkit::PrintedName());

// Zeros set a minimum width and never cut digits, so 100 under "00" stays "100". Sections are
// positive;negative;zero, and the zero section is picked after rounding, which is why 0.2 prints
// "zero". An empty negative section falls back to the first one with a minus sign. A comma right
// after the last digit divides by 1000, so 12345 becomes "12".
INSTANTIATE_TEST_SUITE_P(
    Custom, NumberCases,
    ::testing::Values(
        Case{"", "{0:00}", 5, "05"}, Case{"", "{0:00}", 123, "123"}, Case{"", "jigsaw{0:00}", 100, "jigsaw100"},
        // Custom patterns round half away from zero.
        Case{"", "{0:00}", 2.5, "03"}, Case{"", "{0:0}", 0.5, "1"}, Case{"", "{0:0}", -2.5, "-3"},
        Case{"", "{0:00}", 12.4f, "12"}, Case{"", "{0:0}X", 4.0f, "4X"}, Case{"", "{0:0.0}", 2.25, "2.3"},
        Case{"", "{0:0.0}", 3, "3.0"}, Case{"", "{0:0.##}", 1.5, "1.5"}, Case{"", "{0:0.##}", 2, "2"},
        Case{"", "{0:#,##0}", 1234567, "1,234,567"}, Case{"", "{0:#,##0}", 12, "12"}, Case{"", "{0:#,##0.00}", 1234.5, "1,234.50"},
        Case{"", "{0:#}", 0, ""}, Case{"", "{0:#.#}", 0.04, ""}, Case{"", "{0:0%}", 0.25, "25%"},
        Case{"", "{0:0.0\u2030}", 0.0123, "12.3\u2030"}, Case{"", "{0:0,}", 12345, "12"},
        Case{"", "{0:0.00E+00}", 12345, "1.23E+04"}, Case{"", "{0:0E0}", 0.0005, "5E-4"},
        Case{"", "{0:0;(0);zero}", -5, "(5)"}, Case{"", "{0:0;(0);zero}", 0, "zero"},
        Case{"", "{0:0;(0);zero}", 0.2, "zero"}, Case{"", "{0:0;;zero}", -5, "-5"},
        Case{"", "{0:'#'0}", 7, "#7"}, Case{"", "{0:\\#0}", 7, "#7"}, Case{"", "{0:00 km}", 5, "05 km"},
        Case{"", "{0:0000}", -12, "-0012"}),
    Testkit::PrintedName());

// In a pattern the comma and point are only placeholders, so "#,##0" writes 1.234.567 in German.
// Turkish puts the percent sign in front, French groups with the narrow no-break space U+202F, and
// Hindi groups three digits and then pairs. In "{0:N0}%" the sign is plain text outside the
// braces, so the value is multiplied by 100 beforehand.
INSTANTIATE_TEST_SUITE_P(
    Cultures, NumberCases,
    ::testing::Values(
        Case{"de-DE", "{0:N0}", 1234567, "1.234.567"}, Case{"de-DE", "{0:N2}", 1234.5, "1.234,50"},
        Case{"de-DE", "{0}", 0.5, "0,5"}, Case{"de-DE", "{0:0.0}", 2.5, "2,5"}, Case{"de-DE", "{0:#,##0}", 1234567, "1.234.567"},
        // ICU writes a no-break space before the percent sign in German.
        Case{"de-DE", "{0:P0}", 0.5, "50\u00A0%"}, Case{"de-DE", "{0:P0}", -0.5, "-50\u00A0%"},
        Case{"en-US", "{0:P0}", 0.5, "50%"}, Case{"en-US", "{0:P0}", 0.456, "46%"}, Case{"en-US", "{0:P0}", 0.456f, "46%"},
        Case{"en-US", "{0:N0}", 1234567, "1,234,567"}, Case{"en-US", "{0:N0}%", 2.0 / 3.0 * 100, "67%"},
        Case{"fr-FR", "{0:N0}", 1234567, "1\u202F234\u202F567"}, Case{"tr-TR", "{0:P0}", 0.5, "%50"},
        Case{"hi-IN", "{0:N0}", 12345678, "1,23,45,678"}),
    Testkit::PrintedName());

// "{0:F1}" rounds the exact binary value of a double: most of these are a little off their decimal
// value and round to the nearer side; 9.25 and 9.75 are exact ties and round to even.
TEST(StandardRounding, FollowsTheExactBinaryValue) {
  // 9.05 is stored as about 9.0500000000000007 and goes up to 9.1, while 9.35 is about
  // 9.3499999999999996 and goes down to 9.3.
  const double values[] = {9.05, 9.15, 9.25, 9.35, 9.45, 9.55, 9.65, 9.75, 9.85, 9.95};
  const char* expected[] = {"9.1", "9.2", "9.2", "9.3", "9.4", "9.6", "9.7", "9.8", "9.8", "9.9"};
  // The loop is bounded by values alone, so expected needs an entry for each value in the same
  // order.
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(Format(Culture::Invariant(), "{0:F1}", values[i]), expected[i]) << values[i];
}

// Custom patterns first take 15 significant digits, then round half away from zero.
TEST(CustomRounding, DiffersFromStandardAtTies) {
  const Culture inv;
  EXPECT_EQ(ToString(9.25, "F1", inv), "9.2");
  EXPECT_EQ(ToString(9.25, "0.0", inv), "9.3");
  EXPECT_EQ(ToString(1.005, "F2", inv), "1.00");
  // To 15 digits 1.005 reads 1.00500000000000, a tie that goes away from zero to 1.01. F2 above
  // sees the stored value just below it and gives 1.00.
  EXPECT_EQ(ToString(1.005, "0.00", inv), "1.01");
  EXPECT_EQ(ToString(0.45f, "0.0", inv), "0.5");  // seven digits for single precision: 0.4500000
}

TEST(CustomGroupSeparator, ChangesNumberGroupsOnly) {
  // This is a local copy, so the edit below doesn't reach the culture. ToString and Format accept
  // a NumberFormat where they otherwise take a culture.
  NumberFormat nf = Culture("en-US").GetNumberFormat();
  nf.groupSeparator = "'";
  EXPECT_EQ(ToString(1234567, "N0", nf), "1'234'567");
  EXPECT_EQ(Format(nf, "{0:N0} / {1:N0}", 12000, 1500000), "12'000 / 1'500'000");
  EXPECT_EQ(ToString(1234567, "#,##0", nf), "1'234'567");
  // The percent format keeps its own separator: only the number format's group separator changed.
  EXPECT_EQ(ToString(12345, "P0", nf), "1,234,500%");
  // The culture's own format is untouched.
  EXPECT_EQ(ToString(1234567, "N0", Culture("en-US")), "1,234,567");
}

TEST(CustomGroupSeparator, CultureWithChangedNumbersKeepsItsDates) {
  NumberFormat nf = Culture("de-DE").GetNumberFormat();
  nf.groupSeparator = " ";
  // WithNumberFormat returns another culture with the new number format; the name and date texts
  // come along unchanged, as the next checks show.
  const Culture custom = Culture("de-DE").WithNumberFormat(nf);
  EXPECT_EQ(Format(custom, "{0:N0}", 98765), "98 765");
  // Month names are indexed from 0, so 2 is March.
  EXPECT_EQ(custom.GetDateTimeFormat().monthNames[2], "M\u00E4rz");
  EXPECT_EQ(custom.Name(), "de-DE");
}

TEST(CustomGroupSeparator, EmptySeparatorWritesNoGroups) {
  NumberFormat nf;
  // Clearing the separator is enough to switch grouping off; the group sizes needn't be touched.
  nf.groupSeparator.clear();
  EXPECT_EQ(ToString(1234567, "N0", nf), "1234567");
  EXPECT_EQ(ToString(1234567, "#,##0", nf), "1234567");
}

// Sizes count from the right and the last one repeats: {3, 2} splits 123456789 into 789, 56, 34
// and 12. A final 0 stops the grouping, so the remaining 123456 stays in one piece. An empty list
// means no groups at all.
TEST(NumberFormatting, GroupSizesFollowTheFormat) {
  NumberFormat nf;
  nf.groupSizes = {3, 2};
  EXPECT_EQ(ToString(123456789, "N0", nf), "12,34,56,789");
  nf.groupSizes = {3, 0};
  EXPECT_EQ(ToString(123456789, "N0", nf), "123456,789");
  nf.groupSizes = {};
  EXPECT_EQ(ToString(123456789, "N0", nf), "123456789");
}

TEST(NumberFormatting, FormatsDoNotDependOnTheMachineCulture) {
  // The current culture is shared with later tests, so it is saved here and restored at the end.
  // The checks use EXPECT, which doesn't return on failure, so a failed one still reaches the
  // restore.
  const Culture saved = Culture::Current();
  Culture::SetCurrent(Culture("de-DE"));
  EXPECT_EQ(Format("{0:N1}", 1234.5), "1.234,5");
  EXPECT_EQ(Format(Culture::Invariant(), "{0:N1}", 1234.5), "1,234.5");
  EXPECT_EQ(ToString(0.5), "0,5");
  Culture::SetCurrent(saved);
}

TEST(NumberFormatting, HugeAndTinyValues) {
  const Culture inv;
  const std::string big = ToString(1e300, "F2", inv);
  EXPECT_EQ(big.size(), 304u);  // 301 integer digits, the point, two decimals
  // Only the first digits are compared, because the double nearest to 1e300 isn't exactly that
  // power of ten and later digits need not be zero.
  EXPECT_EQ(big.substr(0, 4), "1000");
  EXPECT_EQ(ToString(std::numeric_limits<double>::max(), "", inv), "1.7976931348623157E+308");
  EXPECT_EQ(ToString(5e-324, "", inv), "5E-324");
  EXPECT_EQ(ToString(1e-300, "N2", inv), "0.00");
  // One digit, the point and 999 decimals make 1001 characters. 999 is still accepted, while a
  // precision of 1000 is refused in the next test.
  EXPECT_EQ(ToString(1.0, "F999", inv).size(), 1001u);
}

TEST(NumberFormatting, BadSpecifiersThrow) {
  const Culture inv;
  // D and X are valid letters but need an integer, so 1.5 fails with them. In the next line R
  // fails for the opposite reason: it is meant for floating point, and 15 is an int.
  for (const char* f : {"Q", "Z5", "D", "X", "C"}) EXPECT_THROW(ToString(1.5, f, inv), FormatError) << f;
  for (const char* f : {"Q", "R", "C2"}) EXPECT_THROW(ToString(15, f, inv), FormatError) << f;
  // A precision that would make a huge text is refused (formats come with translations).
  EXPECT_THROW(ToString(1, "N1000", inv), FormatError);
  // This precision doesn't fit in 32 bits, so it has to end in the same error and not wrap round
  // to a small number.
  EXPECT_THROW(ToString(1.0, "F99999999999", inv), FormatError);
  // A letter with other text after it is a custom pattern, not an error.
  EXPECT_EQ(ToString(5, "N0x", inv), "N5x");
}

}  // namespace
