#include "game/UI/UIButton.h"

#include "engine/async/Waits.h"
#include "engine/authoring/Registry.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(UI::UIButton, "UI.UIButton");

namespace UI {

const std::shared_ptr<Loomlog::ILog> UIButton::log = Loomlog::LogManager::GetLogger("UIButton");

void UIButton::OnPointerClick(Engine::UI::PointerEventData&) { Click(); }

void UIButton::Click() {
  if (isClicked_ || !IsInteractable()) return;
  if (clickDelay_ != 0) {
    isClicked_ = true;
    OnClick(Engine::GetDestroyCancellationToken(*this)).Forget();
  } else {
    RunClick();
  }
  ShowSelected();
}

void Wire(UIButton* button, std::function<void()> handler) {
  if (button) button->onClick.ReplaceListeners(std::move(handler));
}

void UIButton::RunClick() {
  PlaySfx();
  SetHighlights(false);
  onClick.Invoke();
}

Engine::Task<void> UIButton::OnClick(Engine::CancellationToken cancellation) {
  try {
    co_await Engine::Tasks::Delay(clickDelay_, cancellation);
  } catch (const Engine::OperationCanceledException& e) {
    log->LogException(e);
    co_return;
  }
  isClicked_ = false;
  if (!IsInteractable()) {
    // The view closes (or the button was switched off) while the click waited: too late to act.
    SetHighlights(false);
    log->Debug("delayed click dropped: {Button} is no longer interactable", Owner() ? Owner()->Name() : std::string());
    co_return;
  }
  RunClick();
}

}  // namespace UI
