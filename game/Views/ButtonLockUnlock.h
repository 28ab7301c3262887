#pragma once
// The button of a feature the player unlocks by playing (unlimited mode, bonus mini-games, the
// finale): while locked it shows its locks and how far the player is ("VALUE" of "TOTAL") and takes
// no clicks; the first unlock plays an animation; afterwards it is a plain button.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenSlot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace UI {
class Localize;
class UIButtonContainer;
}  // namespace UI

namespace Views {

class ButtonLockUnlock : public Engine::Component {
 public:
  Engine::Ref<UI::UIButtonContainer> buttonContainer;
  Engine::Ref<UI::Localize> labelParams;
  Engine::Ref<Engine::UI::Label> label;
  // The animation uses the first two of each.
  std::vector<Engine::Ref<Engine::UI::Image>> locks;
  std::vector<Engine::Ref<Engine::UI::Image>> unlocks;
  float fadeOutDuration = 0.3f;
  float fadeOutLocksDuration = 0.4f;
  float scaleDuration = 0.4f;
  float waitDuration = 0.8f;

  UI::UIButtonContainer* ButtonContainer() const { return buttonContainer.Get(); }

  // The label's "VALUE" and "TOTAL", in decimal.
  void SetCounts(int count, int total);
  // Without animation (or while locked) the final look at once; animated, the locks fade and the
  // unlock pictures pop, then the button takes clicks and onAnimComplete runs.
  void Unlock(bool isUnlocked, bool animate, std::function<void()> onAnimComplete);
  bool GetIsAnimating() const { return animation_.GetIsActive(); }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override { animation_.Kill(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  void SetInteractable(bool value);
  void ShowFinal(bool isUnlocked);

  Engine::Tweening::TweenSlot animation_;
};

}  // namespace Views
