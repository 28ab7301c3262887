// Shield, robot and hidden character finds, their first-find dialogs (queued while one is open)
// and the notices that a placed shield or robot is still hidden.
#include <algorithm>

#include "engine/authoring/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Template.h"
#include "engine/text/Format.h"
#include "game/Controllers/Dialogs/DialogFirstTimeItemFound.h"
#include "game/Controllers/Dialogs/DialogNotification.h"
#include "game/Controllers/Scene.h"
#include "game/Controllers/ScenePlayDisplay.h"
#include "game/Game/GameManager.h"
#include "game/Game/Item.h"
#include "game/Game/ItemBase.h"
#include "game/Game/Scene.h"
#include "game/Game/SpecialItem.h"
#include "game/Player/PlayerProgress.h"
#include "game/UI/Localize.h"

namespace Controllers {

namespace {

// Keys under which the player progress records that a first-find dialog was seen. They go into
// saved progress, so changing the text would make the dialogs show again for existing players.
constexpr const char* SpecialItemKey = "specialitem";
constexpr const char* BonusItemKey = "bonusitem";
// Names under which the progress counts openings of the two "still hidden" notices. The same name
// has to be used for the check and for the write, or a notice would repeat.
constexpr const char* SpecialItemNotice = "dialog_special_item_available";
constexpr const char* BonusItemNotice = "dialog_bonus_item_available";

// Creates the effect under the scene's owner, or with no parent when there is no scene, and then
// moves it into place. A missing template means no effect and is not an error.
void SpawnAt(const Engine::Template* effect, Game::Scene* scene, Engine::Vector3 position) {
  if (!effect) return;
  if (Engine::SceneObject* copy = Engine::Instantiate(*effect, scene ? scene->Owner() : nullptr))
    copy->GetTransform()->SetPosition(position);
}

// Finds the T component that sits on the same owner object as the item base. Gives null when the
// base has no owner or the owner has no such component, so callers have to test the result.
template <class T>
T* ItemOf(Game::ItemBase& itemBase) {
  return itemBase.Owner() ? itemBase.Owner()->GetComponent<T>() : nullptr;
}

// The active sets hold pointers to the concrete item type, while completion hands over an
// ItemBase, so the pointer is looked up first. An item without a T leaves the set as it was, and
// erasing one already gone does nothing.
template <class T>
void Erase(std::set<T*>& items, Game::ItemBase& itemBase) {
  if (T* item = ItemOf<T>(itemBase)) items.erase(item);
}

}  // namespace

// The progress flag turns true when the dialog is closed, so the negated test means "not seen
// yet". Without player progress the answer is false, which also keeps the close handler's use of
// playerProgress out of reach for callers that ask here first.
bool Scene::GetCanShowFirstTimeSpecialItemFoundDialog() const {
  return playerProgress && !playerProgress->GetIsFirstTimeFound(SpecialItemKey) && !GetCanSkipHelpAndTooltips();
}

bool Scene::GetCanShowFirstTimeBonusItemFoundDialog() const {
  return playerProgress && !playerProgress->GetIsFirstTimeFound(BonusItemKey) && !GetCanSkipHelpAndTooltips();
}

// The key differs per character, so each character gets a first-find dialog of its own, unlike
// shields and robots, which share one key per kind.
bool Scene::GetCanShowFirstTimeHiddenItemFoundDialog(const std::string& key) const {
  return playerProgress && !playerProgress->GetIsFirstTimeFound(key) && !GetCanSkipHelpAndTooltips();
}

// The count is set to 1 just before the notice opens, so this holds at most until the first
// showing. Unlike the first-find flags, it does not wait for the dialog to close.
bool Scene::GetCanShowSpecialItemAvailableDialog() const {
  return !GetCanSkipHelpAndTooltips() && playerProgress && playerProgress->GetDialogOpenedCount(SpecialItemNotice) == 0;
}

bool Scene::GetCanShowBonusItemAvailableDialog() const {
  return !GetCanSkipHelpAndTooltips() && playerProgress && playerProgress->GetDialogOpenedCount(BonusItemNotice) == 0;
}

// Both conditions are needed: the scene mode has to use shields, and at least one has to be left
// to find.
bool Scene::GetIsSpecialItemAvailable() const { return sceneModeInfo.specialItem && !GetAvailableSpecialItems().empty(); }

bool Scene::GetIsBonusItemAvailable() const { return sceneModeInfo.bonusItem && !GetAvailableBonusItems().empty(); }

// --- shields ---

void Scene::OnSpecialItemFound(Game::Item& item, Engine::Vector3 position) {
  // Ends the panel pulse that ShowSpecialItemAvailable starts, since the reminder has served its
  // purpose.
  PlayDisplay::PulseSpecialItemPanel(*this, false);
  playerSpecialItemCount.OnFound(item.Id());
  isSpecialItemFound = true;
  ++numItemClicks;
  ++numSpecialItemFound;
  // The score is raised before it is shown: the panel gets the new total and the float only the
  // gain. With a score of 500 and a shield worth 100, the panel shows 600 and the float 100.
  score += specialItemScore;
  PlayDisplay::ShowScore(*this, score);
  PlayDisplay::ShowFloat(*this, PlayDisplay::Float::Score, specialItemScore, position);
  log->Information("shield '{Item}' found, score {Score}", item.Id(), score);
  ShowFoundFx(position);
  PlaySfx("shield_found");
  CheckAchievements();
}

// Sends the shield flying to its icon in the display. The icon is picked by the number of shields
// found so far, so the find has to be counted before this runs.
void Scene::OnShowSpecialItemEvent(Game::SpecialItem& specialItem) {
  // Taken before the flight or the completion starts, so that the effect appears where the shield
  // was found.
  const Engine::Vector3 at = specialItem.Owner()->GetTransform()->Position();
  if (Engine::SceneObject* icon = PlayDisplay::SpecialItemIcon(*this, static_cast<int>(playerSpecialItemCount.size()))) {
    specialItem.ShowFound(*icon, trailTemplate, PlayDisplay::DisplayRoot(*this));
  } else if (Game::ItemBase* itemBase = specialItem.GetItemBase()) {
    // No display to fly to: the shield is done where it is.
    itemBase->OnFoundComplete();
  }
  SpawnAt(specialItemFoundEffect, scene, at);
}

// Gives the shield dialog the signature that the queue of waiting dialogs calls. The name is not
// used for shields, and an item base without a shield component is ignored.
void Scene::ShowFirstTimeSpecialItemFoundDialog(Game::ItemBase& itemBase, const std::string&) {
  if (auto* shield = ItemOf<Game::SpecialItem>(itemBase)) ShowFirstTimeSpecialItemFoundDialog(*shield);
}

// Without a dialog or a view for it, the shield goes straight to its flight, so a find is never
// held up by a dialog that cannot appear.
void Scene::ShowFirstTimeSpecialItemFoundDialog(Game::SpecialItem& specialItem) {
  if (!dialogFirstTimeItemFound) {
    OnShowSpecialItemEvent(specialItem);
    return;
  }
  Game::ItemBase* itemBase = specialItem.GetItemBase();
  if (dialogFirstTimeItemFound->IsOpen()) {
    // Only one first-find dialog can be open at a time, so this call is stored and repeated by
    // CheckFirstTimeFoundDialogs after the open one closes. The item base may be null here; such
    // an entry is skipped when its turn comes.
    firstTimeFoundDialogs.push_back(
        {[this](Game::ItemBase& b, const std::string& n) { ShowFirstTimeSpecialItemFoundDialog(b, n); }, itemBase, {}});
    return;
  }
  dialogFirstTimeItemFound->Load();
  if (!dialogFirstTimeItemFound->View()) {
    OnShowSpecialItemEvent(specialItem);
    return;
  }
  SetDisplayInteractable(false);
  EnableScene(false, true);
  const int total = gameManager ? gameManager->MaxTotalSpecialItems() : 0;
  // Marked open before the content is set and the dialog opens, so that a further find from here
  // on is queued instead of overwriting this one.
  dialogFirstTimeItemFound->SetIsOpen(true);
  dialogFirstTimeItemFound->SetBody(Engine::Text::Format(UI::Localize::GetText(DialogFirstTimeItemFound::SpecialItemTerm), total))
      .ShowSpecialItem();
  // The handler runs much later, when the player closes the dialog, so it holds a Ref and tests it
  // before using the shield.
  Engine::Ref<Game::SpecialItem> shield(&specialItem);
  dialogFirstTimeItemFound->OnAfterClose([this, shield](DialogFirstTimeItemFound& dialog) {
    playerProgress->SetIsFirstTimeFound(SpecialItemKey);
    SaveProgress();
    SetDisplayInteractable(true);
    EnableScene(true, true);
    // Later shields of the level go straight to their flight.
    for (Game::SpecialItem* other : activeSpecialItems) {
      // The old handler is removed before the new one is stored. Otherwise a shield would answer
      // one event twice, once with the earlier handler and once with the flight.
      if (auto it = specialItemShowHandlers.find(other); it != specialItemShowHandlers.end())
        other->RemoveShowSpecialIemEvent(it->second);
      specialItemShowHandlers[other] =
          other->AddShowSpecialIemEvent([this](Game::SpecialItem& s) { OnShowSpecialItemEvent(s); });
    }
    if (shield) OnShowSpecialItemEvent(*shield);
    // Has to come before the queue check: a queued callback tests IsOpen first, and would put
    // itself back in the queue if the dialog still counted as open.
    dialog.SetIsOpen(false);
    CheckFirstTimeFoundDialogs();
  });
  dialogFirstTimeItemFound->Open(0);
}

void Scene::OnSpecialItemFoundComplete(Game::ItemBase& itemBase) {
  const int found = static_cast<int>(playerSpecialItemCount.size());
  const int most = gameManager ? gameManager->MaxSpecialItemsInScene() : 0;
  log->Information("shields found here {Count} of {Max}", found, most);
  PlayDisplay::ShowSpecialItemFound(*this, found, most);
  // The shield leaves the active set first, so both checks below run with it already gone.
  Erase(activeSpecialItems, itemBase);
  CheckSuperHint();
  CheckIsSceneComplete();
}

// --- robots ---

void Scene::OnBonusItemFound(Game::Item& item, Engine::Vector3 position) {
  PlayDisplay::PulseBonusItemPanel(*this, false);
  playerBonusItemCount.OnFound(item.Id());
  isBonusItemFound = true;
  ++numBonusItemFound;
  ++numItemClicks;
  score += bonusItemScore;
  PlayDisplay::ShowScore(*this, score);
  PlayDisplay::ShowFloat(*this, PlayDisplay::Float::HiddenBonus, bonusItemScore, position);
  log->Information("robot '{Item}' found, score {Score}", item.Id(), score);
  // A robot's effect appears at the moment of the find, while a shield's waits until its flight
  // starts in OnShowSpecialItemEvent.
  SpawnAt(bonusItemFoundEffect, scene, position);
  PlaySfx("bonusitem_found");
  CheckAchievements();
}

// Follows the same steps as the shield dialog, but a robot has no flight: whenever the dialog
// cannot be shown, the find is completed at once.
void Scene::ShowFirstTimeBonusItemFoundDialog(Game::ItemBase& itemBase, const std::string&) {
  if (!dialogFirstTimeItemFound) {
    OnBonusItemFoundComplete(itemBase);
    return;
  }
  if (dialogFirstTimeItemFound->IsOpen()) {
    firstTimeFoundDialogs.push_back(
        {[this](Game::ItemBase& b, const std::string& n) { ShowFirstTimeBonusItemFoundDialog(b, n); }, &itemBase, {}});
    return;
  }
  dialogFirstTimeItemFound->Load();
  if (!dialogFirstTimeItemFound->View()) {
    OnBonusItemFoundComplete(itemBase);
    return;
  }
  SetDisplayInteractable(false);
  EnableScene(false, true);
  const int total = gameManager ? gameManager->MaxTotalBonusItems() : 0;
  dialogFirstTimeItemFound->SetIsOpen(true);
  dialogFirstTimeItemFound->SetBody(Engine::Text::Format(UI::Localize::GetText(DialogFirstTimeItemFound::BonusItemTerm), total))
      .ShowBonusItem();
  Engine::Ref<Game::ItemBase> found(&itemBase);
  dialogFirstTimeItemFound->OnAfterClose([this, found](DialogFirstTimeItemFound& dialog) {
    playerProgress->SetIsFirstTimeFound(BonusItemKey);
    SaveProgress();
    SetDisplayInteractable(true);
    EnableScene(true, true);
    // Completion waits for the close, so the panel count and the scene check follow the dialog.
    // The Ref is empty if the robot was destroyed meanwhile.
    if (found) OnBonusItemFoundComplete(*found);
    dialog.SetIsOpen(false);
    CheckFirstTimeFoundDialogs();
  });
  dialogFirstTimeItemFound->Open(0);
}

void Scene::OnBonusItemFoundComplete(Game::ItemBase& itemBase) {
  PlayDisplay::ShowBonusItemFound(*this, static_cast<int>(playerBonusItemCount.size()),
                                  gameManager ? gameManager->MaxBonusItemsInScene() : 0);
  Erase(activeBonusItems, itemBase);
  CheckSuperHint();
  CheckIsSceneComplete();
}

// --- hidden characters ---

void Scene::OnHiddenItemFound(Game::Item& item, Engine::Vector3 position) {
  playerHiddenItemCount.OnFound(item.Id());
  // Keeps the id of the latest character found; a later find replaces it.
  hiddenItemFound = item.Id();
  ++numItemClicks;
  score += hiddenItemScore;
  PlayDisplay::ShowScore(*this, score);
  PlayDisplay::ShowFloat(*this, PlayDisplay::Float::HiddenBonus, hiddenItemScore, position);
  log->Information("character '{Item}' found, score {Score}", item.Id(), score);
  SpawnAt(hiddenItemFoundEffect, scene, position);
  const std::string& name = item.Id();
  // The sound is chosen by a case-sensitive search in the id, with "ninja" tested before "bear".
  // An id such as "bear_2" gives "bear1_found", and one with neither word falls back to
  // "zubbo_found".
  PlaySfx(name.find("ninja") != std::string::npos  ? "ninja1_found"
          : name.find("bear") != std::string::npos ? "bear1_found"
                                                   : "zubbo_found");
  CheckAchievements();
}

void Scene::ShowFirstTimeHiddenItemFoundDialog(Game::ItemBase& itemBase, const std::string& key) {
  if (!dialogFirstTimeItemFound) {
    OnHiddenItemFoundComplete(itemBase);
    return;
  }
  if (dialogFirstTimeItemFound->IsOpen()) {
    firstTimeFoundDialogs.push_back(
        {[this](Game::ItemBase& b, const std::string& n) { ShowFirstTimeHiddenItemFoundDialog(b, n); }, &itemBase, key});
    return;
  }
  dialogFirstTimeItemFound->Load();
  if (!dialogFirstTimeItemFound->View()) {
    OnHiddenItemFoundComplete(itemBase);
    return;
  }
  SetDisplayInteractable(false);
  EnableScene(false, true);
  // Uses the same order of tests as the sound in OnHiddenItemFound, so name and sound agree when
  // both get the same id. A new character needs a case in both places.
  const char* name = key.find("ninja") != std::string::npos ? "Ninja" : key.find("bear") != std::string::npos ? "Bear" : "Zubbo";
  dialogFirstTimeItemFound->SetIsOpen(true);
  dialogFirstTimeItemFound->SetBody(Engine::Text::Format(UI::Localize::GetText(DialogFirstTimeItemFound::HiddenItemTerm), name))
      .ShowHiddenItem(key);
  Engine::Ref<Game::ItemBase> found(&itemBase);
  // The key is captured by copy because the parameter is a reference. For a queued dialog it
  // refers to the local entry in CheckFirstTimeFoundDialogs, which is gone by the time the player
  // closes the dialog.
  dialogFirstTimeItemFound->OnAfterClose([this, found, key](DialogFirstTimeItemFound& dialog) {
    playerProgress->SetIsFirstTimeFound(key);
    SaveProgress();
    SetDisplayInteractable(true);
    EnableScene(true, true);
    if (found) OnHiddenItemFoundComplete(*found);
    dialog.SetIsOpen(false);
    CheckFirstTimeFoundDialogs();
  });
  dialogFirstTimeItemFound->Open(0);
}

// Unlike shields and robots, characters do not trigger the super hint check.
void Scene::OnHiddenItemFoundComplete(Game::ItemBase& itemBase) {
  PlayDisplay::ShowHiddenItemFound(*this, static_cast<int>(playerHiddenItemCount.size()),
                                   gameManager ? gameManager->MaxHiddenItemsInScene() : 0);
  Erase(activeHiddenItems, itemBase);
  CheckIsSceneComplete();
}

// Runs after each first-find dialog closes and starts the next waiting one. With an entry whose
// item is gone followed by a robot, the first is dropped and the robot's dialog starts in the same
// call. The scene is checked for completion once the queue is empty.
void Scene::CheckFirstTimeFoundDialogs() {
  if (firstTimeFoundDialogs.empty()) {
    CheckIsSceneComplete();
    return;
  }
  // The entry is moved out and removed before its callback runs, since that callback may itself
  // add to the queue.
  FirstTimeFoundDialog next = std::move(firstTimeFoundDialogs.front());
  firstTimeFoundDialogs.pop_front();
  if (next.itemBase && next.callback) next.callback(*next.itemBase, next.name);
  else CheckFirstTimeFoundDialogs();
}

// --- the notices that a placed shield or robot is still hidden ---

Engine::Task<void> Scene::ShowSpecialItemAvailable() {
  // The scene may be destroyed while the coroutine waits, so the Ref is tested before any member
  // is touched. The pulse starts even when the notice was skipped, because the dialog task then
  // just returns.
  const Engine::Ref<Scene> self(this);
  co_await ShowSpecialItemAvailableDialog();
  if (self) PlayDisplay::PulseSpecialItemPanel(*this, true);
}

Engine::Task<void> Scene::ShowBonusItemAvailable() {
  const Engine::Ref<Scene> self(this);
  co_await ShowBonusItemAvailableDialog();
  if (self) PlayDisplay::PulseBonusItemPanel(*this, true);
}

Engine::Task<void> Scene::ShowSpecialItemAvailableDialog() {
  if (!GetCanShowSpecialItemAvailableDialog()) co_return;
  // Counted and saved before the wait, so leaving the level with the notice open does not bring it
  // back.
  playerProgress->SetDialogOpenedCount(SpecialItemNotice, 1);
  SaveProgress();
  co_await ShowSpecialOrBonusItemAvailableDialog("SHIELDS", "TIP_SHIELDS");
}

Engine::Task<void> Scene::ShowBonusItemAvailableDialog() {
  if (!GetCanShowBonusItemAvailableDialog()) co_return;
  playerProgress->SetDialogOpenedCount(BonusItemNotice, 1);
  SaveProgress();
  co_await ShowSpecialOrBonusItemAvailableDialog("ROBOTS", "TIP_ROBOTS");
}

// The ids are taken by value so that the coroutine's own frame holds them across any suspension.
Engine::Task<void> Scene::ShowSpecialOrBonusItemAvailableDialog(std::string titleId, std::string bodyId) {
  if (!dialogNotification) co_return;
  dialogNotification->Load();
  if (!dialogNotification->View()) co_return;
  SetDisplayInteractable(false);
  EnableScene(false, false);
  dialogNotification->SetTitle(UI::Localize::GetText(titleId)).SetBody(UI::Localize::GetText(bodyId));
  const Engine::Ref<Scene> self(this);
  co_await dialogNotification->OpenModal(0);
  // After the wait the scene may no longer exist, and then there is nothing to enable again.
  if (!self) co_return;
  // No completion check here, so the notice does not ask for itself again.
  EnableScene(true, false);
  SetDisplayInteractable(true);
}

}  // namespace Controllers
