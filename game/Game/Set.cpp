/*
 * Keeps the items of one list entry with a cursor on the one sought now, and derives text keys and
 * completion from them. Read picks the class from the data, then fills it through the virtual
 * ReadFields; that leaves the items unset, so SetItems or AddItem must follow before CurrentItem
 * gives an item. Finding an item moves only the cursor, while completion asks the items
 * themselves.
 */
#include "game/Game/Set.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "game/Game/Item.h"

namespace Game {

Set::Set(std::string id, const std::vector<Item*>& items) : id_(std::move(id)) { SetItems(items); }

std::vector<Item*> Set::Items() const {
  std::vector<Item*> out;
  if (items_)
    for (const auto& item : *items_) out.push_back(item.Get());
  return out;
}

// Replaces the list but keeps the cursor; if that lies past the end of a shorter list, CurrentItem
// gives null.
void Set::SetItems(const std::vector<Item*>& items) {
  items_.emplace();
  for (Item* item : items) items_->emplace_back(item);
}

void Set::AddItem(Item* item) {
  if (!items_) items_.emplace();
  items_->emplace_back(item);
}

bool Set::IsCompleted() const {
  if (!items_) return false;
  // An empty reference counts as not found, so one such entry keeps the set from completing.
  return std::all_of(items_->begin(), items_->end(), [](const Engine::Ref<Item>& item) { return item && item->IsFound(); });
}

bool Set::IsClicked() const {
  if (!items_) return false;
  return std::all_of(items_->begin(), items_->end(), [](const Engine::Ref<Item>& item) { return item && item->IsClicked(); });
}

Item* Set::CurrentItem() const {
  if (!items_ || index_ < 0 || index_ >= Count()) return nullptr;
  return (*items_)[static_cast<std::size_t>(index_)].Get();
}

void Set::OnItemFound() {
  // With no items the bound is -1, so the cursor stays at 0.
  if (index_ < Count() - 1) ++index_;
}

std::string Set::ToString() const { return id_ + ":" + std::to_string(Count()) + " Items"; }

std::string Set::GetTextId() const {
  if (Count() < 2) return id_;
  // Counts what is left: three items give the id plus 3, 2, then 1 as the cursor goes from 0 to 2.
  return id_ + std::to_string(Count() - index_);
}

std::string Set::GetAltText() const {
  if (Count() < 2) return id_ + "Alt";
  return id_ + std::to_string(Count() - index_) + "Alt";
}

std::unique_ptr<Set> Set::Read(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  std::string type = "Set";
  ctx.Read(data, "type", type);
  std::unique_ptr<Set> set;
  if (type == "InteractiveSet") set = std::make_unique<InteractiveSet>();
  else if (type == "Set") set = std::make_unique<Set>();
  else {
    // An unknown type is only warned about and read as a plain set.
    ctx.Warning(data, "type", "a set is a Set or an InteractiveSet");
    set = std::make_unique<Set>();
  }
  set->ReadFields(data, ctx);
  return set;
}

void Set::ReadFields(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.Read(data, "id", id_);
  ctx.Read(data, "itemsById", itemsById_);
  if (id_.empty()) ctx.Error(data, "id", "a set needs an id: it is the stem of its text keys");
}

void InteractiveSet::ReadFields(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Set::ReadFields(data, ctx);
  ctx.Read(data, "isMultiStep", isMultiStep_);
  ctx.Read(data, "isSequenceStep", isSequenceStep_);
}

}  // namespace Game
