#pragma once
// The settings hub's view: the buttons to the language, audio, video and difficulty dialogs, the
// switch that turns the automatic help pages and tooltips off, and the build line.
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIToggleButton.h"
#include "game/Views/Dialogs/DialogSettingsBase.h"

namespace Views {

class DialogSettings : public DialogSettingsBase {
 public:
  Engine::Ref<UI::UIButtonContainer> audioButtonContainer;
  Engine::Ref<UI::UIButtonContainer> difficultyButtonContainer;
  Engine::Ref<UI::UIButtonContainer> languagesButtonContainer;
  Engine::Ref<UI::UIButtonContainer> videoButtonContainer;
  Engine::Ref<UI::UIToggleButton> skipHelpAndTooltips;
  Engine::Ref<Engine::UI::Label> info;

  UI::UIButton* LanguagesButton() const { return ButtonOf(languagesButtonContainer); }
  UI::UIButton* AudioButton() const { return ButtonOf(audioButtonContainer); }
  UI::UIButton* VideoButton() const { return ButtonOf(videoButtonContainer); }
  UI::UIButton* DifficultyButton() const { return ButtonOf(difficultyButtonContainer); }
  UI::UIToggleButton* SkipHelpAndTooltips() const { return skipHelpAndTooltips.Get(); }
  Engine::UI::Label* Info() const { return info.Get(); }

  // Show or hide the button's container.
  void ShowDifficultySettings(bool isShown);
  void ShowVideoSettings(bool isShown);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  static UI::UIButton* ButtonOf(const Engine::Ref<UI::UIButtonContainer>& container) {
    UI::UIButtonContainer* c = container.Get();
    return c ? c->Button() : nullptr;
  }
};

}  // namespace Views
