#pragma once
// The title screen's view: the background, the logo that slides in, the central title group that
// scales in, the build line in a corner, and the collector's-edition badge.
#include "engine/core/Object.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/UI/UIControllerView.h"

namespace Views {

class Title : public UI::UIControllerView {
 public:
  Engine::Ref<Engine::UI::CanvasGroup> backgroundCanvasGroup;
  Engine::Ref<Engine::UI::CanvasGroup> logoCanvasGroup;
  Engine::Ref<Engine::UI::Label> buildInfo;
  Engine::Ref<Engine::LayoutRect> logo;
  Engine::Ref<Engine::LayoutRect> central;
  Engine::Ref<Engine::UI::Image> collectorsEdition;
  float fadeDuration = 0.5f;
  float waitDuration = 0.5f;
  float logoFadeOut = 0.5f;
  float logoWait = 0.25f;
  Engine::Vector3 scale{1, 1, 1};

  Engine::UI::Label* BuildInfo() const { return buildInfo.Get(); }

  void ShowCollectorsEdition(bool value);
  // Paused: `waitDuration`, then the view from 0 to 1 over `fadeDuration` (0 at once).
  Engine::Tweening::Sequence OnFadeIn();
  // Paused: the logo slides in from the left (the badge scales with it when shown), the central
  // group scales in, then `waitDuration`. The start values are set at once.
  Engine::Tweening::Sequence OnAnimIn();
  // Plays at once: the background fades, then the logo with the build line.
  Engine::Tweening::Sequence OnFadeOut();

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Views
