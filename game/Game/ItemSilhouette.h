#pragma once
// One picture slot of the silhouette list.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Game {

class Item;
class Set;

class ItemSilhouette : public Engine::Component {
 public:
  // Shows the item's first silhouette picture, keeping its aspect.
  void Setup(Item* item);
  // The old picture fades out, then the new one fades in.
  void ShowNextItem(Item* item);
  void ShowSetComplete();
  void SetVisibility(float percentVisible);

  Set* GetSet() const { return set_; }
  void SetSet(Set* set) { set_ = set; }

  Engine::Ref<Engine::UI::Image> image;
  float fadeInDuration = 0.3f;
  float fadeOutDuration = 0.3f;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void OnDestroy() override;
  bool GetWantsUpdate() const override { return false; }

 private:
  Set* set_ = nullptr;
  Engine::Tweening::Sequence sequence_;
};

}  // namespace Game
