#pragma once
// The small popup of the puzzles ("solving..."): it scales in, holds for a moment, and when closed
// scales out after a delay and removes itself.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/Panekit/UIBehaviour.h"

namespace UI {

class PopupMiniGame : public Panekit::UIBehaviour {
 public:
  // Ends when the popup has scaled in and held for its stay.
  Engine::Task<void> Open(const std::string& text);
  void Close();

  Engine::Ref<Engine::UI::Label> label;
  float inDuration = 0.3f;
  float stayDuration = 0.5f;
  float outDelay = 0.2f;
  float outDuration = 0.25f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Tween scale_;
};

}  // namespace UI
