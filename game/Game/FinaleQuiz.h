#pragma once
// The finale quiz's rules: every question once in a shuffled order, each dealt onto the answer
// buttons in a shuffled order of its own, one of them right. A question stays until it is answered
// right; a wrong choice costs points and is taken away, a right one scores more the fewer answers
// had been taken away, and a hint takes away one wrong answer. The score never drops below 0.
//
// The questions and the answers draw from two generators seeded apart, so they never repeat each
// other's order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Playkit/Random.h"

namespace Game {

struct FinaleQuizQuestion {
  std::string question;              // its term
  std::vector<std::string> answers;  // terms, the first one right
  int source = 0;                    // its place in the authored list
};

class FinaleQuiz {
 public:
  struct Settings {
    int answerButtons = 3;
    int scoreCorrect = 100;
    int scoreInCorrect = -50;  // a negative value is a penalty
  };

  // One answer button of the current question.
  struct Slot {
    std::string answer;
    bool isCorrect = false;
    bool isEnabled = true;
  };

  struct Answer {
    bool isCorrect = false;
    int delta = 0;  // the score change asked for, before the floor at 0
    int score = 0;  // the score after it
  };

  // Why a question cannot be asked with that many buttons (fewer answers than buttons), or none.
  static std::optional<std::string> Validate(const FinaleQuizQuestion& question, int answerButtons);

  // The questions must be valid for the settings' buttons (std::invalid_argument otherwise).
  FinaleQuiz(std::vector<FinaleQuizQuestion> questions, Settings settings, std::int32_t questionSeed,
             std::int32_t answerSeed);

  // Deals the next question onto the buttons; false when none is left.
  bool NextQuestion();
  const FinaleQuizQuestion* Current() const;
  const std::vector<Slot>& Slots() const { return slots_; }

  // A choice of an enabled button of the current question: it is taken away, the score changes.
  // Nothing (none) for a disabled or unknown button, or once the question has been answered right.
  std::optional<Answer> Choose(int slot);
  // Score change of an answer now: the penalty for a wrong one; for a right one the unit times the
  // buttons still enabled besides it plus two.
  int GetScore(bool isCorrect) const;
  // Enabled buttons + 1, the chosen one already taken away.
  int GetCountRemain() const;
  // More than one wrong answer is still enabled.
  bool GetCanUseHint() const;
  // Takes away one enabled wrong answer, chosen uniformly; its button, or none when the hint
  // cannot be used.
  std::optional<int> RemoveInCorrectAnswer();

  int Score() const { return score_; }
  int Correct() const { return correct_; }
  int Count() const { return count_; }  // questions dealt so far
  int Total() const { return static_cast<int>(questions_.size()); }
  bool GetIsAnswered() const { return isAnswered_; }
  // The order the questions are asked in, as places in the list given.
  std::vector<int> Order() const;

  // count of total as a whole percentage; 0 for an empty total.
  static float Percent(int count, int total);

 private:
  std::vector<FinaleQuizQuestion> questions_;
  std::vector<int> order_;
  Settings settings_;
  Playkit::Random answerRandom_;
  std::vector<Slot> slots_;
  int next_ = 0;
  int score_ = 0;
  int correct_ = 0;
  int count_ = 0;
  bool isAnswered_ = false;
};

}  // namespace Game
