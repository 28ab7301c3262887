#include "game/Game/FinaleQuiz.h"

#include <algorithm>
#include <stdexcept>

#include "game/Playkit/EnumerableEx.h"

namespace Game {

std::optional<std::string> FinaleQuiz::Validate(const FinaleQuizQuestion& question, int answerButtons) {
  if (answerButtons < 1) return std::string("the quiz has no answer button");
  if (static_cast<int>(question.answers.size()) < answerButtons)
    return "question " + question.question + " has " + std::to_string(question.answers.size()) + " answers for " +
           std::to_string(answerButtons) + " buttons";
  return std::nullopt;
}

FinaleQuiz::FinaleQuiz(std::vector<FinaleQuizQuestion> questions, Settings settings, std::int32_t questionSeed,
                       std::int32_t answerSeed)
    : questions_(std::move(questions)), settings_(settings), answerRandom_(answerSeed) {
  for (const FinaleQuizQuestion& question : questions_)
    if (auto problem = Validate(question, settings_.answerButtons)) throw std::invalid_argument(*problem);
  std::vector<int> places;
  for (int i = 0; i < static_cast<int>(questions_.size()); ++i) places.push_back(i);
  Playkit::Random questionRandom(questionSeed);
  for (int place : Playkit::EnumerableEx::Shuffle(places, questionRandom)) order_.push_back(place);
}

std::vector<int> FinaleQuiz::Order() const {
  std::vector<int> sources;
  for (int place : order_) sources.push_back(questions_[static_cast<std::size_t>(place)].source);
  return sources;
}

const FinaleQuizQuestion* FinaleQuiz::Current() const {
  if (next_ == 0 || next_ > static_cast<int>(order_.size())) return nullptr;
  return &questions_[static_cast<std::size_t>(order_[static_cast<std::size_t>(next_ - 1)])];
}

bool FinaleQuiz::NextQuestion() {
  slots_.clear();
  isAnswered_ = false;
  if (next_ >= static_cast<int>(order_.size())) {
    next_ = static_cast<int>(order_.size()) + 1;
    return false;
  }
  ++next_;
  ++count_;
  const FinaleQuizQuestion& question = *Current();
  std::vector<int> buttons;
  for (int i = 0; i < settings_.answerButtons; ++i) buttons.push_back(i);
  slots_.resize(static_cast<std::size_t>(settings_.answerButtons));
  // The k-th shuffled button shows the k-th answer: the right one lands on the first drawn.
  int k = 0;
  for (int button : Playkit::EnumerableEx::Shuffle(buttons, answerRandom_)) {
    Slot& slot = slots_[static_cast<std::size_t>(button)];
    slot.answer = question.answers[static_cast<std::size_t>(k)];
    slot.isCorrect = k == 0;
    slot.isEnabled = true;
    ++k;
  }
  return true;
}

int FinaleQuiz::GetCountRemain() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.isEnabled; })) + 1;
}

int FinaleQuiz::GetScore(bool isCorrect) const {
  if (!isCorrect) return settings_.scoreInCorrect;
  return settings_.scoreCorrect + settings_.scoreCorrect * GetCountRemain();
}

bool FinaleQuiz::GetCanUseHint() const {
  return std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.isEnabled && !s.isCorrect; }) > 1;
}

std::optional<FinaleQuiz::Answer> FinaleQuiz::Choose(int slot) {
  if (isAnswered_ || slot < 0 || slot >= static_cast<int>(slots_.size())) return std::nullopt;
  Slot& chosen = slots_[static_cast<std::size_t>(slot)];
  if (!chosen.isEnabled) return std::nullopt;
  chosen.isEnabled = false;
  Answer answer;
  answer.isCorrect = chosen.isCorrect;
  answer.delta = GetScore(chosen.isCorrect);
  score_ = std::max(0, score_ + answer.delta);
  answer.score = score_;
  if (chosen.isCorrect) {
    ++correct_;
    isAnswered_ = true;
  }
  return answer;
}

std::optional<int> FinaleQuiz::RemoveInCorrectAnswer() {
  if (!GetCanUseHint()) return std::nullopt;
  std::vector<int> wrong;
  for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
    if (slots_[static_cast<std::size_t>(i)].isEnabled && !slots_[static_cast<std::size_t>(i)].isCorrect) wrong.push_back(i);
  const int pick = wrong[static_cast<std::size_t>(answerRandom_.Next(static_cast<std::int32_t>(wrong.size())))];
  slots_[static_cast<std::size_t>(pick)].isEnabled = false;
  return pick;
}

float FinaleQuiz::Percent(int count, int total) {
  if (total <= 0) return 0;
  return static_cast<float>(count) / static_cast<float>(total) * 100.0f;
}

}  // namespace Game
