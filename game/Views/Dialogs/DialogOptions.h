#pragma once
// The options page: buttons to the settings, the customer-support screen and the credits.
#include "engine/core/Object.h"
#include "game/UI/Dialog.h"
#include "game/UI/UIButtonContainer.h"

namespace Views {

class DialogOptions : public Dialog {
 public:
  Engine::Ref<UI::UIButtonContainer> settingsButtonContainer;
  Engine::Ref<UI::UIButtonContainer> supportButtonContainer;
  Engine::Ref<UI::UIButtonContainer> creditsButtonContainer;

  UI::UIButtonContainer* SettingsButton() const { return settingsButtonContainer.Get(); }
  UI::UIButtonContainer* SupportButton() const { return supportButtonContainer.Get(); }
  UI::UIButtonContainer* CreditsButton() const { return creditsButtonContainer.Get(); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
