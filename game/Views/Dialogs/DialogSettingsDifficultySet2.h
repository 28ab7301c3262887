/*
 * Declares a view that holds references and hands them out. Deserialize fills them, so the
 * accessors are of use only after it has run, and each then returns what its reference points to.
 * The class neither records which toggle is on nor keeps a row to a single choice.
 */
#pragma once
// Page 2 of the difficulty settings: the miss-click penalty, the difficulty of the sequence mode
// and the default word mode, one row of toggles each, with the settings base's apply and cancel.
#include "engine/core/Object.h"
#include "game/UI/UIMultiTextGroup.h"
#include "game/UI/UIToggleButton.h"
#include "game/Views/Dialogs/DialogSettingsBase.h"

namespace Views {

class DialogSettingsDifficultySet2 : public DialogSettingsBase {
 public:
  Engine::Ref<UI::UIMultiTextGroup> titleGroup;
  // The miss-click row has two opposite choices, each with a toggle of its own instead of one
  // switch with two states.
  Engine::Ref<UI::UIToggleButton> noMissClickPenaltyToggleButton;
  Engine::Ref<UI::UIToggleButton> missClickPenaltyToggleButton;
  // The sequence mode row; its timed toggle is not the time mode toggle of the same name on page
  // 1.
  Engine::Ref<UI::UIToggleButton> easyToggleButton;
  Engine::Ref<UI::UIToggleButton> relaxedToggleButton;
  Engine::Ref<UI::UIToggleButton> timedToggleButton;
  Engine::Ref<UI::UIToggleButton> hardToggleButton;
  // The word mode row.
  Engine::Ref<UI::UIToggleButton> wordToggleButton;
  Engine::Ref<UI::UIToggleButton> fiftyFiftyToggleButton;
  Engine::Ref<UI::UIToggleButton> riddleToggleButton;

  UI::UIMultiTextGroup* TitleGroup() const { return titleGroup.Get(); }
  UI::UIToggleButton* NoMissClickPenaltyToggleButton() const { return noMissClickPenaltyToggleButton.Get(); }
  UI::UIToggleButton* MissClickPenaltyToggleButton() const { return missClickPenaltyToggleButton.Get(); }
  UI::UIToggleButton* EasyToggleButton() const { return easyToggleButton.Get(); }
  UI::UIToggleButton* RelaxedToggleButton() const { return relaxedToggleButton.Get(); }
  UI::UIToggleButton* TimedToggleButton() const { return timedToggleButton.Get(); }
  UI::UIToggleButton* HardToggleButton() const { return hardToggleButton.Get(); }
  UI::UIToggleButton* WordToggleButton() const { return wordToggleButton.Get(); }
  UI::UIToggleButton* FiftyFiftyToggleButton() const { return fiftyFiftyToggleButton.Get(); }
  UI::UIToggleButton* RiddleToggleButton() const { return riddleToggleButton.Get(); }

  // Runs the base's reading first, which is what gives ApplyButton and CancelButton their
  // containers on this page.
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
