#pragma once
// The view of the pause menu: main menu, map, settings slot (it acts as options), help, support
// and resume buttons.
#include "engine/core/Object.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"

namespace Views {

class DialogMenu : public Dialog {
 public:
  UI::UIButton* MainMenuButton() const { return ButtonOf(mainMenuButtonContainer); }
  UI::UIButton* MapButton() const { return ButtonOf(mapButtonContainer); }
  UI::UIButton* SettingsButton() const { return ButtonOf(settingsButtonContainer); }
  UI::UIButton* HelpButton() const { return ButtonOf(helpButtonContainer); }
  UI::UIButton* SupportButton() const { return ButtonOf(supportButtonContainer); }
  UI::UIButton* ResumeButton() const { return ButtonOf(resumeButtonContainer); }
  UI::UIButtonContainer* SettingsButtonContainer() const { return settingsButtonContainer.Get(); }
  // Shows or hides the map button's container.
  void SetEnableMapButton(bool enable);

  Engine::Ref<UI::UIButtonContainer> mainMenuButtonContainer;
  Engine::Ref<UI::UIButtonContainer> mapButtonContainer;
  Engine::Ref<UI::UIButtonContainer> settingsButtonContainer;
  Engine::Ref<UI::UIButtonContainer> helpButtonContainer;
  Engine::Ref<UI::UIButtonContainer> supportButtonContainer;
  Engine::Ref<UI::UIButtonContainer> resumeButtonContainer;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  static UI::UIButton* ButtonOf(const Engine::Ref<UI::UIButtonContainer>& container) {
    return container ? container->Button() : nullptr;
  }
};

}  // namespace Views
