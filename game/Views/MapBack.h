#pragma once
// The view of the background map of the states: the map, its states and the overlay laid over
// it once the entrance is done. Prepared when its scene starts, before the controller's sequence
// (the controller's object comes after the canvas in the scene, so its start runs later): the
// states' scale follows the resolution from then on, and a map that will make its entrance
// starts transparent with its states scaled out.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Panekit/CanvasGroupBehaviour.h"

namespace Core {
class App;
}

namespace Views {

class USStates;

class MapBack : public Panekit::CanvasGroupBehaviour {
 public:
  void Inject(Engine::Di::Container& container) override;

  // Coming from the title (or the start-up's "main"): the map makes its entrance.
  bool GetCanAnimIn() const;
  // The canvas group's alpha to 1 over `fadeInDuration`; ends canceled with `cancellation`.
  Engine::Task<void> FadeInAsync(Engine::CancellationToken cancellation = {});
  // The entrance; it plays at once and dies with the view.
  Engine::Tweening::Sequence AnimIn(const std::vector<std::string>& availableStates);
  // The overlay's alpha to `overlayAlpha` over `overlayDuration`; not awaited.
  void FadeInOverlay();
  // After a level: the final picture at once.
  void OnReturnToMapBack(const std::vector<std::string>& availableStates);

  USStates* States() const { return usStates.Get(); }

  float overlayAlpha = 0;
  Engine::Ref<USStates> usStates;
  Engine::Ref<Engine::UI::Image> overlay;
  float overlayDuration = 0.5f;
  float startDelay = 0.2f;
  float scaleInDelay = 0.03f;
  float scaleInDuration = 0.35f;
  float waitDuration = 0.3f;
  float fadeInDuration = 0.5f;
  Engine::Tweening::Ease ease = Engine::Tweening::Ease::Linear;
  Engine::Vector3 scaleActive{0.2f, 0.2f, 0.2f};

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  // A name of the list, compared exactly.
  static bool GetIsAvailable(const std::vector<std::string>& availableStates, const std::string& name);

  Engine::Ref<Core::App> app;
};

}  // namespace Views
