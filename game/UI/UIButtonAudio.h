#pragma once
// The click sound: played only when it is not still playing.
#include <string>

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "game/UI/IUIButtonAudio.h"

namespace UI {

class ISfxPlayer;

class UIButtonAudio : public Engine::Component, public IUIButtonAudio {
 public:
  void Inject(Engine::Di::Container& container) override;
  void PlaySfx() override;

  std::string sfxId = "click";

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  bool GetWantsUpdate() const override { return false; }

 private:
  ISfxPlayer* sfxPlayer_ = nullptr;
};

}  // namespace UI
