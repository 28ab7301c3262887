#pragma once
// The one tooltip view of a screen: an optional header and a content, wrapped at an authored
// width only when a text is longer than the wrap limit, following the pointer towards the screen
// centre. It opens by scale or fade (a move style shows nothing) and closes likewise, hidden at
// the end of its close.
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/TweenSlot.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/Panekit/CanvasGroupBehaviour.h"
#include "game/UI/TransitionState.h"

namespace UI {

class Tooltip : public Panekit::CanvasGroupBehaviour {
 public:
  // Terms; an empty header hides the header label.
  void SetText(const std::string& content, const std::string& header);
  void Open();
  void Close();
  // Pivot and position from a pointer position in screen pixels.
  void Follow(Engine::Vector2 pointer, Engine::Vector2 screen);

  Engine::Ref<Engine::UI::Label> headerField;
  Engine::Ref<Engine::UI::Label> contentField;
  Engine::Ref<Engine::UI::LayoutElement> layoutElement;
  int characterWrapLimit = 80;
  TransitionState openTransitionState;
  TransitionState closeTransitionState;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Update() override;
  void OnDestroy() override { tween_.Kill(); }

 private:
  Engine::Tweening::TweenSlot tween_;
};

}  // namespace UI
