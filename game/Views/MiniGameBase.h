#pragma once
// The base of every mini-game screen's view: the hint, menu, help and skip buttons, the top and
// bottom bars that slide in when the screen starts, the score counter and the hint stopwatch.
// The mini-game base controller drives it; each game's view derives it.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/UI/Panel.h"
#include "game/UI/PanelMiniGame.h"
#include "game/UI/StopWatch.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIControllerView.h"

namespace Views {

class MiniGameBase : public UI::UIControllerView {
 public:
  UI::UIButton* HintButton() const;
  UI::UIButton* HelpButton() const;
  UI::UIButton* MenuButton() const;
  UI::UIButton* SkipButton() const;

  // The paused slide-in of both bars together; it calls `onAnimComplete` at its end.
  Engine::Tweening::Sequence SetupAnimIn(std::function<void()> onAnimComplete);
  void StartAnimIn(Engine::Tweening::Sequence sequence) { sequence.Play(); }
  // false: the disabled look, no clicks. true with forceOverride: the look cleared. true alone:
  // nothing changes.
  void SetupHint(bool isEnabled, bool forceOverride);
  // The hint button stops taking clicks while the stopwatch counts `t` seconds down; the caller
  // decides what the button becomes at the end (SetHintInteractable).
  void ShowHint(float t);
  // How long the dial of a `t` seconds' countdown stays up, its grow-in and shrink-out included.
  float HintCooldownSpan(float t) const;
  void SetHintInteractable(bool isInteractable);
  bool GetIsHintInteractable() const;
  void ShowScore(int newScore, bool animate);
  virtual void OnPause(bool isPaused);

  Engine::Ref<UI::UIButtonContainer> hintButtonContainer;
  Engine::Ref<UI::UIButtonContainer> menuButtonContainer;
  Engine::Ref<UI::UIButtonContainer> helpButtonContainer;
  Engine::Ref<UI::UIButtonContainer> skipButtonContainer;
  Engine::Ref<UI::Panel> panelTop;
  Engine::Ref<UI::Panel> panelBottom;
  Engine::Ref<UI::PanelMiniGame> panelScore;
  Engine::Ref<UI::StopWatch> hintStopWatch;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
