#pragma once
// The pulsing picture of a hint: opaque, then fading out and in again without end.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/Panekit/UIBehaviour.h"

namespace MiniGames::Jigsaw {

class JigsawHint : public Panekit::UIBehaviour {
 public:
  void Setup(Engine::Sprite* sprite);
  void ShowHint(bool isEnabled);
  bool GetIsShown() const;

  Engine::Ref<Engine::UI::Image> hint;
  float duration = 0.5f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override { sequence_.Kill(); }
  bool GetWantsUpdate() const override { return false; }

 private:
  Engine::Tweening::Sequence sequence_;
};

}  // namespace MiniGames::Jigsaw
