#pragma once
// The base of badge views: the notice's open sound (the object's dialog audio) at the start of
// its open, and a hold that closes the notice by itself after an authored time.
#include "engine/async/Routine.h"
#include "engine/di/Container.h"
#include "game/UI/UICanvasGroup.h"

namespace UI {
class ISfxPlayer;
}

namespace Views {

class Badge : public UI::UICanvasGroup {
 public:
  void Inject(Engine::Di::Container& container) override;
  // Waits holdDuration seconds of game time, then starts the close transition.
  void Hold();

  float holdDuration = 2.0f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnBeforeOpen() override;

 private:
  Engine::Routine HoldRoutine();
  UI::ISfxPlayer* sfxPlayer_ = nullptr;
};

}  // namespace Views
