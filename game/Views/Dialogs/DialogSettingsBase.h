#pragma once
// The base of every settings view and of the new-player form: an apply and a cancel button.
#include "engine/core/Object.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"

namespace UI {
class UIButton;
}

namespace Views {

class DialogSettingsBase : public Dialog {
 public:
  Engine::Ref<UI::UIButtonContainer> applyButtonContainer;
  Engine::Ref<UI::UIButtonContainer> cancelButtonContainer;

  UI::UIButtonContainer* ApplyButtonContainer() const { return applyButtonContainer.Get(); }
  UI::UIButtonContainer* CancelButtonContainer() const { return cancelButtonContainer.Get(); }
  // The containers' buttons; none when the container (or its button) is not authored.
  UI::UIButton* ApplyButton() const;
  UI::UIButton* CancelButton() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
