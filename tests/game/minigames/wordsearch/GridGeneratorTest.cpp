#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/MiniGames/WordSearch/GridGenerator.h"

namespace MiniGames::WordSearch {
namespace {

GridSpec Spec(int rows, int cols, std::vector<std::string> words, int maxWords = 99, bool random = true) {
  GridSpec spec;
  spec.maxRows = rows;
  spec.maxCols = cols;
  spec.words = std::move(words);
  spec.maxWords = maxWords;
  spec.fillEmptyWithRandom = random;
  return spec;
}

// The generator after `draws` draws, for comparing where another one stands.
SeededRandom After(std::int32_t seed, int draws) {
  SeededRandom random(seed);
  for (int i = 0; i < draws; ++i) random.Next(2);
  return random;
}

// Fisher-Yates in Durstenfeld's form, written out: what the lazy shuffle must hand out.
template <class T>
std::vector<T> Shuffled(std::vector<T> e, SeededRandom& random) {
  std::vector<T> out;
  for (int i = static_cast<int>(e.size()) - 1; i >= 0; --i) {
    const int j = random.Next(i + 1);
    out.push_back(e[static_cast<std::size_t>(j)]);
    e[static_cast<std::size_t>(j)] = e[static_cast<std::size_t>(i)];
  }
  return out;
}

Grid FromRows(const std::vector<std::string>& topFirst) {
  const int rows = static_cast<int>(topFirst.size());
  Grid grid(rows, static_cast<int>(topFirst[0].size()));
  for (int i = 0; i < rows; ++i)
    for (int c = 0; c < grid.Cols(); ++c) grid.Set(rows - 1 - i, c, topFirst[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)], false);
  return grid;
}

TEST(WordSearchGrid, TheSameSeedAndWordsMakeTheSameGridAndAnotherSeedAnotherOne) {
  const GridSpec spec = Spec(8, 8, {"TEXAS", "MAINE", "OHIO", "BOSTON", "ANCHOR", "LIGHT", "CRAB"}, 6);
  SeededRandom a(1234), b(1234), c(99);
  const Generated first = Generate(spec, a);
  const Generated again = Generate(spec, b);
  EXPECT_EQ(first.grid.Text(), again.grid.Text());
  ASSERT_EQ(first.words.size(), 6u);
  for (std::size_t i = 0; i < first.words.size(); ++i) {
    EXPECT_EQ(first.words[i].word, again.words[i].word);
    EXPECT_EQ(first.words[i].cells, again.words[i].cells);
  }
  EXPECT_EQ(a.Next(), b.Next());
  EXPECT_NE(Generate(spec, c).grid.Text(), first.grid.Text());
}

TEST(WordSearchGrid, TheWordChoiceIsTheLazyShuffleAndDrawsOncePerChosenWord) {
  const std::vector<std::string> words = {"ONE", "TWO", "SIX", "TEN", "FOUR"};
  struct Case {
    int maxWords;
    std::size_t chosen;
  };
  for (const Case& c : {Case{99, 5}, Case{5, 5}, Case{2, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.maxWords);
    SeededRandom random(77);
    const std::vector<std::string> chosen = SelectWords(words, c.maxWords, random);
    SeededRandom replay(77);
    std::vector<std::string> expected = Shuffled(words, replay);
    expected.resize(c.chosen);
    EXPECT_EQ(chosen, expected);
    EXPECT_EQ(random.Next(), After(77, static_cast<int>(c.chosen)).Next());
  }
}

TEST(WordSearchGrid, EveryPlacedWordReadsAlongItsDirectionOnWordCellsAndFillersTakeTheRest) {
  for (std::int32_t seed : {1, 2, 3, 40, 500, 6000}) {
    SCOPED_TRACE(seed);
    SeededRandom random(seed);
    const Generated out = Generate(Spec(9, 9, {"CHICAGO", "AUSTIN", "DENVER", "BOISE", "SALEM", "DOVER", "TOPEKA"}), random);
    std::set<std::pair<int, int>> wordCells;
    for (const GridWord& word : out.words) {
      ASSERT_TRUE(word.GetIsPlaced()) << word.word;
      ASSERT_EQ(word.cells.size(), word.word.size());
      const Step step = StepOf(word.direction);
      for (std::size_t k = 0; k < word.cells.size(); ++k) {
        const Cell cell = word.cells[k];
        EXPECT_EQ(cell.row, word.cells[0].row + step.row * static_cast<int>(k));
        EXPECT_EQ(cell.col, word.cells[0].col + step.col * static_cast<int>(k));
        EXPECT_EQ(out.grid.Letter(cell.row, cell.col), word.word[k]);
        wordCells.insert({cell.row, cell.col});
      }
    }
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(out.grid.GetIsWordTile(r, c), wordCells.count({r, c}) == 1);
        EXPECT_GE(out.grid.Letter(r, c), 'A');
        EXPECT_LE(out.grid.Letter(r, c), 'Z');
      }
  }
}

TEST(WordSearchGrid, AOneLetterWordTakesTheFirstDirectionOfTheShuffleAndFillsNothing) {
  SeededRandom random(5);
  const Generated out = Generate(Spec(1, 1, {"Q"}), random);
  SeededRandom replay(5);
  replay.Next(1);  // the word choice
  replay.Next(1);  // the one candidate
  const std::vector<int> order = Shuffled<int>({0, 1, 2, 3, 4, 5, 6, 7}, replay);
  ASSERT_TRUE(out.words[0].GetIsPlaced());
  EXPECT_EQ(static_cast<int>(out.words[0].direction), order[0]);
  EXPECT_EQ(out.grid.Letter(0, 0), 'Q');
  EXPECT_TRUE(out.isUnique);
  EXPECT_EQ(random.Next(), replay.Next());
}

TEST(WordSearchGrid, WordsOfEqualLengthArePlacedInTheirChoiceOrderAfterLongerOnes) {
  // On one row of four only one word can lie; whichever is placed first takes it.
  for (std::int32_t seed : {3, 8, 21}) {
    SCOPED_TRACE(seed);
    SeededRandom random(seed);
    const Generated out = Generate(Spec(1, 4, {"WXYZ", "ABCD", "AB"}), random);
    ASSERT_EQ(out.words.size(), 3u);
    const GridWord* firstOfFour = nullptr;
    for (const GridWord& w : out.words)
      if (w.word.size() == 4) {
        firstOfFour = &w;
        break;
      }
    for (const GridWord& w : out.words) EXPECT_EQ(w.GetIsPlaced(), &w == firstOfFour) << w.word;
    EXPECT_FALSE(out.isUnique);
  }
}

TEST(WordSearchGrid, AWordWithFewerCandidateCellsThanLettersIsLeftOutAfterItsCandidateDraws) {
  // ABCD fills the row; BC then has one candidate (the B) although it reads in the grid. The
  // draws: choice 2, ABCD's 4 candidates and 8 directions, BC's 1 candidate, and no filler.
  for (std::int32_t seed : {1, 2, 9, 14}) {
    SCOPED_TRACE(seed);
    SeededRandom random(seed);
    const Generated out = Generate(Spec(1, 4, {"ABCD", "BC"}), random);
    for (const GridWord& w : out.words) EXPECT_EQ(w.GetIsPlaced(), w.word == "ABCD") << w.word;
    // The acceptance reads the grid, not the placements: BC reads once, inside ABCD, so it passes.
    // The level tool asks for a place for every word as well.
    EXPECT_TRUE(out.isUnique);
    EXPECT_EQ(random.Next(), After(seed, 2 + 4 + 8 + 1).Next());
  }
}

TEST(WordSearchGrid, AWordTooLongForTheGridIsLeftOutAndTheCellsAreAllFillers) {
  SeededRandom random(31);
  const Generated out = Generate(Spec(3, 3, {"ALABAMA"}), random);
  EXPECT_FALSE(out.words[0].GetIsPlaced());
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(out.grid.GetIsWordTile(r, c));
  // One choice, nine candidates (enough to draw the directions, though no run of seven fits),
  // eight directions, nine fillers.
  EXPECT_EQ(random.Next(), After(31, 1 + 9 + 8 + 9).Next());
  EXPECT_FALSE(out.isUnique);
}

TEST(WordSearchGrid, FillersComeFromTheChosenWordsLettersWhenNotFromTheWholeAlphabet) {
  SeededRandom random(8);
  const Generated out = Generate(Spec(7, 7, {"IOWA", "UTAH", "ALASKA", "ZZZZZZZZZZZZ"}, 99, false), random);
  EXPECT_EQ(out.usedCharacters, "AHIKLOSTUWZ");
  std::set<char> fillers;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c)
      if (!out.grid.GetIsWordTile(r, c)) fillers.insert(out.grid.Letter(r, c));
  ASSERT_FALSE(fillers.empty());
  for (char ch : fillers) EXPECT_NE(out.usedCharacters.find(ch), std::string::npos) << ch;
  // The unplaced word's letters count too: Z is among them and may fill.
  for (const GridWord& w : out.words) EXPECT_EQ(w.GetIsPlaced(), w.word.size() < 12) << w.word;
}

TEST(WordSearchGrid, PalindromesIgnoreCase) {
  struct Case {
    const char* word;
    bool isPalindrome;
  };
  for (const Case& c : {Case{"", true}, Case{"A", true}, Case{"ABBA", true}, Case{"Otto", true}, Case{"KAYAK", true},
                        Case{"AB", false}, Case{"ABCA", false}}) {
    EXPECT_EQ(GetIsPalindrome(c.word), c.isPalindrome) << c.word;
  }
}

TEST(WordSearchGrid, TheAcceptanceCountsStartCellsAndAPalindromeReadsFromBothEnds) {
  struct Case {
    std::vector<std::string> rows;
    const char* word;
    int count;
    bool passes;
  };
  const std::vector<Case> cases = {
      {{"XABAX"}, "ABA", 2, true},                // one palindrome, read from both ends
      {{"ABABA"}, "ABA", 3, false},               // two palindromes sharing a cell
      {{"ABXAB"}, "AB", 2, false},                // a word at two places
      {{"BX", "AB"}, "AB", 1, true},              // two directions from one start count once
      {{"XXX", "XQX"}, "Q", 1, true},             // one letter, one place
      {{"QXQ"}, "Q", 2, false},                   // one letter, two places
      {{"XYZ"}, "AB", 0, false},                  // nowhere
      {{"BA", "XX"}, "AB", 1, true},              // read backwards from its own start only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const Grid grid = FromRows(c.rows);
    const int count = CountSolutions(grid, c.word);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(count == ExpectedSolutions(c.word), c.passes);
  }
}

TEST(WordSearchGrid, APalindromePlacedAlonePassesTheAcceptance) {
  SeededRandom random(12);
  const Generated out = Generate(Spec(1, 5, {"LEVEL"}), random);
  ASSERT_TRUE(out.words[0].GetIsPlaced());
  EXPECT_TRUE(out.words[0].isPalindrome);
  EXPECT_EQ(out.solutionCounts, std::vector<int>{2});
  EXPECT_TRUE(out.isUnique);
}

}  // namespace
}  // namespace MiniGames::WordSearch
