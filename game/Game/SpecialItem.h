#pragma once
// A shield. Its found animation has two phases: a punch and a flight to the centre of the picture
// (then ShowSpecialIemEvent), and, started by the controller, the fade of the shield into a copy
// of the heads-up display's shield icon that flies to the icon.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/Game/Item.h"

namespace Engine {
class Template;
}

namespace Game {

class SpecialItem final : public Item {
 public:
  using ShowEvent = std::function<void(SpecialItem&)>;
  using EventId = int;

  // First phase: replaces the plain found animation.
  void ShowFound() override;
  // Second phase: `icon` is the display's shield icon, copied under `parent`.
  void ShowFound(Engine::SceneObject& icon, const Engine::Template* trail, Engine::SceneObject* parent);
  void Pause(bool isPaused) override;

  EventId AddShowSpecialIemEvent(ShowEvent handler);
  void RemoveShowSpecialIemEvent(EventId id);

  float moveInDuration = 0.6f;
  float moveOutDuration = 0.6f;
  float rotationDuration = 0;
  float scaleDuration = 0.3f;
  float fadeDuration = 0.3f;
  float fadeOutDuration = 0.2f;
  Engine::Vector3 punchScale{0.3f, 0.3f, 0};
  float punchDuration = 0.3f;

  const Engine::Tweening::Sequence& CurrentSequence() const { return sequence_; }

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;

 private:
  void RaiseShow();

  Engine::Tweening::Sequence sequence_;
  std::vector<std::pair<EventId, ShowEvent>> showHandlers_;
  EventId nextId_ = 1;
};

}  // namespace Game
