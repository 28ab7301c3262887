/*
 * Holds the references to the slots and overrides the list calls that place, replace and fade
 * pictures. Setup and RefreshList are empty, and the sequence calls stay the base's no-ops, so a
 * change of language or a countdown has no effect here.
 */
#pragma once
// The silhouette item list: its slots are pictures of the sets' first items.
#include <vector>

#include "engine/core/Object.h"
#include "game/Game/ItemList.h"
#include "game/Game/ItemSilhouette.h"

namespace Game {

class ItemListSilhouette : public ItemList {
 public:
  // Counts references, including any that resolve to nothing, so FillItemList may place fewer sets
  // than this.
  int DisplayCount() const override { return static_cast<int>(itemSilhouettes.size()); }
  void Setup(const GameMode*, const std::string&, const std::string&, float, float, float) override {}
  void RefreshList(const std::string&, const std::string&, float) override {}
  void FillItemList(const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                    const ActiveAction& activeAction) override;
  bool UpdateItemList(Item* item, const std::vector<Set*>& sets, const DequeueSets& dequeueSets,
                      const ActiveAction& activeAction, const UpdateAction& updateAction) override;
  void UpdateItemVisibility(Item* item, float percentVisible) override;

  ItemSilhouette* GetSlotFor(const Set* set) const;

  std::vector<Engine::Ref<ItemSilhouette>> itemSilhouettes;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;
};

}  // namespace Game
