#pragma once
// The finale quiz's view: the bars, score and hint stopwatch of a mini-game screen, the counters
// of right answers and of questions, and the question board (its text, its picture and the answer
// buttons) with its animations.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/LayoutRect.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Game/FinaleQuiz.h"
#include "game/Game/PanelFinale.h"
#include "game/UI/Localize.h"
#include "game/Views/FinaleAnswer.h"
#include "game/Views/MiniGameBase.h"

namespace Engine {
class Sprite;
}

namespace Views {

class Finale : public MiniGameBase {
 public:
  // Every answer button: on a click it stops taking clicks, then `onButtonClicked` runs with its
  // place.
  void Setup(std::function<void(int)> onButtonClicked);
  // The question's term and picture; each button its answer of the deal.
  void SetupQuestion(const std::string& questionTerm, Engine::Sprite* sprite, const std::vector<Game::FinaleQuiz::Slot>& slots);
  // The board shown and the buttons, the question and its picture scaled in together.
  Engine::Tweening::Sequence ShowQuestion(std::function<void()> onComplete);
  // The board faded out; every button takes clicks again.
  Engine::Tweening::Sequence HideQuestion(std::function<void()> onComplete);
  // The board hidden and both bars moved in.
  void StartAnimIn(std::function<void()> onComplete);
  void SetAnswerInteractable(int slot, bool isInteractable);
  bool GetIsAnswerInteractable(int slot) const;
  void ShowCorrectCount(int count, int total);
  void ShowQuestionCount(int count, int total);
  int AnswerCount() const { return static_cast<int>(answers.size()); }
  FinaleAnswer* Answer(int slot) const;
  // Each answer button's hover highlight follows the pointer again (after input comes back).
  void CheckIfMouseOver();

  Engine::Ref<UI::PanelFinale> panelCorrect;
  Engine::Ref<UI::PanelFinale> panelQuestions;
  Engine::Ref<Engine::UI::CanvasGroup> boardGroup;
  Engine::Ref<UI::Localize> questionLabel;
  Engine::Ref<Engine::UI::Image> questionImage;
  Engine::Ref<Engine::LayoutRect> questionPanel;
  std::vector<Engine::Ref<FinaleAnswer>> answers;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::Tweening::Sequence sequence_;
};

}  // namespace Views
