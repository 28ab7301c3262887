#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

#include "game/Playkit/StringEx.h"

using Playkit::StringEx;

namespace {

struct TextCase {
  const char* what;
  std::string text;
  std::vector<std::string> elements;
  std::string reversed;
};

const std::vector<TextCase>& Cases() {
  static const std::vector<TextCase> cases = {
      {"empty", "", {}, ""},
      {"plain letters", "abc", {"a", "b", "c"}, "cba"},
      // The word-search case: the accent on the second letter stays on it.
      {"combining accent on the second letter", "ae\u0301b", {"a", "e\u0301", "b"}, "be\u0301a"},
      {"two combining marks", "xo\u0308\u0301y", {"x", "o\u0308\u0301", "y"}, "yo\u0308\u0301x"},
      {"precomposed and decomposed side by side", "\u00e9e\u0301", {"\u00e9", "e\u0301"}, "e\u0301\u00e9"},
      {"letters outside the basic plane", "a\U0001D11Eb", {"a", "\U0001D11E", "b"}, "b\U0001D11Ea"},
      {"emoji with a skin tone", "hi\U0001F44D\U0001F3FD", {"h", "i", "\U0001F44D\U0001F3FD"},
       "\U0001F44D\U0001F3FDih"},
      {"family joined by zero-width joiners", "\U0001F468\u200D\U0001F469\u200D\U0001F467!",
       {"\U0001F468\u200D\U0001F469\u200D\U0001F467", "!"}, "!\U0001F468\u200D\U0001F469\u200D\U0001F467"},
      {"two flags", "\U0001F1E9\U0001F1EA\U0001F1FA\U0001F1F8", {"\U0001F1E9\U0001F1EA", "\U0001F1FA\U0001F1F8"},
       "\U0001F1FA\U0001F1F8\U0001F1E9\U0001F1EA"},
      {"keycap", "1\uFE0F\u20E32", {"1\uFE0F\u20E3", "2"}, "21\uFE0F\u20E3"},
      {"carriage return and line feed stay one", "a\r\nb", {"a", "\r\n", "b"}, "b\r\na"},
  };
  return cases;
}

static_assert(std::ranges::input_range<Playkit::TextElementSequence>);

}  // namespace

TEST(PlaykitStringEx, TextElementsAndTheirReverse) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> elements;
    for (const std::string& e : StringEx::ToTextElements(c.text)) elements.push_back(e);
    EXPECT_EQ(elements, c.elements);
    EXPECT_EQ(StringEx::ReverseGraphemeClusters(c.text), c.reversed);
    // Reversing twice gives the text back.
    EXPECT_EQ(StringEx::ReverseGraphemeClusters(c.reversed), c.text);
  }
}

TEST(PlaykitStringEx, TextElementsCanBeEnumeratedAgainAndOutliveTheirSource) {
  auto sequence = [] {
    std::string word = "Cafe\u0301";
    return StringEx::ToTextElements(word);
  }();
  const std::vector<std::string> expected = {"C", "a", "f", "e\u0301"};
  EXPECT_EQ(sequence.ToVector(), expected);
  std::vector<std::string> again;
  for (auto it = sequence.begin(); it != sequence.end(); ++it) again.push_back(*it);
  EXPECT_EQ(again, expected);
}
