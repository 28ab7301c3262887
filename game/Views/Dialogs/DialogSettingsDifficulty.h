#pragma once
// The difficulty presets: four toggles (novice, casual, expert, pro) with the settings base's
// apply and cancel.
#include "engine/core/Object.h"
#include "game/UI/UIToggleButton.h"
#include "game/Views/Dialogs/DialogSettingsBase.h"

namespace Views {

class DialogSettingsDifficulty : public DialogSettingsBase {
 public:
  Engine::Ref<UI::UIToggleButton> noviceToggle;
  Engine::Ref<UI::UIToggleButton> casualToggle;
  Engine::Ref<UI::UIToggleButton> expertToggle;
  Engine::Ref<UI::UIToggleButton> proToggle;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
