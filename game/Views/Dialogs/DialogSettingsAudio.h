#pragma once
// The audio settings view: music and effects volume sliders (linear, 0 to 1), their mute switches
// (on means muted) and the two percentage labels.
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/UI/UIToggleButton.h"
#include "game/Views/Dialogs/DialogSettingsBase.h"

namespace Views {

class DialogSettingsAudio : public DialogSettingsBase {
 public:
  Engine::Ref<Engine::UI::Slider> musicSlider;
  Engine::Ref<Engine::UI::Slider> sfxSlider;
  Engine::Ref<UI::UIToggleButton> musicToggle;
  Engine::Ref<UI::UIToggleButton> sfxToggle;
  Engine::Ref<Engine::UI::Label> musicSliderValue;
  Engine::Ref<Engine::UI::Label> sfxSliderValue;

  Engine::UI::Slider* MusicSlider() const { return musicSlider.Get(); }
  Engine::UI::Slider* SfxSlider() const { return sfxSlider.Get(); }
  UI::UIToggleButton* MusicToggle() const { return musicToggle.Get(); }
  UI::UIToggleButton* SfxToggle() const { return sfxToggle.Get(); }
  Engine::UI::Label* MusicSliderValue() const { return musicSliderValue.Get(); }
  Engine::UI::Label* SfxSliderValue() const { return sfxSliderValue.Get(); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
