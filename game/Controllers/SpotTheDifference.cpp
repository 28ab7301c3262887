/*
 * Builds two copies of one location, each under its own camera, and leaves each chosen item
 * visible in just one of them. StartFlow checks the level, sets up the pictures, then the items
 * and the rules, and only then listens for taps. A tap is turned into a world point in each
 * picture and tested against the boxes of the differences still remaining; a hit goes through
 * ShowFound, which updates the rules and plays the found animation, and OnFoundComplete ends the
 * level after the last one. The two copies are matched by item name, and activeItems_ holds the
 * items whose found animation is running so that a pause can reach them.
 */
#include "game/Controllers/SpotTheDifference.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/resources/Template.h"
#include "engine/world/Camera.h"
#include "game/Core/ParticleHelper.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameMode.h"
#include "game/Game/InteractiveItem.h"
#include "game/Game/Item.h"
#include "game/Game/ItemBase.h"
#include "game/Game/Scene.h"
#include "game/Game/Set.h"
#include "game/Game/SpecialItem.h"
#include "game/Loomlog/LogManager.h"
#include "game/MiniGames/SpotTheDifference/SpotTheDifferenceCursorRegion.h"
#include "game/MiniGames/SpotTheDifference/SpotTheDifferenceLayout.h"
#include "game/Views/SpotTheDifference.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::SpotTheDifference, "Controllers.SpotTheDifference");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> SpotTheDifference::log = Loomlog::LogManager::GetLogger("SpotTheDifference");

namespace Std = MiniGames::SpotTheDifference;

namespace {

// Drops the depth and turns centre and half size into corners: centre (5, 2) with extents (1, 0.5)
// gives 4, 1.5, 6, 2.5.
Std::Box BoxOf(const Engine::Bounds& b) {
  const Engine::Vector3 min = b.center - b.extents;
  const Engine::Vector3 max = b.center + b.extents;
  return {min.x, min.y, max.x, max.y};
}

// Works on any list of item pointers and skips null entries; the items are only switched off, so
// SetupItems can switch chosen ones on again.
template <class List>
void Deactivate(const List& items) {
  for (Game::Item* item : items)
    if (item) item->Owner()->SetActive(false);
}

}  // namespace

SpotTheDifference::SpotTheDifference() : MiniGameBase(HelpId) {}
SpotTheDifference::~SpotTheDifference() = default;

void SpotTheDifference::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  MiniGameBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "stdView", stdView);
  ctx.ReadAsset(data, "scenePrefab", scenePrefab);
  ctx.ReadAsset(data, "layout", layout);
  ctx.ReadRef(data, "leftCamera", leftCamera);
  ctx.ReadRef(data, "rightCamera", rightCamera);
  ctx.ReadRef(data, "leftSide", leftSide);
  ctx.ReadRef(data, "rightSide", rightSide);
  ctx.ReadRef(data, "spotTheDifferenceCursorRegion", spotTheDifferenceCursorRegion);
  ctx.ReadAsset(data, "foundFx", foundFx);
  ctx.ReadAsset(data, "hintEffect", hintEffect);
  ctx.Read(data, "hideOtherItems", hideOtherItems);
  ctx.Read(data, "itemScore", itemScore);
  ctx.Read(data, "tolerance", tolerance);
}

void SpotTheDifference::Start() { StartFlow().Forget(); }

Engine::Task<void> SpotTheDifference::StartFlow() {
  // Opened on its own (--scene) nothing before it has started the services.
  {
    Engine::Task<void> services = AwaitServices();
    co_await services;
  }
  Views::SpotTheDifference* view = stdView.Get();
  // A location supplied by the game manager takes the place of the template read from the screen's
  // data.
  if (gameManager)
    if (Engine::Template* location = gameManager->GetScenePrefabForMiniGame()) scenePrefab = location;
  // Returned text is the reason for refusing a level. Equal limits pass: minX 1 and maxX 1 simply
  // fix the offset at 1.
  layout = ChooseLevel(layout, [](const MiniGames::SpotTheDifferenceLayout& level) -> std::optional<std::string> {
    if (level.cameraSize <= 0) return "the cameras have no size";
    if (level.minX > level.maxX || level.minY > level.maxY) return "the offset ranges are upside down";
    return std::nullopt;
  });
  // The setup below dereferences the view, cameras, sides and layout without further tests, so all
  // of them are checked here together.
  if (!view || !layout || !scenePrefab || !leftCamera || !rightCamera || !leftSide || !rightSide || !spotTheDifferenceCursorRegion) {
    RefuseLevel(view, *log, "its view, its level, its picture or its cameras");
    co_return;
  }
  // The order matters: SetupItems needs both copies and measures items through the camera placed
  // here, and it creates rules_, which the lines after it read.
  SetupLeftAndRightScenes();
  SetupItems();
  if (UI::UIButton* hint = view->HintButton()) {
    hint->onClick.ReplaceListeners([this] { OnHintButtonClicked(); });
  }
  view->ShowRemain(static_cast<int>(rules_->Remaining().size()), false);
  view->ShowScore(0, false);
  spotTheDifferenceCursorRegion->ClickedEvent.Add(this, &SpotTheDifference::OnClickedEvent);
  // Input stays off until Setup's callback passes true.
  OnPause(false);
  Setup(*view, [this](bool isInteractable) { OnPause(isInteractable); });
  if (rules_->Placed() == 0) {
    // Nothing to find would leave the level open for ever: it is an authoring error, and the
    // level ends at once.
    log->Error(std::invalid_argument("no difference"), "no difference could be placed: the level {LevelName} ends at once", layout->Name(),
               std::string());
    Win();
  }
}

// The copy stands at its camera's x and at 0 in y and z, which keeps the two pictures apart in the
// world. Null when the template cannot be made or holds no Scene; SetupItems throws on that.
Game::Scene* SpotTheDifference::Copy(Engine::Camera& camera) {
  Engine::SceneObject* object = Engine::Instantiate(*scenePrefab, Owner()->Parent());
  if (!object) return nullptr;
  object->GetTransform()->SetPosition({camera.GetTransform()->Position().x, 0, 0});
  return object->GetComponentInChildren<Game::Scene>(true);
}

void SpotTheDifference::SetupLeftAndRightScenes() {
  // On screens up to 600 pixels high the cameras show a smaller area, so things appear larger: a
  // cameraSize of 5 becomes 4 at 600 and stays 5 at 601. Without a current platform the height is
  // 0 and the size is left alone.
  const int height = Engine::Platform::GetHasCurrent() ? Engine::Platform::Current().Screen().Height() : 0;
  const float size = layout->cameraSize - (height > 0 && height <= 600 ? 1.0f : 0.0f);
  for (Engine::Camera* camera : {leftCamera.Get(), rightCamera.Get()}) camera->SetOrthographicSize(size);
  // The copies are placed before the cameras shift. Made afterwards, they would follow the
  // camera's new x and cancel the horizontal offset.
  leftScene_ = Copy(*leftCamera);
  rightScene_ = Copy(*rightCamera);
  // One random offset is shared by both cameras, so both pictures show the same part of the
  // location.
  const float dx = Engine::Random::Range(layout->minX, layout->maxX);
  const float dy = Engine::Random::Range(layout->minY, layout->maxY);
  for (Engine::Camera* camera : {leftCamera.Get(), rightCamera.Get()}) {
    Engine::Transform* t = camera->GetTransform();
    t->SetPosition(t->Position() + Engine::Vector3{dx, dy, 0});
  }
  // The cameras draw into their picture areas; their view follows the areas' size from now on.
  leftCamera->SetTargetRect(leftSide->WorldRect());
  rightCamera->SetTargetRect(rightSide->WorldRect());
}

// Names of the items that lie far enough inside the picture. Measuring the left copy is enough
// because both cameras share size and offset; names are returned since each item is later looked
// up in both copies. The clip box is the camera's view: size 5 and aspect 1.5 reach 7.5 to either
// side and 5 up and down from its centre.
std::vector<std::string> SpotTheDifference::GetAvailableItems() const {
  const Engine::Vector3 centre = leftCamera->GetTransform()->Position();
  const float h = leftCamera->OrthographicSize();
  const float w = h * leftCamera->Aspect();
  const Std::Box clip{centre.x - w, centre.y - h, centre.x + w, centre.y + h};
  std::vector<std::string> names;
  for (const auto& set : leftScene_->Sets()) {
    // Items of interactive sets are not offered as differences; SetupItems switches the
    // interactive items off in both copies.
    if (dynamic_cast<const Game::InteractiveSet*>(set.get())) continue;
    for (Game::Item* item : set->Items()) {
      if (!item) continue;
      const float share = Std::VisibleShare(BoxOf(item->Bounds()), clip);
      // The tolerance is the smallest visible share that counts, limit included: at 0.8 an item
      // showing 0.8 is in and one showing 0.75 is out.
      const bool in = share >= tolerance;
      log->Information("item {ItemName} {P1} in clip bounds {Result}", item->Owner()->Name(), share, in ? "IN" : "OUT");
      if (in) names.push_back(item->Owner()->Name());
    }
  }
  return names;
}

void SpotTheDifference::SetupItems() {
  for (Game::Scene* copy : {leftScene_, rightScene_}) {
    if (!copy) throw std::runtime_error("the location template has no Game.Scene");
    copy->InitSets();
    Deactivate(copy->InteractiveDragItems());
    Deactivate(copy->InteractiveEndItems());
    Deactivate(copy->InteractiveStartItems());
    // With hideOtherItems the whole Items list goes dark, and the loop over the differences brings
    // the chosen ones back on one side. Otherwise only hidden, special and bonus items go, and the
    // rest stay in both pictures.
    if (hideOtherItems) {
      Deactivate(copy->Items());
    } else {
      Deactivate(copy->HiddenItems());
      Deactivate(copy->SpecialItems());
      Deactivate(copy->BonusItems());
    }
  }
  const std::vector<std::string> available = GetAvailableItems();
  std::vector<Std::Difference> differences = Std::Place(available, layout->numItemsToFind, random);
  for (const Std::Difference& d : differences) {
    Game::Item* left = leftScene_->GetItemById(d.name);
    Game::Item* right = rightScene_->GetItemById(d.name);
    // The two calls are opposites: a difference on the Left side is active in the left copy and
    // inactive in the right one.
    if (left) left->Owner()->SetActive(d.side == Std::Side::Left);
    if (right) right->Owner()->SetActive(d.side == Std::Side::Right);
    // Where it shows on screen (pixels from the top left), so that a scripted run can tap it.
    Engine::Camera& camera = d.side == Std::Side::Left ? *leftCamera : *rightCamera;
    Game::Item* shown = d.side == Std::Side::Left ? left : right;
    const Engine::Vector3 at = shown ? camera.WorldToScreenPoint(shown->Bounds().center) : Engine::Vector3{};
    const int height = Engine::Platform::GetHasCurrent() ? Engine::Platform::Current().Screen().Height() : 0;
    // World-to-screen y counts from the bottom, so it is turned over for the log: 450 on a screen
    // 600 high is written as 150. An item that was not found is logged from a zero point.
    log->Information("difference {ItemName} in the {Side} picture at {X} {Y}",
                     {d.name, d.side == Std::Side::Left ? "left" : "right", static_cast<int>(at.x), static_cast<int>(height - at.y)});
  }
  log->Information("num to find {LayoutNumItemsToFind} available {AvailableItemsCount} selected {SelectedItemsCount}",
                   layout->numItemsToFind, static_cast<int>(available.size()), static_cast<int>(differences.size()));
  // The list is moved into the rules, so its size had to be logged before this line.
  rules_ = std::make_unique<Std::Rules>(std::move(differences));
}

// The item in the copy that displays this difference, not its hidden twin; null when that copy has
// no item of this name.
Game::Item* SpotTheDifference::Shown(const Std::Difference& difference) const {
  Game::Scene* copy = difference.side == Std::Side::Left ? leftScene_ : rightScene_;
  return copy ? copy->GetItemById(difference.name) : nullptr;
}

// Maps a screen point to its relative place in the picture area and from there into the world: x
// 300 in an area from 100 to 500 becomes 0.5. The camera's target is set to the area's current
// rectangle first, so a resized area still maps correctly. A value is returned on every path,
// which is why OnClickedEvent reads it without a test.
std::optional<Engine::Vector3> SpotTheDifference::WorldPointOf(Engine::LayoutRect& side, Engine::Camera& camera,
                                                               Engine::Vector2 screen) const {
  const Engine::Rect r = side.WorldRect();
  const Std::Point uv = Std::Normalize({screen.x, screen.y}, {r.x, r.y, r.x + r.width, r.y + r.height});
  camera.SetTargetRect(r);
  const Engine::Vector3 world = camera.ViewportToWorldPoint({uv.x, uv.y, 0});
  log->Information("side {SideName} screenPosition {ScreenPosition} normalized {Normalized} position {Position}",
                   {side.Owner()->Name(), fmt::format("({}, {})", screen.x, screen.y), fmt::format("({}, {})", uv.x, uv.y),
                    fmt::format("({}, {})", world.x, world.y)});
  return world;
}

void SpotTheDifference::OnClickedEvent(Engine::Vector2 leftScreenPosition, Engine::Vector2 rightScreenPosition) {
  if (!rules_ || !GetIsPlaying()) return;
  const std::optional<Engine::Vector3> left = WorldPointOf(*leftSide, *leftCamera, leftScreenPosition);
  const std::optional<Engine::Vector3> right = WorldPointOf(*rightSide, *rightCamera, rightScreenPosition);
  std::vector<Std::Box> boxes;
  for (const Std::Difference& d : rules_->Remaining()) {
    Game::Item* item = Shown(d);
    // An item that is gone or hidden takes no tap.
    boxes.push_back(item && item->Owner()->ActiveInHierarchy() ? BoxOf(item->Bounds()) : Std::Box{1, 1, 0, 0});
  }
  const std::optional<std::size_t> hit = rules_->Hit(boxes, {left->x, left->y}, {right->x, right->y});
  if (!hit) {
    log->Debug("no difference there");
    return;
  }
  // Looked up before ShowFound, which takes the difference out of the remaining list and so makes
  // the index stale. The item is used without a null test: this relies on Hit not choosing the
  // inverted box that a missing item gets.
  Game::Item* item = Shown(rules_->Remaining()[*hit]);
  log->Information("item {ItemName} bounds {Bounds}", item->Owner()->Name(),
                   fmt::format("({}, {}, {}, {})", boxes[*hit].minX, boxes[*hit].minY, boxes[*hit].maxX, boxes[*hit].maxY));
  ShowFound(*item);
}

// Called for both copies, so the effect also appears in the picture where the item is hidden; the
// inactive twin still supplies the position.
void SpotTheDifference::PlayFoundFx(Game::Scene* copy, const std::string& name) {
  if (!foundFx || !copy) return;
  Game::Item* item = copy->GetItemById(name);
  if (!item) return;
  // At the item's place in this copy, however deep it is nested.
  Engine::SceneObject* fx = Engine::Instantiate(*foundFx, copy->Owner());
  if (fx) fx->GetTransform()->SetPosition(item->GetTransform()->Position());
}

void SpotTheDifference::ShowFound(Game::Item& item) {
  const std::string name = item.Owner()->Name();
  PlaySfx("item_found");
  // The points float up where the player tapped: at the item's place in that picture, whichever
  // copy shows it.
  const bool isLeftTapped = spotTheDifferenceCursorRegion && spotTheDifferenceCursorRegion->GetIsLeftTapped();
  Game::Scene* tapped = isLeftTapped ? leftScene_ : rightScene_;
  Engine::Camera* camera = isLeftTapped ? leftCamera.Get() : rightCamera.Get();
  if (Game::Item* there = tapped ? tapped->GetItemById(name) : nullptr; there && camera) {
    const Engine::Vector3 at = camera->WorldToScreenPoint(there->GetTransform()->Position());
    ShowScoreFloat(itemScore, {at.x, at.y, 0});
  }
  score += itemScore;
  viewBase->ShowScore(score, true);
  log->Information("item {ItemName} position {Position}", name,
                   fmt::format("({}, {})", item.GetTransform()->Position().x, item.GetTransform()->Position().y));
  PlayFoundFx(leftScene_, name);
  PlayFoundFx(rightScene_, name);
  KillItemHint(name);
  // The rules must know of the find before any OnFoundComplete runs, since that asks them whether
  // the level is won, and before the remaining count is shown.
  rules_->Find(name);
  // The item is active in one copy only, so the other is passed over and one completion follows
  // per find.
  for (Game::Scene* copy : {leftScene_, rightScene_}) {
    Game::Item* shown = copy ? copy->GetItemById(name) : nullptr;
    if (!shown || !shown->Owner()->ActiveInHierarchy()) continue;
    if (!shown->Owner()->GetComponent<Game::ItemBase>()) {
      // Without its found animation the item would never report back: it goes at once.
      shown->Owner()->SetActive(false);
      OnFoundComplete(*shown);
      continue;
    }
    // Inserted before the animation starts, so that a completion reported at once still finds the
    // entry to erase.
    activeItems_.insert(shown);
    shown->ShowFound([this, shown](Game::ItemBase&) { OnFoundComplete(*shown); });
  }
  stdView->ShowRemain(static_cast<int>(rules_->Remaining().size()), false);
}

// Speeds a hint up to three times its pace instead of cutting it off. Effects are recognised by
// the end of their name: OnHintButtonClicked names them "hint_" plus the item, so "hint_lamp"
// matches "lamp".
void SpotTheDifference::KillItemHint(const std::string& name) {
  for (Game::Scene* copy : {leftScene_, rightScene_}) {
    if (!copy) continue;
    for (Core::ParticleHelper* helper : copy->Owner()->GetComponentsInChildren<Core::ParticleHelper>(true)) {
      const std::string& fx = helper->Owner()->Name();
      if (fx.size() >= name.size() && fx.compare(fx.size() - name.size(), name.size(), name) == 0) helper->SetPlaybackSpeed(3);
    }
  }
}

// The win waits for an animation to end, not for the tap. When the last two items are tapped in
// quick succession, the first animation to finish already sees the rules won and ends the level;
// the completed test stops the second from winning again.
void SpotTheDifference::OnFoundComplete(Game::Item& item) {
  activeItems_.erase(&item);
  if (!GetIsCompleted() && rules_->GetIsWon()) {
    SetIsInteractable(false);
    if (spotTheDifferenceCursorRegion) spotTheDifferenceCursorRegion->HideCursor();
    Win();
  }
}

void SpotTheDifference::OnHintButtonClicked() {
  if (!rules_ || !hintEffect || rules_->GetIsWon()) return;
  const std::optional<Std::Difference> next = rules_->NextHint();
  // A hint still playing shows no other and counts none; the round robin has moved on.
  if (!next || hintFx_.Get() || !RequestHint(true)) return;
  Game::Item* item = Shown(*next);
  if (!item) return;
  PlaySfx("hint");
  // Created under the item's own parent, inside the copy that shows it, which is where
  // KillItemHint searches.
  Engine::SceneObject* fx = Engine::Instantiate(*hintEffect, item->Owner()->Parent());
  if (!fx) return;
  fx->SetName("hint_" + next->name);
  fx->GetTransform()->SetPosition(item->GetTransform()->Position());
  // Remembered so that a second request is turned away while this effect lives and a pause can
  // remove it.
  hintFx_ = fx;
  log->Debug("hint {ItemName}", next->name);
}

// Does nothing when no hint effect is alive, so it can be called on every pause.
void SpotTheDifference::DestroyHintFx() {
  if (Engine::SceneObject* fx = hintFx_.Get()) Engine::SceneObject::Destroy(fx);
  hintFx_ = nullptr;
}

void SpotTheDifference::SetIsInteractable(bool isInteractable) {
  if (Views::SpotTheDifference* view = stdView.Get()) view->SetIsInteractable(isInteractable);
  if (spotTheDifferenceCursorRegion) spotTheDifferenceCursorRegion->Owner()->SetActive(isInteractable);
}

// The argument says whether play goes on, so true resumes and false pauses; the items take the
// opposite flag. A pause freezes running found animations but destroys a hint effect, which does
// not come back on resuming.
void SpotTheDifference::OnPause(bool isInteractable) {
  for (Game::Item* item : activeItems_) item->Pause(!isInteractable);
  SetIsInteractable(isInteractable);
  if (!isInteractable) DestroyHintFx();
}

}  // namespace Controllers
