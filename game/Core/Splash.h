#pragma once
// The splash screen: plays the jingle, fades the developer logo out, waits for the jingle to end
// and adds "main" beside it. Its tuning and objects are scene data.
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Loomlog/ILogFwd.h"

namespace Core {

class Splash : public Engine::Component {
 public:
  static constexpr const char* NextScene = "main";

  // Authored: seconds before the jingle starts (0 to 1), the logo group, the fade's length (0 to
  // 1), the wait before the fade (0 to 1), the jingle.
  float maxDelay = 0;
  Engine::Ref<Engine::UI::CanvasGroup> devGroup;
  float fadeIn = 0;
  float devGroupDelay = 0;
  Engine::Ref<Engine::AudioSource> audioSource;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Start() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  // Holds only handles that know when their object is gone: the splash scene may be unloaded
  // while the flow waits.
  static Engine::Task<void> Run(Engine::Ref<Splash> self, Engine::Ref<Engine::UI::CanvasGroup> group,
                                Engine::Ref<Engine::AudioSource> jingle, float maxDelay, float fadeIn,
                                float groupDelay, Engine::CancellationToken destroyed);

  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Core
