#include <gtest/gtest.h>

#include <string>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"
#include "testkit/ParamName.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

// One letter per character: its style as "b", "i", "u" letters, '-' for none.
std::string Styles(const RichText::Parsed& p) {
  std::string s;
  for (auto& c : p.chars) {
    std::string one;
    if (c.style & FaceBold) one += 'b';
    if (c.style & FaceItalic) one += 'i';
    if (c.style & FaceUnderline) one += 'u';
    s += (one.empty() ? "-" : one) + " ";
  }
  return s;
}

struct TextCase {
  const char* input;
  const char* plain;
  const char* styles;
};

class RichTextParse : public ::testing::TestWithParam<TextCase> {};

TEST_P(RichTextParse, KeepsTextAndStyles) {
  const auto& c = GetParam();
  const RichText::Parsed p = RichText::Parse(c.input);
  EXPECT_EQ(p.PlainText(), c.plain) << c.input;
  if (c.styles) {
    EXPECT_EQ(Styles(p), c.styles) << c.input;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(TextCase{"plain", "plain", nullptr},
                      TextCase{"<b>a<i>b</i></b>c", "abc", "b bi - "},
                      TextCase{"<B>x</B><U>y</u>", "xy", "b u "},
                      TextCase{"<b><b>a</b>b</b>c", "abc", "b b - "},
                      TextCase{"<b>open", "open", "b b b b "},
                      TextCase{"x</b></color></link>y", "xy", "- - "},
                      TextCase{"<foo>x</foo>", "<foo>x</foo>", nullptr},
                      TextCase{"<color=zzz>x</color>", "<color=zzz>x", nullptr},
                      TextCase{"<b=1>x", "<b=1>x", nullptr},
                      TextCase{"<mspace=-2>1", "<mspace=-2>1", nullptr},
                      TextCase{"a < b > c", "a < b > c", nullptr},
                      TextCase{"1 <2 and 3> 2", "1 <2 and 3> 2", nullptr},
                      TextCase{"<b", "<b", nullptr},
                      TextCase{"a<<b>c", "a<c", "- - b "},
                      TextCase{"Grüße <i>ü</i>", "Grüße ü", "- - - - - - i "}),
    Testkit::NameBy([](const TextCase& c) { return std::string(c.input); }));

TEST(RichTextTest, ColoursNestAndCloseInOrder) {
  const auto p = RichText::Parse("<color=red>r<color=\"#00ff0080\">g</color>r</color>n<color=#00f>b");
  ASSERT_EQ(p.chars.size(), 5u);
  EXPECT_EQ(p.chars[0].color, (Color{1, 0, 0, 1}));
  EXPECT_NEAR(p.chars[1].color.g, 1, 1e-6f);
  EXPECT_NEAR(p.chars[1].color.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(p.chars[2].color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(p.chars[3].hasColor);
  EXPECT_EQ(p.chars[4].color, (Color{0, 0, 1, 1}));
}

TEST(RichTextTest, FixedWidthCellsInUnitsOrEm) {
  const auto p = RichText::Parse("<mspace=20>1</mspace><mspace=0.5em>2</mspace>3<mspace=7px>4");
  ASSERT_EQ(p.chars.size(), 4u);
  EXPECT_FLOAT_EQ(p.chars[0].mspace, 20);
  EXPECT_FALSE(p.chars[0].mspaceEm);
  EXPECT_FLOAT_EQ(p.chars[1].mspace, 0.5f);
  EXPECT_TRUE(p.chars[1].mspaceEm);
  EXPECT_FLOAT_EQ(p.chars[2].mspace, 0);
  EXPECT_FLOAT_EQ(p.chars[3].mspace, 7);
}

TEST(RichTextTest, LinksCoverTheirCharacters) {
  const auto p = RichText::Parse("see <u><link=\"https://x.test/a b\">the site</link></u> or <link=help>help</link>");
  ASSERT_EQ(p.links.size(), 2u);
  EXPECT_EQ(p.links[0].id, "https://x.test/a b");
  EXPECT_EQ(p.links[0].firstCharacter, 4);
  EXPECT_EQ(p.links[0].characterCount, 8);
  EXPECT_EQ(p.links[1].id, "help");
  EXPECT_EQ(p.chars[4].link, 0);
  EXPECT_TRUE(p.chars[4].style & FaceUnderline);
  EXPECT_EQ(p.chars[12].link, -1);
  EXPECT_EQ(p.chars.back().link, 1);
}

TEST(RichTextTest, WithoutRichTextEveryCharacterIsText) {
  EXPECT_EQ(RichText::Parse("<b>x</b>", false).PlainText(), "<b>x</b>");
}

}  // namespace
