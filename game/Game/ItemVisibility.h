#pragma once
// Tells the scene controller when an item's picture enters or leaves a camera's view; added to
// an item's object at run time.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/world/SpriteRenderer.h"
#include "game/Loomlog/ILogFwd.h"

namespace Game {

class Item;

class ItemVisibility final : public Engine::Component, public Engine::IVisibilityHandler {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;
  using Action = std::function<void(Item&)>;

  void SetOnBecameInvisibleAction(Action action) { onBecameInvisibleAction_ = std::move(action); }
  void SetOnBecameVisibleAction(Action action) { onBecameVisibleAction_ = std::move(action); }
  Item* GetItem() const { return item_.Get(); }

  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 protected:
  void Start() override;

 private:
  void Report(bool visible);
  Engine::Ref<Item> item_;
  Action onBecameInvisibleAction_;
  Action onBecameVisibleAction_;
};

}  // namespace Game
