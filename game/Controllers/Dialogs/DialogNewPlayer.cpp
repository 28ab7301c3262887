/*
 * Prepares the player form in Init, checks the name when Apply is clicked, and hands avatar and
 * name to the caller's action before closing. Init needs the view, so it comes after Load, while
 * the protected Setup connects the buttons and the name field. The action kept by Init is the only
 * link back to the caller: the form itself creates or changes no player.
 */
#include "game/Controllers/Dialogs/DialogNewPlayer.h"

#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "game/Loomlog/LogManager.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButtonContainer.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogNewPlayer, "Controllers.DialogNewPlayer");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogNewPlayer::log = Loomlog::LogManager::GetLogger("DialogNewPlayer");

DialogNewPlayer& DialogNewPlayer::Init(bool isBrandNewPlayer, bool isEditing, const std::optional<std::string>& avatar,
                                       const std::optional<std::string>& playerName, Action onCreateOrEdit) {
  log->Method("isBrandNewPlayer {IsBrandNewPlayer} isEditing {IsEditing}", isBrandNewPlayer, isEditing, "Init");
  Views::DialogNewPlayer* view = DialogView();
  // Stored ahead of the view check, so the previous caller's action is replaced even when there is
  // no view to fill.
  onCreateOrEdit_ = std::move(onCreateOrEdit);
  if (!view) return *this;
  view->ShowCancelButton(!isBrandNewPlayer);
  // Nor may Escape close it then: it would be a cancel by another name.
  SetEnableEscapeKey(!isBrandNewPlayer);
  if (UI::UIMultiTextGroup* title = view->TitleGroup())
    title->SetText(UI::Localize::GetText(isEditing ? "PLAYER_EDIT_PLAYER" : "PLAYER_NEW_PLAYER"));
  // An absent name is written as an empty one, so the field starts blank.
  view->SetPlayerName(playerName.value_or(std::string()));
  view->SetAvatar(avatar.value_or(std::string()));
  return *this;
}

void DialogNewPlayer::Setup() {
  log->Method("Setup");
  Views::DialogNewPlayer* view = DialogView();
  if (!view) return;
  if (UI::UIButton* apply = view->ApplyButton()) {
    apply->onClick.ReplaceListeners(this, &DialogNewPlayer::OnApplyClicked);
  }
  if (UI::UIButton* cancel = view->CancelButton()) {
    cancel->onClick.ReplaceListeners(this, &DialogNewPlayer::OnCancelClicked);
  }
  if (Engine::UI::InputField* field = view->PlayerNameField()) {
    field->onEndEdit.ReplaceListeners(this, &DialogNewPlayer::OnNameEndEdit);
  }
}

void DialogNewPlayer::OnApplyClicked() {
  log->Method("OnApplyClicked");
  Views::DialogNewPlayer* view = DialogView();
  if (!view) return;
  // Taken as typed: no trimming, no uniqueness test; the field's limit caps the length.
  const std::string name = view->PlayerName();
  // Only a length of zero is refused: a single space counts as a name and goes to the action.
  if (name.empty()) {
    view->ShowMissingPlayerName();
    return;
  }
  const std::string avatar = view->Avatar();
  // Runs a local copy, so the function stays alive even if the action calls Init again and
  // replaces the member. The form is still open at this point, since Close comes after.
  if (const Action action = onCreateOrEdit_) action(avatar, name);
  Close(false);
}

void DialogNewPlayer::OnCancelClicked() {
  log->Method("OnCancelClicked");
  Close(false);
}

void DialogNewPlayer::OnNameEndEdit(const std::string&) {
  log->Method("OnNameEndEdit");
  Views::DialogNewPlayer* view = DialogView();
  Engine::UI::InputField* field = view ? view->PlayerNameField() : nullptr;
  if (!field || !field->Owner()) return;
  // Ending the edit lets go of the field, which closes the on-screen keyboard.
  Engine::UI::EventSystem& events = Engine::UI::EventSystem::Current();
  // Clears the selection only while the field still holds it; if the player has already selected
  // something else, that selection is kept.
  if (events.CurrentSelectedGameObject() == field->Owner()) events.SetSelectedGameObject(nullptr);
}

}  // namespace Controllers
