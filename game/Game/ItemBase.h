#pragma once
// The found-animation part of an item, on the item's object: it brings the item to the front,
// plays "item_found" and, when that ends, marks itself found, reports it and hides the object.
// An animator without that clip gets a short fade in its place.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/world/Animator.h"
#include "game/Loomlog/ILogFwd.h"

namespace Game {

class ItemBase final : public Engine::Component, public Engine::AnimationEventHandlers {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  static constexpr const char* FoundClip = "item_found";
  // The fade that stands in for a missing "item_found" clip.
  static constexpr float FallbackDuration = 0.5f;

  ItemBase();
  ~ItemBase() override;

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int value) { sortingOrder_ = value; }
  bool IsFound() const { return isFound_; }
  void SetIsFound(bool value) { isFound_ = value; }

  void ShowFound();
  void MoveToFrontLayer();
  void Pause(bool isPaused);
  void SetCallbacks(std::function<void(ItemBase&)> onFoundComplete) { onFoundCompleteAction_ = std::move(onFoundComplete); }
  // The end of the found animation: found, reported, and the object hidden.
  void OnFoundComplete();
  // The same for a drag-to-target start item, which stays shown.
  void OnFoundCompleteInteractive();
  void Reset() {}

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;

 private:
  Engine::Animator* Anim();
  void Complete(bool deactivate);

  int itemFoundAnim_ = 0;
  Engine::Ref<Engine::Animator> anim_;
  std::function<void(ItemBase&)> onFoundCompleteAction_;
  float brightness_ = 0;
  float colorSaturation_ = 0;
  int sortingOrder_ = 100;
  bool isFound_ = false;
  Engine::Tweening::Tween fallback_;
};

}  // namespace Game
