/*
 * Carries a findable object from tap to found. The controller installs callbacks through
 * SetSelectable; a tap then reports the click and the find at once, while completion is reported
 * later by the ItemBase on the same object when its animation ends. The hint outline is a separate
 * object with its own tweens, and a find fades it out first. Colliders are chosen by SetCollider,
 * and later enabling acts on that choice.
 */
#include "game/Game/Item.h"

#include <stdexcept>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Tweening.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/SpriteTweens.h"
#include "game/Game/ItemBase.h"
#include "game/Game/ItemTint.h"
#include "game/Game/OutlineSettings.h"
#include "game/Loomlog/LogManager.h"
#include "game/Playkit/Saturating.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::Item, "Game.Item");
SEEKSCAPE_REGISTER_COMPONENT(Game::BonusItem, "Game.BonusItem");
SEEKSCAPE_REGISTER_COMPONENT(Game::HiddenItem, "Game.HiddenItem");

namespace Game {

const std::shared_ptr<Loomlog::ILog> Item::log = Loomlog::LogManager::GetLogger("Item");

namespace {
constexpr int DebugSortingOffset = 200;

float SquaredDifference(Engine::Color a, Engine::Color b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}
}  // namespace

Item::~Item() = default;

std::string Item::ToString() const { return Id(); }

const std::string& Item::Id() const { return Owner()->Name(); }

// Both halves are needed: the tap marks the start of the find and the ItemBase marks the end of
// its animation. Between the two, IsClicked is true and this is false.
bool Item::IsFound() const { return isClicked_ && itemBase_ && itemBase_->IsFound(); }

// Looked up on first use and kept, so it also works before Awake. A failed lookup is tried again
// on the next call.
Engine::SpriteRenderer* Item::SpriteRenderer() const {
  if (!spriteRenderer_) spriteRenderer_ = Owner()->GetComponent<Engine::SpriteRenderer>();
  return spriteRenderer_.Get();
}

Engine::Bounds Item::Bounds() const {
  const Engine::SpriteRenderer* sprite = SpriteRenderer();
  // Without a sprite the result is a box of zero size at the object's position.
  return sprite ? sprite->GetBounds() : Engine::Bounds(GetTransform()->Position(), {});
}

void Item::Awake() {
  itemBase_ = Owner()->GetComponent<ItemBase>();
  OnAwake();
}

// The first start clears any tap set before it.
void Item::Start() { Reset(); }

void Item::Reset() {
  isClicked_ = false;
  if (itemBase_) itemBase_->Reset();
}

void Item::OnDestroy() {
  // The outline tweens act on another object, so they are stopped here when the item goes.
  tweener_.Kill();
  seq_.Kill();
}

void Item::ReportClicked(bool isInteractive) {
  if (onClickedAction_) onClickedAction_(*this, isInteractive);
}

void Item::ReportFound(Engine::Vector3 worldPosition) {
  if (onFoundAction_) onFoundAction_(*this, worldPosition);
}

void Item::OnMouseDownHandler() {
  if (isClicked_) return;
  // Set before the callbacks, so a second tap arriving from inside one of them is ignored.
  isClicked_ = true;
  ReportClicked(false);
  ReportFound(GetTransform()->Position());
  ShowFound();
}

void Item::SetSelectable(FoundAction onFound, ClickedAction onClick, FoundCompleteAction onFoundComplete) {
  // The controller may call this before Awake has filled the pointer, so it is looked up here as
  // well.
  if (!itemBase_) itemBase_ = Owner()->GetComponent<ItemBase>();
  if (!itemBase_) throw std::logic_error("itemBase missing for " + ToString());
  onFoundAction_ = std::move(onFound);
  onClickedAction_ = std::move(onClick);
  itemBase_->SetCallbacks(std::move(onFoundComplete));
}

void Item::SetCollider(bool usePolygon) {
  log->Method("{Name} usePolygon {UsePolygon}", Owner()->Name(), usePolygon, "SetCollider");
  if (usePolygon) {
    // Removed immediately, so the box is gone before the polygon collider is switched on below.
    if (auto* box = Owner()->GetComponent<Engine::BoxCollider2D>()) Engine::SceneObject::DestroyImmediate(box);
  } else {
    // The authored outline collider is on from the start, before any polygon choice was made.
    SetIsEnabledCollider<Engine::PolygonCollider2D>(false);
    if (!Owner()->GetComponent<Engine::BoxCollider2D>()) Owner()->AddComponent<Engine::BoxCollider2D>();
  }
  // SetIsEnabled reads this flag, so it must change before the call that follows.
  usingPolygonCollider_ = usePolygon;
  SetIsEnabled(true);
}

void Item::SetIsEnabled(bool isEnabled) {
  if (usingPolygonCollider_) SetIsEnabledCollider<Engine::PolygonCollider2D>(isEnabled);
  else SetIsEnabledCollider<Engine::BoxCollider2D>(isEnabled);
}

// Every call first stops the running fade or flash, so the newest request wins. An outline without
// a sprite to draw ends the call there.
void Item::ShowHintOutline(bool isEnabled, bool isTimedOut) {
  tweener_.Kill();
  seq_.Kill();
  Engine::SceneObject* outline = outline_.Get();
  auto* sprite = outline ? outline->GetComponent<Engine::SpriteRenderer>() : nullptr;
  if (!sprite || !sprite->GetSprite()) return;
  // The outline is drawn one order above the found order of its item: 100 gives 101, and an item
  // without an ItemBase gives 1. The saturating sum keeps the largest order from wrapping round.
  sprite->SetSortingOrder(Playkit::Saturating::Add(itemBase_ ? itemBase_->SortingOrder() : 0, 1));
  const OutlineSettings defaults;
  const OutlineSettings& settings = outlineSettings_ ? *outlineSettings_ : defaults;
  const Engine::Color clear{0, 0, 0, 0};
  Engine::Ref<Engine::SceneObject> target = outline;
  // A flash fades in, holds for the settings' duration, fades out and then switches the outline
  // object off.
  if (isEnabled && isTimedOut) {
    outline->SetActive(true);
    sprite->SetColor(clear);
    seq_ = Engine::Tweening::NewSequence();
    seq_.Append(Engine::Tweening::DoColor(sprite, settings.OutlineColor(), settings.FadeInDuration()))
        .AppendInterval(settings.Duration())
        .Append(Engine::Tweening::DoFade(sprite, 0, settings.FadeOutDuration()))
        .OnComplete([target] {
          if (target) target->SetActive(false);
        });
  } else if (isEnabled) {
    // A steady outline already at its colour is left alone, so repeated requests don't make it
    // blink. The limit is on the squared distance over four channels, which means a difference of
    // about 0.00001.
    if (outline->ActiveInHierarchy() && SquaredDifference(sprite->GetColor(), settings.OutlineColor()) < 1e-10f) return;
    outline->SetActive(true);
    sprite->SetColor(clear);
    tweener_ = Engine::Tweening::DoColor(sprite, settings.OutlineColor(), settings.FadeInDuration());
  } else if (outline->ActiveInHierarchy()) {
    tweener_ = Engine::Tweening::DoFade(sprite, 0, settings.FadeOutDuration()).OnComplete([target] {
      if (target) target->SetActive(false);
    });
  }
}

void Item::ShowFound() {
  // Only this overload clears the hint, so a running outline doesn't stay behind while the item
  // animates away.
  ShowHintOutline(false, false);
  if (itemBase_) itemBase_->ShowFound();
}

void Item::ShowFound(FoundCompleteAction onFoundComplete) {
  if (!itemBase_) return;
  // Replaces the completion callback installed by SetSelectable; the controller's own is no longer
  // called.
  itemBase_->SetCallbacks(std::move(onFoundComplete));
  itemBase_->ShowFound();
}

void Item::Pause(bool isPaused) {
  if (itemBase_) itemBase_->Pause(isPaused);
}

void Item::SetDebugItem(bool showDebugItems, Engine::Color color) {
  // The tint component itself records whether the debug view is on, so repeating the same request
  // changes nothing and the sorting offset is not added twice.
  ItemTint* tint = Owner()->GetComponent<ItemTint>();
  if (showDebugItems && !tint) {
    Owner()->AddComponent<ItemTint>()->Apply(color, DebugSortingOffset);
  } else if (!showDebugItems && tint) {
    // Restore has to run while the tint still exists.
    tint->Restore();
    Engine::SceneObject::DestroyImmediate(tint);
  }
}

void Item::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  ctx.ReadRef(data, "outline", outline_);
  OutlineSettings* settings = nullptr;
  if (ctx.ReadAsset(data, "outlineSettings", settings)) outlineSettings_ = settings;
  ctx.Read(data, "isBoxOnly", isBoxOnly_);
  ctx.ReadAssetList(data, "silhouetteSprites", silhouetteSprites_);
}

}  // namespace Game
