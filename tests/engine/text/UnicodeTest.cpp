/*
 * Checks the UTF-8 text helpers against fixed strings: cutting text into the characters a reader
 * sees, reversing it by them, sorting code points into categories, mapping case by culture, and
 * converting between encodings. The strings are written with escapes, so the code points under
 * test show in the source. Well-formed and broken input are both covered, since the helpers are
 * expected to answer for bad bytes rather than throw. The tests share no state and may run in any
 * order.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Unicode.h"
#include "testkit/ParamName.h"

namespace {

using namespace Engine::Text;

using Strings = std::vector<std::string>;

TEST(TextElements, LetterWithCombiningMarkIsOneElement) {
  EXPECT_EQ(ToTextElements("e\u0301a"), (Strings{"e\u0301", "a"}));
  EXPECT_EQ(ToTextElements("a\u0308\u0301b"), (Strings{"a\u0308\u0301", "b"}));
  // Both spellings show four characters but differ in storage: the first has four code points, the
  // second has five, because its accent is a separate mark.
  EXPECT_EQ(CountTextElements("caf\u00E9"), 4u);
  EXPECT_EQ(CountTextElements("cafe\u0301"), 4u);
}

TEST(TextElements, EmojiSequencesAreOneElement) {
  const std::string thumbsUpMedium = "\U0001F44D\U0001F3FD";  // with a skin-tone modifier
  // Three emoji held together by two zero-width joiners: five code points and 18 bytes, yet one
  // element.
  const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467";
  const std::string flag = "\U0001F1E9\U0001F1EA";
  EXPECT_EQ(ToTextElements("a" + thumbsUpMedium + "b"), (Strings{"a", thumbsUpMedium, "b"}));
  // No joiner stands between the family and the flag, so the cut falls there, and the flag's two
  // regional indicators stay a pair.
  EXPECT_EQ(ToTextElements(family + flag), (Strings{family, flag}));
  EXPECT_EQ(ToTextElements("\r\n"), (Strings{"\r\n"}));
}

TEST(TextElements, EmptyAndIllFormedText) {
  EXPECT_TRUE(ToTextElements("").empty());
  // Bad bytes are elements of their own; nothing is lost.
  const std::string bad = "a\xFF\xC3z";
  std::string joined;
  // Joining the pieces proves that every byte comes back once and in order; it does not pin where
  // the cuts fall.
  for (const auto& e : ToTextElementViews(bad)) joined += e;
  EXPECT_EQ(joined, bad);
}

TEST(ReverseGraphemeClusters, KeepsEachElementWhole) {
  // The accent stays on its letter.
  EXPECT_EQ(ReverseGraphemeClusters("ce\u0301st"), "tse\u0301c");
  const std::string thumbsUpMedium = "\U0001F44D\U0001F3FD";
  EXPECT_EQ(ReverseGraphemeClusters("a" + thumbsUpMedium + "b"), "b" + thumbsUpMedium + "a");
  EXPECT_EQ(ReverseGraphemeClusters("WORD"), "DROW");
  EXPECT_EQ(ReverseGraphemeClusters(""), "");
  // Reversing by code point would also swap the flag's two indicators; reversing by element moves
  // the pair as it is, so a second pass restores the text.
  EXPECT_EQ(ReverseGraphemeClusters(ReverseGraphemeClusters("n\u0303o\U0001F1E9\U0001F1EA")), "n\u0303o\U0001F1E9\U0001F1EA");
}

// One code point with the answer expected from each of the four category functions. All four may
// be false, as for a fraction, a math symbol or an emoji.
struct CategoryCase {
  char32_t c;
  bool letter, digit, punctuation, space;
};

class Categories : public ::testing::TestWithParam<CategoryCase> {};

TEST_P(Categories, MatchThePlatform) {
  const auto& p = GetParam();
  EXPECT_EQ(IsLetter(p.c), p.letter);
  EXPECT_EQ(IsDigit(p.c), p.digit);
  EXPECT_EQ(IsPunctuation(p.c), p.punctuation);
  EXPECT_EQ(IsWhiteSpace(p.c), p.space);
}

INSTANTIATE_TEST_SUITE_P(Cases, Categories,
                         ::testing::Values(CategoryCase{U'a', true, false, false, false},
                                           CategoryCase{U'\u00DF', true, false, false, false},
                                           CategoryCase{U'\u4E2D', true, false, false, false},
                                           CategoryCase{U'\u02B0', true, false, false, false},  // modifier letter
                                           CategoryCase{U'7', false, true, false, false},
                                           CategoryCase{U'\u0663', false, true, false, false},  // Arabic-Indic three
                                           CategoryCase{U'\u00BD', false, false, false, false},  // vulgar fraction
                                           CategoryCase{U'!', false, false, true, false},
                                           CategoryCase{U'\u00BF', false, false, true, false},
                                           CategoryCase{U'-', false, false, true, false},
                                           CategoryCase{U'_', false, false, true, false},
                                           CategoryCase{U'+', false, false, false, false},  // a math symbol
                                           CategoryCase{U' ', false, false, false, true},
                                           CategoryCase{U'\t', false, false, false, true},
                                           CategoryCase{U'\u00A0', false, false, false, true},
                                           CategoryCase{U'\u2028', false, false, false, true},
                                           CategoryCase{U'\u200B', false, false, false, false},
                                           CategoryCase{U'\U0001F600', false, false, false, false}),
                         Testkit::NameBy([](const CategoryCase& c) {
                           // GoogleTest needs a unique name for each case, made of letters, digits
                           // and underscores. The code point gives one: 'a' becomes U0061, and the
                           // emoji U1F600, as 04 is only a minimum width.
                           return fmt::format("U{:04X}", static_cast<std::uint32_t>(c.c));
                         }));

TEST(Categories, OfTextElements) {
  EXPECT_TRUE(IsLetter(std::string_view("e\u0301")));
  EXPECT_TRUE(IsDigit(std::string_view("4")));
  EXPECT_TRUE(IsPunctuation(std::string_view("\u2026")));
  // Empty text and a lone bad byte have no letter to judge, so the answer is false and not an
  // error.
  EXPECT_FALSE(IsLetter(std::string_view("")));
  EXPECT_FALSE(IsLetter(std::string_view("\xFF")));
}

TEST(CaseMapping, FollowsTheCulture) {
  EXPECT_EQ(ToUpper("stra\u00DFe", Culture("de-DE")), "STRASSE");
  EXPECT_EQ(ToUpper("istanbul", Culture("tr-TR")), "\u0130STANBUL");
  EXPECT_EQ(ToLower("I", Culture("tr-TR")), "\u0131");
  EXPECT_EQ(ToUpper("istanbul", Culture("en-US")), "ISTANBUL");
  EXPECT_EQ(ToLowerInvariant("\u00C0\u00C9 ABC"), "\u00E0\u00E9 abc");
  EXPECT_EQ(ToUpperInvariant("quality low"), "QUALITY LOW");
}

TEST(CaseMapping, EqualsIgnoreCase) {
  EXPECT_TRUE(EqualsIgnoreCase("Player 1", "PLAYER 1", Culture("en-US")));
  EXPECT_FALSE(EqualsIgnoreCase("Player 1", "Player 2", Culture("en-US")));
  // The two sides have six and seven characters, so a comparison letter by letter could not find
  // them equal.
  EXPECT_TRUE(EqualsIgnoreCase("stra\u00DFe", "STRASSE", Culture("de-DE")));
  EXPECT_TRUE(EqualsIgnoreCase("i", "I", Culture("en-US")));
  EXPECT_FALSE(EqualsIgnoreCase("i", "I", Culture("tr-TR")));
  EXPECT_TRUE(EqualsIgnoreCase("i", "\u0130", Culture("tr-TR")));
}

TEST(Utf, ConversionsRoundTrip) {
  // One character each of one, two, three and four UTF-8 bytes. The last needs a surrogate pair in
  // UTF-16, so four code points make five units.
  const std::string text = "a\u00F1\u20AC\U0001F600";
  EXPECT_EQ(Utf8ToUtf16(text), u"a\u00F1\u20AC\U0001F600");
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(text)), text);
  EXPECT_EQ(Utf8ToUtf32(text), U"a\u00F1\u20AC\U0001F600");
  EXPECT_EQ(Utf32ToUtf8(Utf8ToUtf32(text)), text);
  EXPECT_EQ(Utf16Length(text), 5u);
  EXPECT_TRUE(GetIsValidUtf8(text));
}

TEST(Utf, IllFormedInputBecomesReplacementCharacters) {
  EXPECT_FALSE(GetIsValidUtf8("a\xFF"));
  EXPECT_FALSE(GetIsValidUtf8("\xED\xA0\x80"));  // an encoded surrogate
  // The literal is split because \x takes every hex digit that follows; unsplit, b would be read
  // as part of the escape.
  EXPECT_EQ(Utf8ToUtf32("a\xFF" "b"), U"a\uFFFDb");
  EXPECT_EQ(Utf8ToUtf32("\xE2\x82"), U"\uFFFD");  // cut short
  // A high surrogate with no low one after it. The closing 0 ends the string, as the array carries
  // no other sign of its length.
  const char16_t lone[] = {u'x', 0xD800, u'y', 0};
  EXPECT_EQ(Utf16ToUtf8(lone), "x\uFFFDy");
  // 0x110000 is one past the last code point, 0x10FFFF; it and the surrogate each become one
  // replacement character.
  EXPECT_EQ(Utf32ToUtf8(std::u32string{U'a', static_cast<char32_t>(0xD800), static_cast<char32_t>(0x110000)}),
            "a\uFFFD\uFFFD");
  std::size_t len = 0;
  EXPECT_EQ(DecodeUtf8("\xC3\xA9!", &len), U'\u00E9');
  EXPECT_EQ(len, 2u);
  // Empty input gives the replacement character with length 0, so a loop that advances by len has
  // to check for the end of the text itself.
  EXPECT_EQ(DecodeUtf8("", &len), U'\uFFFD');
  EXPECT_EQ(len, 0u);
}

}  // namespace
