// From the layout's item sets to the level's list: the mode filters, the trims to the screen, the
// splits, the order by the player's history; what happens to a set's items when it reaches the
// list, and the switch of every findable object.
#include <algorithm>
#include <sstream>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "game/Controllers/Scene.h"
#include "game/Game/GameManager.h"
#include "game/Game/InteractiveItem.h"
#include "game/Game/Item.h"
#include "game/Game/ItemVisibility.h"
#include "game/Game/Scene.h"
#include "game/Game/SceneLocale.h"
#include "game/Game/Set.h"
#include "game/Game/SetTexts.h"
#include "game/Game/SpecialItem.h"
#include "game/Player/PlayerProgress.h"
#include "game/Playkit/EnumerableEx.h"

namespace Controllers {

namespace {

// Both types hold the centre and the extents, which are half the size on each axis, so the values
// carry over without conversion.
Playkit::Bounds ToBounds(const Engine::Bounds& b) { return {b.center, b.extents}; }

// Only x and y are written, the two axes the area check in GetIsWithinBounds looks at; the text is
// for its warnings.
std::string BoundsText(const Engine::Bounds& b) {
  std::ostringstream text;
  text << "centre (" << b.center.x << ", " << b.center.y << ") extents (" << b.extents.x << ", " << b.extents.y << ")";
  return text.str();
}

// Handed to the history ranking in SelectSets, which therefore looks at item ids and not at the
// set's own id. A set made here by trimming or splitting keeps its items' history that way.
std::vector<std::string> ItemNames(Game::Set* set) {
  std::vector<std::string> names;
  for (const Game::Item* item : set->Items())
    if (item) names.push_back(item->Id());
  return names;
}

void Activate(Game::Item* item, bool active) {
  if (item) item->Owner()->SetActive(active);
}

}  // namespace

// The order of the steps matters. Trimming comes before splitting, so a split keeps an item that
// is on the screen. The small-item filter comes last and judges a split set only by the item it
// kept. The pointers returned belong to the scene's own sets or to madeSets.
std::vector<Game::Set*> Scene::FilterSets() {
  std::vector<Game::Set*> sets;
  for (const auto& set : scene->Sets()) sets.push_back(set.get());
  const Game::SceneMode mode = gameMode ? gameMode->GetSceneMode() : Game::SceneMode::None;
  if (mode == Game::SceneMode::Silhouette) sets = FilterSilhouetteSets(sets);
  if (GetIsScrambleTypeGameMode()) sets = FilterOutSetsWithPunctuationInText(sets);
  sets = FilterInteractiveSets(sets, gameManager && gameManager->IsUnlimitedMode());
  sets = FilterInBounds(sets);
  sets = ApplySplitSets(sets, splitWeighting);
  return FilterOutSmallItems(sets);
}

// Every item of a set needs a silhouette: one null item or one without sprites drops the whole
// set, as it could not be shown completely in the list.
std::vector<Game::Set*> Scene::FilterSilhouetteSets(const std::vector<Game::Set*>& sets) const {
  std::vector<Game::Set*> out;
  for (Game::Set* set : sets) {
    const auto items = set->Items();
    if (std::all_of(items.begin(), items.end(), [](const Game::Item* i) { return i && !i->SilhouetteSprites().empty(); }))
      out.push_back(set);
  }
  return out;
}

// One punctuated text in any of the location's texts is enough to drop the set, whatever language
// is being played. A key with no text in a locale is passed over. Both loops stop at the first
// hit.
std::vector<Game::Set*> Scene::FilterOutSetsWithPunctuationInText(const std::vector<Game::Set*>& sets) const {
  std::vector<Game::Set*> out;
  for (Game::Set* set : sets) {
    bool hasPunctuation = false;
    // An alternative text (a riddle sentence) is checked only when the level can show one.
    for (const std::string& key : Game::SetTexts::ShownTextKeys(*set, altWeighting > 0)) {
      for (const Game::SceneLocale& texts : locationTexts) {
        const std::optional<std::string> text = texts.GetText(key);
        if (text && Game::SetTexts::ContainsPunctuation(*text)) {
          log->Method("punctuation '{Text}'", *text, "FilterOutSetsWithPunctuationInText");
          hasPunctuation = true;
          break;
        }
      }
      if (hasPunctuation) break;
    }
    if (!hasPunctuation) out.push_back(set);
  }
  return out;
}

// Puts an interactive item in its starting state: the start object is shown and the drag object
// hidden. The end object is hidden if it is flagged OnActiveDisplayOn and shown if not. Items of
// another type are left alone.
void Scene::EnableInteractiveStartItem(Game::Item& item) {
  auto* start = dynamic_cast<Game::InteractiveStartItem*>(&item);
  if (!start) return;
  if (Game::InteractiveEndItem* end = start->EndItem()) end->Owner()->SetActive(!end->OnActiveDisplayOn());
  if (Game::InteractiveDragItem* drag = start->DragItem()) drag->Owner()->SetActive(false);
  start->Owner()->SetActive(true);
}

// Interactive sets are offered only on desktop, in word mode outside sequences and unlimited mode,
// and only while at least one item is new to the player. The rest leave the list, but their
// objects must still be put in a resting state. The method is const yet changes scene objects.
std::vector<Game::Set*> Scene::FilterInteractiveSets(const std::vector<Game::Set*>& sets, bool isUnlimitedMode) const {
  const bool isPlayable = !GetIsMobile() && !isUnlimitedMode && gameMode &&
                          gameMode->GetSceneMode() == Game::SceneMode::Word && !Game::GameModeEx::GetIsSequence(gameMode);
  std::vector<Game::Set*> out;
  for (Game::Set* set : sets) {
    if (!dynamic_cast<Game::InteractiveSet*>(set)) continue;
    const auto items = set->Items();
    // Null entries do not count as new, so a set of nulls or an empty one is treated as not
    // playable.
    const bool anyNew = std::any_of(items.begin(), items.end(), [this](const Game::Item* i) {
      return i && !playerItemCount.GetIsPreviouslyFound(i->Id());
    });
    if (isPlayable && anyNew) {
      for (Game::Item* item : items)
        if (item) EnableInteractiveStartItem(*item);
      out.push_back(set);
      continue;
    }
    for (Game::Item* item : items) {
      auto* start = dynamic_cast<Game::InteractiveStartItem*>(item);
      if (!start) continue;
      // The reverse of EnableInteractiveStartItem: an end object flagged OnActiveDisplayOn is now
      // shown and the start object is hidden, so the picture stands as it does with nothing to
      // drag.
      if (Game::InteractiveEndItem* end = start->EndItem()) end->Owner()->SetActive(end->OnActiveDisplayOn());
      if (Game::InteractiveDragItem* drag = start->DragItem()) drag->Owner()->SetActive(false);
      start->Owner()->SetActive(false);
    }
  }
  // Ordinary sets follow the interactive ones in the result. That order does not reach the player,
  // because SelectSets shuffles the sets.
  for (Game::Set* set : sets)
    if (!dynamic_cast<Game::InteractiveSet*>(set)) out.push_back(set);
  return out;
}

std::vector<Game::Set*> Scene::FilterInBounds(const std::vector<Game::Set*>& sets) {
  std::vector<Game::Set*> out;
  for (Game::Set* set : sets)
    if (Game::Set* kept = SplitSetsWithinBounds(*set)) out.push_back(kept);
  return out;
}

// Takes ownership of a set made during filtering. The set lives on the heap, so the returned
// pointer stays good when madeSets grows; it ends with its entry in madeSets.
Game::Set* Scene::AdoptSet(std::unique_ptr<Game::Set> set) {
  madeSets.push_back(std::move(set));
  return madeSets.back().get();
}

// Three outcomes: null when no item is on the screen, the same set when all are, and otherwise a
// new set with those that are. Of three items with one outside, the new set holds two under the
// old id; with two outside, it holds one and takes that item's id.
Game::Set* Scene::SplitSetsWithinBounds(Game::Set& set) {
  const auto items = set.Items();
  std::vector<Game::Item*> inside;
  for (Game::Item* item : items)
    if (item && GetIsWithinBounds(*item, clipTolerance, exclusionTolerance)) inside.push_back(item);
  if (inside.empty()) return nullptr;
  // The size compared includes null entries, so a set with a null item is always rebuilt without
  // it.
  if (inside.size() == items.size()) return &set;
  // Everything is switched off first and the kept items on again below, so items outside the
  // screen do not stay visible without being in the list.
  for (Game::Item* item : items) Activate(item, false);
  const std::string id = inside.size() == 1 ? inside.front()->Id() : set.Id();
  Game::Set* trimmed = AdoptSet(std::make_unique<Game::Set>(id, inside));
  for (Game::Item* item : inside) {
    // The item must point to its new set, since later code such as OnItemBecameInvisible goes from
    // the item to the set and its other items.
    item->SetSet(trimmed);
    Activate(item, true);
  }
  return trimmed;
}

// Runs up to three tests and stops at the first that fails: enough of the item in the safe area,
// enough in the clip area, and little enough under the exclusion area. The limits differ at the
// edge: a share equal to `tolerance` passes, one equal to `inverseTolerance` fails.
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
  // The clip area counts only on mobile and only when switched on; elsewhere the second test is
  // skipped, not failed.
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
  // Here a large share is bad, so the comparison is turned round: an item that does not touch the
  // exclusion area has a share of 0 and passes with any positive limit.
  const float p2 = Playkit::BoundsUtility::GetIntersectionPercentage(bounds, exclusionBounds);
  result = p2 < inverseTolerance;
  if (result)
    log->Information("item {ItemName} {P2} outside exclusion bounds {Result}", item.Id(), p2, result);
  else
    log->Warning("item {ItemName} {Bounds} {P2} outside exclusion bounds {Result}", {item.Id(), BoundsText(engineBounds), p2, result});
  return result;
}

// Splits sets at random, with `weighting` as the chance: at 0.25 a draw of 0.2 splits the set and
// one of 0.6 leaves it whole. Interactive sets are never split, as their items belong together.
std::vector<Game::Set*> Scene::ApplySplitSets(const std::vector<Game::Set*>& sets, float weighting) {
  std::vector<Game::Set*> out;
  const bool isDebugSplit = playerProgress && playerProgress->IsDebugItemsEnabled() && gameManager &&
                            gameManager->Mode() == Game::GameManager::MapMode::UnlimitedMode;
  for (Game::Set* set : sets) {
    if (dynamic_cast<Game::InteractiveSet*>(set)) {
      out.push_back(set);
      continue;
    }
    // Drawn before the item count is looked at, so a set with one item uses up a value too, and
    // the number of draws does not depend on the sizes of the sets.
    const float v = Engine::Random::Value();
    if (v <= weighting && set->Count() > 1) {
      // With debug items in unlimited mode each item becomes a set of its own, so all can be
      // found; in normal play one item stays and the others disappear.
      if (isDebugSplit) {
        for (Game::Set* split : SplitSetsDebug(*set)) out.push_back(split);
      } else {
        out.push_back(SplitSets(*set));
      }
      continue;
    }
    out.push_back(set);
  }
  return out;
}

// Keeps one random item and hides the rest. The set must have items, which the caller ensures by
// splitting only those with more than one. The new set takes the kept item's id, so the list names
// that item and not the group.
Game::Set* Scene::SplitSets(Game::Set& set) {
  const auto items = set.Items();
  for (Game::Item* item : items) Activate(item, false);
  Game::Item* kept = items.at(static_cast<std::size_t>(random.Next(set.Count())));
  Game::Set* split = AdoptSet(std::make_unique<Game::Set>(kept->Id(), std::vector<Game::Item*>{kept}));
  kept->SetSet(split);
  Activate(kept, true);
  return split;
}

// Nothing is switched off here, unlike in SplitSets, because every item stays in play in its own
// set.
std::vector<Game::Set*> Scene::SplitSetsDebug(Game::Set& set) {
  std::vector<Game::Set*> out;
  for (Game::Item* item : set.Items()) {
    if (!item) continue;
    Game::Set* split = AdoptSet(std::make_unique<Game::Set>(item->Id(), std::vector<Game::Item*>{item}));
    item->SetSet(split);
    out.push_back(split);
  }
  return out;
}

// An item is small only when both sides are at or under the limit: with minSize 1, a picture of
// 0.5 by 3 is kept, while one of 1 by 1 counts as small.
bool Scene::GetIsItemSmall(const Game::Item& item) const {
  const Engine::Vector3 size = item.Bounds().Size();
  return minSize >= size.x && minSize >= size.y;
}

// Applies to mobile only. One small item removes the whole set, which is why splitting beforehand
// can save a set whose small item was not the one kept.
std::vector<Game::Set*> Scene::FilterOutSmallItems(const std::vector<Game::Set*>& sets) const {
  if (!GetIsMobile()) return sets;
  std::vector<Game::Set*> out;
  for (Game::Set* set : sets) {
    const auto items = set->Items();
    if (std::none_of(items.begin(), items.end(), [this](const Game::Item* i) { return i && GetIsItemSmall(*i); }))
      out.push_back(set);
  }
  return out;
}

bool Scene::GetIsScrambleTypeGameMode() const {
  const Game::SceneMode mode = gameMode ? gameMode->GetSceneMode() : Game::SceneMode::None;
  return mode == Game::SceneMode::Scramble || mode == Game::SceneMode::MissingLetters || mode == Game::SceneMode::AlphaSort;
}

// Tells SelectSets which ranking to use: these modes go by what the player has already used, the
// others by what was used least.
bool Scene::GetCanUseMostFreq() const { return GetIsScrambleTypeGameMode() || Game::GameModeEx::GetIsSequence(gameMode); }

// Turns the filtered sets into the level's list: shuffle, rank by history, bring an interactive
// set forward, cut to length. A totalSets of -1 means no limit; it is replaced by the number of
// sets here and keeps that value afterwards.
void Scene::SelectSets(std::vector<Game::Set*> filteredSets) {
  if (totalSets == -1) totalSets = static_cast<int>(filteredSets.size());
  log->Information("scene.Sets {SetsCount} filteredSets {FilteredSetsCount} totalSets {TotalSets}",
                   scene ? scene->Sets().size() : 0u, filteredSets.size(), totalSets);
  // The shuffle comes before the ranking, which gives it a random starting order instead of the
  // layout's.
  std::vector<Game::Set*> sets = Playkit::EnumerableEx::Shuffle(filteredSets, random).ToVector();
  sets = GetCanUseMostFreq() ? playerItemCount.GetPreviouslyUsed(sets, ItemNames)
                             : playerItemCount.GetLeastFreqUsedSets(sets, ItemNames);
  if (isInteractiveInFirstGroup) {
    const auto first = std::find_if(sets.begin(), sets.end(), [](Game::Set* s) { return dynamic_cast<Game::InteractiveSet*>(s); });
    const int displayCount = ItemListDisplayCount();
    // Brings the first interactive set into the visible part of the list if it stands behind it.
    // With 5 entries on display, the set at position 8 and a draw of 2, entries 8 and 2 change
    // places. A set already among the first 5 is not moved.
    if (first != sets.end() && displayCount > 0 && first - sets.begin() >= displayCount)
      std::iter_swap(first, sets.begin() + random.Next(displayCount));
  }
  // Cutting comes after the swap, so an interactive set moved forward is not lost with the tail. A
  // negative total is raised to 0 before the conversion to an unsigned size, where it would become
  // huge.
  if (static_cast<int>(sets.size()) > std::max(totalSets, 0)) sets.resize(static_cast<std::size_t>(std::max(totalSets, 0)));
  selectedSets = std::move(sets);
  if (selectedSets.empty()) {
    // Nothing to find would end the level at once and divide by no sets in its bonus.
    log->Error(std::runtime_error("no sets selected"), "no set of {SceneName} is listed in this level (of {SetsCount})",
               SceneName(), scene ? scene->Sets().size() : 0u);
  }
}

void Scene::LogSelectedSets() const { log->Information(SelectedSetsFormat, DescribeSelectedSets()); }

// Writes each set as its id, "=" and its item ids: a set "fruit" with two items and a set "hat"
// with one give "fruit=apple,pear hat=hat". The stream position tells whether a separating space
// is needed.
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

// The callbacks hold a plain pointer to this controller, so an item must not report a find after
// the controller has gone.
void Scene::MakeSelectable(Game::Item& item) {
  item.SetSelectable([this](Game::Item& i, Engine::Vector3 at) { OnItemFound(i, at); },
                     [this](Game::Item& i, bool isInteractive) { OnItemClicked(i, isInteractive); },
                     [this](Game::ItemBase& b) { OnItemFoundComplete(b); });
}

// Adds a set's items to activeItems, the list that hints, colliders and EnableItems work on. In a
// sequence step only the current item is added; the later ones stay unselectable until their turn.
// Calling it twice for one set would list its items twice.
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

// The boxes overlap when their ranges meet on all three axes, and touching edges count: x ranges 0
// to 2 and 2 to 5 meet. An item does not overlap itself, which SetupActiveItems needs because it
// tests each item against the list that contains it.
bool Scene::GetItemsOverlap(const Game::Item& itemA, const Game::Item& itemB) {
  if (&itemA == &itemB) return false;
  const Engine::Bounds a = itemA.Bounds(), b = itemB.Bounds();
  const Engine::Vector3 amin = a.Min(), amax = a.Max(), bmin = b.Min(), bmax = b.Max();
  return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y && amin.z <= bmax.z && bmin.z <= amax.z;
}

// Decides the colliders that the Select methods left off, so it has to run once all four lists are
// filled. On desktop an item gets one only where its box meets another's; on mobile none does.
void Scene::SetupActiveItems() {
  const bool isMobile = GetIsMobile();
  const auto overlapsAny = [](const Game::Item& item, const auto& others) {
    return std::any_of(others.begin(), others.end(), [&item](const Game::Item* o) { return o && GetItemsOverlap(item, *o); });
  };
  for (Game::Item* item : activeItems) {
    AddVisibilityCheck(*item);
    const bool overlap = overlapsAny(*item, activeItems) || overlapsAny(*item, activeBonusItems) ||
                         overlapsAny(*item, activeHiddenItems) || overlapsAny(*item, activeSpecialItems);
    // Items marked as box only keep the collider off even when they overlap something.
    item->SetCollider(!item->IsBoxOnly() && !isMobile && overlap);
  }
  // Extras are compared with the listed items but not with one another, so a shield lying over a
  // robot gets no collider for that alone.
  for (Game::BonusItem* item : activeBonusItems) item->SetCollider(!isMobile && overlapsAny(*item, activeItems));
  for (Game::SpecialItem* item : activeSpecialItems) item->SetCollider(!isMobile && overlapsAny(*item, activeItems));
  for (Game::HiddenItem* item : activeHiddenItems) item->SetCollider(!isMobile && overlapsAny(*item, activeItems));
}

// Switches the listed items and the placed extras together. Shields are paused as well, with the
// flag inverted: enabling means Pause(false).
void Scene::EnableItems(bool isEnabled) {
  for (Game::Item* item : activeItems) item->SetIsEnabled(isEnabled);
  for (Game::SpecialItem* item : activeSpecialItems) {
    item->SetIsEnabled(isEnabled);
    item->Pause(!isEnabled);
  }
  for (Game::BonusItem* item : activeBonusItems) item->SetIsEnabled(isEnabled);
  for (Game::HiddenItem* item : activeHiddenItems) item->SetIsEnabled(isEnabled);
}

// Only logs warnings and changes nothing. It goes through every extra in the scene, placed or not,
// so it shows which ones the current screen would not show well enough.
void Scene::CheckAllWithinClipArea() const {
  for (const Game::HiddenItem* item : scene->HiddenItems())
    if (!GetIsWithinBounds(*item, specialTolerance, exclusionTolerance)) log->Warning("{HiddenItem} is not within bounds", item->Id());
  for (const Game::BonusItem* item : scene->BonusItems())
    if (!GetIsWithinBounds(*item, specialTolerance, exclusionTolerance)) log->Warning("{BonusItem} is not within bounds", item->Id());
  for (const Game::SpecialItem* item : scene->SpecialItems())
    if (!GetIsWithinBounds(*item, specialTolerance, exclusionTolerance)) log->Warning("{SpecialItem} is not within bounds", item->Id());
}

// Used on mobile only, where the view can zoom and pan away from an item. An existing component is
// reused, and setting its actions again replaces the old ones, so repeated calls do not add a
// second component.
void Scene::AddVisibilityCheck(Game::Item& item) {
  if (!GetIsMobile()) return;
  auto* visibility = item.Owner()->GetComponent<Game::ItemVisibility>();
  if (!visibility) visibility = item.Owner()->AddComponent<Game::ItemVisibility>();
  visibility->SetOnBecameInvisibleAction([this](Game::Item& i) { OnItemBecameInvisible(i); });
  visibility->SetOnBecameVisibleAction([this](Game::Item& i) { OnBecameVisibleAction(i); });
}

// The actions are cleared before the component is destroyed, so it cannot call back into this
// controller even if its removal takes effect later. An item without the component needs nothing,
// so no platform check is made.
void Scene::RemoveVisibilityCheck(Game::Item& item) {
  auto* visibility = item.Owner()->GetComponent<Game::ItemVisibility>();
  if (!visibility) return;
  visibility->SetOnBecameInvisibleAction(nullptr);
  visibility->SetOnBecameVisibleAction(nullptr);
  Engine::SceneObject::Destroy(visibility);
}

// One visible item is enough to restore the entry to full strength; the others of its set need not
// be checked.
void Scene::OnBecameVisibleAction(Game::Item& item) { UpdateItemVisibility(item, 1.0f); }

// A set with several items is dimmed only when none of them can be seen. With three items and one
// still on the screen the method returns early and the entry stays as it is. Null items and items
// without a renderer count as not visible.
void Scene::OnItemBecameInvisible(Game::Item& item) {
  if (Game::Set* set = item.GetSet(); set && set->Count() > 1) {
    for (const Game::Item* other : set->Items())
      if (other && other->SpriteRenderer() && other->SpriteRenderer()->GetIsVisible()) return;
  }
  UpdateItemVisibility(item, 0.5f);
}

}  // namespace Controllers
