#pragma once
// Page 1 of the difficulty settings: the time mode, the hint mode and the super hint, one row of
// toggles each, and a continue button that leads on to page 2 (the apply button of the settings
// base is not used; its cancel button is).
#include "engine/core/Object.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIMultiTextGroup.h"
#include "game/UI/UIToggleButton.h"
#include "game/Views/Dialogs/DialogSettingsBase.h"

namespace Views {

class DialogSettingsDifficultySet1 : public DialogSettingsBase {
 public:
  Engine::Ref<UI::UIMultiTextGroup> titleGroup;
  Engine::Ref<UI::UIButtonContainer> continueButtonContainer;
  Engine::Ref<UI::UIToggleButton> noTimerToggleButton;
  Engine::Ref<UI::UIToggleButton> relaxedModeToggleButton;
  Engine::Ref<UI::UIToggleButton> timedToggleButton;
  Engine::Ref<UI::UIToggleButton> unlimitedHintsToggleButton;
  Engine::Ref<UI::UIToggleButton> oneHintPerLevelToggleButton;
  Engine::Ref<UI::UIToggleButton> noHintsToggleButton;
  Engine::Ref<UI::UIToggleButton> superHintToggleButton;
  Engine::Ref<UI::UIToggleButton> noSuperHintToggleButton;

  UI::UIMultiTextGroup* TitleGroup() const { return titleGroup.Get(); }
  UI::UIButtonContainer* ContinueButtonContainer() const { return continueButtonContainer.Get(); }
  UI::UIButton* ContinueButton() const {
    UI::UIButtonContainer* c = ContinueButtonContainer();
    return c ? c->Button() : nullptr;
  }
  UI::UIToggleButton* NoTimerToggleButton() const { return noTimerToggleButton.Get(); }
  UI::UIToggleButton* RelaxedModeToggleButton() const { return relaxedModeToggleButton.Get(); }
  UI::UIToggleButton* TimedToggleButton() const { return timedToggleButton.Get(); }
  UI::UIToggleButton* UnlimitedHintsToggleButton() const { return unlimitedHintsToggleButton.Get(); }
  UI::UIToggleButton* OneHintPerLevelToggleButton() const { return oneHintPerLevelToggleButton.Get(); }
  UI::UIToggleButton* NoHintsToggleButton() const { return noHintsToggleButton.Get(); }
  UI::UIToggleButton* SuperHintToggleButton() const { return superHintToggleButton.Get(); }
  UI::UIToggleButton* NoSuperHintToggleButton() const { return noSuperHintToggleButton.Get(); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
