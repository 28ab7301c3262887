#pragma once
// A location's heads-up display in both variants: when created it keeps the one for this platform
// (mobile or desktop) and switches the other off, so the scene holds one live display. It brings
// the lens camera, the pinch zoom of the main camera and the floating scores along.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Game/HudSceneDesktop.h"
#include "game/Game/HudSceneMobile.h"
#include "game/Game/PinchZoom.h"
#include "game/Game/ScoreFloatManager.h"

namespace Game {

class HudSceneVariants : public Engine::Component {
 public:
  // The display of this platform, or none.
  HudSceneBase* Current() const;
  static bool GetIsMobile();

  Engine::Ref<HudSceneDesktop> desktop;
  Engine::Ref<HudSceneMobile> mobile;
  Engine::Ref<Engine::Camera> magnifyCamera;
  Engine::Ref<PinchZoom> pinchZoom;
  Engine::Ref<ScoreFloatManager> scoreFloatManager;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  bool GetWantsUpdate() const override { return false; }
};

}  // namespace Game
