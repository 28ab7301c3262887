#pragma once
// The speaker icon of a mute switch: it follows the volume slider in four stages (silent, low,
// medium, loud) and hides while the switch is on (muted). Raising the volume above silence turns
// the switch off, so a muted channel that is turned up is heard at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/UI/UIToggleButton.h"

namespace Views {

class VolumeToggle : public Engine::Component {
 public:
  static constexpr float SilentVolume = 0.001f;
  static constexpr float FadeDuration = 0.1f;

  // The stage a volume shows: 0 at or below SilentVolume, 1 up to 0.3, 2 up to 0.6, 3 above
  // (each threshold belongs to the stage below it).
  static int StageFor(float volume);

  UI::UIToggleButton* Toggle() const { return toggle.Get(); }
  // The stage shown now; -1 before the first pick.
  int Stage() const { return stage_; }

  Engine::Ref<UI::UIToggleButton> toggle;
  Engine::Ref<Engine::UI::Slider> slider;
  Engine::Ref<Engine::UI::Image> image;
  std::vector<Engine::Sprite*> stages;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  void OnToggleChanged(bool isOn);
  void OnSliderChanged(float value);
  void ShowStage(float value);
  void FadeIcon(bool isMuted);

  Engine::Tweening::Tween fade_;
  int stage_ = -1;
};

}  // namespace Views
