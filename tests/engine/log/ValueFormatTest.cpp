#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "engine/log/LogValue.h"
#include "engine/log/ValueFormat.h"

using namespace Engine::Log;

namespace {

std::string Double(double v) {
  std::string out;
  Format::AppendDouble(v, out);
  return out;
}

std::string Value(const LogValue& v, std::string_view format = "", bool literal = true) {
  std::string out;
  Format::AppendValue(v, format, literal, out);
  return out;
}

std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute, int second,
                                                int millis) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(millis);
}

}  // namespace

TEST(ValueFormat, DoublesPrintShortestRoundTripLikeDotNet) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {1.0, "1"},
      {-2.5, "-2.5"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {100000000000000.0, "100000000000000"},
      {1e15, "1E+15"},
      {1234567890123456.7, "1234567890123456.8"},
      {1.2345678901234568e20, "1.2345678901234568E+20"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {5e-324, "5E-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {0.0, "0"},
      {-0.0, "-0"},
      {std::nan(""), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(Double(c.value), c.text) << c.text;
}

TEST(ValueFormat, IntegerFormats) {
  const struct {
    std::int64_t value;
    const char* format;
    const char* text;
  } cases[] = {
      {1234567, "N0", "1,234,567"},
      {-1234567, "N0", "-1,234,567"},
      {1234, "N", "1,234.00"},
      {999, "N0", "999"},
      {0, "N0", "0"},
      {42, "F1", "42.0"},
      {7, "D3", "007"},
      {-7, "D3", "-007"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFFFFFFFFFF"},
      {1, "P0", "100 %"},
      {12345, "E2", "1.23E+004"},
      {5, "00", "05"},
      {1234567, "#,##0", "1,234,567"},
      {3, "0.00", "3.00"},
      {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_TRUE(Format::TryAppendInteger(c.value, c.format, out)) << c.format;
    EXPECT_EQ(out, c.text) << c.value << " " << c.format;
  }
}

TEST(ValueFormat, DoubleFormatsRoundMidpointsAwayFromZero) {
  const struct {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {0.5, "N0", "1"},
      {2.5, "N0", "3"},
      {-2.5, "N0", "-3"},
      {0.125, "F2", "0.13"},
      {2.675, "F2", "2.67"},  // the double below 2.675: not a midpoint
      {1234.5678, "N2", "1,234.57"},
      {0.125, "P1", "12.5 %"},
      {0.999, "P0", "100 %"},
      {9.995, "F2", "9.99"},
      {9.9951, "F2", "10.00"},
      {-0.001, "F2", "0.00"},
      {1.5, "0.00", "1.50"},
      {1.5, "#.##", "1.5"},
      {0.5, "#.##", ".5"},
      {1234.5, "#,##0.0", "1,234.5"},
      {12.345, "E3", "1.235E+001"},
      {0.00012, "e1", "1.2e-004"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_TRUE(Format::TryAppendDouble(c.value, c.format, out)) << c.format;
    EXPECT_EQ(out, c.text) << c.value << " " << c.format;
  }
}

TEST(ValueFormat, FormatsThatDoNotApplyFallBackToThePlainValue) {
  std::string out;
  EXPECT_FALSE(Format::TryAppendDouble(1.5, "D2", out));
  EXPECT_FALSE(Format::TryAppendDouble(1.5, "X", out));
  EXPECT_FALSE(Format::TryAppendInteger(5, "yyyy", out));
  EXPECT_FALSE(Format::TryAppendInteger(5, "N1000", out));
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(Value(LogValue(1.5), "D2"), "1.5");
  EXPECT_EQ(Value(LogValue(12), "hello"), "12");
  EXPECT_EQ(Value(LogValue("text"), "N0"), "text");
}

TEST(ValueFormat, ValuesPrintAsDotNetDoes) {
  EXPECT_EQ(Value(LogValue(true)), "True");
  EXPECT_EQ(Value(LogValue(false)), "False");
  EXPECT_EQ(Value(LogValue()), "null");
  EXPECT_EQ(Value(LogValue(nullptr)), "null");
  EXPECT_EQ(Value(LogValue(-42)), "-42");
  EXPECT_EQ(Value(LogValue(2.5f)), "2.5");
  EXPECT_EQ(Value(LogValue("say \"hi\""), "", true), "say \"hi\"");
  EXPECT_EQ(Value(LogValue("say \"hi\""), "", false), "\"say \\\"hi\\\"\"");
  EXPECT_EQ(Value(LogValue("x"), "l", false), "x");
  EXPECT_EQ(Value(LogValue(nlohmann::json{{"a", 1}, {"b", {true, nullptr}}})), R"({"a":1,"b":[true,null]})");
  // Invalid UTF-8 inside JSON is replaced, never thrown on.
  EXPECT_EQ(Value(LogValue(nlohmann::json::array({std::string("\xff")}))), "[\"\xEF\xBF\xBD\"]");
}

namespace {
enum class Named { First, Second };
std::string_view ToString(Named n) { return n == Named::First ? "First" : "Second"; }
enum class Plain { A = 7 };
struct Point {
  int x, y;
};
void to_json(nlohmann::json& j, const Point& p) { j = {{"X", p.x}, {"Y", p.y}}; }
struct Streamed {
  friend std::ostream& operator<<(std::ostream& os, const Streamed&) { return os << "streamed!"; }
};
}  // namespace

TEST(ValueFormat, CppValuesConvertToLogValues) {
  EXPECT_EQ(*LogValue(Named::Second).GetString(), "Second");
  EXPECT_EQ(*LogValue(Plain::A).GetInt(), 7);
  EXPECT_EQ(*LogValue('c').GetString(), "c");
  EXPECT_EQ(*LogValue(std::uint8_t{200}).GetInt(), 200);
  EXPECT_EQ(Value(LogValue(std::numeric_limits<std::uint64_t>::max())), "18446744073709551615");
  EXPECT_TRUE(LogValue(static_cast<const char*>(nullptr)).GetIsNull());
  EXPECT_TRUE(LogValue(std::optional<int>()).GetIsNull());
  EXPECT_EQ(*LogValue(std::optional<int>(3)).GetInt(), 3);
  EXPECT_EQ(*LogValue(std::filesystem::path("a/b.txt")).GetString(), "a/b.txt");
  EXPECT_EQ(Value(LogValue(Point{1, 2})), R"({"X":1,"Y":2})");
  EXPECT_EQ(Value(LogValue(std::vector<int>{1, 2, 3})), "[1,2,3]");
  EXPECT_EQ(*LogValue(Streamed{}).GetString(), "streamed!");
  // A JSON scalar is a plain value: a JSON string prints as text.
  EXPECT_EQ(*LogValue(nlohmann::json("txt")).GetString(), "txt");
  EXPECT_EQ(*LogValue(nlohmann::json(5)).GetInt(), 5);
}

// Structured values are shared between copies: equality still compares what they hold.
TEST(ValueFormat, StructuredValuesCompareByContent) {
  const LogValue value(nlohmann::json{{"k", 1}});
  const LogValue copy = value;
  EXPECT_EQ(copy, value);
  EXPECT_EQ(LogValue(nlohmann::json{{"k", 1}}), value);
  EXPECT_NE(LogValue(nlohmann::json{{"k", 2}}), value);
  EXPECT_NE(LogValue(std::numeric_limits<std::uint64_t>::max()), value);
  EXPECT_EQ(*copy.GetStructured(), (nlohmann::json{{"k", 1}}));
  EXPECT_EQ(copy.ToJson(), (nlohmann::json{{"k", 1}}));
}

TEST(ValueFormat, TimestampsInLocalTime) {
  const auto t = LocalTime(2024, 3, 7, 14, 5, 9, 42);
  const struct {
    const char* format;
    const char* text;
  } cases[] = {
      {"HH:mm:ss", "14:05:09"},
      {"yyyy-MM-dd", "2024-03-07"},
      {"h:mm tt", "2:05 PM"},
      {"HH:mm:ss.fff", "14:05:09.042"},
      {"ss.FFF", "09.042"},
      {"d/M/yy", "7/3/24"},
      {"ddd dddd MMM MMMM", "Thu Thursday Mar March"},
      {"'at' HH\\h", "at 14h"},
      {"T", "14:05:09"},
      {"s", "2024-03-07T14:05:09"},
  };
  for (const auto& c : cases) {
    std::string out;
    Format::AppendTimestamp(t, c.format, out);
    EXPECT_EQ(out, c.text) << c.format;
  }
  std::string whole;
  Format::AppendTimestamp(LocalTime(2024, 3, 7, 0, 0, 0, 0), "ss.FFF", whole);
  EXPECT_EQ(whole, "00");
  std::string fallback;
  Format::AppendTimestamp(t, "", fallback);
  EXPECT_EQ(fallback.substr(0, 23), "2024-03-07 14:05:09.042");
}
