#pragma once
// One Memory card: its face picture, its back, a hint marker and a debugging label with its pair
// index. Invisible until it fades in; turned by scale alone (down to its flip scale, the sides
// swapped at the midpoint, up to its raised scale); raised on hover on a desktop.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Panekit/CanvasGroupBehaviour.h"

namespace UI {
class ISfxPlayer;
}

namespace MiniGames::MemoryMatch {

class Tile : public Panekit::CanvasGroupBehaviour,
             public Engine::UI::IPointerClickHandler,
             public Engine::UI::IPointerEnterHandler,
             public Engine::UI::IPointerExitHandler {
 public:
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  void SetMatchIndex(int matchIndex);
  void Setup(Engine::Sprite* sprite);
  void ShowHint(bool isEnabled);
  bool GetIsHintShown() const;
  void ShowDebug(bool isDebug);
  void SetHighlight(bool isEnabled);
  Engine::Tweening::Tween DoFadeIn(float duration, float delay);
  Engine::Tweening::Sequence DoFlip(float duration, float delay, bool isFaceUp);
  void ShowFaceUp(bool isFaceUp);
  bool IsFaceUp() const { return isFaceUp_; }

  void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
  void OnPointerEnter(Engine::UI::PointerEventData& eventData) override;
  void OnPointerExit(Engine::UI::PointerEventData& eventData) override;

  // Set by the controller from its rules: a turned or matched card takes no clicks or hover.
  bool isSelected = false;
  bool isLocked = false;
  std::function<void(Tile&)> onSelected;
  UI::ISfxPlayer* sfxPlayer = nullptr;

  Engine::Ref<Engine::SceneObject> hint;
  Engine::Ref<Engine::UI::Image> face;
  Engine::Ref<Engine::UI::Image> back;
  Engine::Ref<Engine::UI::Label> labelIndex;
  float scaleDuration = 0.15f;
  Engine::Vector3 scale{1.08f, 1.08f, 1};
  Engine::Vector3 flipScale{0.05f, 1.08f, 1};

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void PostAwake() override;
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  int index_ = 0;
  bool isFaceUp_ = false;
  bool isDebug_ = false;
  Engine::Tweening::Tween scaleTween_;
  Engine::Tweening::Sequence flip_;
};

}  // namespace MiniGames::MemoryMatch
