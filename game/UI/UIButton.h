#pragma once
// The button every view uses: a click (any pointer button) runs its listeners, at once or after
// an authored delay. A button with a pending delayed click takes no further click, and a delayed
// click whose button stopped being interactable meanwhile (its view began closing) is dropped.
#include <functional>
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/ui/UIEvent.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/UIButtonBehaviour.h"

namespace UI {

class UIButton : public UIButtonBehaviour {
 public:
  Engine::UI::UIEvent<> onClick;

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  // A click from code, through the same rules as the pointer's.
  void Click();
  bool GetIsClickPending() const { return isClicked_; }

 protected:
  // The delayed click: waits clickDelay seconds of game time, then plays the sound, clears the
  // highlight and runs the listeners. Canceled when the button is destroyed.
  Engine::Task<void> OnClick(Engine::CancellationToken cancellation);

 private:
  void RunClick();
  static const std::shared_ptr<Loomlog::ILog> log;
};

// A screen's wiring: every listener of the button removed, then `handler` added (nothing without
// a button).
void Wire(UIButton* button, std::function<void()> handler);
template <class C>
void Wire(UIButton* button, C* owner, void (C::*handler)()) {
  if (button) button->onClick.ReplaceListeners(owner, handler);
}

}  // namespace UI
