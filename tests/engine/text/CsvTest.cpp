#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Csv.h"
#include "testkit/ParamName.h"

namespace {

using Engine::Text::CsvRecord;
using Engine::Text::ReadCsv;
using Fields = std::vector<std::string>;

TEST(Csv, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
  const auto records = ReadCsv("Key,Text\nA,\"one, two\"\nB,\"say \"\"hi\"\"\"\nC,\"line 1\r\nline 2\"\nD,plain\n");
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[1].fields, (Fields{"A", "one, two"}));
  EXPECT_EQ(records[2].fields, (Fields{"B", "say \"hi\""}));
  EXPECT_EQ(records[3].fields, (Fields{"C", "line 1\nline 2"}));
  EXPECT_EQ(records[4].fields, (Fields{"D", "plain"}));
  // A record is numbered by the line it starts on.
  EXPECT_EQ(records[3].line, 4);
  EXPECT_EQ(records[4].line, 6);
}

TEST(Csv, LineEndingsEmptyFieldsAndByteOrderMark) {
  const auto records = ReadCsv("\xEF\xBB\xBFKey,A,B\r\nx,,\r\n\r\ny,\"\",z\rlast");
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[0].fields, (Fields{"Key", "A", "B"}));
  EXPECT_EQ(records[1].fields, (Fields{"x", "", ""}));
  EXPECT_TRUE(records[2].GetIsBlank());
  EXPECT_EQ(records[3].fields, (Fields{"y", "", "z"}));
  EXPECT_EQ(records[4].fields, (Fields{"last"}));
  EXPECT_EQ(records[4].line, 5);
}

TEST(Csv, SemicolonSeparator) {
  const auto records = ReadCsv("a;\"b;c\";d", ';');
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields, (Fields{"a", "b;c", "d"}));
}

struct BrokenCase {
  const char* text;
  int brokenLine;
  std::vector<Fields> soundAfter;  // the sound records that follow
};

class BrokenRecords : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenRecords, AreReportedAndReadingGoesOn) {
  const auto& c = GetParam();
  const auto records = ReadCsv(c.text);
  ASSERT_FALSE(records.empty());
  ASSERT_TRUE(records[0].GetIsBroken());
  EXPECT_EQ(records[0].line, c.brokenLine);
  EXPECT_FALSE(records[0].error.empty());
  std::vector<Fields> sound;
  for (std::size_t i = 1; i < records.size(); ++i) {
    EXPECT_FALSE(records[i].GetIsBroken()) << records[i].line << ": " << records[i].error;
    sound.push_back(records[i].fields);
  }
  EXPECT_EQ(sound, c.soundAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenRecords,
    ::testing::Values(BrokenCase{"x,\"ab\"c,d\nnext,1\n", 1, {{"next", "1"}}},
                      BrokenCase{"x,a\"b\nnext,1", 1, {{"next", "1"}}},
                      // A quote that never closes costs its own line only.
                      BrokenCase{"k,\"never closed\nnext,1\nlast,2\n", 1, {{"next", "1"}, {"last", "2"}}},
                      BrokenCase{"k,\"never closed", 1, {}}),
    Testkit::NameBy([](const BrokenCase& c) { return std::string(c.text); }));

TEST(Csv, AfterARunawayQuoteFieldsMayNotSpanLines) {
  const auto records = ReadCsv("a,\"runaway\nb,\"two\nlines\"\nc,3\n");
  ASSERT_EQ(records.size(), 4u);
  EXPECT_TRUE(records[0].GetIsBroken());
  EXPECT_TRUE(records[1].GetIsBroken());  // would have spanned two lines
  EXPECT_EQ(records[1].line, 2);
  EXPECT_TRUE(records[2].GetIsBroken());  // the stray closing quote of line 3
  EXPECT_EQ(records[3].fields, (Fields{"c", "3"}));
  EXPECT_EQ(records[3].line, 4);
}

}  // namespace
