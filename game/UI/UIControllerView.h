#pragma once
// The base of the full-screen views of the navigation screens: an awaitable fade-out that the
// screen flows await before they unload their scene.
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "game/Panekit/CanvasGroupBehaviour.h"

namespace UI {

class UICanvas;

class UIControllerView : public Panekit::CanvasGroupBehaviour {
 public:
  void Inject(Engine::Di::Container& container) override;

  // The canvas group's alpha to 0 over `duration`; completes when the tween has. A canceled wait
  // kills the tween and ends canceled.
  virtual Engine::Task<void> FadeOutAsync(Engine::CancellationToken cancellation = {});
  // The canvas group's alpha to 1 over `duration`, then `wait` seconds; plays at once and dies
  // with the view.
  Engine::Tweening::Sequence FadeInAndWait(float wait);

  float duration = 0.5f;
  UICanvas* Canvas() const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Ref<UICanvas> uiCanvas_;
};

}  // namespace UI
