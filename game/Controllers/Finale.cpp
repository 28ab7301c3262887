/*
 * Runs the finale quiz from the first question to the way back to the main menu. StartFlow builds
 * quiz and session once the application is ready, and the view's callbacks then drive a loop: a
 * question is shown, an answer is judged, a popup stands for a moment, and either the same
 * question opens again or the next one follows. quiz_ holds questions and score, session_ holds
 * pause, hint cool-down, end and return, and the view's interactable flag shuts out input between
 * steps. When no question is left, Finish books the score and leaves.
 */
#include "game/Controllers/Finale.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/EngineAwaits.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/Controllers/Dialogs/DialogMenu.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/ScreenSwitch.h"
#include "game/Core/App.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Game/ScoreFloatManager.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Playkit/Saturating.h"
#include "game/UI/Localize.h"
#include "game/UI/PopupMiniGame.h"
#include "game/Views/Finale.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::Finale, "Controllers.Finale");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> Finale::log = Loomlog::LogManager::GetLogger("Finale");

namespace {
std::int32_t DrawSeed() { return Engine::Random::Range(0, INT_MAX); }
}  // namespace

// Equal draws of 7 become 7 and 8; at INT_MAX - 1 the answers' seed wraps to 0 instead of growing
// further.
Finale::Finale() : questionSeed_(DrawSeed()), answerSeed_(DrawSeed()) {
  // Two draws in a row may meet; the answers' generator then takes the next seed.
  if (answerSeed_ == questionSeed_) answerSeed_ = questionSeed_ == INT_MAX - 1 ? 0 : questionSeed_ + 1;
}

// Each lookup may come back empty: without the menu dialog the menu button does nothing, without
// the notification Finish leaves at once, and without the key handler no back key is registered.
void Finale::Inject(Engine::Di::Container& c) {
  ControllerBase::Inject(c);
  backKeyHandler = c.TryResolve<Core::BackKeyHandler>();
  dialogMenu = c.TryResolve<DialogMenu>();
  dialogNotification = c.TryResolve<DialogNotification>();
}

void Finale::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadAsset(data, "questionInfos", questionInfos);
  ctx.Read(data, "scoreCorrect", scoreCorrect);
  ctx.Read(data, "scoreInCorrect", scoreInCorrect);
  ctx.Read(data, "hintTimer", hintTimer);
  ctx.Read(data, "popupDelay", popupDelay);
  ctx.ReadAsset(data, "popupMiniGame", popupMiniGame);
  ctx.Read(data, "popupPosition", popupPosition);
  ctx.Read(data, "floatLift", floatLift);
  ctx.ReadRef(data, "finaleView", finaleView);
  ctx.ReadRef(data, "scoreFloatManager", scoreFloatManager);
  // Authored times are forced into range after reading, so a hintTimer of 90 becomes 60 and a
  // popupDelay of -1 becomes 0.
  hintTimer = std::clamp(hintTimer, 0.f, 60.f);
  popupDelay = std::clamp(popupDelay, 0.f, 1.f);
}

void Finale::Start() {
  const ScreenSwitch::Services services = ScreenSwitch::Services::From(container, nullptr, backKeyHandler);
  // The flow is not awaited here, so Update can run before quiz_ exists; UpdateHintButton
  // therefore tests it.
  ScreenSwitch::Guard(services, "Finale.Start", StartFlow()).Forget();
}

void Finale::SetInteractable(bool isInteractable) {
  if (Views::Finale* view = finaleView.Get()) view->SetIsInteractable(isInteractable);
}

Engine::Task<void> Finale::StartFlow() {
  // Reached from the main menu the start-up has run; opened on its own the player's progress is
  // needed for the total, so the start-up is awaited either way.
  if (app) {
    Engine::Task<void> init = app->Init();
    co_await init;
  }
  Views::Finale* view = finaleView.Get();
  if (!view) {
    log->Warning("the screen has no view: nothing to ask");
    co_return;
  }
  std::vector<Game::FinaleQuizQuestion> questions;
  if (questionInfos) {
    // A question that fails the check against the view's number of answers is logged and skipped.
    // Its place in the asset is kept as source: if entry 0 is skipped, the first question kept has
    // source 1 and still finds its own sprite.
    for (std::size_t i = 0; i < questionInfos->questions.size(); ++i) {
      const Game::FinaleQuestionInfo& info = questionInfos->questions[i];
      Game::FinaleQuizQuestion question{info.question, info.answers, static_cast<int>(i)};
      if (auto problem = Game::FinaleQuiz::Validate(question, view->AnswerCount())) {
        log->Warning("{Problem}: left out", *problem);
        continue;
      }
      questions.push_back(std::move(question));
    }
  }
  // No hint limit and no clock: only the cool-down, which keeps the button off until the dial has
  // shrunk away.
  Game::PlaySession::Settings settings;
  settings.hintCooldown = view->HintCooldownSpan(hintTimer);
  session_ = Game::PlaySession(settings);
  quiz_ = std::make_unique<Game::FinaleQuiz>(std::move(questions),
                                             Game::FinaleQuiz::Settings{view->AnswerCount(), scoreCorrect, scoreInCorrect},
                                             questionSeed_, answerSeed_);
  log->Debug("seeds {QuestionSeed} {AnswerSeed}", questionSeed_, answerSeed_);
  // Input stays off until the first question has been shown. The back key is gated by the same
  // flag, through the predicate given here.
  SetInteractable(false);
  if (backKeyHandler)
    backKeyHandler->Register(Owner(), [this] { return finaleView && finaleView->GetIsInteractable(); },
                             [this] { OnBackKeyEvent(); });
  Wire(view->MenuButton(), [this] { OnMenuButtonClicked(); });
  Wire(view->HintButton(), [this] { OnHintButtonClicked(); });
  view->Setup([this](int slot) { OnButtonClicked(slot); });
  view->ShowScore(0, false);
  view->ShowCorrectCount(0, quiz_->Total());
  view->ShowQuestionCount(0, quiz_->Total());
  view->StartAnimIn([this] { StartQuestions(); });
}

void Finale::StartQuestions() {
  SetInteractable(false);
  session_.Begin();
  ShowNextQuestion();
}

void Finale::Update() {
  if (session_.Advance(Engine::Time::DeltaTime()).hintReady) UpdateHintButton();
}

void Finale::ShowNextQuestion() {
  Views::Finale* view = finaleView.Get();
  if (!quiz_ || !view) return;
  if (!quiz_->NextQuestion()) {
    log->Information("FINALE COMPLETE!");
    Finish();
    return;
  }
  const Game::FinaleQuizQuestion& question = *quiz_->Current();
  // source indexes the asset and not the shuffled order, so the picture belongs to its question.
  Engine::Sprite* sprite = questionInfos ? questionInfos->questions[static_cast<std::size_t>(question.source)].sprite : nullptr;
  // One line per deal, so a scripted run can find the right button.
  std::string deal;
  // With four slots and the third one right this gives 0010.
  for (const Game::FinaleQuiz::Slot& slot : quiz_->Slots()) deal += slot.isCorrect ? "1" : "0";
  log->Debug("question {Question} answers {Deal}", question.question, deal);
  view->SetupQuestion(question.question, sprite, quiz_->Slots());
  view->ShowQuestion([this] { OnQuestionShown(); });
}

void Finale::OnQuestionShown() {
  Views::Finale* view = finaleView.Get();
  if (!view || !quiz_) return;
  GiveHintButtonBack();
  view->ShowQuestionCount(quiz_->Count(), quiz_->Total());
  SetInteractable(true);
  // The buttons grew in under a pointer that may not have moved since.
  view->CheckIfMouseOver();
}

void Finale::UpdateHintButton() {
  // Looks at the quiz and not at the cool-down, so callers come here when the cool-down is over or
  // has just been ended.
  if (Views::Finale* view = finaleView.Get()) view->SetHintInteractable(quiz_ && quiz_->GetCanUseHint());
}

void Finale::GiveHintButtonBack() {
  session_.EndHintCooldown();
  UpdateHintButton();
}

void Finale::OnButtonClicked(int slot) {
  Views::Finale* view = finaleView.Get();
  if (!quiz_ || !view || session_.GetIsCompleted() || session_.GetIsReturning()) return;
  // Choose can refuse a slot; then neither score nor popup follows.
  const std::optional<Game::FinaleQuiz::Answer> answer = quiz_->Choose(slot);
  if (!answer) return;
  log->Method("correct {IsCorrect}", answer->isCorrect, "OnButtonClicked");
  view->ShowScore(answer->score, true);
  Views::FinaleAnswer* chosen = view->Answer(slot);
  // Just above the button chosen, so its answer stays readable: the screen has no world camera
  // whose origin would be its centre.
  if (answer->score > 0 && scoreFloatManager) {
    // The local point is half the button's height plus floatLift: a button 120 high with a lift of
    // 40 gives y 100. The condition above looks at the running score, so a wrong answer taking it
    // from 200 to 150 still floats its points, while one that leaves 0 or less floats none.
    Engine::LayoutRect* at = chosen ? chosen->GetLayoutRect() : nullptr;
    scoreFloatManager->ShowScore(answer->delta, at ? at->TransformPoint({0, at->SizeDelta().y * 0.5f + floatLift, 0}) : Engine::Vector3{});
  }
  if (answer->isCorrect) {
    view->ShowCorrectCount(quiz_->Correct(), quiz_->Total());
    if (chosen) chosen->ShowMark(true);
  }
  RunPopup(answer->isCorrect).Forget();
}

// Shows the verdict, waits, then either reopens the same question or asks for the next. The screen
// may be gone after a wait, so self is tested before members are touched again. If no popup could
// be made, only the short waits remain.
Engine::Task<void> Finale::RunPopup(bool isCorrect) {
  const Engine::CancellationToken token = Engine::GetDestroyCancellationToken(*this);
  // The screen may go while the popup stands (the quiz left from elsewhere).
  const Engine::Ref<Finale> self(this);
  // Also shuts the menu, the hint and the back key, whose handlers test this flag, so the pause
  // menu cannot be opened from them while the popup stands.
  SetInteractable(false);
  Views::Finale* view = finaleView.Get();
  Engine::Ref<UI::PopupMiniGame> popup;
  if (popupMiniGame && view && view->Owner()->Parent()) {
    Engine::SceneObject* parent = view->Owner()->Parent();
    Engine::SceneObject* made = container ? container->InstantiatePrefab(*popupMiniGame, parent) : nullptr;
    popup = made ? made->GetComponent<UI::PopupMiniGame>() : nullptr;
    if (made) {
      made->SetAsLastSibling();
      // Between the answers and the bottom bar, clear of the question's picture.
      if (Engine::LayoutRect* rect = made->GetLayoutRect()) rect->SetAnchoredPosition(popupPosition);
    }
  }
  if (UI::PopupMiniGame* shown = popup.Get()) {
    Engine::Task<void> open = shown->Open(UI::Localize::GetText(isCorrect ? "FINALE_CORRECT" : "FINALE_INCORRECT"));
    co_await open;
  }
  co_await Engine::Tasks::EndOfFrame();
  if (!self) co_return;
  co_await Engine::Tasks::Delay(popupDelay, token);
  if (!self) co_return;
  if (UI::PopupMiniGame* shown = popup.Get()) shown->Close();
  // Once the quiz has ended or the return has begun the buttons must stay off, so the flow stops
  // before giving them back.
  if (session_.GetIsCompleted() || session_.GetIsReturning()) co_return;
  GiveHintButtonBack();
  // A wrong answer keeps the question on screen; a right one hides it, and the next is dealt when
  // the hiding is done.
  if (!isCorrect) {
    SetInteractable(true);
    if (Views::Finale* v = finaleView.Get()) v->CheckIfMouseOver();
    co_return;
  }
  if (Views::Finale* v = finaleView.Get()) v->HideQuestion([this] { ShowNextQuestion(); });
}

void Finale::OnHintButtonClicked() {
  Views::Finale* view = finaleView.Get();
  // RequestHint stands last so that the session is asked only when the quiz, the view and the
  // input lock allow a hint.
  if (!quiz_ || !view || !view->GetIsInteractable() || !session_.RequestHint(quiz_->GetCanUseHint())) return;
  const std::optional<int> removed = quiz_->RemoveInCorrectAnswer();
  if (!removed) return;
  view->SetAnswerInteractable(*removed, false);
  // The session counts the cool-down; the dial shows it.
  view->ShowHint(hintTimer);
}

void Finale::OnMenuButtonClicked() {
  Views::Finale* view = finaleView.Get();
  if (!view || !view->GetIsInteractable() || !dialogMenu || !session_.GetCanOpenMenu()) return;
  SetInteractable(false);
  session_.Pause();
  view->OnPause(true);
  dialogMenu->Load();
  dialogMenu->SetEnableMapButton(false);
  dialogMenu->SetOnReturnToMainMenu([this](bool isSkipped) { ReturnToMainMenu(isSkipped); });
  dialogMenu->OnAfterClose([this](DialogMenu&) {
    // Resume is called first so that the session can run again. If it refuses, or the player is on
    // the way out, the view stays paused and locked.
    if (!session_.Resume() || session_.GetIsReturning()) return;
    if (Views::Finale* v = finaleView.Get()) v->OnPause(false);
    SetInteractable(true);
  });
  dialogMenu->Open(0);
}

void Finale::ReturnToMainMenu(bool /*isSkipped*/) {
  if (session_.GetIsReturning()) return;
  PlaySfx("click");
  SetInteractable(false);
  const ScreenSwitch::Services services = ScreenSwitch::Services::From(container, nullptr, backKeyHandler);
  ScreenSwitch::Guard(services, "Finale.ReturnToMainMenu", Return()).Forget();
}

// A second call finds the return already begun and ends at the first line, so the screen is not
// left twice.
Engine::Task<void> Finale::Return() {
  if (!session_.BeginReturn()) co_return;
  const ScreenSwitch::Services services = ScreenSwitch::Services::From(container, nullptr, backKeyHandler);
  Engine::Task<void> leave = ScreenSwitch::Leave(services, Engine::Ref<UI::UIControllerView>(finaleView.Get()),
                                                 Screens::Finale, Screens::MainMenu, false);
  co_await leave;
}

void Finale::Finish() {
  // A false from Complete ends the call, so a quiz that is already over is not booked again.
  if (!quiz_ || !session_.Complete()) return;
  SetInteractable(false);
  const std::optional<Game::PlaySession::Result> result = session_.CommitResult(quiz_->Score(), false);
  // The session's result joins the total, 1200 and 350 making 1550, and is saved at once. Without
  // profiles the total changes but is not saved here.
  if (playerProgress && result) {
    playerProgress->SetTotalScore(Playkit::Saturating::Add(playerProgress->TotalScore(), result->score));
    if (playerProfiles) playerProgress->Save(playerProfiles->GetPlayerProfileDataPath());
  }
  log->Information("finale score {Score} correct {Correct} of {Total} total {TotalScore}",
                   {quiz_->Score(), quiz_->Correct(), quiz_->Total(), playerProgress ? playerProgress->TotalScore() : quiz_->Score()});
  // Used directly when there is no dialog, otherwise after the notice has closed, so that the
  // screen does not go away under it.
  const auto leave = [this] {
    const ScreenSwitch::Services services = ScreenSwitch::Services::From(container, nullptr, backKeyHandler);
    ScreenSwitch::Guard(services, "Finale.Return", Return()).Forget();
  };
  if (!dialogNotification) {
    leave();
    return;
  }
  dialogNotification->Load();
  // The notice says what the quiz earned.
  const std::string body = Engine::Text::Format(Engine::Text::Culture::Current(), UI::Localize::GetText("FINALE_CONGRATULATIONS"),
                                                Engine::Text::Format(Engine::Text::Culture::Current(), "{0:N0}", quiz_->Score()));
  dialogNotification->SetTitle(UI::Localize::GetText("CONGRATULATIONS")).SetBody(body);
  dialogNotification->OnAfterClose([leave](DialogNotification&) { leave(); });
  dialogNotification->Open(0);
}

}  // namespace Controllers
