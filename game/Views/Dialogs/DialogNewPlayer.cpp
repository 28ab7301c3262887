/*
 * Handles the player form: the name field, the choice of one of three avatars, and the hint for a
 * missing name. The avatar has no field of its own; it is read from the toggles and set through
 * them. The toggles' listeners, added in Start, play a sound for the character switched on.
 */
#include "game/Views/Dialogs/DialogNewPlayer.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"

SEEKSCAPE_REGISTER_COMPONENT(Views::DialogNewPlayer, "Views.DialogNewPlayer");

namespace Views {

std::string DialogNewPlayer::PlayerName() const {
  const Engine::UI::InputField* field = playerName.Get();
  return field ? field->Text() : std::string();
}

void DialogNewPlayer::SetPlayerName(const std::string& name) {
  if (Engine::UI::InputField* field = playerName.Get()) field->SetText(name);
}

// Ninja is asked first, then zubbo; bear is the answer when neither is on, even if the bear toggle
// is off or absent.
std::string DialogNewPlayer::Avatar() const {
  if (const UI::UIToggleButton* t = ninjaToggle.Get(); t && t->IsOn()) return NinjaAvatar;
  if (const UI::UIToggleButton* t = zubboToggle.Get(); t && t->IsOn()) return ZubboAvatar;
  return BearAvatar;
}

void DialogNewPlayer::SetAvatar(const std::string& avatarId) {
  const bool bear = avatarId == BearAvatar;
  const bool ninja = avatarId == NinjaAvatar;
  // An unknown or empty id selects zubbo, unlike Avatar, which falls back to bear.
  const bool zubbo = !bear && !ninja;
  // The one coming on first, so a grouped toggle never has to refuse going off.
  UI::UIToggleButton* on = bear ? bearToggle.Get() : ninja ? ninjaToggle.Get() : zubboToggle.Get();
  if (on) on->SetIsOn(true);
  if (UI::UIToggleButton* t = bearToggle.Get()) t->SetIsOn(bear);
  if (UI::UIToggleButton* t = ninjaToggle.Get()) t->SetIsOn(ninja);
  if (UI::UIToggleButton* t = zubboToggle.Get()) t->SetIsOn(zubbo);
}

void DialogNewPlayer::ShowCancelButton(bool isShown) {
  if (UI::UIButtonContainer* cancel = CancelButtonContainer()) cancel->SetActive(isShown);
  UI::UIButtonContainer* apply = ApplyButtonContainer();
  Engine::LayoutRect* rect = apply && apply->Owner() ? apply->Owner()->GetLayoutRect() : nullptr;
  if (!rect) return;
  // The authored position is stored once, on the first call, because later calls may find the
  // button already moved. Example: authored at (120, -40), it goes to (0, -40) without the cancel
  // button and returns to (120, -40) with it.
  if (!applyPosition_) applyPosition_ = rect->AnchoredPosition();
  rect->SetAnchoredPosition(isShown ? *applyPosition_ : Engine::Vector2{0, applyPosition_->y});
}

void DialogNewPlayer::ShowMissingPlayerName() {
  Engine::UI::Label* hint = missingPlayerName.Get();
  if (!hint || !hint->Owner()) return;
  Engine::SceneObject* object = hint->Owner();
  object->SetActive(true);
  // A repeated call restarts the pop from zero; the old tween is ended first so that two do not
  // scale the same object.
  hintTween_.Kill();
  Engine::Transform* t = object->GetTransform();
  t->SetLocalScale({0, 0, 0});
  hintTween_ = Engine::Tweening::DoScale(t, 1.0f, 0.3f);
  hintTween_.SetEase(Engine::Tweening::Ease::OutBack);
}

void DialogNewPlayer::Start() {
  DialogSettingsBase::Start();
  if (UI::UIToggleButton* t = bearToggle.Get()) t->onValueChanged.AddListener(this, &DialogNewPlayer::OnBearChanged);
  if (UI::UIToggleButton* t = ninjaToggle.Get()) t->onValueChanged.AddListener(this, &DialogNewPlayer::OnNinjaChanged);
  if (UI::UIToggleButton* t = zubboToggle.Get()) t->onValueChanged.AddListener(this, &DialogNewPlayer::OnZubboChanged);
}

void DialogNewPlayer::OnDestroy() {
  // Ended before the base cleanup, so it does not go on scaling a hint that is being destroyed.
  hintTween_.Kill();
  DialogSettingsBase::OnDestroy();
}

void DialogNewPlayer::OnBearChanged(bool isOn) {
  // Only switching on is heard, so a change from bear to ninja plays just the ninja sound.
  if (isOn) PlaySfx("bear1_found");
}

void DialogNewPlayer::OnNinjaChanged(bool isOn) {
  if (isOn) PlaySfx("ninja1_found");
}

void DialogNewPlayer::OnZubboChanged(bool isOn) {
  if (isOn) PlaySfx("zubbo_found");
}

void DialogNewPlayer::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogSettingsBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "playerName", playerName);
  ctx.ReadRef(data, "missingPlayerName", missingPlayerName);
  ctx.ReadRef(data, "titleGroup", titleGroup);
  ctx.ReadRef(data, "bearToggle", bearToggle);
  ctx.ReadRef(data, "ninjaToggle", ninjaToggle);
  ctx.ReadRef(data, "zubboToggle", zubboToggle);
}

}  // namespace Views
