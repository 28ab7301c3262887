/*
 * Keeps the player profiles and their rows on screen in step, matching the two by profile id.
 * Setup rebuilds the rows; creating, editing and deleting each go through a second dialog while
 * the list takes no input, and the callbacks then change profiles and rows together. playerCells_
 * holds the rows in display order, and scrolling and the choice of the next row rely on that
 * order. UpdateContent must run after rows are added or removed, and as it unselects the rows, a
 * selection has to be made after it, not before.
 */
#include "game/Controllers/Dialogs/DialogSelectPlayer.h"

#include <algorithm>

#include "engine/authoring/Instantiate.h"
#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "game/Controllers/Dialogs/DialogConfirmation.h"
#include "game/Controllers/Dialogs/DialogNewPlayer.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfile.h"
#include "game/Player/PlayerProfiles.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/Localize.h"
#include "game/UI/UICanvas.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSelectPlayer, "Controllers.DialogSelectPlayer");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSelectPlayer::log = Loomlog::LogManager::GetLogger("DialogSelectPlayer");

void DialogSelectPlayer::Inject(Engine::Di::Container& container) {
  DialogBase::Inject(container);
  // A dialog missing from the container leaves the pointer as it was. The handlers that need it
  // check it and do nothing when it is null.
  if (auto* confirmation = container.TryResolve<DialogConfirmation>()) dialogConfirmation = confirmation;
  if (auto* form = container.TryResolve<DialogNewPlayer>()) dialogNewPlayer = form;
}

void DialogSelectPlayer::PlayClick() {
  if (sfxPlayer) sfxPlayer->Play("click");
}

// Drops rows whose object is gone or on its way out. Destruction completes only at the end of the
// frame, so a row can still exist here while already marked as destroying.
void DialogSelectPlayer::PruneCells() {
  std::erase_if(playerCells_, [](const Engine::Ref<Views::PlayerProfileItem>& r) {
    return !r || !r->Owner() || r->Owner()->GetIsDestroying();
  });
}

// Applies the same test as PruneCells but leaves playerCells_ untouched. Row indexes are taken
// from this filtered list, so a row about to vanish never shifts them.
std::vector<Views::PlayerProfileItem*> DialogSelectPlayer::PlayerCells() const {
  std::vector<Views::PlayerProfileItem*> rows;
  for (const auto& r : playerCells_)
    if (r && r->Owner() && !r->Owner()->GetIsDestroying()) rows.push_back(r.Get());
  return rows;
}

void DialogSelectPlayer::Setup() {
  log->Method("Setup");
  Views::DialogSelectPlayer* view = DialogView();
  if (!view) return;
  if (UI::UIButton* create = view->CreateNewPlayerButton()) {
    create->onClick.ReplaceListeners(this, &DialogSelectPlayer::OnCreateClicked);
  }
  if (UI::UIButton* select = view->SelectPlayerButton()) {
    select->onClick.ReplaceListeners(this, &DialogSelectPlayer::OnSelectClicked);
  }
  // Opening the same view again must not leave the old rows next to the new ones.
  for (Views::PlayerProfileItem* row : PlayerCells()) {
    // Deactivated first, because Destroy alone would leave the old row in the layout until the end
    // of the frame.
    row->Owner()->SetActive(false);
    Engine::SceneObject::Destroy(row->Owner());
  }
  playerCells_.clear();
  // All rows are created before the single UpdateContent, which needs the final count for the
  // height and the delete buttons.
  if (Player::PlayerProfiles* profiles = GetPlayerProfiles())
    for (const auto& profile : profiles->Profiles()) CreateRow(profile);
  UpdateContent();
}

// Returns null and keeps no row when the profile, the content area, the template or the template's
// row component is missing. On success the row is appended to playerCells_, but the list is
// neither resized nor given a selection; that is left to the caller.
Views::PlayerProfileItem* DialogSelectPlayer::CreateRow(const std::shared_ptr<Player::PlayerProfile>& profile) {
  log->Method("CreateRow");
  Views::DialogSelectPlayer* view = DialogView();
  Engine::LayoutRect* content = view ? view->Content() : nullptr;
  if (!profile || !content || !playerTemplate) return nullptr;
  Engine::SceneObject* parent = content->Owner();
  Engine::SceneObject* object = nullptr;
  UI::UICanvas* canvas = GetUICanvas();
  // The canvas's factory is used when there is one, with plain instantiation as the fallback.
  if (Views::Dialog::Factory* factory = canvas ? canvas->DialogFactory() : nullptr) {
    object = factory->CreateObject(*playerTemplate, parent);
  } else {
    object = Engine::Instantiate(*playerTemplate, parent);
  }
  if (!object) return nullptr;
  auto* row = object->GetComponentInChildren<Views::PlayerProfileItem>(true);
  if (!row) {
    log->Warning("the row template {Template} has no PlayerProfileItem", playerTemplate->Path());
    object->SetActive(false);
    Engine::SceneObject::Destroy(object);
    return nullptr;
  }
  row->SetId(profile->Id());
  object->SetName(profile->Name());
  row->SetPlayerName(profile->Name());
  // The default goes into the profile itself and not just into the row, so the edit form later
  // starts from the same avatar.
  if (profile->Avatar().empty()) profile->SetAvatar(std::string(Player::PlayerProfiles::DefaultAvatar));
  // The handlers receive the row itself and not an index, since indexes shift when a row is
  // deleted.
  row->SetCallbacks([this](Views::PlayerProfileItem& r) { OnDelete(r); },
                    [this](Views::PlayerProfileItem& r) { OnEdit(r); },
                    [this](Views::PlayerProfileItem& r) { OnSelect(r); });
  row->SetAvatar(view->GetAvatarSprite(profile->Avatar()));
  if (UI::UIToggleButton* toggle = row->SelectedToggle()) toggle->SetToggleGroup(view->ToggleGroup());
  playerCells_.emplace_back(row);
  return row;
}

void DialogSelectPlayer::UpdateContent() {
  log->Method("UpdateContent");
  PruneCells();
  Views::DialogSelectPlayer* view = DialogView();
  Engine::LayoutRect* content = view ? view->Content() : nullptr;
  if (!content) return;
  const std::vector<Views::PlayerProfileItem*> rows = PlayerCells();
  const int n = static_cast<int>(rows.size());
  // The first row's minimum height stands for all of them, so the sum below assumes rows of equal
  // height.
  float rowHeight = 0;
  if (!rows.empty())
    if (Engine::LayoutRect* first = rows.front()->Owner()->GetLayoutRect()) rowHeight = Engine::UI::LayoutUtility::GetMinHeight(*first);
  float insets = 0;
  float spacing = 0;
  if (auto* layout = content->Owner()->GetComponent<Engine::UI::VerticalLayoutGroup>()) {
    insets = layout->Padding().top + layout->Padding().bottom;
    spacing = layout->Spacing();
  }
  // Three rows of 50 with padding 10 and 10 and spacing 5 give 150 + 20 + 10 = 180, as there is
  // one gap fewer than rows. The max keeps an empty list from counting -1 gaps.
  const float height = rowHeight * static_cast<float>(n) + insets + spacing * static_cast<float>(std::max(n - 1, 0));
  content->SetSizeDelta({content->SizeDelta().x, height});
  // Each row unselected; the toggle group keeps a toggle that is the only one on switched on
  // (calling its select handler), and the create and delete flows select a row right after.
  for (Views::PlayerProfileItem* row : rows) {
    row->ShowUnselected();
    // The list never becomes empty: the only row cannot be deleted.
    row->SetEnableDelete(n > 1);
  }
  // SetSelected scrolls to a row by its index, so the positions have to be recorded for the new
  // row count before it is called.
  view->RecordPositions(n);
}

// Showing a row as selected can switch its toggle and call back into this handler. The flag makes
// such nested calls return at once, so one tap gives one click sound and one pass over the rows.
void DialogSelectPlayer::OnSelect(Views::PlayerProfileItem& row) {
  if (isSelecting_) return;
  log->Method("row {Row}", row.Id(), "OnSelect");
  isSelecting_ = true;
  PlayClick();
  ShowOnlySelected(row);
  isSelecting_ = false;
}

void DialogSelectPlayer::ShowOnlySelected(Views::PlayerProfileItem& row) {
  log->Method("row {Row}", row.Id(), "ShowOnlySelected");
  const Engine::Ref<Views::PlayerProfileItem> chosen(&row);
  // The chosen row goes on before the others go off, because the toggle group does not let the
  // only toggle that is on be switched off.
  row.ShowSelected();
  for (Views::PlayerProfileItem* other : PlayerCells())
    if (other != chosen.Get()) other->ShowUnselected();
}

// Selects the row of a profile and scrolls to it. A null profile, or one without a row, leaves the
// current selection alone.
void DialogSelectPlayer::SetSelected(const std::shared_ptr<Player::PlayerProfile>& profile, bool isInEditMode) {
  log->Method("isInEditMode {IsInEditMode}", isInEditMode, "SetSelected");
  if (!profile) return;
  const std::vector<Views::PlayerProfileItem*> rows = PlayerCells();
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const Views::PlayerProfileItem* r) { return r->Id() == profile->Id(); });
  if (it == rows.end()) return;
  OnSelect(**it);
  if (Views::DialogSelectPlayer* view = DialogView()) view->GotoPosition(static_cast<int>(it - rows.begin()));
  if (isInEditMode)
    if (Player::PlayerProfiles* profiles = GetPlayerProfiles()) profiles->SetIsAutoGenerated(false);
}

std::shared_ptr<Player::PlayerProfile> DialogSelectPlayer::GetSelectedPlayerProfile() {
  log->Method("GetSelectedPlayerProfile");
  const std::vector<Views::PlayerProfileItem*> rows = PlayerCells();
  std::shared_ptr<Player::PlayerProfile> selected;
  Player::PlayerProfiles* profiles = GetPlayerProfiles();
  if (!rows.empty() && profiles) {
    const auto it = std::find_if(rows.begin(), rows.end(), [](const Views::PlayerProfileItem* r) { return r->IsSelected(); });
    // With no row selected the first one counts as the choice. An empty list or missing profiles
    // give null.
    selected = profiles->GetPlayerProfileWithId((it != rows.end() ? *it : rows.front())->Id());
  }
  log->Information("selected {SelectedPlayerProfile}", selected ? selected->ToString() : std::string("none"));
  return selected;
}

std::string DialogSelectPlayer::GetDefaultPlayerName() const {
  log->Method("GetDefaultPlayerName");
  const Player::PlayerProfiles* profiles = GetPlayerProfiles();
  return Player::PlayerProfiles::GetDefaultPlayerName(profiles ? profiles->Profiles() : Player::PlayerProfiles::ProfileList{});
}

void DialogSelectPlayer::OnSelectClicked() {
  log->Method("OnSelectClicked");
  Close(false);
}

void DialogSelectPlayer::OnCreateClicked() {
  log->Method("OnCreateClicked");
  Views::DialogSelectPlayer* view = DialogView();
  if (!view || !dialogNewPlayer) return;
  // The list stays blocked until the form's after-close callback releases it, whether or not a
  // player was created.
  view->SetIsInteractable(false);
  // A weak handle, tested in the callback, since the list's view may be gone by the time the form
  // closes.
  const Engine::Ref<Views::DialogSelectPlayer> list(view);
  // Load comes first because it forgets the callbacks of the last use; setting them earlier would
  // lose them.
  dialogNewPlayer->Load();
  dialogNewPlayer->Init(false, false, std::string(Player::PlayerProfiles::DefaultAvatar), std::nullopt,
                        [this](const std::string& avatar, const std::string& name) { OnCreatePlayer(avatar, name); });
  dialogNewPlayer->OnAfterClose([list](DialogNewPlayer&) {
    if (list) list->SetIsInteractable(true);
  });
  dialogNewPlayer->Open(0);
}

// The order matters: the row needs the finished profile, UpdateContent needs the row, and the
// selection comes last because UpdateContent would undo it.
void DialogSelectPlayer::OnCreatePlayer(const std::string& avatar, const std::string& playerName) {
  log->Method("avatar {Avatar} playerName {PlayerName}", avatar, playerName, "OnCreatePlayer");
  Player::PlayerProfiles* profiles = GetPlayerProfiles();
  if (!profiles) return;
  std::shared_ptr<Player::PlayerProfile> profile = profiles->CreateNewPlayerProfile(playerName, avatar);
  profiles->Add(profile);
  CreateRow(profile);
  UpdateContent();
  SetSelected(profile, true);
}

void DialogSelectPlayer::OnEdit(Views::PlayerProfileItem& row) {
  log->Method("row {Row}", row.Id(), "OnEdit");
  Player::PlayerProfiles* profiles = GetPlayerProfiles();
  std::shared_ptr<Player::PlayerProfile> profile = profiles ? profiles->GetPlayerProfileWithId(row.Id()) : nullptr;
  Views::DialogSelectPlayer* view = DialogView();
  if (!profile || !view || !dialogNewPlayer) return;
  view->SetIsInteractable(false);
  const Engine::Ref<Views::DialogSelectPlayer> list(view);
  // The row is held weakly but the profile is shared, so a confirmed edit still reaches the
  // profile if the row has disappeared meanwhile.
  const Engine::Ref<Views::PlayerProfileItem> target(&row);
  dialogNewPlayer->Load();
  dialogNewPlayer->Init(false, true, profile->Avatar(), profile->Name(),
                        [this, target, profile](const std::string& avatar, const std::string& name) {
                          if (Views::PlayerProfileItem* r = target.Get()) {
                            Views::DialogSelectPlayer* v = DialogView();
                            r->SetAvatar(v ? v->GetAvatarSprite(avatar) : nullptr);
                            r->SetPlayerName(name);
                          }
                          profile->SetAvatar(avatar);
                          profile->SetName(name);
                          // Saved after both changes, so that avatar and name are written
                          // together.
                          if (Player::PlayerProfiles* p = GetPlayerProfiles()) p->Save();
                        });
  dialogNewPlayer->OnAfterClose([list](DialogNewPlayer&) {
    if (list) list->SetIsInteractable(true);
  });
  dialogNewPlayer->Open(0);
}

void DialogSelectPlayer::OnDelete(Views::PlayerProfileItem& row) {
  log->Method("row {Row}", row.Id(), "OnDelete");
  Player::PlayerProfiles* profiles = GetPlayerProfiles();
  std::shared_ptr<Player::PlayerProfile> profile = profiles ? profiles->GetPlayerProfileWithId(row.Id()) : nullptr;
  Views::DialogSelectPlayer* view = DialogView();
  if (!profile || !view || !dialogConfirmation) return;
  // The list stays hidden behind the question, but a hidden view still takes taps: it takes
  // none until the question is answered.
  view->SetIsInteractable(false);
  const Engine::Ref<Views::DialogSelectPlayer> list(view);
  const Engine::Ref<Views::PlayerProfileItem> target(&row);
  dialogConfirmation->Load()
      .SetTitle(UI::Localize::GetText("PLAYER_DELETE_PLAYER"))
      .SetBody("'" + profile->Name() + "'\n\n" + UI::Localize::GetText("EXIT_GAME1"));
  // The body quotes the typed name: shown as typed, no tags interpreted.
  if (Views::DialogConfirmation* question = dialogConfirmation->DialogView())
    if (Engine::UI::Label* body = question->Body()) body->SetRichText(false);
  dialogConfirmation->OnAfterClose([this, list, target, profile](DialogConfirmation& d) {
    // Input is given back before the checks below, so an early return cannot leave the list
    // blocked.
    if (list) list->SetIsInteractable(true);
    Views::PlayerProfileItem* r = target.Get();
    // If the row is gone or the dialog has loaded another view since the question was asked, the
    // answer is dropped.
    if (!r || DialogView() != list.Get()) return;
    if (d.Result() == DialogResult::Yes) {
      Delete(*r, profile);
    } else {
      // Declining selects the row whose deletion was asked for, without the click sound of
      // OnSelect.
      ShowOnlySelected(*r);
    }
  });
  dialogConfirmation->Open(0);
}

// Removes a profile with its row and then settles the selection: a selected row that goes passes
// it to a neighbour, otherwise the earlier selection is restored.
void DialogSelectPlayer::Delete(Views::PlayerProfileItem& row, const std::shared_ptr<Player::PlayerProfile>& profile) {
  log->Method("profile {PlayerProfile}", profile->ToString(), "Delete");
  Player::PlayerProfiles* profiles = GetPlayerProfiles();
  if (!profiles) return;
  std::vector<Views::PlayerProfileItem*> rows = PlayerCells();
  const auto at = std::find(rows.begin(), rows.end(), &row);
  if (at == rows.end()) return;
  const int index = static_cast<int>(at - rows.begin());
  // Must be read before UpdateContent, which shows each row as unselected.
  const auto selectedAt = std::find_if(rows.begin(), rows.end(), [](const Views::PlayerProfileItem* r) { return r->IsSelected(); });
  const Engine::Ref<Views::PlayerProfileItem> selectedBefore(selectedAt != rows.end() ? *selectedAt : nullptr);
  // With no row selected, the deleted one is treated as the selected one, so a neighbour is
  // chosen.
  const bool deletedWasSelected = !selectedBefore || selectedBefore.Get() == &row;

  profiles->Remove(*profile, true);

  Engine::SceneObject* object = row.Owner();
  // Taken out of playerCells_ before UpdateContent, so that the height, the delete buttons and the
  // recorded positions follow the remaining rows.
  std::erase_if(playerCells_, [&row](const Engine::Ref<Views::PlayerProfileItem>& r) { return r.Get() == &row; });
  // Out of the layout and the toggle group now; gone at the end of the frame.
  object->SetActive(false);
  Engine::SceneObject::Destroy(object);
  UpdateContent();

  // Fetched again, because the earlier list still contains the deleted row.
  rows = PlayerCells();
  if (rows.empty()) return;
  Views::PlayerProfileItem* next = nullptr;
  if (deletedWasSelected) {
    // The row above takes over. Deleting index 2 of three rows selects index 1; deleting index 0
    // gives -1, clamped to 0, which is the row that moved up into its place.
    next = rows[static_cast<std::size_t>(std::clamp(index - 1, 0, static_cast<int>(rows.size()) - 1))];
  } else {
    next = selectedBefore.Get();
  }
  // Goes through SetSelected so that the list also scrolls to the row, whose index may have
  // changed.
  if (next) SetSelected(profiles->GetPlayerProfileWithId(next->Id()), false);
}

void DialogSelectPlayer::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogBase::Deserialize(data, ctx);
  // Without a template CreateRow returns null for each profile and the list stays empty.
  ctx.ReadAsset(data, "playerTemplate", playerTemplate);
}

}  // namespace Controllers
