/*
 * Keeps picture slots matched to sets: FillItemList hands queued sets to the slots, and
 * UpdateItemList finds a set's slot again by pointer and gives it the next set once the old one is
 * clicked through. The set stored in the slot is the only link between the two, so SetSet has to
 * accompany every change of picture.
 */
#include "game/Game/ItemListSilhouette.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Game/Item.h"
#include "game/Game/Set.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::ItemListSilhouette, "Game.ItemListSilhouette");

namespace Game {

namespace {

Item* FirstItem(const Set* set) {
  if (!set) return nullptr;
  const std::vector<Item*> items = set->Items();
  return items.empty() ? nullptr : items.front();
}

}  // namespace

// The first match in list order wins. A null set never matches, so an empty slot is not returned
// for it.
ItemSilhouette* ItemListSilhouette::GetSlotFor(const Set* set) const {
  if (!set) return nullptr;
  for (const auto& ref : itemSilhouettes)
    if (ItemSilhouette* slot = ref.Get(); slot && slot->GetSet() == set) return slot;
  return nullptr;
}

void ItemListSilhouette::FillItemList(const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                                      const ActiveAction& activeAction) {
  // Counted once, because dequeueSets takes from the same queue. With four slots and two sets, two
  // slots are filled and the third ends the loop; an unresolved slot uses up no set.
  std::size_t left = sets.size();
  for (auto& ref : itemSilhouettes) {
    ItemSilhouette* slot = ref.Get();
    if (!slot) continue;
    if (left == 0) break;
    Set* set = dequeueSets ? dequeueSets() : nullptr;
    --left;
    if (!set) break;
    slot->Setup(FirstItem(set));
    slot->SetSet(set);
    if (activeAction) activeAction(set);
  }
}

bool ItemListSilhouette::UpdateItemList(Item* item, const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                                        const ActiveAction& activeAction, const UpdateAction& updateAction) {
  Set* set = item ? item->GetSet() : nullptr;
  ItemSilhouette* slot = GetSlotFor(set);
  if (!slot) {
    static const std::shared_ptr<Loomlog::ILog> log = Loomlog::LogManager::GetLogger("ItemListSilhouette");
    log->Warning("no slot shows the set of {Item}", item ? item->Id() : std::string("none"));
    if (updateAction) updateAction(item);
    return false;
  }
  // A found slot implies a non-null set. While items remain the picture stays, and updateAction is
  // not run.
  if (!set->IsClicked()) return true;
  Set* next = !sets.empty() && dequeueSets ? dequeueSets() : nullptr;
  if (next) {
    slot->SetSet(next);
    slot->ShowNextItem(FirstItem(next));
    if (activeAction) activeAction(next);
  } else {
    slot->ShowSetComplete();
  }
  if (updateAction) updateAction(item);
  return true;
}

void ItemListSilhouette::UpdateItemVisibility(Item* item, float percentVisible) {
  if (ItemSilhouette* slot = GetSlotFor(item ? item->GetSet() : nullptr)) slot->SetVisibility(percentVisible);
}

void ItemListSilhouette::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ItemList::Deserialize(data, ctx);
  ctx.ReadRefList(data, "itemSilhouettes", itemSilhouettes);
}

}  // namespace Game
