/*
 * Links a mute switch, a volume slider and one icon. Slider changes pick the icon's sprite and may
 * release the switch; switch changes fade the icon in or out. Start connects the listeners and
 * OnDestroy removes the same ones.
 */
#include "game/Views/VolumeToggle.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/ui/Tweens.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::VolumeToggle, "Views.VolumeToggle");

namespace Views {

// Tested from the ends inwards: 0.6 fails the first upper test and gives 2, 0.3 fails both and
// gives 1.
int VolumeToggle::StageFor(float volume) {
  if (volume <= SilentVolume) return 0;
  if (volume > 0.6f) return 3;
  if (volume > 0.3f) return 2;
  return 1;
}

void VolumeToggle::Start() {
  // The switch is looked up on this same object; Deserialize does not read it.
  toggle = GetComponent<UI::UIToggleButton>();
  if (UI::UIToggleButton* t = toggle.Get()) {
    t->onValueChanged.AddListener(this, &VolumeToggle::OnToggleChanged);
    FadeIcon(t->IsOn());
    // When muted at the start no sprite is picked, and the stage stays -1 until the slider moves.
    if (!t->IsOn())
      if (Engine::UI::Slider* s = slider.Get()) ShowStage(s->Value());
  }
  if (Engine::UI::Slider* s = slider.Get()) s->onValueChanged.AddListener(this, &VolumeToggle::OnSliderChanged);
}

void VolumeToggle::OnDestroy() {
  fade_.Kill();
  if (UI::UIToggleButton* t = toggle.Get()) t->onValueChanged.RemoveListener(this, &VolumeToggle::OnToggleChanged);
  if (Engine::UI::Slider* s = slider.Get()) s->onValueChanged.RemoveListener(this, &VolumeToggle::OnSliderChanged);
}

void VolumeToggle::OnToggleChanged(bool isOn) { FadeIcon(isOn); }

void VolumeToggle::OnSliderChanged(float value) {
  ShowStage(value);
  // Dragging down to silence leaves the switch as it is.
  if (StageFor(value) == 0) return;
  if (UI::UIToggleButton* t = toggle.Get()) t->SetIsOn(false);
}

void VolumeToggle::ShowStage(float value) {
  // Recorded even if the list has no sprite for this stage; the icon then keeps its previous one.
  stage_ = StageFor(value);
  Engine::UI::Image* icon = image.Get();
  if (icon && static_cast<std::size_t>(stage_) < stages.size() && stages[static_cast<std::size_t>(stage_)])
    icon->SetSprite(stages[static_cast<std::size_t>(stage_)]);
}

void VolumeToggle::FadeIcon(bool isMuted) {
  Engine::UI::Image* icon = image.Get();
  if (!icon) return;
  // The running fade is ended first, so that two tweens never drive the icon's alpha in opposite
  // directions after quick toggling.
  fade_.Kill();
  fade_ = Engine::Tweening::DoFade(icon, isMuted ? 0.0f : 1.0f, FadeDuration);
}

void VolumeToggle::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "slider", slider);
  ctx.ReadRef(data, "image", image);
  ctx.ReadAssetList(data, "stages", stages);
}

}  // namespace Views
