#pragma once
// One mobile panel of one kind (shields, robots or hidden characters): one icon, empty or filled,
// and an attention pulse while one is to be found.
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/world/ParticleSystem.h"
#include "game/Panekit/UIBehaviour.h"

namespace Game {

class PanelObjects : public Panekit::UIBehaviour {
 public:
  void ShowObjects(int count, int total, bool animate);
  Engine::UI::Image* GetIcon() const { return filled.Get(); }
  Engine::Task<void> ShowAvailable();
  Engine::Task<void> ClearAvailable();
  void OnPause(bool isPaused);
  bool GetIsAvailableActive() const { return isAvailableActive_; }

  Engine::Ref<Engine::UI::Image> unfilled;
  Engine::Ref<Engine::UI::Image> filled;
  Engine::Ref<Engine::LayoutRect> panel;
  Engine::Ref<Engine::ParticleSystem> uiParticle;
  float updateDuration = 0.4f;
  float scaleInDuration = 0.25f;
  float scaleOutDuration = 0.35f;
  int loops = 3;
  Engine::Tweening::LoopType loopType = Engine::Tweening::LoopType::Yoyo;
  Engine::Vector3 scale{1.25f, 1.25f, 1};
  Engine::Tweening::Ease easing = Engine::Tweening::Ease::OutBack;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  bool isAvailableActive_ = false;
};

}  // namespace Game
