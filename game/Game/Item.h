#pragma once
// Something the player can find in a location's picture: an object with a sprite, a 2D collider,
// this component and an ItemBase that plays its found animation. It reports to the scene
// controller only through the three callbacks the controller installs, shows its hint outline on
// request and switches its collider. Robots, hidden characters, shields and the parts of a
// drag-to-target puzzle derive from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Geometry.h"
#include "game/Loomlog/ILogFwd.h"

namespace Engine {
class SpriteRenderer;
class Sprite;
}  // namespace Engine

namespace Game {

class ItemBase;
class OutlineSettings;
class Set;

class Item : public Engine::Component, public Engine::IMouseHandler {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  using FoundAction = std::function<void(Item&, Engine::Vector3)>;
  using ClickedAction = std::function<void(Item&, bool isInteractive)>;
  using FoundCompleteAction = std::function<void(ItemBase&)>;

  ~Item() override;

  virtual std::string ToString() const;
  // The object's name: an item's id.
  const std::string& Id() const;

  bool IsClicked() const { return isClicked_; }
  // Tapped, and its found animation over.
  bool IsFound() const;
  Engine::Bounds Bounds() const;
  Engine::SpriteRenderer* SpriteRenderer() const;
  ItemBase* GetItemBase() const { return itemBase_; }

  Engine::SceneObject* Outline() const { return outline_.Get(); }
  void SetOutline(Engine::SceneObject* value) { outline_ = value; }
  const OutlineSettings* GetOutlineSettings() const { return outlineSettings_; }
  void SetOutlineSettings(const OutlineSettings* value) { outlineSettings_ = value; }
  bool IsBoxOnly() const { return isBoxOnly_; }
  void SetIsBoxOnly(bool value) { isBoxOnly_ = value; }
  const std::vector<Engine::Sprite*>& SilhouetteSprites() const { return silhouetteSprites_; }
  void SetSilhouetteSprites(std::vector<Engine::Sprite*> value) { silhouetteSprites_ = std::move(value); }
  Game::Set* GetSet() const { return set_; }
  void SetSet(Game::Set* value) { set_ = value; }
  bool GetIsUsingPolygonCollider() const { return usingPolygonCollider_; }

  // Clears the tap; called when the item first starts.
  void Reset();
  // A tap on the item, or the controller finding it for the player.
  virtual void OnMouseDownHandler();
  // Throws std::logic_error ("itemBase missing for ...") when the object has no ItemBase.
  void SetSelectable(FoundAction onFound, ClickedAction onClick, FoundCompleteAction onFoundComplete);
  void SetCollider(bool usePolygon);
  void SetIsEnabled(bool isEnabled);
  template <class C>
  void SetIsEnabledCollider(bool isEnabled) {
    if (C* collider = Owner()->GetComponent<C>()) collider->SetEnabled(isEnabled);
  }
  // A steady outline (isTimedOut false), a flash (true), or none (isEnabled false).
  void ShowHintOutline(bool isEnabled, bool isTimedOut);
  virtual void ShowFound();
  // The found animation without the outline step, ending in `onFoundComplete`.
  void ShowFound(FoundCompleteAction onFoundComplete);
  virtual void Pause(bool isPaused);
  // Development view: a tint, and the item drawn 200 orders higher.
  void SetDebugItem(bool showDebugItems, Engine::Color color);

  // Made selectable by the scene controller: the level lists it (or placed it).
  bool GetIsSelectable() const { return onFoundAction_ || onClickedAction_; }
  // A press on an item the level does not list finds nothing: the item is scenery, and its
  // collider still takes the tap, so the tap is never a miss either.
  void OnMouseDown() override {
    if (GetIsSelectable()) OnMouseDownHandler();
  }
  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  virtual void OnAwake() {}

  void ReportClicked(bool isInteractive);
  void ReportFound(Engine::Vector3 worldPosition);
  void SetIsClicked(bool value) { isClicked_ = value; }

 private:
  Engine::Tweening::Tween tweener_;
  Engine::Tweening::Sequence seq_;
  ItemBase* itemBase_ = nullptr;
  mutable Engine::Ref<Engine::SpriteRenderer> spriteRenderer_;
  bool usingPolygonCollider_ = false;
  FoundAction onFoundAction_;
  ClickedAction onClickedAction_;
  Engine::Ref<Engine::SceneObject> outline_;
  const OutlineSettings* outlineSettings_ = nullptr;
  bool isBoxOnly_ = false;
  std::vector<Engine::Sprite*> silhouetteSprites_;
  bool isClicked_ = false;
  Game::Set* set_ = nullptr;
};

// A robot.
class BonusItem final : public Item {};
// A hidden character (the ninja, the bear or the cat); its name says which.
class HiddenItem final : public Item {};

}  // namespace Game
