// The extra collectibles of a level: at most one shield, one robot and one hidden character, each
// among those the player has not found in this location yet, picked by the level's rules.
#include "engine/core/SceneObject.h"
#include "game/Controllers/Scene.h"
#include "game/Game/GameManager.h"
#include "game/Game/Item.h"
#include "game/Game/ItemBase.h"
#include "game/Game/Scene.h"
#include "game/Game/SpecialItem.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"

namespace Controllers {

namespace {

// Inactive is the starting state of every extra; the Select methods switch the chosen ones back
// on. Entries must not be null.
template <class T>
void HideAll(const std::vector<T*>& items) {
  for (T* item : items) item->Owner()->SetActive(false);
}

// Keeps the order of the input, which matters because the pickers return a position in this list
// rather than an item.
template <class T>
std::vector<T*> NotFound(const std::vector<T*>& items, const Player::PlayerItemCount& found) {
  std::vector<T*> available;
  for (T* item : items)
    if (!found.GetIsPreviouslyFound(item->Id())) available.push_back(item);
  return available;
}

// Which of the candidates the screen shows whole enough to be found (none under the display's
// bars), for the level's rules to place the ones shown first.
template <class T, class IsShown>
std::vector<bool> Shown(const std::vector<T*>& items, const IsShown& isShown) {
  // The flags run parallel to the items: with three candidates of which only the second is shown,
  // the result is {false, true, false}, and a pick of 1 means the second candidate. Filtering the
  // items between this call and the use of the pick would break that match.
  std::vector<bool> shown;
  for (T* item : items) shown.push_back(isShown(*item));
  return shown;
}

}  // namespace

void Scene::HideSpecialItems() { HideAll(scene->SpecialItems()); }
void Scene::HideBonusItems() { HideAll(scene->BonusItems()); }
void Scene::HideHiddenItems() { HideAll(scene->HiddenItems()); }

// Each of the three kinds is checked against its own found count, so an id recorded for a shield
// says nothing about robots or characters.
std::vector<Game::SpecialItem*> Scene::GetAvailableSpecialItems() const {
  return NotFound(scene->SpecialItems(), playerSpecialItemCount);
}
std::vector<Game::BonusItem*> Scene::GetAvailableBonusItems() const { return NotFound(scene->BonusItems(), playerBonusItemCount); }
std::vector<Game::HiddenItem*> Scene::GetAvailableHiddenItems() const {
  return NotFound(scene->HiddenItems(), playerHiddenItemCount);
}

// Makes one shield findable: switches it on, connects its callbacks and lists it in
// activeSpecialItems, which the super hint and SetupActiveItems read.
void Scene::SelectSpecialItem(Game::SpecialItem& specialItem) {
  specialItem.Owner()->SetActive(true);
  specialItem.SetSelectable([this](Game::Item& i, Engine::Vector3 at) { OnSpecialItemFound(i, at); },
                            [this](Game::Item& i, bool isInteractive) { OnItemClicked(i, isInteractive); },
                            [this](Game::ItemBase& b) { OnSpecialItemFoundComplete(b); });
  // The collider starts off; SetupActiveItems turns it on later if the shield overlaps a listed
  // item on desktop.
  specialItem.SetCollider(false);
  // The first-find dialog or the flight: chosen now, attached once.
  auto& handlerId = specialItemShowHandlers[&specialItem];
  // Selecting the same shield again replaces its handler. Without the removal both would stay
  // attached, and one find would run the show step twice.
  if (handlerId) specialItem.RemoveShowSpecialIemEvent(handlerId);
  if (GetCanShowFirstTimeSpecialItemFoundDialog())
    handlerId = specialItem.AddShowSpecialIemEvent([this](Game::SpecialItem& s) { ShowFirstTimeSpecialItemFoundDialog(s); });
  else
    handlerId = specialItem.AddShowSpecialIemEvent([this](Game::SpecialItem& s) { OnShowSpecialItemEvent(s); });
  activeSpecialItems.insert(&specialItem);
}

// Chooses one of three ways: debug items place every shield not yet found, play with hints places
// a random one, and play without hints follows the stored order. Missing settings lead to the
// stored order too.
void Scene::SelectSpecialItem() {
  if (!sceneModeInfo.specialItem) return;
  if (playerProgress && playerProgress->IsDebugItemsEnabled()) {
    SelectRemainingSpecialItems();
  } else if (playerSettings && playerSettings->CurrentHintMode() != Player::PlayerSettings::HintMode::None) {
    SelectRandomSpecialItem();
  } else {
    SelectSpecialItemInOrder();
  }
}

void Scene::SelectRemainingSpecialItems() {
  for (Game::SpecialItem* item : GetAvailableSpecialItems()) SelectSpecialItem(*item);
}

// The placement test for all three kinds, with the tolerances CheckAllWithinClipArea also uses, so
// its warnings name the items that fail here.
bool Scene::GetIsShownForPlacement(const Game::Item& item) const {
  return GetIsWithinBounds(item, specialTolerance, exclusionTolerance);
}

// Places nothing when no shield is left or when the location's maximum has been found: with a
// maximum of 6 and 6 found, the method returns even if the scene holds a seventh. Without a game
// manager the maximum is 0 and no shield is placed.
void Scene::SelectRandomSpecialItem() {
  const auto available = GetAvailableSpecialItems();
  const auto shown = Shown(available, [this](const Game::Item& i) { return GetIsShownForPlacement(i); });
  if (available.empty()) return;
  const int maximum = gameManager ? gameManager->MaxSpecialItemsInScene() : 0;
  if (static_cast<int>(playerSpecialItemCount.size()) >= maximum) return;
  // The pick is a position in shown and therefore in available; at() would throw if the two ever
  // differed in length and the position fell outside.
  if (const auto pick = choices.PickRandom(shown)) SelectSpecialItem(*available.at(*pick));
}

// Turns the numbers of the stored order into item ids and collects the matching shields in that
// order. Without progress there is no order to follow, and no shield is placed.
void Scene::SelectSpecialItemInOrder() {
  if (!playerProgress) return;
  const std::string location = SceneName();
  const int maximum = gameManager ? gameManager->MaxSpecialItemsInScene() : 0;
  // The stored order, skipping the shields found; the first the screen shows wins, and only when
  // the screen shows none of them the first one left.
  std::vector<Game::SpecialItem*> inOrder;
  for (const int n : playerProgress->GetSpecialItemOrder(location, maximum, choices.Generator())) {
    // The id must match the one in the scene exactly: location "harbour" and number 3 give
    // "sc_harbour_specialitem3". A number without a matching item adds nothing to the list.
    const std::string id = "sc_" + location + "_specialitem" + std::to_string(n);
    if (playerSpecialItemCount.GetIsPreviouslyFound(id)) continue;
    for (Game::SpecialItem* item : scene->SpecialItems())
      if (item->Id() == id) inOrder.push_back(item);
  }
  if (const auto pick = Game::LevelChoices::PickFirst(Shown(inOrder, [this](const Game::Item& i) { return GetIsShownForPlacement(i); })))
    SelectSpecialItem(*inOrder.at(*pick));
}

// Makes one robot findable. As with the shield, its collider stays off until SetupActiveItems has
// looked at the overlaps.
void Scene::SelectBonusItem(Game::BonusItem& bonusItem) {
  bonusItem.SetSelectable([this](Game::Item& i, Engine::Vector3 at) { OnBonusItemFound(i, at); },
                          [this](Game::Item& i, bool isInteractive) { OnItemClicked(i, isInteractive); },
                          [this](Game::ItemBase& b) {
                            // Asked when the find completes, not when the robot is placed, so a
                            // first-find dialog shown in the meantime is taken into account.
                            // Shields differ: their handler is fixed at selection.
                            if (GetCanShowFirstTimeBonusItemFoundDialog())
                              ShowFirstTimeBonusItemFoundDialog(b, std::string());
                            else
                              OnBonusItemFoundComplete(b);
                          });
  bonusItem.SetCollider(false);
  bonusItem.Owner()->SetActive(true);
  activeBonusItems.insert(&bonusItem);
}

// The panel is set up before the mode is checked, so it is prepared even in a mode that places no
// robots.
void Scene::SelectBonusItems() {
  SetupBonusPanel();
  if (!sceneModeInfo.bonusItem) return;
  const auto available = GetAvailableBonusItems();
  if (playerProgress && playerProgress->IsDebugItemsEnabled()) {
    for (Game::BonusItem* item : available) SelectBonusItem(*item);
    return;
  }
  if (const auto pick = choices.PickRandom(Shown(available, [this](const Game::Item& i) { return GetIsShownForPlacement(i); })))
    SelectBonusItem(*available.at(*pick));
}

// Makes one hidden character findable. Its completion callback picks between the first-find dialog
// and the plain completion, as for robots, but the question is asked per character, by key.
void Scene::SelectHiddenItem(Game::HiddenItem& hiddenItem) {
  hiddenItem.SetSelectable([this](Game::Item& i, Engine::Vector3 at) { OnHiddenItemFound(i, at); },
                           [this](Game::Item& i, bool isInteractive) { OnItemClicked(i, isInteractive); },
                           [this](Game::ItemBase& b) {
                             // The key is the object's name without the location prefix: in
                             // "harbour", "sc_harbour_cat" becomes "cat". A name that does not
                             // start with the prefix is used whole.
                             std::string key = b.Owner()->Name();
                             const std::string prefix = "sc_" + SceneName() + "_";
                             if (key.rfind(prefix, 0) == 0) key.erase(0, prefix.size());
                             if (GetCanShowFirstTimeHiddenItemFoundDialog(key))
                               ShowFirstTimeHiddenItemFoundDialog(b, key);
                             else
                               OnHiddenItemFoundComplete(b);
                           });
  hiddenItem.SetCollider(false);
  hiddenItem.Owner()->SetActive(true);
  activeHiddenItems.insert(&hiddenItem);
}

// Debug items place every character not yet found; otherwise one is picked at random, with no
// maximum checked as there is for shields.
void Scene::SetupHiddenItem() {
  if (!sceneModeInfo.hiddenItem) return;
  const auto available = GetAvailableHiddenItems();
  if (playerProgress && playerProgress->IsDebugItemsEnabled()) {
    for (Game::HiddenItem* item : available) SelectHiddenItem(*item);
    return;
  }
  if (const auto pick = choices.PickRandom(Shown(available, [this](const Game::Item& i) { return GetIsShownForPlacement(i); })))
    SelectHiddenItem(*available.at(*pick));
}

}  // namespace Controllers
