#pragma once
// The finale quiz ("finale", over the background map): every question once, in a shuffled order,
// until each is answered right; wrong answers cost points and are taken away, the hint takes one
// wrong answer away and cools down, a popup tells right from wrong. At the end the quiz score joins
// the player's total and the player goes back to the main menu; leaving through the pause menu
// keeps nothing. Its pauses, hint cool-down, end, result and way back are a play session's; it has
// no clock.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "game/Controllers/ControllerBase.h"
#include "game/Game/FinaleQuestionInfo.h"
#include "game/Game/FinaleQuiz.h"
#include "game/Game/PlaySession.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {
class BackKeyHandler;
}
namespace Game {
class ScoreFloatManager;
}
namespace Views {
class Finale;
}

namespace Controllers {

class DialogMenu;
class DialogNotification;

class Finale : public UI::ControllerBase {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  Finale();

  void Inject(Engine::Di::Container& container) override;
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

  void OnButtonClicked(int slot);
  void OnHintButtonClicked();
  void OnMenuButtonClicked();
  void OnBackKeyEvent() { OnMenuButtonClicked(); }
  // The pause menu's way out: nothing of the quiz is kept.
  void ReturnToMainMenu(bool isSkipped);

  // Read by tests and scripted runs.
  const Game::FinaleQuiz* Quiz() const { return quiz_.get(); }
  bool GetIsFinished() const { return session_.GetIsCompleted(); }
  const Game::PlaySession& Session() const { return session_; }

  Game::FinaleQuestions* questionInfos = nullptr;
  int scoreCorrect = 100;
  int scoreInCorrect = -50;
  float hintTimer = 10;
  float popupDelay = 0.2f;
  Engine::Template* popupMiniGame = nullptr;
  // Where the answer's popup stands (canvas units from the centre) and how far above the chosen
  // button its points float.
  Engine::Vector2 popupPosition{0, -500};
  float floatLift = 40;
  Engine::Ref<Views::Finale> finaleView;
  Engine::Ref<Game::ScoreFloatManager> scoreFloatManager;

 protected:
  void Start() override;
  void Update() override;

 private:
  Engine::Task<void> StartFlow();
  void StartQuestions();
  void ShowNextQuestion();
  void OnQuestionShown();
  Engine::Task<void> RunPopup(bool isCorrect);
  void UpdateHintButton();
  // A question appeared or an answer's popup ended: the button is given back now, if the question
  // leaves a wrong answer to take away, whether or not its cool-down is over.
  void GiveHintButtonBack();
  void Finish();
  Engine::Task<void> Return();
  void SetInteractable(bool isInteractable);

  std::unique_ptr<Game::FinaleQuiz> quiz_;
  // Two draws of the engine's source, one per generator, so --seed repeats both and they differ.
  std::int32_t questionSeed_;
  std::int32_t answerSeed_;
  Game::PlaySession session_{Game::PlaySession::Settings{}};
  Core::BackKeyHandler* backKeyHandler = nullptr;
  DialogMenu* dialogMenu = nullptr;
  DialogNotification* dialogNotification = nullptr;
};

}  // namespace Controllers
