#pragma once
// On a particle-effect template: once the effect's particles have died out it removes its object,
// by deactivating it (to be used again) or by destroying it, and tells listeners of the
// destruction. The owner may change the effect's speed or jump it forward in time.
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class ParticleSystem;
}

namespace Core {

class ParticleHelper : public Engine::Component {
 public:
  // Authored: seconds between the particles dying out and the removal (0 to 10); destroy rather
  // than deactivate.
  float delay = 0;
  bool isKilled = false;

  // Raised with the effect's object when it is destroyed.
  Engine::Event<Engine::SceneObject*> DestroyEvent;

  // 1 is normal speed.
  void SetPlaybackSpeed(float speed);
  // Runs `time` seconds of the effect at once (children too, without restarting it), plays on,
  // and checks for the end again from now.
  void SetPlaybackTime(float time);

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  void OnDestroy() override { OnDestroyEvent(); }
  virtual void OnDestroyEvent();
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::ParticleSystem* System();
  Engine::Routine CheckIsAlive(float initialWait);
  Engine::Routine Removal();

  Engine::Ref<Engine::ParticleSystem> particleSystem_;
  Engine::RoutineHandle checkIsAlive_;
};

}  // namespace Core
