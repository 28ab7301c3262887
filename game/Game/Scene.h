#pragma once
// The root of a location's item layout: its item sets, and every item below it collected by kind
// with the drag-to-target parts linked by name. InitSets builds all of it each time a level uses
// the layout.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/Game/Set.h"
#include "game/Loomlog/ILogFwd.h"

namespace Game {

class Item;
class BonusItem;
class HiddenItem;
class SpecialItem;
class InteractiveEndItem;
class InteractiveDragItem;
class InteractiveStartItem;

class Scene final : public Engine::Component {
 public:
  static const std::shared_ptr<Loomlog::ILog> log;

  const std::vector<std::unique_ptr<Set>>& Sets() const { return sets_; }
  void AddSet(std::unique_ptr<Set> set) { sets_.push_back(std::move(set)); }

  const std::vector<Item*>& Items() const { return items_; }
  const std::vector<BonusItem*>& BonusItems() const { return bonusItems_; }
  const std::vector<HiddenItem*>& HiddenItems() const { return hiddenItems_; }
  const std::vector<SpecialItem*>& SpecialItems() const { return specialItems_; }
  const std::vector<InteractiveEndItem*>& InteractiveEndItems() const { return interactiveEndItems_; }
  // Start items are drag items too and are listed here as well.
  const std::vector<InteractiveDragItem*>& InteractiveDragItems() const { return interactiveDragItems_; }
  const std::vector<InteractiveStartItem*>& InteractiveStartItems() const { return interactiveStartItems_; }

  // Collects the items (inactive ones too, in hierarchy order), links the drag-to-target parts
  // and fills the sets. Throws std::logic_error for two parts of one kind with the name a link asks for.
  void InitSets();
  // The one item with that object name, or none; two of that name is an authoring error (thrown).
  Item* GetItemById(const std::string& id) const;

  void Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  std::vector<std::unique_ptr<Set>> sets_;
  std::vector<Item*> items_;
  std::vector<BonusItem*> bonusItems_;
  std::vector<HiddenItem*> hiddenItems_;
  std::vector<SpecialItem*> specialItems_;
  std::vector<InteractiveEndItem*> interactiveEndItems_;
  std::vector<InteractiveDragItem*> interactiveDragItems_;
  std::vector<InteractiveStartItem*> interactiveStartItems_;
};

}  // namespace Game
