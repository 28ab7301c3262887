/*
 * Exercises the word search rules as plain logic, with no scene or clock. The geometry helpers are
 * called as static functions on a start and an end cell. A Rules object is built from a GridSpec
 * and a seed, lays out its grid at construction, and is then driven by selections and hints that
 * change its found state. Validate takes the same GridSpec and tells beforehand whether a level
 * can be played. Spec builds the input for the last two groups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MiniGames/WordSearch/Rules.h"

namespace MiniGames::WordSearch {
namespace {

// The limit of 99 lies above the 50 chosen words that Validate accepts, so the length of the list
// decides how many words are chosen unless a test lowers the limit afterwards. The list is taken
// by value and moved into the spec.
GridSpec Spec(int rows, int cols, std::vector<std::string> words) {
  GridSpec spec;
  spec.maxRows = rows;
  spec.maxCols = cols;
  spec.words = std::move(words);
  spec.maxWords = 99;
  return spec;
}

TEST(WordSearchRules, ASelectionEndsOnlyOnTheStartsRowColumnOrDiagonals) {
  struct Case {
    Cell end;
    bool valid;
  };
  // A move is valid when the row or the column stays the same, or when both change by the same
  // amount. From {3, 3}, {1, 5} is two rows back and two columns on, so it counts as a diagonal;
  // {4, 5} is one row and two columns on, so it lies on no line. The start itself is a valid end.
  const Cell start{3, 3};
  for (const Case& c : {Case{{3, 3}, true}, Case{{3, 0}, true}, Case{{7, 3}, true}, Case{{5, 5}, true}, Case{{1, 5}, true},
                        Case{{0, 0}, true}, Case{{4, 5}, false}, Case{{0, 4}, false}}) {
    EXPECT_EQ(Rules::GetIsValidMove(start, c.end), c.valid) << c.end.row << "," << c.end.col;
  }
}

TEST(WordSearchRules, TheSelectedCellsRunFromTheStartToTheEndInEachDirection) {
  struct Case {
    Cell start, end;
    std::vector<Cell> cells;
  };
  // Order matters in the expected lists: they begin at the start cell, so {2, 4} to {2, 2} gives
  // columns 4, 3, 2. Spelling a selection relies on this, since a reversed drag must yield
  // reversed letters.
  const std::vector<Case> cases = {
      {{2, 2}, {2, 2}, {{2, 2}}},
      {{2, 2}, {2, 4}, {{2, 2}, {2, 3}, {2, 4}}},
      {{2, 4}, {2, 2}, {{2, 4}, {2, 3}, {2, 2}}},
      {{0, 1}, {2, 1}, {{0, 1}, {1, 1}, {2, 1}}},
      {{3, 0}, {1, 2}, {{3, 0}, {2, 1}, {1, 2}}},
      {{1, 2}, {3, 0}, {{1, 2}, {2, 1}, {3, 0}}},
      {{0, 0}, {2, 2}, {{0, 0}, {1, 1}, {2, 2}}},
      {{0, 0}, {1, 2}, {{0, 0}}},  // off the lines: the start alone
  };
  for (const Case& c : cases) EXPECT_EQ(Rules::GetTiles(c.start, c.end), c.cells);
}

TEST(WordSearchRules, TheLineAngleTurnsItsLocalDownAxisFromStartToEnd) {
  struct Case {
    Cell b;
    float angle;
  };
  const Cell a{5, 5};
  // Lower rows lie at 0, higher columns at 90, higher rows at 180 and lower columns at 270, with
  // the diagonals halfway between. An end on no line, such as {6, 8}, gives 0, the same as the
  // start cell itself, so 0 alone does not tell that the move was valid.
  for (const Case& c : {Case{{5, 5}, 0}, Case{{2, 5}, 0}, Case{{8, 5}, 180}, Case{{5, 1}, 270}, Case{{5, 9}, 90},
                        Case{{3, 3}, 315}, Case{{3, 7}, 45}, Case{{7, 3}, 225}, Case{{7, 7}, 135}, Case{{6, 8}, 0}}) {
    EXPECT_EQ(Rules::GetAngle(a, c.b), c.angle) << c.b.row << "," << c.b.col;
  }
}

TEST(WordSearchRules, AWordIsFoundForwardsOrBackwardsOnceAndTheLastOneWins) {
  // Four letters in a 1 x 4 grid leave no free cell, but the direction is up to the generator. The
  // cells are therefore read back through FindWord instead of being assumed.
  Rules rules(Spec(1, 4, {"ABCD"}), 3);
  const GridWord* word = rules.FindWord("ABCD");
  ASSERT_NE(word, nullptr);
  std::vector<Cell> backwards(word->cells.rbegin(), word->cells.rend());
  EXPECT_EQ(rules.Spell(backwards), "DCBA");
  EXPECT_FALSE(rules.Select({word->cells[0], word->cells[1]}).has_value());
  EXPECT_FALSE(rules.Select({}).has_value());
  EXPECT_FALSE(rules.GetIsWon());
  // The answer is the word as listed, although the cells spell it the other way round. Callers can
  // use it to look up the list entry.
  EXPECT_EQ(rules.Select(backwards), std::optional<std::string>("ABCD"));
  EXPECT_TRUE(rules.GetIsWon());
  EXPECT_EQ(rules.FoundCount(), 1);
  // The word counts once: selecting it again, now forwards, returns nothing.
  EXPECT_FALSE(rules.Select(word->cells).has_value());
}

TEST(WordSearchRules, AChosenWordWithNoPlaceIsDroppedSoTheLevelCanBeWon) {
  // Several seeds show that the outcome does not hang on one layout. ABCD takes all four cells,
  // and BC is dropped even though its letters stand next to each other inside ABCD.
  for (std::int32_t seed : {1, 2, 9}) {
    Rules rules(Spec(1, 4, {"ABCD", "BC"}), seed);
    EXPECT_EQ(rules.Dropped(), std::vector<std::string>{"BC"});
    EXPECT_EQ(rules.WordsToFind(), std::vector<std::string>{"ABCD"});
    ASSERT_EQ(rules.Words().size(), 1u);
    // The hint can only name a word that has cells.
    EXPECT_EQ(rules.Hint()->word, "ABCD");
    EXPECT_TRUE(rules.Select(rules.Words()[0].cells).has_value());
    EXPECT_TRUE(rules.GetIsWon());
    // With no word left to find, Hint returns null, so a caller must check it before reading the
    // word.
    EXPECT_EQ(rules.Hint(), nullptr);
  }
}

TEST(WordSearchRules, HintsDrawFromTheLevelsGeneratorAfterTheGrid) {
  const GridSpec spec = Spec(8, 8, {"TEXAS", "MAINE", "OHIO", "IDAHO", "UTAH"});
  // Both objects get the same spec and seed, so their grids and the draws that follow must agree.
  // Any extra draw from the generator in one code path would shift the later hints.
  Rules a(spec, 42), b(spec, 42);
  std::vector<std::string> first, second;
  // Six hints from at most five words must repeat at least one. Hinting does not mark a word as
  // found.
  for (int i = 0; i < 6; ++i) {
    first.push_back(a.Hint()->word);
    second.push_back(b.Hint()->word);
  }
  EXPECT_EQ(first, second);
  for (const std::string& w : first) EXPECT_NE(a.FindWord(w), nullptr);
}

TEST(WordSearchRules, ALevelThatCannotBePlayedSaysWhy) {
  struct Case {
    GridSpec spec;
    bool playable;
  };
  GridSpec noWords = Spec(5, 5, {});
  GridSpec noneChosen = Spec(5, 5, {"OHIO"});
  noneChosen.maxWords = 0;
  const std::vector<Case> cases = {{Spec(5, 5, {"OHIO", "IOWA"}), true},  {Spec(0, 5, {"OHIO"}), false},
                                   {noWords, false},                      {noneChosen, false},
                                   {Spec(5, 5, {"KÖLN"}), false},         {Spec(5, 5, {"Ohio"}), false},
                                   {Spec(5, 5, {"OHIO", "OHIO"}), false}, {Spec(5, 5, {"NEW YORK"}), false}};
  // Validate returns a description of the problem, so no value means playable. The label guards
  // against the spec without words, where index 0 would be out of range.
  for (const Case& c : cases) EXPECT_EQ(!Validate(c.spec).has_value(), c.playable) << (c.spec.words.empty() ? "" : c.spec.words[0]);
}

TEST(WordSearchRules, TheGridAndTheWordsChosenAreBoundedBeforeAnythingIsMade) {
  // n different words of two letters: AA, AB, ...
  const auto words = [](int n) {
    std::vector<std::string> list;
    // The quotient picks the first letter and the remainder the second: 27 gives BB, and the last
    // of 51 words, index 50, gives BY. The words must differ, because a repeated word is a reason
    // for refusal by itself.
    for (int i = 0; i < n; ++i) list.push_back(std::string{static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)});
    return list;
  };
  const auto choosing = [](GridSpec spec, int maxWords) {
    spec.maxWords = maxWords;
    return spec;
  };
  struct Case {
    GridSpec spec;
    std::string problem;  // empty: none
  };
  // The number chosen is the smaller of the list's length and maxWords. So 51 words under the
  // limit of 99 are too many, the same 51 under a limit of 50 pass, and 10 words pass under the
  // largest int. For the grid, one side over 20 is enough, as 21 x 3 shows.
  const Case cases[] = {
      {Spec(1000, 1000, {"OHIO"}), "the grid of 1000 x 1000 is larger than 20 x 20"},
      {Spec(21, 3, {"OHIO"}), "the grid of 21 x 3 is larger than 20 x 20"},
      {Spec(20, 20, {"OHIO"}), ""},
      {Spec(20, 20, words(51)), "the level chooses 51 words, more than 50"},
      {choosing(Spec(20, 20, words(51)), 50), ""},
      {choosing(Spec(20, 20, words(10)), 2147483647), ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Validate(c.spec).value_or(""), c.problem) << c.spec.maxRows << " x " << c.spec.maxCols << ", " << c.spec.words.size();
}

}  // namespace
}  // namespace MiniGames::WordSearch
