#pragma once
// One entry of a location's item list: a name (the stem of its text keys) and the items that are
// found one after the other. InteractiveSet is the set of a drag-to-target puzzle.
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine::Authoring {
class ReadContext;
}

namespace Game {

class Item;

class Set {
 public:
  Set() = default;
  Set(std::string id, std::vector<std::string> itemsById) : id_(std::move(id)), itemsById_(std::move(itemsById)) {}
  // A set made at run time from given items (a split set).
  Set(std::string id, const std::vector<Item*>& items);
  virtual ~Set() = default;

  const std::string& Id() const { return id_; }
  const std::vector<std::string>& ItemsById() const { return itemsById_; }
  bool IsTimedOut() const { return isTimedOut_; }
  void SetIsTimedOut(bool value) { isTimedOut_ = value; }

  // None until the set is filled; a filled set may have no items.
  bool GetHasItems() const { return items_.has_value(); }
  std::vector<Item*> Items() const;
  void SetItems(const std::vector<Item*>& items);
  void AddItem(Item* item);
  int Index() const { return index_; }
  void SetIndex(int value) { index_ = value; }

  // Every item found (tapped and its found animation over); an empty list counts, no list does not.
  bool IsCompleted() const;
  // Every item tapped.
  bool IsClicked() const;
  int Count() const { return items_ ? static_cast<int>(items_->size()) : 0; }
  Item* CurrentItem() const;
  // Moves on to the next item, staying on the last.
  void OnItemFound();

  virtual std::string ToString() const;
  virtual std::string GetTextId() const;
  std::string GetAltText() const;

  // Reads an authored set: {"id", "itemsById"}, with "type": "InteractiveSet" for the other kind.
  static std::unique_ptr<Set> Read(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx);

 protected:
  virtual void ReadFields(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx);

 private:
  std::string id_;
  std::vector<std::string> itemsById_;
  bool isTimedOut_ = false;
  std::optional<std::vector<Engine::Ref<Item>>> items_;
  int index_ = 0;
};

class InteractiveSet final : public Set {
 public:
  using Set::Set;

  bool IsMultiStep() const { return isMultiStep_; }
  void SetIsMultiStep(bool value) { isMultiStep_ = value; }
  // Only the current step can be taken; each one found makes the next selectable.
  bool IsSequenceStep() const { return isSequenceStep_; }
  void SetIsSequenceStep(bool value) { isSequenceStep_ = value; }

  // Always the plain id, whatever the step.
  std::string GetTextId() const override { return Id(); }

 protected:
  void ReadFields(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) override;

 private:
  bool isMultiStep_ = false;
  bool isSequenceStep_ = false;
};

}  // namespace Game
