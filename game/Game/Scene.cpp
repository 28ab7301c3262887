/*
 * Builds the working view of an item layout. Deserialize reads the sets, which know their items by
 * name alone; InitSets then collects the items, sorts them by kind, links the drag parts and
 * resolves those names to pointers. The item lists are empty until InitSets has run, and so
 * GetItemById finds nothing before it.
 */
#include "game/Game/Scene.h"

#include <stdexcept>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Game/InteractiveItem.h"
#include "game/Game/Item.h"
#include "game/Game/SpecialItem.h"
#include "game/Loomlog/LogManager.h"

SEEKSCAPE_REGISTER_COMPONENT(Game::Scene, "Game.Scene");

namespace Game {

const std::shared_ptr<Loomlog::ILog> Scene::log = Loomlog::LogManager::GetLogger("Scene");

namespace {

template <class T>
std::vector<T*> OfKind(const std::vector<Item*>& items) {
  // An item lands in the list of each kind it can be cast to, so one object may appear in several.
  std::vector<T*> out;
  for (Item* item : items)
    if (auto* t = dynamic_cast<T*>(item)) out.push_back(t);
  return out;
}

// The one element named `name`, none for no name or no match; two is an authoring error.
template <class T>
T* Single(const std::vector<T*>& list, const std::string& name, const char* what) {
  if (name.empty()) return nullptr;
  T* found = nullptr;
  for (T* element : list) {
    if (element->Owner()->Name() != name) continue;
    // The search goes on after a match just to detect a second one.
    if (found) throw std::logic_error(std::string("two ") + what + " are named '" + name + "'");
    found = element;
  }
  return found;
}

}  // namespace

void Scene::InitSets() {
  log->Method("InitSets");
  items_ = Owner()->GetComponentsInChildren<Item>(true);
  bonusItems_ = OfKind<BonusItem>(items_);
  hiddenItems_ = OfKind<HiddenItem>(items_);
  specialItems_ = OfKind<SpecialItem>(items_);
  interactiveEndItems_ = OfKind<InteractiveEndItem>(items_);
  interactiveDragItems_ = OfKind<InteractiveDragItem>(items_);
  interactiveStartItems_ = OfKind<InteractiveStartItem>(items_);

  for (InteractiveStartItem* start : interactiveStartItems_) {
    start->SetEndItem(Single(interactiveEndItems_, start->EndItemId(), "drop targets"));
    start->SetDragItem(Single(interactiveDragItems_, start->DragItemId(), "drag objects"));
  }
  for (InteractiveDragItem* drag : interactiveDragItems_)
    drag->SetEndItem(Single(interactiveEndItems_, drag->EndItemId(), "drop targets"));

  for (const auto& set : sets_) {
    // Emptied first, so that running InitSets again doesn't add the items twice.
    set->SetItems({});
    for (const std::string& name : set->ItemsById()) {
      for (Item* item : items_) {
        if (item->Owner()->Name() != name) continue;
        item->SetSet(set.get());
        set->AddItem(item);
        // The first item in hierarchy order wins here, without the duplicate check of Single; a
        // name without an item is passed over.
        break;
      }
    }
  }
}

Item* Scene::GetItemById(const std::string& id) const { return Single(items_, id, "items"); }

void Scene::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Component::Deserialize(data, ctx);
  const auto it = data.find("sets");
  if (it == data.end()) return;
  if (!it->is_array()) {
    ctx.Warning(data, "sets", "the sets are a list");
    return;
  }
  // Destroys the old sets, whose raw pointers went to the items through SetSet, so InitSets has to
  // follow before the items are used.
  sets_.clear();
  for (const nlohmann::json& entry : *it) sets_.push_back(Set::Read(entry, ctx));
}

}  // namespace Game
