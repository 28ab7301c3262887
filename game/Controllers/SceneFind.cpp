// Finding items and scoring: the tap road of a list item, the score of a find, the miss-tap
// watcher and the developer aids.
#include <algorithm>
#include <stdexcept>

#include "engine/authoring/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Template.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2D.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Controllers/BadgeAchievementUnlocked.h"
#include "game/Controllers/Scene.h"
#include "game/Controllers/ScenePlayDisplay.h"
#include "game/Core/App.h"
#include "game/Game/FindScoring.h"
#include "game/Game/Item.h"
#include "game/Game/ItemBase.h"
#include "game/Game/OneFingerTap.h"
#include "game/Game/Scene.h"
#include "game/Game/Set.h"
#include "game/Game/SpecialItem.h"
#include "game/Loomlog/ILog.h"
#include "game/Player/PlayerSettings.h"

namespace Controllers {

namespace {

// Gathers the controller's tuning values for the scoring functions, which then work on plain
// numbers without knowing the controller.
Game::ScoreValues ValuesOf(const Scene& s) {
  Game::ScoreValues v;
  v.itemScore = s.itemScore;
  v.speedBonusTime = s.speedBonusTime;
  v.speedBonusInc = s.speedBonusInc;
  v.speedBonusMax = s.speedBonusMax;
  v.missClickPenalty = s.missClickPenalty;
  v.hintBonusScore = s.hintBonusScore;
  v.timeBonusScore = s.timeBonusScore;
  v.accuracyBonusScore = s.accuracyBonusScore;
  return v;
}

Engine::Vector3 WorldPosition(const Game::Item& item) { return item.Owner()->GetTransform()->Position(); }

// A copy of an effect template at a world position under the location's root.
Engine::SceneObject* Spawn(const Engine::Template* effect, Game::Scene* scene, Engine::Vector3 position) {
  // An effect that was never assigned is allowed: nothing is spawned and the caller gets null. A
  // copy is placed by world position after it has its parent.
  if (!effect) return nullptr;
  Engine::SceneObject* copy = Engine::Instantiate(*effect, scene ? scene->Owner() : nullptr);
  if (copy) copy->GetTransform()->SetPosition(position);
  return copy;
}

}  // namespace

// The first half of a find, at the moment of the tap: it stops the inactivity timer and the item's
// hint. Points are added later, in OnItemFound.
void Scene::OnItemClicked(Game::Item& item, bool isInteractive) {
  ClearInactiveTimer();
  ClearHintEffect(item.Id());
  if (isInteractive) ShowFoundFx(WorldPosition(item));
}

// The second half of a find: records it, updates the set and the list, then scores it and checks
// achievements. Completion is checked separately, when OnItemFoundComplete reports that the item
// is done.
void Scene::OnItemFound(Game::Item& item, Engine::Vector3 position) {
  playerItemCount.OnFound(item.Id());
  // The item leaves the active list first, so the set-up and debug steps below no longer treat it
  // as findable. An item that is not in the list changes nothing.
  activeItems.erase(std::remove(activeItems.begin(), activeItems.end(), &item), activeItems.end());
  // The set hears of the find before the list does, because the list moves on to the next set
  // depending on whether this one is done.
  if (Game::Set* set = item.GetSet()) set->OnItemFound();

  // The list marks the label and, once the set is done, takes the next set from the queue. A list
  // that lost the set's label (an authoring or list fault) must not cut the find short: the score,
  // the sound and the achievements below still belong to it.
  try {
    if (!UpdateItemList(item, [this](Game::Set& next) { SetItemsSelectableAndActive(next); }))
      log->Warning("the list of {SceneName} shows no label of '{Item}': the find goes on", SceneName(), item.Id());
  } catch (const std::exception& e) {
    log->Error(e, "the list of {SceneName} could not take the find of '{Item}'", SceneName(), item.Id());
  }

  // Runs after the list update, so items of a newly drawn set are included here and in the two
  // debug passes.
  SetupActiveItems();
  ShowDebugItems();
  ShowDebugOutlines();
  ShowFoundFx(position);
  RemoveVisibilityCheck(item);
  // Counts towards accuracy: the end of the level weighs it against numMissClicks.
  ++numItemClicks;
  ++numItemFound;

  const Game::ScoreValues values = ValuesOf(*this);
  if (GetIsMobile()) {
    // The combo is read before PlayDisplay::OnItemClicked is told of this find, so the gain uses
    // the value that stood when the item was found.
    const int combo = PlayDisplay::GetComboScore(*this);
    const int gain = Game::ComboFindGain(combo, values);
    score += gain;
    PlayDisplay::ShowScore(*this, score);
    PlayDisplay::ShowFloat(*this, PlayDisplay::Float::Score, gain, position);
    log->Debug("'{Item}' score {Score} newItemScore {NewItemScore} = itemScore {ItemScore} * comboScore {ComboScore}",
               {item.Id(), score, gain, itemScore, combo});
    PlayDisplay::OnItemClicked(*this);
  } else {
    score += itemScore;
    PlayDisplay::ShowScore(*this, score);
    PlayDisplay::ShowFloat(*this, PlayDisplay::Float::Score, itemScore, position);
    // The speed bonus depends on lastTimeClicked and speedBonus, which a penalised miss sets back
    // to 0, and on whether a hint was used in this session. It is added on top of the item score
    // and gets a float of its own.
    const int bonus =
        Game::SpeedBonusOfFind(Engine::Time::TimeSinceStart(), session.HintCount() > 0, values, lastTimeClicked, speedBonus);
    if (bonus > 0) {
      score += bonus;
      PlayDisplay::ShowScore(*this, score);
      PlayDisplay::ShowFloat(*this, PlayDisplay::Float::SpeedBonus, bonus, position);
    }
  }
  log->Information("'{Item}' found, score {Score}", item.Id(), score);
  PlaySfx("item_found");
  CheckAchievements();
}

// The level is checked here and not in OnItemFound, because GetIsActive would still see an item
// that is clicked but not yet found.
void Scene::OnItemFoundComplete(Game::ItemBase&) { CheckIsSceneComplete(); }

void Scene::IncrementScore(int incr) {
  score += incr;
  PlayDisplay::ShowScore(*this, score);
}

// An unchanged value returns early, so the display is not refreshed for nothing.
void Scene::SetScore(int value) {
  if (value == score) return;
  score = value;
  PlayDisplay::ShowScore(*this, score);
}

void Scene::ShowFoundFx(Engine::Vector3 position) { Spawn(itemFoundEffect, scene, position); }

void Scene::CheckAchievements() {
  if (!achievementsManager) return;
  achievementsManager->CheckAchievementRules();
  achievementsManager->ShowBadges([this](Achievements::AchievementsManager::BadgeQueue& queue) { ShowBadge(queue); });
}

// Without a badge display the queue is left as it is.
void Scene::ShowBadge(Achievements::AchievementsManager::BadgeQueue& queue) {
  if (badgeAchievementUnlocked) badgeAchievementUnlocked->ShowQueued(queue);
}

// An endless watcher for taps that hit nothing; it runs until the controller's routines are
// stopped, as SceneComplete does. A miss adds to numMissClicks in any case, while the penalty,
// sound and lost speed bonus also need the setting to be on and the view not zoomed in.
Engine::Routine Scene::CheckMissClicks() {
  for (;;) {
    // After a miss the watcher sleeps for missClickTimer seconds, so a burst of taps is not
    // charged tap by tap. Otherwise it looks once a frame.
    if (missClickWaitTimer > 0)
      co_yield Engine::WaitForSeconds{missClickWaitTimer};
    else
      co_yield Engine::WaitNextFrame{};
    missClickWaitTimer = 0;
    if (!GetIsTouch()) continue;
    const Engine::Vector3 pointer = touchEndPosition;
    // A tap on the interface, on a collider or while the lens is showing is not a miss.
    if (GetIsInterfaceTouched(pointer) || GetIsItemTouched() || GetIsMagnifyShowing()) continue;

    missClickWaitTimer = missClickTimer;
    ++numMissClicks;
    const bool isPenaltyOn = playerSettings && playerSettings->CurrentMissClickPenaltyMode() ==
                                                   Player::PlayerSettings::MissClickPenaltyMode::On;
    if (!isPenaltyOn || PlayDisplay::GetIsZoomedIn(*this)) continue;
    log->Debug("MISSCLICK!!!");
    if (missClickEffect) {
      Engine::Vector3 at = cam ? cam->ScreenToWorldPoint(pointer) : pointer;
      // The conversion from screen to world carries the camera's depth, so z is set to 0 to put
      // the effect on the scene's plane.
      at.z = 0;
      Spawn(missClickEffect, scene, at);
      // The function returns both the new score and whether the loss deserves a float, so the
      // display shows what was really applied.
      const Game::MissPenalty penalty = Game::ApplyMissPenalty(score, missClickPenalty);
      score = penalty.score;
      PlayDisplay::ShowScore(*this, score);
      if (penalty.showFloat) PlayDisplay::ShowFloat(*this, PlayDisplay::Float::Penalty, missClickPenalty, at);
    }
    PlaySfx("item_missclick");
    // A penalised miss ends the run of quick finds: the next find starts again without an earlier
    // time or bonus.
    speedBonus = 0;
    lastTimeClicked = 0;
  }
}

// A tap spans several frames, so its state lives in the controller: it is copied out, advanced by
// LookForTap and written back. Without the writing back, a touch begun in one frame would be
// forgotten before its release.
bool Scene::GetIsTouch() {
  Game::TapState s{touchStartPosition, touchEndPosition, touchStarted, isTouchAccuracyInvalidated};
  const int touches = Engine::Input::TouchCount();
  // Touch 0 is read when there is at least one touch; with none, a zero position is passed along
  // with the count of 0.
  const bool isTap = Game::LookForTap(s, touches, touches > 0 ? Engine::Input::GetTouch(0).position : Engine::Vector2{});
  touchStartPosition = s.touchStartPosition;
  touchEndPosition = s.touchEndPosition;
  touchStarted = s.touchStarted;
  isTouchAccuracyInvalidated = s.isTouchAccuracyInvalidated;
  return isTap;
}

// Casts a ray through touchEndPosition, so GetIsTouch must have run first. Without a camera no
// item can be hit and the answer is false.
bool Scene::GetIsItemTouched() const {
  const Engine::Camera* c = cam.Get();
  if (!c) return false;
  return static_cast<bool>(Engine::Physics2D::GetRayIntersection(c->ScreenPointToRay(touchEndPosition)));
}

bool Scene::GetIsInterfaceTouched(Engine::Vector3 point) const {
  return PlayDisplay::GetIsTouched(*this, point.XY());
}

bool Scene::GetIsActive() const {
  log->Information("activeHiddenItems {ActiveHiddenItems} activeBonusItems {ActiveBonusItems} activeSpecialItems {ActiveSpecialItems}",
                   {activeHiddenItems.size(), activeBonusItems.size(), activeSpecialItems.size()});
  // An item is busy between its click and the end of its find: clicked and not found gives true,
  // clicked and found gives false. One busy item in the four lists keeps CheckIsSceneComplete from
  // finishing the level.
  auto busy = [](const Game::Item* item) { return item->IsClicked() && !item->IsFound(); };
  return std::any_of(activeItems.begin(), activeItems.end(), busy) ||
         std::any_of(activeHiddenItems.begin(), activeHiddenItems.end(), busy) ||
         std::any_of(activeBonusItems.begin(), activeBonusItems.end(), busy) ||
         std::any_of(activeSpecialItems.begin(), activeSpecialItems.end(), busy);
}

// Developer aid: sends the first active item through its normal tap handler, so the find takes the
// usual road with score and list.
void Scene::OnItemFound() {
  if (!activeItems.empty()) activeItems.front()->OnMouseDownHandler();
}

// Developer aid that taps everything in turn. The list items come last, so special and bonus items
// have been tapped before the final set can complete the level.
Engine::Routine Scene::OnAllItemsFound() {
  isOnAllItemsFoundRunning = true;
  const auto run = [this](auto items, float duration) -> Engine::Routine {
    // The items are copied into a new vector because OnItemFound removes entries from activeItems,
    // which would upset a loop running over the original.
    return OnListItemsFound(std::vector<Game::Item*>(items.begin(), items.end()), duration);
  };
  if (!activeSpecialItems.empty()) co_yield run(activeSpecialItems, 1.0f);
  if (!activeBonusItems.empty()) co_yield run(activeBonusItems, 0.1f);
  if (!activeHiddenItems.empty()) co_yield run(activeHiddenItems, 0.1f);
  if (!activeItems.empty()) co_yield run(activeItems, 0.1f);
  isOnAllItemsFoundRunning = false;
}

// The vector is taken by value, so it lives in the routine itself and stays valid across the
// waits. The duration is the pause after each tap, in seconds.
Engine::Routine Scene::OnListItemsFound(std::vector<Game::Item*> items, float duration) {
  isOnListItemsFoundRunning = true;
  co_yield Engine::WaitForEndOfFrame{};
  for (Game::Item* item : items) {
    item->OnMouseDownHandler();
    co_yield Engine::WaitForSeconds{duration};
  }
  co_yield Engine::WaitForEndOfFrame{};
  isOnListItemsFoundRunning = false;
}

// Marks list items green, special items magenta and bonus items blue; hidden items get no mark.
// With showDebugItems false the same call passes the switch-off on to the items.
void Scene::ShowDebugItems() {
  for (Game::Item* item : activeItems) item->SetDebugItem(showDebugItems, {0, 1, 0, 1});
  for (Game::SpecialItem* item : activeSpecialItems) item->SetDebugItem(showDebugItems, {1, 0, 1, 1});
  for (Game::BonusItem* item : activeBonusItems) item->SetDebugItem(showDebugItems, {0, 0, 1, 1});
}

void Scene::ShowDebugOutlines() {
  for (Game::Item* item : activeItems) item->ShowHintOutline(showOutlineItems, false);
  for (Game::SpecialItem* item : activeSpecialItems) item->ShowHintOutline(showOutlineItems, false);
  for (Game::BonusItem* item : activeBonusItems) item->ShowHintOutline(showOutlineItems, false);
}

// Works on the whole scene, hidden items included, whereas ShowDebugOutlines covers the active
// list, special and bonus items.
void Scene::ShowOutlineItems() {
  if (!scene) return;
  for (Game::Item* item : scene->Items()) item->ShowHintOutline(showOutlineItems, false);
  for (Game::SpecialItem* item : scene->SpecialItems()) item->ShowHintOutline(showOutlineItems, false);
  for (Game::BonusItem* item : scene->BonusItems()) item->ShowHintOutline(showOutlineItems, false);
  for (Game::HiddenItem* item : scene->HiddenItems()) item->ShowHintOutline(showOutlineItems, false);
}

}  // namespace Controllers
