/*
 * Runs one selectable row of a player list, turning clicks on its buttons and toggle into
 * callbacks that receive the row itself. Awake records the name's authored colour, Start connects
 * the widgets, and SetCallbacks supplies the actions, which are looked up at click time and so may
 * be set or changed later. Edit and delete run with the row locked; selection does not.
 */
#include "game/Views/PlayerProfileItem.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/resources/Sprite.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::PlayerProfileItem, "Views.PlayerProfileItem");

namespace Views {

void PlayerProfileItem::Awake() {
  UIBehaviour::Awake();
  if (Engine::UI::Label* label = playerName.Get()) {
    // Must be read before ShowSelected paints the name white, or ShowUnselected would have no
    // authored colour to restore; until then normalColor_ is black.
    normalColor_ = label->GetColor();
    // A name is what the player typed; a "<b>" in it is text, not a style.
    label->SetRichText(false);
  }
}

void PlayerProfileItem::Start() {
  UIBehaviour::Start();
  if (UI::UIButton* b = editButton.Get()) {
    b->onClick.ReplaceListeners(this, &PlayerProfileItem::OnEditClicked);
  }
  if (UI::UIButton* b = deleteButton.Get()) {
    b->onClick.ReplaceListeners(this, &PlayerProfileItem::OnDeleteClicked);
  }
  // Connected only here, so a toggle change before Start does not reach the select callback.
  if (UI::UIToggleButton* t = selectedToggle.Get()) {
    t->onValueChanged.ReplaceListeners(this, &PlayerProfileItem::OnToggleValueChanged);
  }
}

bool PlayerProfileItem::IsSelected() const {
  const UI::UIToggleButton* t = selectedToggle.Get();
  return t && t->IsOn();
}

void PlayerProfileItem::SetCallbacks(Action onDeleteAction, Action onEditAction, Action onSelectAction) {
  onDelete_ = std::move(onDeleteAction);
  onEdit_ = std::move(onEditAction);
  onSelect_ = std::move(onSelectAction);
}

void PlayerProfileItem::SetPlayerName(const std::string& name) {
  if (Engine::UI::Label* label = playerName.Get()) {
    label->SetRichText(false);
    label->SetText(name);
  }
}

std::string PlayerProfileItem::PlayerName() const {
  const Engine::UI::Label* label = playerName.Get();
  // The label is the only store of the name, so without one the result is an empty string.
  return label ? label->GetText() : std::string();
}

void PlayerProfileItem::SetAvatar(Engine::Sprite* sprite) {
  if (Engine::UI::Image* image = avatar.Get()) {
    image->SetSprite(sprite);
    // No picture for the id: nothing drawn rather than a blank white square.
    image->SetEnabled(sprite != nullptr);
  }
}

Engine::Sprite* PlayerProfileItem::Avatar() const {
  const Engine::UI::Image* image = avatar.Get();
  return image ? image->GetSprite() : nullptr;
}

void PlayerProfileItem::ShowSelected() {
  if (UI::UIToggleButton* t = selectedToggle.Get()) {
    t->Set(true);
    t->SetInteractable(false);
  }
  if (Engine::UI::Label* label = playerName.Get()) label->SetColor(Engine::Color::White());
}

void PlayerProfileItem::ShowUnselected() {
  if (UI::UIToggleButton* t = selectedToggle.Get()) {
    t->Set(false);
    t->SetInteractable(true);
  }
  if (Engine::UI::Label* label = playerName.Get()) label->SetColor(normalColor_);
}

void PlayerProfileItem::SetEnableDelete(bool isEnabled) {
  if (UI::UIButton* b = deleteButton.Get()) b->SetInteractable(isEnabled);
}

void PlayerProfileItem::SetInteractable(bool isInteractable) {
  if (Engine::UI::CanvasGroup* group = canvasGroup.Get()) group->SetInteractable(isInteractable);
}

void PlayerProfileItem::OnEditClicked() { RunGuarded(onEdit_); }

void PlayerProfileItem::OnDeleteClicked() { RunGuarded(onDelete_); }

// The action may delete this row or replace its callbacks. It therefore runs from a local copy,
// which outlives the member it came from, and `self` is checked afterwards so that a destroyed row
// is not touched. With no action set, the row is locked and unlocked at once.
void PlayerProfileItem::RunGuarded(const Action& action) {
  SetInteractable(false);
  const Engine::Ref<PlayerProfileItem> self(this);
  if (const Action run = action) run(*this);
  if (self) SetInteractable(true);
}

void PlayerProfileItem::OnToggleValueChanged(bool isOn) {
  // When the choice moves from one row to another, the row going off stays silent and only the one
  // coming on reports. The callback is copied for the same reason as in RunGuarded.
  if (!isOn) return;
  if (const Action select = onSelect_) select(*this);
}

void PlayerProfileItem::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  UIBehaviour::Deserialize(data, ctx);
  ctx.ReadRef(data, "avatar", avatar);
  ctx.ReadRef(data, "canvasGroup", canvasGroup);
  ctx.ReadRef(data, "deleteButton", deleteButton);
  ctx.ReadRef(data, "editButton", editButton);
  ctx.ReadRef(data, "playerName", playerName);
  ctx.ReadRef(data, "selectedToggle", selectedToggle);
}

}  // namespace Views
