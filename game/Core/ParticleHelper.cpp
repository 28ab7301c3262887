#include "game/Core/ParticleHelper.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/world/ParticleSystem.h"
#include "game/Playkit/YieldHelpers.h"

SEEKSCAPE_REGISTER_COMPONENT(Core::ParticleHelper, "Core.ParticleHelper");

namespace Core {

void ParticleHelper::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "delay", delay);
  ctx.Read(data, "isKilled", isKilled);
}

Engine::ParticleSystem* ParticleHelper::System() {
  if (!particleSystem_) particleSystem_ = GetComponent<Engine::ParticleSystem>();
  return particleSystem_.Get();
}

void ParticleHelper::Start() {
  Engine::ParticleSystem* system = System();
  if (!system) return;
  checkIsAlive_ = Engine::StartRoutine(*this, CheckIsAlive(system->main.duration + system->main.startDelay.max));
}

void ParticleHelper::SetPlaybackSpeed(float speed) {
  if (Engine::ParticleSystem* system = System()) system->SetSimulationSpeed(speed);
}

void ParticleHelper::SetPlaybackTime(float time) {
  Engine::ParticleSystem* system = System();
  if (!system) return;
  system->Simulate(time, true, false);
  system->Play();
  Engine::StopRoutine(checkIsAlive_);
  checkIsAlive_ = Engine::StartRoutine(*this, CheckIsAlive(0));
}

Engine::Routine ParticleHelper::CheckIsAlive(float initialWait) {
  co_yield Playkit::YieldHelpers::Get(initialWait);
  while (particleSystem_ && particleSystem_->IsAlive(true)) co_yield Playkit::YieldHelpers::Get(1.0f);
  Engine::StartRoutine(*this, Removal());
}

Engine::Routine ParticleHelper::Removal() {
  co_yield Playkit::YieldHelpers::Get(delay);
  Engine::StopAllRoutines(*this);
  if (isKilled)
    Engine::SceneObject::Destroy(Owner());
  else
    Owner()->SetActive(false);
}

void ParticleHelper::OnDestroyEvent() {
  if (!DestroyEvent.Empty()) DestroyEvent.Invoke(Owner());
}

}  // namespace Core
