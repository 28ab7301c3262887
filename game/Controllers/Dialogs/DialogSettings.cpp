/*
 * Runs the settings hub, from which the language, audio, video and difficulty dialogs open. Inject
 * looks up the child dialogs, and Setup then fills the view, wires its buttons and hides the
 * entries that have nothing to open, so Inject has to come first. Opening a child blocks the hub,
 * loads the child, registers a callback for its close and opens it; the callback unblocks the hub.
 * Difficulty is a chain instead: the close of page 1 decides whether page 2 opens or the hub comes
 * back.
 */
#include "game/Controllers/Dialogs/DialogSettings.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "game/Controllers/Dialogs/DialogSettingsAudio.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet1.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet2.h"
#include "game/Controllers/Dialogs/DialogSettingsLanguages.h"
#include "game/Controllers/Dialogs/DialogSettingsVideo.h"
#include "game/Core/App.h"
#include "game/Core/BuildManifest.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/DialogManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UICanvasGroup.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSettings, "Controllers.DialogSettings");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSettings::log = Loomlog::LogManager::GetLogger("DialogSettings");

namespace {

using HelpMode = Player::PlayerSettings::HelpAndTooltipsMode;

}  // namespace

void DialogSettings::Inject(Engine::Di::Container& container) {
  DialogBase::Inject(container);
  // Each lookup may find nothing, so these members can be null and are tested wherever they are
  // used.
  app = container.TryResolve<Core::App>();
  dialogSettingsAudio = container.TryResolve<DialogSettingsAudio>();
  dialogSettingsLanguages = container.TryResolve<DialogSettingsLanguages>();
  dialogSettingsVideo = container.TryResolve<DialogSettingsVideo>();
  dialogSettingsDifficultySet1 = container.TryResolve<DialogSettingsDifficultySet1>();
  dialogSettingsDifficultySet2 = container.TryResolve<DialogSettingsDifficultySet2>();
  if (!dialogSettingsAudio) log->Warning("no audio settings dialog is bound");
}

void DialogSettings::Setup() {
  log->Method("Setup");
  // The text is worked out before the view is checked, so BuildInfo() has it even when there is no
  // view. Later openings reuse it.
  if (buildInfo.empty()) {
    Core::App* a = app.Get();
    // With no App bound, a default-constructed manifest supplies the text.
    buildInfo = a ? a->GetBuildManifest().GetInfo() : Core::BuildManifest().GetInfo();
  }
  Views::DialogSettings* view = DialogView();
  if (!view) return;
  if (Engine::UI::Label* info = view->Info()) info->SetText(buildInfo);
  // The switch is on only for exactly None. A mode with just one of the two flags shows as off,
  // and Apply would then store both flags.
  if (UI::UIToggleButton* skip = view->SkipHelpAndTooltips())
    skip->SetIsOn(playerSettings && playerSettings->CurrentHelpAndTooltipsMode() == HelpMode::None);
  Wire(view->ApplyButton(), this, &DialogSettings::OnApply);
  Wire(view->CancelButton(), this, &DialogSettings::OnCancel);
  Wire(view->LanguagesButton(), this, &DialogSettings::OnLanguages);
  Wire(view->AudioButton(), this, &DialogSettings::OnAudio);
  Wire(view->VideoButton(), this, &DialogSettings::OnVideo);
  Wire(view->DifficultyButton(), this, &DialogSettings::OnDifficulty);
  // A button whose dialog is not there would do nothing: it is not shown.
  if (UI::UIButtonContainer* c = view->languagesButtonContainer.Get()) c->SetActive(dialogSettingsLanguages != nullptr);
  if (UI::UIButtonContainer* c = view->audioButtonContainer.Get()) c->SetActive(dialogSettingsAudio != nullptr);
  // Video needs both the hide flag off and a bound dialog. The flags are read here, so a setter
  // called while the hub is open changes nothing until the next Setup.
  view->ShowVideoSettings(!hideVideoSettings && dialogSettingsVideo);
  // Both pages must be bound, because continuing from page 1 leads to page 2.
  view->ShowDifficultySettings(!hideDifficultySettings && dialogSettingsDifficultySet1 && dialogSettingsDifficultySet2);
}

void DialogSettings::OnApply() {
  log->Method("OnApply");
  Views::DialogSettings* view = DialogView();
  UI::UIToggleButton* skip = view ? view->SkipHelpAndTooltips() : nullptr;
  if (playerSettings && skip) {
    // The switch reads inverted: on stores None, off stores help and tooltips together. The flags
    // are combined as integers and cast back, since a built-in OR does not yield a HelpMode.
    playerSettings->SetCurrentHelpAndTooltipsMode(
        skip->IsOn() ? HelpMode::None
                     : static_cast<HelpMode>(static_cast<int>(HelpMode::ShowHelp) | static_cast<int>(HelpMode::ShowTooltips)));
    if (Player::PlayerProfiles* profiles = GetPlayerProfiles()) {
      const auto folder = profiles->GetPlayerProfileDataPath();
      // With no profile folder the new mode stays in memory and is not written to disk.
      if (!folder.empty()) playerSettings->Save(folder);
    }
  }
  Close(false);
}

void DialogSettings::OnCancel() {
  log->Method("OnCancel");
  Close(false);
}

void DialogSettings::SetHubInteractable(bool isInteractable) {
  if (UI::UICanvasGroup* view = View()) view->SetIsInteractable(isInteractable);
}

void DialogSettings::RestoreHub() {
  if (UI::UICanvasGroup* view = View()) UI::DialogManager::Restore(view, nullptr);
}

void DialogSettings::OnLanguages() {
  log->Method("OnLanguages");
  if (!dialogSettingsLanguages) return;
  // Blocked before the child loads, so a second click cannot start another dialog. The callback
  // captures this, so the hub must still exist when the child closes.
  SetHubInteractable(false);
  dialogSettingsLanguages->Load();
  dialogSettingsLanguages->OnAfterClose([this](DialogSettingsLanguages&) { SetHubInteractable(true); }).Open(0);
}

void DialogSettings::OnAudio() {
  log->Method("OnAudio");
  if (!dialogSettingsAudio) return;
  SetHubInteractable(false);
  dialogSettingsAudio->Load();
  dialogSettingsAudio->OnAfterClose([this](DialogSettingsAudio&) { SetHubInteractable(true); }).Open(0);
}

void DialogSettings::OnVideo() {
  log->Method("OnVideo");
  if (!dialogSettingsVideo) return;
  SetHubInteractable(false);
  dialogSettingsVideo->Load();
  dialogSettingsVideo->OnAfterClose([this](DialogSettingsVideo&) { SetHubInteractable(true); }).Open(0);
}

void DialogSettings::OnDifficulty() {
  log->Method("OnDifficulty");
  if (!dialogSettingsDifficultySet1) return;
  SetHubInteractable(false);
  dialogSettingsDifficultySet1->Load();
  // The hub is not unblocked here: OnDifficultySet1Closed does it, or passes that duty on to page
  // 2.
  dialogSettingsDifficultySet1
      ->OnAfterClose([this](DialogSettingsDifficultySet1& page1) { OnDifficultySet1Closed(page1); })
      .Open(0);
}

void DialogSettings::OnDifficultySet1Closed(DialogSettingsDifficultySet1& page1) {
  log->Method("OnDifficultySet1Closed");
  // Page 1 closed without continuing, so the chain ends and the hub is usable again.
  if (!page1.IsContinueSelected()) {
    SetHubInteractable(true);
    return;
  }
  // Load() gives back the dialog so that its view can be tested at once: a page whose view is
  // absent counts as missing, just like an unbound one.
  if (!dialogSettingsDifficultySet2 || !dialogSettingsDifficultySet2->Load().View()) {
    // Page 1 left the hub hidden for page 2: with no page 2 it must come back, not stay an
    // invisible panel that takes clicks.
    log->Warning("difficulty page 2 cannot open");
    RestoreHub();
    SetHubInteractable(true);
    return;
  }
  // Page 1 has already hidden the hub, so page 2 is told not to hide a previous dialog itself.
  // This is set before Open so that it holds when the page appears.
  dialogSettingsDifficultySet2->SetCanHidePreviousDialog(false);
  dialogSettingsDifficultySet2->OnAfterClose([this](DialogSettingsDifficultySet2&) { SetHubInteractable(true); })
      .Open(0);
}

void DialogSettings::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogBase::Deserialize(data, ctx);
  // Both flags start as false, so the two entries are shown unless the data or a setter says
  // otherwise.
  ctx.Read(data, "hideDifficultySettings", hideDifficultySettings);
  ctx.Read(data, "hideVideoSettings", hideVideoSettings);
}

}  // namespace Controllers
