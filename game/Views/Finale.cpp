/*
 * Runs the question board through one shared sequence: showing, hiding and the opening animation
 * each kill the running sequence before building their own, so two of them do not fight over the
 * board. A question passes through SetupQuestion, ShowQuestion, the clicks and then HideQuestion.
 * A click locks its own button, and the end of HideQuestion opens every button for the next
 * question. Missing scene references are skipped throughout.
 */
#include "game/Views/Finale.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::Finale, "Views.Finale");

namespace Views {

// A place outside the list and an empty reference both give null, so callers have a single test to
// make. With four answers, -1 and 4 are both outside.
FinaleAnswer* Finale::Answer(int slot) const {
  if (slot < 0 || slot >= AnswerCount()) return nullptr;
  return answers[static_cast<std::size_t>(slot)].Get();
}

void Finale::CheckIfMouseOver() {
  for (const Engine::Ref<FinaleAnswer>& answer : answers)
    if (answer)
      if (UI::UIButton* button = answer->Button()) button->CheckIfMouseOver();
}

void Finale::Setup(std::function<void(int)> onButtonClicked) {
  for (int slot = 0; slot < AnswerCount(); ++slot) {
    FinaleAnswer* answer = Answer(slot);
    UI::UIButton* button = answer ? answer->Button() : nullptr;
    if (!button) continue;
    // Clearing first lets Setup run again without one click being reported twice. It also drops
    // listeners that other code put on the button.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, slot, onButtonClicked] {
      // The button is locked before the callback runs, so the callback may unlock it again and a
      // second click cannot slip in between.
      SetAnswerInteractable(slot, false);
      if (onButtonClicked) onButtonClicked(slot);
    });
  }
}

void Finale::SetupQuestion(const std::string& questionTerm, Engine::Sprite* sprite,
                           const std::vector<Game::FinaleQuiz::Slot>& slots) {
  if (UI::Localize* label = questionLabel.Get()) label->SetTerm(questionTerm);
  if (Engine::UI::Image* image = questionImage.Get()) {
    image->SetSprite(sprite);
    // A question without a picture switches the image off; the next one with a picture switches it
    // on again.
    image->SetEnabled(sprite != nullptr);
  }
  // The shorter list sets the end: with four buttons and three slots, the fourth button keeps its
  // earlier term and correctness.
  for (int slot = 0; slot < AnswerCount() && slot < static_cast<int>(slots.size()); ++slot)
    if (FinaleAnswer* answer = Answer(slot))
      answer->Setup(slots[static_cast<std::size_t>(slot)].answer, slots[static_cast<std::size_t>(slot)].isCorrect);
}

Engine::Tweening::Sequence Finale::ShowQuestion(std::function<void()> onComplete) {
  // Undoes the alpha of 0 left by StartAnimIn or by the fade in HideQuestion.
  if (Engine::UI::CanvasGroup* board = boardGroup.Get()) board->SetAlpha(1);
  sequence_.Kill();
  sequence_ = Engine::Tweening::NewSequence();
  sequence_.SetTarget(this);
  // Everything is inserted at time 0, so the whole board takes `duration`, not the sum of its
  // parts.
  for (int slot = 0; slot < AnswerCount(); ++slot)
    if (FinaleAnswer* answer = Answer(slot)) sequence_.Insert(0, answer->AnimIn(duration));
  for (Engine::LayoutRect* rect : {questionPanel.Get(), questionImage ? questionImage->GetLayoutRect() : nullptr}) {
    if (!rect) continue;
    // Set at once rather than by the tween, so nothing is seen at full size before the first step.
    rect->SetLocalScale({0, 0, 1});
    sequence_.Insert(0, Engine::Tweening::DoScale(rect, Engine::Vector3{1, 1, 1}, duration));
  }
  // Adds no time, but gives the sequence an entry even when all the references are missing.
  sequence_.AppendInterval(0);
  if (onComplete) sequence_.OnComplete(std::move(onComplete));
  return sequence_;
}

Engine::Tweening::Sequence Finale::HideQuestion(std::function<void()> onComplete) {
  sequence_.Kill();
  sequence_ = Engine::Tweening::NewSequence();
  sequence_.SetTarget(this);
  if (Engine::UI::CanvasGroup* board = boardGroup.Get()) sequence_.Append(Engine::Tweening::DoFade(board, 0, duration));
  sequence_.AppendInterval(0);
  sequence_.OnComplete([this, onComplete = std::move(onComplete)] {
    // Clicked buttons stay locked during the fade and open before `onComplete`, so that callback
    // can lock them anew if it needs to.
    for (int slot = 0; slot < AnswerCount(); ++slot) SetAnswerInteractable(slot, true);
    if (onComplete) onComplete();
  });
  return sequence_;
}

void Finale::StartAnimIn(std::function<void()> onComplete) {
  if (Engine::UI::CanvasGroup* board = boardGroup.Get()) board->SetAlpha(0);
  sequence_.Kill();
  // Keeping the base's sequence here lets ShowQuestion or OnDestroy cut the opening short.
  sequence_ = SetupAnimIn(std::move(onComplete));
  sequence_.Play();
}

void Finale::SetAnswerInteractable(int slot, bool isInteractable) {
  FinaleAnswer* answer = Answer(slot);
  if (UI::UIButton* button = answer ? answer->Button() : nullptr) button->SetInteractable(isInteractable);
}

bool Finale::GetIsAnswerInteractable(int slot) const {
  FinaleAnswer* answer = Answer(slot);
  UI::UIButton* button = answer ? answer->Button() : nullptr;
  // A missing button counts as not interactable.
  return button && button->Interactable();
}

void Finale::ShowCorrectCount(int count, int total) {
  if (UI::PanelFinale* panel = panelCorrect.Get()) panel->ShowCorrect(count, total);
}

void Finale::ShowQuestionCount(int count, int total) {
  if (UI::PanelFinale* panel = panelQuestions.Get()) panel->ShowQuestions(count, total);
}

// The sequence's callback uses this view, so it must not outlive it.
void Finale::OnDestroy() { sequence_.Kill(); }

void Finale::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "panelCorrect", panelCorrect);
  ctx.ReadRef(data, "panelQuestions", panelQuestions);
  ctx.ReadRef(data, "boardGroup", boardGroup);
  ctx.ReadRef(data, "questionLabel", questionLabel);
  ctx.ReadRef(data, "questionImage", questionImage);
  ctx.ReadRef(data, "questionPanel", questionPanel);
  ctx.ReadRefList(data, "answers", answers);
}

}  // namespace Views
