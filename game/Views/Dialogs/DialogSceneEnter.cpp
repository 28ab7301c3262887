/*
 * Switches the icons and labels of the scene-entry view to match what has been found in a
 * location. The three public Show methods pass their own widgets to one shared helper, and the
 * shield and robot ones also set a found count. Visibility and text are rewritten in full on each
 * call, so a later call needs no reset of the earlier state.
 */
#include "game/Views/Dialogs/DialogSceneEnter.h"

#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Views/ViewParts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogSceneEnter, "Views.DialogSceneEnter");

namespace Views {

namespace {

// One kind's icon group: hidden when the level does not hold the kind; else the empty icon while
// one is still to find here and the filled one with the all-found mark once all are, and the
// label (on its frame) saying "1" or "0" still to find.
void ShowKind(Engine::UI::Image* group, Engine::UI::Image* allFoundMark, Engine::UI::Image* empty,
              Engine::UI::Image* filled, Engine::UI::Label* toFind, bool allFound, bool isEnabled) {
  ViewParts::SetShown(group, isEnabled);
  // The mark and the filled icon go together, and the empty icon is their opposite. For an enabled
  // kind with one still to find, the group, the empty icon and a "1" are shown; for a disabled
  // kind all five parts are hidden.
  ViewParts::SetShown(allFoundMark, isEnabled && allFound);
  ViewParts::SetShown(empty, isEnabled && !allFound);
  ViewParts::SetShown(filled, isEnabled && allFound);
  ViewParts::SetShown(toFind, isEnabled);
  if (toFind) toFind->SetText(allFound ? "0" : "1");
}

void ShowFoundCount(Engine::UI::Label* label, int numFound) {
  if (!label) return;
  // Follows the number alone, whatever the kind's enabled state: 3 shows "3", while 0 hides the
  // label.
  ViewParts::SetShown(label, numFound > 0);
  label->SetText(std::to_string(numFound));
}

}  // namespace

bool DialogSceneEnter::IsModeSelectEnabled() const {
  const Engine::SceneObject* select = modeSelect.Get();
  // Looks at the whole parent chain, so a selector under an inactive parent counts as disabled, as
  // does an unset one.
  return select && select->ActiveInHierarchy();
}

void DialogSceneEnter::ShowSpecialItems(int numFound, bool allFound, bool isEnabled) {
  // Two labels with nearly the same name take part: specialItemsCount carries the "1" or "0" still
  // to find, specialItemCount the number found. The robots' pair is named the same way.
  ShowKind(shields.Get(), shieldsAllFound.Get(), shield.Get(), shieldFilled.Get(), specialItemsCount.Get(), allFound,
           isEnabled);
  ShowFoundCount(specialItemCount.Get(), numFound);
}

void DialogSceneEnter::ShowBonusItems(int numFound, bool allFound, bool isEnabled) {
  ShowKind(robots.Get(), robotsAllFound.Get(), robot.Get(), robotFilled.Get(), bonusItemsCount.Get(), allFound,
           isEnabled);
  ShowFoundCount(bonusItemCount.Get(), numFound);
}

void DialogSceneEnter::ShowHiddenItems(bool allFound, bool isEnabled) {
  // This kind has no group or all-found mark, so both are passed as null and only the icons and
  // the label change.
  ShowKind(nullptr, nullptr, cat.Get(), catFilled.Get(), hiddenItemsCount.Get(), allFound, isEnabled);
}

void DialogSceneEnter::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  Dialog::Deserialize(data, ctx);
  ctx.ReadRef(data, "location", location);
  ctx.ReadRef(data, "state", state);
  ctx.ReadRef(data, "sceneThumbnail", sceneThumbnail);
  ctx.ReadRef(data, "sceneProgress", sceneProgress);
  ctx.ReadRef(data, "mode", mode);
  ctx.ReadRef(data, "modeDescription", modeDescription);
  ctx.ReadRef(data, "modeThumbnail", modeThumbnail);
  ctx.ReadRef(data, "modeSelect", modeSelect);
  ctx.ReadRef(data, "modeWordToggle", modeWordToggle);
  ctx.ReadRef(data, "mode5050Toggle", mode5050Toggle);
  ctx.ReadRef(data, "modeRiddleToggle", modeRiddleToggle);
  ctx.ReadRef(data, "collectorsEdition", collectorsEdition);
  ctx.ReadRef(data, "shields", shields);
  ctx.ReadRef(data, "shieldsAllFound", shieldsAllFound);
  ctx.ReadRef(data, "specialItemCount", specialItemCount);
  ctx.ReadRef(data, "robots", robots);
  ctx.ReadRef(data, "robotsAllFound", robotsAllFound);
  ctx.ReadRef(data, "bonusItemCount", bonusItemCount);
  ctx.ReadRef(data, "available", available);
  ctx.ReadRef(data, "shield", shield);
  ctx.ReadRef(data, "shieldFilled", shieldFilled);
  ctx.ReadRef(data, "robot", robot);
  ctx.ReadRef(data, "robotFilled", robotFilled);
  ctx.ReadRef(data, "cat", cat);
  ctx.ReadRef(data, "catFilled", catFilled);
  // These three are the still-to-find labels; swapping a key with its singular namesake above
  // would exchange the two numbers on screen.
  ctx.ReadRef(data, "specialItemsCount", specialItemsCount);
  ctx.ReadRef(data, "bonusItemsCount", bonusItemsCount);
  ctx.ReadRef(data, "hiddenItemsCount", hiddenItemsCount);
  ctx.ReadRef(data, "playButtonContainer", playButtonContainer);
  ctx.ReadRef(data, "skipButtonContainer", skipButtonContainer);
  // A layout that fits the screen as it stands has none to switch.
  ctx.ReadRef(data, "contentScaleFitter", contentScaleFitter, Engine::Authoring::WhenUnset::Fallback);
}

}  // namespace Views
