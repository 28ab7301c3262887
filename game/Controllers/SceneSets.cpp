// From the layout's item sets to the level's list: what the screen knows of each item handed to the
// level's rules (Game::LevelChoices), whose answer the objects then follow; what happens to a set's
// items when it reaches the list, and the switch of every findable object.
#include <algorithm>
#include <sstream>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "game/Controllers/Scene.h"
#include "game/Game/GameManager.h"
#include "game/Game/InteractiveItem.h"
#include "game/Game/Item.h"
#include "game/Game/ItemVisibility.h"
#include "game/Game/LevelChoices.h"
#include "game/Game/Scene.h"
#include "game/Game/SceneLocale.h"
#include "game/Game/Set.h"
#include "game/Game/SetTexts.h"
#include "game/Game/SpecialItem.h"
#include "game/Player/PlayerProgress.h"

namespace Controllers {

namespace {

Playkit::Bounds ToBounds(const Engine::Bounds& b) { return {b.center, b.extents}; }

std::string BoundsText(const Engine::Bounds& b) {
  std::ostringstream text;
  text << "centre (" << b.center.x << ", " << b.center.y << ") extents (" << b.extents.x << ", " << b.extents.y << ")";
  return text.str();
}

void Activate(Game::Item* item, bool active) {
  if (item) item->Owner()->SetActive(active);
}

}  // namespace

Game::LevelChoices::Level Scene::DescribeLevel() const {
  Game::LevelChoices::Level level;
  for (const auto& set : scene->Sets()) {
    Game::LevelChoices::Set facts;
    facts.id = set->Id();
    facts.isInteractive = dynamic_cast<const Game::InteractiveSet*>(set.get()) != nullptr;
    for (const Game::Item* item : set->Items()) {
      Game::LevelChoices::Item itemFacts;
      itemFacts.isMissing = !item;
      if (item) {
        itemFacts.id = item->Id();
        itemFacts.hasSilhouette = !item->SilhouetteSprites().empty();
      }
      facts.items.push_back(std::move(itemFacts));
    }
    level.sets.push_back(std::move(facts));
  }
  const auto itemAt = [this](int set, std::size_t item) -> const Game::Item& {
    return *scene->Sets()[static_cast<std::size_t>(set)]->Items()[item];
  };
  level.isWithinBounds = [this, itemAt](int set, std::size_t item) {
    return GetIsWithinBounds(itemAt(set, item), clipTolerance, exclusionTolerance);
  };
  level.isSmall = [this, itemAt](int set, std::size_t item) { return GetIsItemSmall(itemAt(set, item)); };
  level.hasPunctuation = [this](int set) { return GetHasPunctuationInText(*scene->Sets()[static_cast<std::size_t>(set)]); };
  const Game::SceneMode mode = gameMode ? gameMode->GetSceneMode() : Game::SceneMode::None;
  const bool isUnlimited = gameManager && gameManager->IsUnlimitedMode();
  level.isSilhouette = mode == Game::SceneMode::Silhouette;
  level.dropsPunctuation = GetIsScrambleTypeGameMode();
  level.listsInteractive = !GetIsMobile() && !isUnlimited && mode == Game::SceneMode::Word && !Game::GameModeEx::GetIsSequence(gameMode);
  level.isMobile = GetIsMobile();
  level.splitWeighting = splitWeighting;
  level.splitsEveryItem = playerProgress && playerProgress->IsDebugItemsEnabled() && gameManager &&
                          gameManager->Mode() == Game::GameManager::MapMode::UnlimitedMode;
  level.usesMostFrequent = GetCanUseMostFreq();
  level.totalSets = totalSets;
  level.isInteractiveInFirstGroup = isInteractiveInFirstGroup;
  level.displayCount = ItemListDisplayCount();
  return level;
}

bool Scene::GetHasPunctuationInText(const Game::Set& set) const {
  // An alternative text (a riddle sentence) is checked only when the level can show one.
  for (const std::string& key : Game::SetTexts::ShownTextKeys(set, altWeighting > 0)) {
    for (const Game::SceneLocale& texts : locationTexts) {
      const std::optional<std::string> text = texts.GetText(key);
      if (text && Game::SetTexts::ContainsPunctuation(*text)) {
        log->Method("punctuation '{Text}'", *text, "FilterOutSetsWithPunctuationInText");
        return true;
      }
    }
  }
  return false;
}

void Scene::EnableInteractiveStartItem(Game::Item& item) {
  auto* start = dynamic_cast<Game::InteractiveStartItem*>(&item);
  if (!start) return;
  if (Game::InteractiveEndItem* end = start->EndItem()) end->Owner()->SetActive(!end->OnActiveDisplayOn());
  if (Game::InteractiveDragItem* drag = start->DragItem()) drag->Owner()->SetActive(false);
  start->Owner()->SetActive(true);
}

void Scene::DisableInteractiveStartItem(Game::Item& item) {
  auto* start = dynamic_cast<Game::InteractiveStartItem*>(&item);
  if (!start) return;
  if (Game::InteractiveEndItem* end = start->EndItem()) end->Owner()->SetActive(end->OnActiveDisplayOn());
  if (Game::InteractiveDragItem* drag = start->DragItem()) drag->Owner()->SetActive(false);
  start->Owner()->SetActive(false);
}

Game::Set* Scene::AdoptSet(std::unique_ptr<Game::Set> set) {
  madeSets.push_back(std::move(set));
  return madeSets.back().get();
}

void Scene::ChooseSets() {
  const Game::LevelChoices::Level level = DescribeLevel();
  const Game::LevelChoices::Choice choice = choices.ChooseSets(level, playerItemCount);
  std::vector<Game::Set*> sets;
  for (const auto& set : scene->Sets()) sets.push_back(set.get());
  const std::vector<Game::Set*> layoutSets = sets;
  for (const Game::LevelChoices::Interactive& drag : choice.interactive)
    for (Game::Item* item : layoutSets[static_cast<std::size_t>(drag.layoutSet)]->Items())
      if (item) drag.isPlayed ? EnableInteractiveStartItem(*item) : DisableInteractiveStartItem(*item);
  // A trim or a split shows only the items it keeps; a split into every item hides none.
  for (const Game::LevelChoices::Made& made : choice.made) {
    const std::vector<Game::Item*> layoutItems = layoutSets[static_cast<std::size_t>(made.layoutSet)]->Items();
    std::vector<Game::Item*> kept;
    for (const std::size_t i : made.items) kept.push_back(layoutItems.at(i));
    if (made.hidesTheRest)
      for (Game::Item* item : sets[static_cast<std::size_t>(made.from)]->Items()) Activate(item, false);
    Game::Set* set = AdoptSet(std::make_unique<Game::Set>(made.id, kept));
    for (Game::Item* item : kept) {
      item->SetSet(set);
      if (made.hidesTheRest) Activate(item, true);
    }
    sets.push_back(set);
  }
  totalSets = choice.totalSets;
  log->Information("scene.Sets {SetsCount} filteredSets {FilteredSetsCount} totalSets {TotalSets}", layoutSets.size(),
                   choice.candidates, totalSets);
  selectedSets.clear();
  for (const Game::LevelChoices::SetIndex set : choice.listed) selectedSets.push_back(sets[static_cast<std::size_t>(set)]);
  if (selectedSets.empty()) {
    // Nothing to find would end the level at once and divide by no sets in its bonus.
    log->Error(std::runtime_error("no sets selected"), "no set of {SceneName} is listed in this level (of {SetsCount})",
               SceneName(), layoutSets.size());
  }
}

bool Scene::GetIsWithinBounds(const Game::Item& item, float tolerance, float inverseTolerance) const {
  log->Method("item {ItemName} tolerance {Tolerance} inverseTolerance {InverseTolerance}", item.Id(), tolerance,
              inverseTolerance, "GetIsWithinBounds");
  const Engine::Bounds engineBounds = item.Bounds();
  const Playkit::Bounds bounds = ToBounds(engineBounds);
  if (bounds.extents.x <= 0 || bounds.extents.y <= 0) {
    // A picture with no area covers no share of anything; it is left to the small-item filter.
    log->Warning("item {ItemName} has no area", item.Id());
    return false;
  }
  const bool clipping = useClippingBounds && GetIsMobile();
  const float p0 = Playkit::BoundsUtility::GetIntersectionPercentage(bounds, safeAreaBounds);
  bool result = p0 >= tolerance;
  if (result)
    log->Information("item {ItemName} {P0} within safe area {Result}", item.Id(), p0, result);
  else
    log->Warning("item {ItemName} {Bounds} {P0} within safe area {Result}", {item.Id(), BoundsText(engineBounds), p0, result});
  if (result && clipping) {
    const float p1 = Playkit::BoundsUtility::GetIntersectionPercentage(bounds, clipBounds);
    result = p1 >= tolerance;
    if (result)
      log->Information("item {ItemName} {P1} in clip bounds {Result}", item.Id(), p1, result);
    else
      log->Warning("item {ItemName} {Bounds} {P1} in clip bounds {Result}", {item.Id(), BoundsText(engineBounds), p1, result});
  }
  if (!result) return false;
  const float p2 = Playkit::BoundsUtility::GetIntersectionPercentage(bounds, exclusionBounds);
  result = p2 < inverseTolerance;
  if (result)
    log->Information("item {ItemName} {P2} outside exclusion bounds {Result}", item.Id(), p2, result);
  else
    log->Warning("item {ItemName} {Bounds} {P2} outside exclusion bounds {Result}", {item.Id(), BoundsText(engineBounds), p2, result});
  return result;
}

bool Scene::GetIsItemSmall(const Game::Item& item) const {
  const Engine::Vector3 size = item.Bounds().Size();
  return minSize >= size.x && minSize >= size.y;
}

bool Scene::GetIsScrambleTypeGameMode() const {
  const Game::SceneMode mode = gameMode ? gameMode->GetSceneMode() : Game::SceneMode::None;
  return mode == Game::SceneMode::Scramble || mode == Game::SceneMode::MissingLetters || mode == Game::SceneMode::AlphaSort;
}

bool Scene::GetCanUseMostFreq() const { return GetIsScrambleTypeGameMode() || Game::GameModeEx::GetIsSequence(gameMode); }

void Scene::LogSelectedSets() const { log->Information(SelectedSetsFormat, DescribeSelectedSets()); }

std::string Scene::DescribeSelectedSets() const {
  std::ostringstream text;
  for (const Game::Set* set : selectedSets) {
    if (text.tellp() > 0) text << ' ';
    text << set->Id() << '=';
    bool first = true;
    for (const Game::Item* item : set->Items()) {
      if (!item) continue;
      text << (first ? "" : ",") << item->Id();
      first = false;
    }
  }
  return text.str();
}

void Scene::MakeSelectable(Game::Item& item) {
  item.SetSelectable([this](Game::Item& i, Engine::Vector3 at) { OnItemFound(i, at); },
                     [this](Game::Item& i, bool isInteractive) { OnItemClicked(i, isInteractive); },
                     [this](Game::ItemBase& b) { OnItemFoundComplete(b); });
}

void Scene::SetItemsSelectableAndActive(Game::Set& set) {
  const auto* interactive = dynamic_cast<const Game::InteractiveSet*>(&set);
  if (interactive && interactive->IsSequenceStep()) {
    if (Game::Item* item = set.CurrentItem()) {
      MakeSelectable(*item);
      activeItems.push_back(item);
    }
    return;
  }
  for (Game::Item* item : set.Items()) {
    if (!item) continue;
    MakeSelectable(*item);
    activeItems.push_back(item);
  }
}

bool Scene::GetItemsOverlap(const Game::Item& itemA, const Game::Item& itemB) {
  if (&itemA == &itemB) return false;
  const Engine::Bounds a = itemA.Bounds(), b = itemB.Bounds();
  const Engine::Vector3 amin = a.Min(), amax = a.Max(), bmin = b.Min(), bmax = b.Max();
  return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y && amin.z <= bmax.z && bmin.z <= amax.z;
}

void Scene::SetupActiveItems() {
  const bool isMobile = GetIsMobile();
  const auto overlapsAny = [](const Game::Item& item, const auto& others) {
    return std::any_of(others.begin(), others.end(), [&item](const Game::Item* o) { return o && GetItemsOverlap(item, *o); });
  };
  for (Game::Item* item : activeItems) {
    AddVisibilityCheck(*item);
    const bool overlap = overlapsAny(*item, activeItems) || overlapsAny(*item, activeBonusItems) ||
                         overlapsAny(*item, activeHiddenItems) || overlapsAny(*item, activeSpecialItems);
    item->SetCollider(!item->IsBoxOnly() && !isMobile && overlap);
  }
  for (Game::BonusItem* item : activeBonusItems) item->SetCollider(!isMobile && overlapsAny(*item, activeItems));
  for (Game::SpecialItem* item : activeSpecialItems) item->SetCollider(!isMobile && overlapsAny(*item, activeItems));
  for (Game::HiddenItem* item : activeHiddenItems) item->SetCollider(!isMobile && overlapsAny(*item, activeItems));
}

void Scene::EnableItems(bool isEnabled) {
  for (Game::Item* item : activeItems) item->SetIsEnabled(isEnabled);
  for (Game::SpecialItem* item : activeSpecialItems) {
    item->SetIsEnabled(isEnabled);
    item->Pause(!isEnabled);
  }
  for (Game::BonusItem* item : activeBonusItems) item->SetIsEnabled(isEnabled);
  for (Game::HiddenItem* item : activeHiddenItems) item->SetIsEnabled(isEnabled);
}

void Scene::CheckAllWithinClipArea() const {
  for (const Game::HiddenItem* item : scene->HiddenItems())
    if (!GetIsWithinBounds(*item, specialTolerance, exclusionTolerance)) log->Warning("{HiddenItem} is not within bounds", item->Id());
  for (const Game::BonusItem* item : scene->BonusItems())
    if (!GetIsWithinBounds(*item, specialTolerance, exclusionTolerance)) log->Warning("{BonusItem} is not within bounds", item->Id());
  for (const Game::SpecialItem* item : scene->SpecialItems())
    if (!GetIsWithinBounds(*item, specialTolerance, exclusionTolerance)) log->Warning("{SpecialItem} is not within bounds", item->Id());
}

void Scene::AddVisibilityCheck(Game::Item& item) {
  if (!GetIsMobile()) return;
  auto* visibility = item.Owner()->GetComponent<Game::ItemVisibility>();
  if (!visibility) visibility = item.Owner()->AddComponent<Game::ItemVisibility>();
  visibility->SetOnBecameInvisibleAction([this](Game::Item& i) { OnItemBecameInvisible(i); });
  visibility->SetOnBecameVisibleAction([this](Game::Item& i) { OnBecameVisibleAction(i); });
}

void Scene::RemoveVisibilityCheck(Game::Item& item) {
  auto* visibility = item.Owner()->GetComponent<Game::ItemVisibility>();
  if (!visibility) return;
  visibility->SetOnBecameInvisibleAction(nullptr);
  visibility->SetOnBecameVisibleAction(nullptr);
  Engine::SceneObject::Destroy(visibility);
}

void Scene::OnBecameVisibleAction(Game::Item& item) { UpdateItemVisibility(item, 1.0f); }

void Scene::OnItemBecameInvisible(Game::Item& item) {
  if (Game::Set* set = item.GetSet(); set && set->Count() > 1) {
    for (const Game::Item* other : set->Items())
      if (other && other->SpriteRenderer() && other->SpriteRenderer()->GetIsVisible()) return;
  }
  UpdateItemVisibility(item, 0.5f);
}

}  // namespace Controllers
