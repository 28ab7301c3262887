/*
 * Gives the mini-game screens their shared behaviour: the opening slide of the bars, the hint
 * button's states, the score and pausing. A caller builds the slide with SetupAnimIn and starts it
 * later; during play, ShowHint blocks the hint button and starts the stopwatch, which OnPause can
 * hold. Bars, buttons and counters are optional, and a missing one is skipped.
 */
#include "game/Views/MiniGameBase.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/tween/Tweening.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::MiniGameBase, "Views.MiniGameBase");

namespace Views {

namespace {
// Null when the container is not set, and the container's own result is passed on as it is, so
// callers check the button before using it.
UI::UIButton* ButtonOf(const Engine::Ref<UI::UIButtonContainer>& container) {
  return container ? container->Button() : nullptr;
}
}  // namespace

UI::UIButton* MiniGameBase::HintButton() const { return ButtonOf(hintButtonContainer); }
UI::UIButton* MiniGameBase::HelpButton() const { return ButtonOf(helpButtonContainer); }
UI::UIButton* MiniGameBase::MenuButton() const { return ButtonOf(menuButtonContainer); }
UI::UIButton* MiniGameBase::SkipButton() const { return ButtonOf(skipButtonContainer); }

Engine::Tweening::Sequence MiniGameBase::SetupAnimIn(std::function<void()> onAnimComplete) {
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(this);
  // Both bars are inserted at time 0, so they move together and the sequence lasts as long as the
  // slower one: moves of 0.3 and 0.5 seconds would end at 0.5.
  if (UI::Panel* top = panelTop.Get()) sequence.Insert(0, top->DoMoveIn());
  if (UI::Panel* bottom = panelBottom.Get()) sequence.Insert(0, bottom->DoMoveIn());
  // An empty sequence still ends, so a view without bars starts its game too.
  sequence.AppendInterval(0);
  if (onAnimComplete) sequence.OnComplete(std::move(onAnimComplete));
  // Handed back paused, so neither the bars nor the completion callback run until the caller plays
  // it, for example through StartAnimIn.
  sequence.Pause();
  return sequence;
}

void MiniGameBase::SetupHint(bool isEnabled, bool forceOverride) {
  UI::UIButtonContainer* container = hintButtonContainer.Get();
  if (!container) return;
  if (!isEnabled) {
    container->SetDisabled();
  } else if (forceOverride) {
    container->ClearDisabled();
  }
}

void MiniGameBase::ShowHint(float t) {
  // Clicks are blocked even when there is no stopwatch, and the countdown gets no end callback, so
  // nothing here turns the button on again.
  SetHintInteractable(false);
  if (UI::StopWatch* stopWatch = hintStopWatch.Get()) stopWatch->StartCountdown(t, nullptr);
}

float MiniGameBase::HintCooldownSpan(float t) const { return UI::StopWatch::SpanOf(hintStopWatch.Get(), t); }

void MiniGameBase::SetHintInteractable(bool isInteractable) {
  if (UI::UIButton* button = HintButton()) button->SetInteractable(isInteractable);
}

bool MiniGameBase::GetIsHintInteractable() const {
  const UI::UIButton* button = HintButton();
  // A screen without a hint button reports false, the same as one whose button is blocked.
  return button && button->IsInteractable();
}

void MiniGameBase::ShowScore(int newScore, bool animate) {
  if (UI::PanelMiniGame* panel = panelScore.Get()) panel->ShowCount(newScore, animate);
}

void MiniGameBase::OnPause(bool isPaused) {
  if (UI::StopWatch* stopWatch = hintStopWatch.Get()) stopWatch->Pause(isPaused);
}

void MiniGameBase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIControllerView::Deserialize(data, ctx);
  ctx.ReadRef(data, "hintButtonContainer", hintButtonContainer);
  ctx.ReadRef(data, "menuButtonContainer", menuButtonContainer);
  ctx.ReadRef(data, "helpButtonContainer", helpButtonContainer);
  ctx.ReadRef(data, "skipButtonContainer", skipButtonContainer);
  ctx.ReadRef(data, "panelTop", panelTop);
  ctx.ReadRef(data, "panelBottom", panelBottom);
  ctx.ReadRef(data, "panelScore", panelScore);
  ctx.ReadRef(data, "hintStopWatch", hintStopWatch);
}

}  // namespace Views
