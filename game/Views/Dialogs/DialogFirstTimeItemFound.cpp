/*
 * Shows which picture belongs to a first find. The show methods only ever switch their own picture
 * on, so a caller reusing the view runs HideItems first, or an earlier picture stays beside the
 * new one.
 */
#include "game/Views/Dialogs/DialogFirstTimeItemFound.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Views/ViewParts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogFirstTimeItemFound, "Views.DialogFirstTimeItemFound");

namespace Views {

void DialogFirstTimeItemFound::HideItems() {
  ViewParts::SetShown(specialItem.Get(), false);
  ViewParts::SetShown(bonusItem.Get(), false);
  ViewParts::SetShown(hiddenItemZubbo.Get(), false);
  ViewParts::SetShown(hiddenItemBear.Get(), false);
  ViewParts::SetShown(hiddenItemNinja.Get(), false);
}

// Hides the character group as well, and neither this method nor HideItems switches it back on.
void DialogFirstTimeItemFound::ShowSpecialItem() {
  if (Engine::SceneObject* group = catsGroup.Get()) group->SetActive(false);
  ViewParts::SetShown(specialItem.Get(), true);
}

void DialogFirstTimeItemFound::ShowBonusItem() {
  if (Engine::SceneObject* group = catsGroup.Get()) group->SetActive(false);
  ViewParts::SetShown(bonusItem.Get(), true);
}

// The three tests are independent and case-sensitive: "bear1" shows the bear, an id holding two of
// the words shows two pictures, and an id with none of them shows nothing.
void DialogFirstTimeItemFound::ShowHiddenItem(std::string_view id) {
  if (id.find("zubbo") != std::string_view::npos) ViewParts::SetShown(hiddenItemZubbo.Get(), true);
  if (id.find("bear") != std::string_view::npos) ViewParts::SetShown(hiddenItemBear.Get(), true);
  if (id.find("ninja") != std::string_view::npos) ViewParts::SetShown(hiddenItemNinja.Get(), true);
}

void DialogFirstTimeItemFound::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "body", body);
  ctx.ReadRef(data, "catsGroup", catsGroup);
  ctx.ReadRef(data, "bonusItem", bonusItem);
  ctx.ReadRef(data, "hiddenItemBear", hiddenItemBear);
  ctx.ReadRef(data, "hiddenItemZubbo", hiddenItemZubbo);
  ctx.ReadRef(data, "hiddenItemNinja", hiddenItemNinja);
  ctx.ReadRef(data, "specialItem", specialItem);
}

}  // namespace Views
