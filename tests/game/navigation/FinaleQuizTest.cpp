// The finale quiz's rules: the deal of each question, the score of right and wrong answers, the
// hint's elimination, the floor at 0, the validation and the percentage.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Game/FinaleQuiz.h"

namespace {

using Game::FinaleQuiz;
using Game::FinaleQuizQuestion;

// The answer at index 0 is the right one by convention, so "Q2A0" is right for the third question.
// The last field is the question's position here, which identifies it after shuffling.
std::vector<FinaleQuizQuestion> Questions(int count, int answers) {
  std::vector<FinaleQuizQuestion> list;
  for (int q = 0; q < count; ++q) {
    FinaleQuizQuestion question{"Q" + std::to_string(q), {}, q};
    for (int a = 0; a < answers; ++a) question.answers.push_back("Q" + std::to_string(q) + "A" + std::to_string(a));
    list.push_back(question);
  }
  return list;
}

// Finds the right button whether or not it is enabled. With no question dealt it would return the
// slot count, which is no valid index.
int RightSlot(const FinaleQuiz& quiz) {
  const auto& slots = quiz.Slots();
  return static_cast<int>(std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s.isCorrect; }) - slots.begin());
}

// Leaves out buttons already taken away, so the list shrinks with each wrong try or hint, and
// front() on it needs at least one wrong answer still up.
std::vector<int> WrongSlots(const FinaleQuiz& quiz) {
  std::vector<int> wrong;
  for (int i = 0; i < static_cast<int>(quiz.Slots().size()); ++i)
    if (!quiz.Slots()[static_cast<std::size_t>(i)].isCorrect && quiz.Slots()[static_cast<std::size_t>(i)].isEnabled) wrong.push_back(i);
  return wrong;
}

// The settings are the button count, the points and the penalty for a wrong answer. With four
// answers and three buttons the last answer stays unused, and the answers are compared as a set
// because their places are shuffled.
TEST(FinaleQuiz, EveryQuestionIsAskedOnceAndEachDealPutsTheFirstAnswerOnTheRightButton) {
  FinaleQuiz quiz(Questions(8, 4), {3, 10, -5}, 11, 12);
  std::set<int> asked;
  while (quiz.NextQuestion()) {
    const FinaleQuizQuestion& q = *quiz.Current();
    EXPECT_TRUE(asked.insert(q.source).second) << q.question << " asked twice";
    ASSERT_EQ(quiz.Slots().size(), 3u);
    std::set<std::string> shown;
    for (const auto& slot : quiz.Slots()) {
      shown.insert(slot.answer);
      EXPECT_EQ(slot.isCorrect, slot.answer == q.answers[0]);
    }
    // Three buttons show the first three answers; the fourth is never used.
    EXPECT_EQ(shown, (std::set<std::string>{q.answers[0], q.answers[1], q.answers[2]}));
    // Answered right each time so that Correct() ends at 8 along with Count().
    ASSERT_TRUE(quiz.Choose(RightSlot(quiz)));
  }
  EXPECT_EQ(asked.size(), 8u);
  EXPECT_EQ(quiz.Count(), 8);
  EXPECT_EQ(quiz.Correct(), 8);
  EXPECT_EQ(quiz.Current(), nullptr);
}

// The first seed orders the questions: changing just that one, from 7 to 9, changes the order. The
// second seed deals the answers.
TEST(FinaleQuiz, TheSameSeedsAskInTheSameOrderAndTheTwoGeneratorsAreApart) {
  FinaleQuiz a(Questions(8, 3), {}, 7, 8);
  FinaleQuiz b(Questions(8, 3), {}, 7, 8);
  EXPECT_EQ(a.Order(), b.Order());
  FinaleQuiz other(Questions(8, 3), {}, 9, 8);
  EXPECT_NE(a.Order(), other.Order());
  // Both generators seeded alike would deal the answers in the questions' own order: seeded
  // apart, the deals of the first questions differ from it.
  std::vector<int> rightSlots;
  while (a.NextQuestion()) {
    rightSlots.push_back(RightSlot(a));
    a.Choose(RightSlot(a));
  }
  EXPECT_GT(std::set<int>(rightSlots.begin(), rightSlots.end()).size(), 1u);
}

// Expected points are 10 x (others left + 2). Four buttons with nothing taken away give 10 x (3 +
// 2) = 50, and with all three wrong ones gone 10 x (0 + 2) = 20. No row uses three hints, since
// the hint refuses to take the last wrong answer.
struct ScoreCase {
  int buttons;
  int eliminatedBefore;  // wrong tries before the right one
  bool byHint;           // the eliminations made by the hint instead
  int expected;
};

class FinaleQuizScore : public ::testing::TestWithParam<ScoreCase> {};

// Wrong tries and hints must lower the points alike, so both ways of taking answers away run
// through the same check.
TEST_P(FinaleQuizScore, ARightAnswerScoresLessForEachAnswerTakenAwayBeforeIt) {
  const ScoreCase c = GetParam();
  // No penalty, so the right answer's own points show alone.
  FinaleQuiz quiz(Questions(1, c.buttons), {c.buttons, 10, 0}, 1, 2);
  ASSERT_TRUE(quiz.NextQuestion());
  for (int i = 0; i < c.eliminatedBefore; ++i) {
    if (c.byHint) {
      ASSERT_TRUE(quiz.RemoveInCorrectAnswer());
    } else {
      // The list is built anew on each pass, so front() is a button that has not been tried yet.
      ASSERT_TRUE(quiz.Choose(WrongSlots(quiz).front()));
    }
  }
  const auto answer = quiz.Choose(RightSlot(quiz));
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->isCorrect);
  EXPECT_EQ(answer->delta, c.expected);
  EXPECT_EQ(quiz.Score(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FinaleQuizScore,
                         ::testing::Values(ScoreCase{4, 0, false, 50}, ScoreCase{4, 1, false, 40}, ScoreCase{4, 1, true, 40},
                                           ScoreCase{4, 2, false, 30}, ScoreCase{4, 2, true, 30}, ScoreCase{4, 3, false, 20},
                                           ScoreCase{3, 0, false, 40}, ScoreCase{3, 2, false, 20}));

// Follows one score across two questions: 0 - 5 is held at 0, the right answer brings it to 40,
// and the next wrong one takes it to 35. The reported delta stays -5 even where the floor swallows
// it.
TEST(FinaleQuiz, AWrongAnswerCostsItsPenaltyButTheScoreStopsAtZero) {
  FinaleQuiz quiz(Questions(2, 4), {4, 10, -5}, 3, 4);
  ASSERT_TRUE(quiz.NextQuestion());
  auto wrong = quiz.Choose(WrongSlots(quiz).front());
  ASSERT_TRUE(wrong);
  EXPECT_FALSE(wrong->isCorrect);
  EXPECT_EQ(wrong->delta, -5);
  EXPECT_EQ(wrong->score, 0);
  // The wrong button stays taken away: a second click on it is nothing.
  const int taken = static_cast<int>(std::find_if(quiz.Slots().begin(), quiz.Slots().end(),
                                                  [](const auto& s) { return !s.isEnabled; }) - quiz.Slots().begin());
  EXPECT_FALSE(quiz.Choose(taken));
  // One of four taken away: 10 x (2 others left + 2).
  ASSERT_TRUE(quiz.Choose(RightSlot(quiz)));
  EXPECT_EQ(quiz.Score(), 40);
  // Answered right: the question takes no more answers until the next one.
  EXPECT_FALSE(quiz.Choose(WrongSlots(quiz).front()));
  ASSERT_TRUE(quiz.NextQuestion());
  wrong = quiz.Choose(WrongSlots(quiz).front());
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->score, 35);
}

// Three buttons start with two wrong answers, so the hint works once and then refuses with an
// empty result. The removed answer keeps its slot and is merely disabled, so the other indices do
// not shift.
TEST(FinaleQuiz, TheHintTakesAWrongAnswerAwayOnlyWhileTwoWrongOnesAreLeft) {
  FinaleQuiz quiz(Questions(1, 3), {3, 10, -5}, 5, 6);
  ASSERT_TRUE(quiz.NextQuestion());
  EXPECT_TRUE(quiz.GetCanUseHint());
  const auto removed = quiz.RemoveInCorrectAnswer();
  ASSERT_TRUE(removed);
  EXPECT_FALSE(quiz.Slots()[static_cast<std::size_t>(*removed)].isCorrect);
  EXPECT_FALSE(quiz.Slots()[static_cast<std::size_t>(*removed)].isEnabled);
  EXPECT_EQ(WrongSlots(quiz).size(), 1u);
  EXPECT_FALSE(quiz.GetCanUseHint());
  EXPECT_FALSE(quiz.RemoveInCorrectAnswer());
  EXPECT_TRUE(quiz.Slots()[static_cast<std::size_t>(RightSlot(quiz))].isEnabled);
}

// Varies the second seed alone. The answers' texts are collected rather than their slots, because
// the deal moves them between buttons. In twenty runs each of the three wrong answers must turn up
// and the right one, "Q0A0", must not.
TEST(FinaleQuiz, TheHintChoosesAmongTheWrongAnswersAtRandom) {
  std::set<std::string> removed;
  for (int seed = 1; seed <= 20; ++seed) {
    FinaleQuiz quiz(Questions(1, 4), {4, 10, -5}, 1, seed);
    ASSERT_TRUE(quiz.NextQuestion());
    // The result can be dereferenced unchecked because a fresh question with four buttons has
    // three wrong answers.
    removed.insert(quiz.Slots()[static_cast<std::size_t>(*quiz.RemoveInCorrectAnswer())].answer);
  }
  EXPECT_EQ(removed, (std::set<std::string>{"Q0A1", "Q0A2", "Q0A3"}));
}

// Validate gives a result when something is wrong, so true here means rejected: two answers fail
// for three buttons and pass for two. The constructor throws for such a question, so it cannot
// surface in the middle of a quiz.
TEST(FinaleQuiz, AQuestionWithFewerAnswersThanButtonsCannotBeAsked) {
  FinaleQuizQuestion shortOne{"SHORT", {"A", "B"}, 0};
  EXPECT_TRUE(FinaleQuiz::Validate(shortOne, 3));
  EXPECT_FALSE(FinaleQuiz::Validate(shortOne, 2));
  EXPECT_TRUE(FinaleQuiz::Validate(FinaleQuizQuestion{"NONE", {}, 0}, 3));
  EXPECT_THROW(FinaleQuiz({shortOne}, {3, 10, -5}, 1, 2), std::invalid_argument);
}

// With no questions the share is 0 of 0, which must come out as 0 rather than a division by zero.
// Otherwise it is plain percent: 1 of 8 gives 12.5.
TEST(FinaleQuiz, AnEmptyQuizEndsAtOnceAndItsShareIsZero) {
  FinaleQuiz quiz({}, {3, 10, -5}, 1, 2);
  EXPECT_FALSE(quiz.NextQuestion());
  EXPECT_EQ(quiz.Total(), 0);
  EXPECT_EQ(FinaleQuiz::Percent(quiz.Correct(), quiz.Total()), 0.0f);
  EXPECT_FLOAT_EQ(FinaleQuiz::Percent(1, 8), 12.5f);
  EXPECT_FLOAT_EQ(FinaleQuiz::Percent(8, 8), 100.0f);
}

}  // namespace
