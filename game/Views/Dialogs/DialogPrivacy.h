#pragma once
// The privacy notice: its text, a button to the language dialog and the button that accepts it.
// Only accepting closes it: a close from anywhere else (the Escape routine of a dialog stack
// below it, the back key) is refused and the notice stays, interactable.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"

namespace Views {

class DialogPrivacy : public Dialog {
 public:
  // A plain toolkit button.
  Engine::Ref<Engine::UI::Button> languagesButton;
  Engine::Ref<UI::UIButtonContainer> acceptButton;

  Engine::UI::Button* LanguagesButton() const { return languagesButton.Get(); }
  UI::UIButtonContainer* AcceptButton() const { return acceptButton.Get(); }

  // Marks the notice accepted and closes it.
  void Accept();
  bool GetIsAccepted() const { return isAccepted_; }

  void Close(bool isImmediate) override;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  bool isAccepted_ = false;
};

}  // namespace Views
