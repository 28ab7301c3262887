#include "game/Core/Splash.h"

#include <functional>

#include "engine/async/EngineAwaits.h"
#include "engine/async/Waits.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Tweens.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(Core::Splash, "Core.Splash");

namespace Core {

const std::shared_ptr<Loomlog::ILog> Splash::log = Loomlog::LogManager::GetLogger("Splash");

void Splash::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "maxDelay", maxDelay);
  ctx.ReadRef(data, "devGroup", devGroup);
  ctx.Read(data, "fadeIn", fadeIn);
  ctx.Read(data, "devGroupDelay", devGroupDelay);
  ctx.ReadRef(data, "audioSource", audioSource);
}

void Splash::Start() {
  Run(Engine::Ref<Splash>(this), devGroup, audioSource, maxDelay, fadeIn, devGroupDelay,
      Engine::GetDestroyCancellationToken(*this))
      .Forget();
}

Engine::Task<void> Splash::Run(Engine::Ref<Splash> self, Engine::Ref<Engine::UI::CanvasGroup> group,
                               Engine::Ref<Engine::AudioSource> jingle, float maxDelay, float fadeIn,
                               float groupDelay, Engine::CancellationToken destroyed) {
  log->Method("Start");
  if (jingle) jingle->PlayDelayed(maxDelay);

  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  sequence.SetTarget(self.Get());  // dies with the splash
  sequence.AppendInterval(groupDelay);
  if (group) sequence.Append(Engine::Tweening::DoFade(group.Get(), 0.0f, fadeIn));
  Engine::Task<bool> faded = Engine::Tasks::ToTask(sequence);
  const bool completed = co_await faded;
  if (!completed || destroyed.IsCancellationRequested()) co_return;

  // Named, not temporaries of the co_await expression (g++ 12 destroys those twice).
  std::function<bool()> playing = [jingle] { return jingle && jingle->GetIsPlaying(); };
  auto waitForJingle = Engine::Tasks::WaitWhile(playing, destroyed);
  co_await waitForJingle;
  // The engine has no listener component of its own: the splash carries none to remove.
  log->Information("done");
  Engine::Runtime::Current().Scenes().LoadSceneAsync(NextScene, Engine::LoadSceneMode::Additive);
}

}  // namespace Core
