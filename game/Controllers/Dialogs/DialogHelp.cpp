/*
 * Builds a strip of tab buttons from a help menu's sub-menus and shows the selected tab's panel.
 * Show and ShowAll set the starting index and call CreateMenus, which makes the buttons and lets
 * ShowMenuButtons select the first one. Descending, back and home share one path: input off,
 * RemovePanel, then ChangeMenu, which leads into CreateMenus again and gives input back at the
 * end. These steps share currentMenuIndex_, menuButtons_ and menuHierarchy_. Their callbacks hold
 * a Ref to the view and stop when it is gone.
 */
#include "game/Controllers/Dialogs/DialogHelp.h"

#include <algorithm>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "game/HelpInfo/HelpMenu.h"
#include "game/HelpInfo/HelpMenuButton.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/IMonetizationEvents.h"
#include "game/Player/PlayerProgress.h"
#include "game/Playkit/Saturating.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/Localize.h"
#include "game/UI/PageSnap.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogHelp, "Controllers.DialogHelp");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogHelp::log = Loomlog::LogManager::GetLogger("DialogHelp");

void DialogHelp::Inject(Engine::Di::Container& container) {
  log->Method("Inject");
  DialogBase::Inject(container);
  container_ = &container;
  monetizationEvents_ = container.TryResolve<Monetization::IMonetizationEvents>();
}

// Leaves out refs whose button has been destroyed, so a position in this list equals one in
// menuButtons_ only while all the refs are alive.
std::vector<HelpInfo::HelpMenuButton*> DialogHelp::MenuButtons() const {
  std::vector<HelpInfo::HelpMenuButton*> out;
  for (const auto& button : menuButtons_)
    if (button) out.push_back(button.Get());
  return out;
}

void DialogHelp::Show(HelpInfo::HelpMenu* menu, HelpInfo::HelpMenu* subMenu) {
  log->Method("Show");
  if (sfxPlayer) sfxPlayer->Play("button_click");
  if (!menu) {
    log->Warning("no help menu to show: the whole help instead");
    menu = helpMenu;
  }
  // Zero is the fallback for both a null subMenu and one that isn't found; a subMenu found third
  // in the list gives index 2.
  currentMenuIndex_ = 0;
  if (subMenu && menu) {
    const auto& subMenus = menu->SubMenus();
    const auto at = std::find(subMenus.begin(), subMenus.end(), subMenu);
    if (at != subMenus.end()) {
      currentMenuIndex_ = static_cast<int>(at - subMenus.begin());
    } else {
      log->Warning("{SubMenu} is not a sub-menu of {MenuName}: the first tab instead", subMenu->Name(), menu->Name());
    }
  }
  // A new opening starts at the menu it is given: a way down left by an earlier opening would
  // turn home into back, and back would lead into another screen's help.
  menuHierarchy_.clear();
  CreateMenus(menu);
}

void DialogHelp::ShowAll() {
  log->Method("ShowAll");
  currentMenuIndex_ = 0;
  menuHierarchy_.clear();
  CreateMenus(helpMenu);
}

void DialogHelp::UpdateOpenedCount(const std::string& helpId) {
  log->Method("helpId {HelpId}", helpId, "UpdateOpenedCount");
  if (!playerProgress) return;
  // The saturating add keeps a count already at the largest int where it is instead of
  // overflowing.
  playerProgress->SetHelpOpenedCount(helpId, Playkit::Saturating::Add(playerProgress->GetHelpOpenedCount(helpId), 1));
}

void DialogHelp::Setup() {
  log->Method("Setup");
  if (Views::DialogHelp* view = DialogView()) {
    Wire(view->HomeButton(), this, &DialogHelp::OnHomeClicked);
    Wire(view->BackButton(), this, &DialogHelp::OnBackClicked);
    Wire(view->PrevButton(), this, &DialogHelp::OnPrevClicked);
    Wire(view->NextButton(), this, &DialogHelp::OnNextClicked);
  }
  if (monetizationEvents_) monetizationEvents_->HelpShown();
}

// Expects currentMenuIndex_ and menuHierarchy_ to be set already: the first decides which tab
// opens, the second whether home or back is shown.
void DialogHelp::CreateMenus(HelpInfo::HelpMenu* menu) {
  log->Method("CreateMenus");
  Views::DialogHelp* view = DialogView();
  if (!view || !menu) {
    log->Warning("no help view or menu: no tabs");
    return;
  }
  log->Information("create menus {MenuName}", menu->Name());
  // This drops the refs only. Destroying the button objects is the work of DestroyMenuButtons,
  // which ChangeMenu calls beforehand.
  menuButtons_.clear();
  Engine::LayoutRect* strip = view->MenusContainer();
  std::vector<HelpInfo::HelpMenuButton*> buttons;
  for (HelpInfo::HelpMenu* subMenu : menu->SubMenus()) {
    log->Information("create menu {SubMenuTextId}", subMenu->TextId());
    HelpInfo::HelpMenuButton* button = CreateMenu(subMenu, menu, strip ? strip->Owner() : nullptr);
    // A button that can't be made is left out of both lists, which keeps their indices in step
    // with each other.
    if (!button) continue;
    menuButtons_.emplace_back(button);
    buttons.push_back(button);
  }
  if (buttons.empty()) log->Warning("{MenuName} has no sub-menus to show", menu->Name());
  // The wanted index may exceed the tabs that were made: 5 with three buttons becomes 2. With
  // none, the inner max turns -1 into 0, so clamp never gets an upper bound below its lower one.
  currentMenuIndex_ = std::clamp(currentMenuIndex_, 0, std::max(0, static_cast<int>(buttons.size()) - 1));
  view->AdjustLayout(buttons, currentMenuIndex_);
  // An empty stack means nothing has been descended into, so there is nowhere to go back to and
  // home takes the place of back.
  const bool atTop = menuHierarchy_.empty();
  if (UI::UIButtonContainer* home = view->homeButtonContainer.Get()) home->SetActive(atTop);
  if (UI::UIButtonContainer* back = view->backButtonContainer.Get()) back->SetActive(!atTop);
  UnselectAll();
  ShowMenuButtons();
}

// Makes one tab under the strip, or returns null when the template, container or strip is missing.
// `parent` is the menu whose tabs are being built; the click handler needs it to record the way
// back.
HelpInfo::HelpMenuButton* DialogHelp::CreateMenu(HelpInfo::HelpMenu* subMenu, HelpInfo::HelpMenu* parent,
                                                 Engine::SceneObject* strip) {
  log->Method("CreateMenu");
  if (!helpMenuButtonTemplate || !container_ || !strip) return nullptr;
  auto* button = container_->InstantiatePrefabForComponent<HelpInfo::HelpMenuButton>(*helpMenuButtonTemplate, strip);
  if (!button) return nullptr;
  button->ShowDropDown(subMenu->GetHasSubMenus());
  button->SetHelpMenu(subMenu);
  button->SetText(UI::Localize::GetText(subMenu->TermKey()));
  if (Engine::SceneObject* object = button->Owner()) object->SetName(subMenu->TextId());
  button->AdjustSize();
  if (UI::UIButton* b = button->Button()) {
    b->onClick.RemoveAllListeners();
    // The listener holds a Ref, not the raw pointer, so OnMenuButtonClicked can tell that the
    // button has been destroyed.
    const Engine::Ref<HelpInfo::HelpMenuButton> self(button);
    b->onClick.AddListener([this, self, parent] { OnMenuButtonClicked(self, parent); });
  }
  return button;
}

void DialogHelp::ShowMenuButtons() {
  log->Method("ShowMenuButtons");
  const std::vector<HelpInfo::HelpMenuButton*> buttons = MenuButtons();
  Views::DialogHelp* view = DialogView();
  if (!buttons.empty()) {
    // Indexing without a check relies on the clamp in CreateMenus, which runs just before this.
    HelpInfo::HelpMenuButton* selected = buttons[static_cast<std::size_t>(currentMenuIndex_)];
    selected->Select();
    ShowPanelOf(selected->GetHelpMenu(), firstPanelDelay);
  }
  UpdateButtons();
  if (buttons.empty()) {
    // With no buttons there is no animation whose end could give input back, so it happens here.
    if (State() != States::Opening) SetViewInteractable(true);
    return;
  }
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  // Every tween is inserted at time 0, so the tabs grow together and not one after another.
  for (HelpInfo::HelpMenuButton* button : buttons) sequence.Insert(0, button->ScaleIn());
  const Engine::Ref<Views::DialogHelp> target(view);
  sequence.SetTarget(view).OnComplete([this, target] {
    // While the open transition plays the view's own end of opening gives it input.
    if (target && State() != States::Opening) SetViewInteractable(true);
  });
}

void DialogHelp::ChangeMenu(HelpInfo::HelpMenu* menu) {
  log->Method("ChangeMenu");
  const std::vector<HelpInfo::HelpMenuButton*> buttons = MenuButtons();
  Views::DialogHelp* view = DialogView();
  // With no tabs to shrink, the switch happens at once instead of waiting for an animation.
  if (buttons.empty() || !view) {
    DestroyMenuButtons();
    CreateMenus(menu);
    return;
  }
  Engine::Tweening::Sequence sequence = Engine::Tweening::NewSequence();
  for (HelpInfo::HelpMenuButton* button : buttons) sequence.Insert(0, button->ScaleOut());
  const Engine::Ref<Views::DialogHelp> target(view);
  // The old buttons must outlive their scale-out, so they are destroyed and replaced only once the
  // sequence completes. Input, if switched off by the caller, stays off until ShowMenuButtons
  // finishes.
  sequence.SetTarget(view).OnComplete([this, target, menu] {
    if (!target) return;
    DestroyMenuButtons();
    CreateMenus(menu);
  });
}

void DialogHelp::DestroyMenuButtons() {
  log->Method("DestroyMenuButtons");
  for (const auto& button : menuButtons_)
    if (button && button->Owner()) Engine::SceneObject::Destroy(button->Owner());
  menuButtons_.clear();
}

void DialogHelp::UnselectAll() {
  for (HelpInfo::HelpMenuButton* button : MenuButtons()) button->Unselect();
}

void DialogHelp::ShowPanelOf(HelpInfo::HelpMenu* menu, float delay) {
  Views::DialogHelp* view = DialogView();
  // A menu without a panel leaves the page area blank.
  if (view && menu && menu->Panel()) view->ShowPanel(*menu, delay);
}

// True only when the tab at the current index still exists, stands for this very menu and is
// marked selected. UnselectAll alone therefore makes it false, even before the index moves.
bool DialogHelp::GetIsMenuSelected(const HelpInfo::HelpMenu* menu) const {
  if (currentMenuIndex_ < 0 || currentMenuIndex_ >= static_cast<int>(menuButtons_.size())) return false;
  const HelpInfo::HelpMenuButton* button = menuButtons_[static_cast<std::size_t>(currentMenuIndex_)].Get();
  return button && button->GetHelpMenu() == menu && button->GetIsSelected();
}

void DialogHelp::SelectMenu(int index) {
  log->Method("SelectMenu");
  const std::vector<HelpInfo::HelpMenuButton*> buttons = MenuButtons();
  if (index < 0 || index >= static_cast<int>(buttons.size())) return;
  UnselectAll();
  HelpInfo::HelpMenuButton* button = buttons[static_cast<std::size_t>(index)];
  button->Select();
  Views::DialogHelp* view = DialogView();
  if (!view) return;
  HelpInfo::HelpMenu* menu = button->GetHelpMenu();
  const Engine::Ref<Views::DialogHelp> target(view);
  // The new panel waits for the old one to go. If next is pressed twice quickly, the first
  // callback finds its menu no longer selected and shows nothing, leaving the page area to the
  // second.
  view->RemovePanel([this, target, menu] {
    if (target && GetIsMenuSelected(menu)) ShowPanelOf(menu, 0);
  });
}

void DialogHelp::UpdateButtons() {
  log->Method("UpdateButtons");
  Views::DialogHelp* view = DialogView();
  if (!view) return;
  const int count = static_cast<int>(MenuButtons().size());
  UI::PageSnap::ShowEnds(view->PrevButton(), view->NextButton(), currentMenuIndex_, count);
}

void DialogHelp::SetViewInteractable(bool value) {
  if (Views::DialogHelp* view = DialogView()) view->SetIsInteractable(value);
}

// Looks in menuButtons_ itself, dead refs included, and gives -1 for a button that no longer
// belongs to the strip.
int DialogHelp::IndexOf(const HelpInfo::HelpMenuButton* button) const {
  for (std::size_t i = 0; i < menuButtons_.size(); ++i)
    if (menuButtons_[i].Get() == button) return static_cast<int>(i);
  return -1;
}

void DialogHelp::LogIndex() {
  log->Information("currentMenuIndex {CurrentMenuIndex} menuButtons {MenuButtonsCount}", currentMenuIndex_,
                   static_cast<int>(menuButtons_.size()));
}

void DialogHelp::OnMenuButtonClicked(Engine::Ref<HelpInfo::HelpMenuButton> button, HelpInfo::HelpMenu* parent) {
  log->Method("OnMenuButtonClicked");
  if (!button) return;
  log->Information("currentMenuIndex {CurrentMenuIndex} menuButtons {MenuButtonsCount} menuButton {MenuButtonName}",
                   currentMenuIndex_, static_cast<int>(menuButtons_.size()),
                   button->Owner() ? button->Owner()->Name() : std::string());
  HelpInfo::HelpMenu* menu = button->GetHelpMenu();
  Views::DialogHelp* view = DialogView();
  if (!menu || !view) return;
  const int index = IndexOf(button.Get());
  if (index < 0) return;
  const Engine::Ref<Views::DialogHelp> target(view);
  // A tab with sub-menus is a way down, not a page: its own panel isn't shown, and its sub-menus
  // replace the strip.
  if (menu->GetHasSubMenus()) {
    UnselectAll();
    // Saves the clicked tab's index with the menu it belongs to, before the index is reset.
    // Descending from the third tab of a menu pushes {2, that menu}, and back later reopens that
    // menu with its third tab selected.
    menuHierarchy_.push_back({index, parent});
    // Input stays off until the new tabs are in place, so a second click can't push another entry
    // during the change.
    SetViewInteractable(false);
    currentMenuIndex_ = 0;
    view->RemovePanel([this, target, menu] {
      if (target) ChangeMenu(menu);
    });
    return;
  }
  // A click on the tab already selected leaves its panel alone.
  if (button->GetIsSelected()) return;
  UnselectAll();
  view->RemovePanel([this, target, menu] {
    if (target && GetIsMenuSelected(menu)) ShowPanelOf(menu, 0);
  });
  currentMenuIndex_ = index;
  button->Select();
  UpdateButtons();
}

void DialogHelp::OnHomeClicked() {
  log->Method("OnHomeClicked");
  LogIndex();
  Views::DialogHelp* view = DialogView();
  if (!view) return;
  // The stack needs no clearing here: CreateMenus activates the home container only while it is
  // empty.
  currentMenuIndex_ = 0;
  SetViewInteractable(false);
  const Engine::Ref<Views::DialogHelp> target(view);
  view->RemovePanel([this, target] {
    if (target) ChangeMenu(helpMenu);
  });
}

void DialogHelp::OnBackClicked() {
  log->Method("OnBackClicked");
  LogIndex();
  Views::DialogHelp* view = DialogView();
  if (!view || menuHierarchy_.empty()) return;
  SetViewInteractable(false);
  // Copied, not referenced, because pop_back destroys the entry while its index and menu are still
  // needed.
  const HierarchyEntry entry = menuHierarchy_.back();
  menuHierarchy_.pop_back();
  currentMenuIndex_ = entry.index;
  const Engine::Ref<Views::DialogHelp> target(view);
  view->RemovePanel([this, target, menu = entry.menu] {
    if (target) ChangeMenu(menu);
  });
}

void DialogHelp::OnNextClicked() {
  log->Method("OnNextClicked");
  LogIndex();
  const int count = static_cast<int>(menuButtons_.size());
  // Stops at the last tab: with three tabs, index 2 returns here. An empty strip returns too,
  // since 0 >= -1.
  if (currentMenuIndex_ >= count - 1) return;
  ++currentMenuIndex_;
  if (Views::DialogHelp* view = DialogView()) view->Goto(currentMenuIndex_, false);
  UpdateButtons();
  SelectMenu(currentMenuIndex_);
}

void DialogHelp::OnPrevClicked() {
  log->Method("OnPrevClicked");
  LogIndex();
  if (currentMenuIndex_ <= 0) return;
  --currentMenuIndex_;
  if (Views::DialogHelp* view = DialogView()) view->Goto(currentMenuIndex_, false);
  UpdateButtons();
  SelectMenu(currentMenuIndex_);
}

void DialogHelp::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  log->Method("Deserialize");
  DialogBase::Deserialize(data, ctx);
  ctx.ReadAsset(data, "helpMenu", helpMenu);
  // The field points to a const Template, so the asset is read through a non-const local and
  // copied only when the read succeeds; otherwise the field keeps its value.
  Engine::Template* t = nullptr;
  if (ctx.ReadAsset(data, "helpMenuButtonTemplate", t)) helpMenuButtonTemplate = t;
  ctx.Read(data, "firstPanelDelay", firstPanelDelay);
}

}  // namespace Controllers
