/*
 * Fills the first of two pages of difficulty toggles from the stored settings and carries the
 * player's choices into the working copy that Temp returns. One table ties each toggle to a test
 * and a setter, so showing, listening and writing all use the same rows. Setup makes the working
 * copy, continue writes into it, and the before-close hook decides from one flag whether it
 * survives for the next page. That flag therefore has to be set before Close is called.
 */
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet1.h"

#include <array>

#include "engine/authoring/Registry.h"
#include "game/Controllers/DifficultySettings.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/ISfxPlayer.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSettingsDifficultySet1, "Controllers.DialogSettingsDifficultySet1");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSettingsDifficultySet1::log =
    Loomlog::LogManager::GetLogger("DialogSettingsDifficultySet1");

namespace {

using Page = Views::DialogSettingsDifficultySet1;
using Settings = Player::PlayerSettings;
using Entry = DifficultySettings::Entry<Page>;

// A row holds a view member, a test for whether the settings match that toggle, and a setter that
// stores its value. The rows form three groups: three for time, three for hints, two for the super
// hint. Within a group the tests exclude each other; with time mode Relaxed, only the second of
// the first three is true. The array size must follow the rows, since too few rows would leave
// default entries at the end.
const std::array<Entry, 8> kToggles = {{
    {&Page::noTimerToggleButton, [](const Settings& s) { return s.CurrentTimeMode() == Settings::TimeMode::None; },
     [](Settings& s) { s.SetCurrentTimeMode(Settings::TimeMode::None); }},
    {&Page::relaxedModeToggleButton,
     [](const Settings& s) { return s.CurrentTimeMode() == Settings::TimeMode::Relaxed; },
     [](Settings& s) { s.SetCurrentTimeMode(Settings::TimeMode::Relaxed); }},
    {&Page::timedToggleButton, [](const Settings& s) { return s.CurrentTimeMode() == Settings::TimeMode::Timed; },
     [](Settings& s) { s.SetCurrentTimeMode(Settings::TimeMode::Timed); }},
    {&Page::unlimitedHintsToggleButton,
     [](const Settings& s) { return s.CurrentHintMode() == Settings::HintMode::Unlimited; },
     [](Settings& s) { s.SetCurrentHintMode(Settings::HintMode::Unlimited); }},
    {&Page::oneHintPerLevelToggleButton,
     [](const Settings& s) { return s.CurrentHintMode() == Settings::HintMode::OnePerLevel; },
     [](Settings& s) { s.SetCurrentHintMode(Settings::HintMode::OnePerLevel); }},
    {&Page::noHintsToggleButton, [](const Settings& s) { return s.CurrentHintMode() == Settings::HintMode::None; },
     [](Settings& s) { s.SetCurrentHintMode(Settings::HintMode::None); }},
    {&Page::superHintToggleButton,
     [](const Settings& s) { return s.CurrentSuperHintMode() == Settings::SuperHintMode::On; },
     [](Settings& s) { s.SetCurrentSuperHintMode(Settings::SuperHintMode::On); }},
    {&Page::noSuperHintToggleButton,
     [](const Settings& s) { return s.CurrentSuperHintMode() == Settings::SuperHintMode::Off; },
     [](Settings& s) { s.SetCurrentSuperHintMode(Settings::SuperHintMode::Off); }},
}};

}  // namespace

void DialogSettingsDifficultySet1::Setup() {
  log->Method("Setup");
  // Comes before the view check, so the working copy exists even when there is no view to fill.
  if (playerSettings) playerSettings->CreateTemp();
  // The same dialog object can be opened again. Without this reset, an earlier continue would
  // still count, and a later Escape would keep the working copy.
  isContinueSelected_ = false;
  // The dialog below stays hidden when this page leads on to page 2.
  SetCanRestorePreviousDialog(false);
  Page* view = DialogView();
  if (!view) return;
  title_.Show(view->TitleGroup(), "SETTINGS_DIFFICULTY", " 1/2");
  if (playerSettings) DifficultySettings::Show<Page>(*view, kToggles, *playerSettings);
  // After the states are set, so opening plays no click.
  DifficultySettings::AttachChangeListeners<Page>(*view, kToggles, this, &DialogSettingsDifficultySet1::OnToggleChanged);
  if (UI::UIButton* b = view->ContinueButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsDifficultySet1::OnContinue);
  }
  if (UI::UIButton* b = view->CancelButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsDifficultySet1::OnCancel);
  }
}

void DialogSettingsDifficultySet1::OnContinue() {
  log->Method("OnContinue");
  Page* view = DialogView();
  Settings* temp = playerSettings ? playerSettings->Temp() : nullptr;
  // If the view or the working copy is missing, nothing is written, yet the page still closes as
  // continued. Page 2 makes a copy itself when it finds none.
  if (view && temp) DifficultySettings::WriteChosen<Page>(*view, kToggles, *temp);
  // Must come before Close: the before-close hook takes a false flag for a cancel and would
  // destroy the copy just filled.
  isContinueSelected_ = true;
  SetCanRestorePreviousDialog(false);
  Close(false);
}

void DialogSettingsDifficultySet1::OnCancel() {
  log->Method("OnCancel");
  // The continue flag stays false on this path, so OnViewBeforeClose goes through the same two
  // steps again.
  if (playerSettings) playerSettings->DestroyTemp();
  SetCanRestorePreviousDialog(true);
  Close(false);
}

void DialogSettingsDifficultySet1::OnViewBeforeClose(UI::UICanvasGroup* view) {
  log->Method("OnViewBeforeClose");
  // A close that did not continue (Escape included) is a cancel: no working copy left behind,
  // and the dialog below comes back instead of staying hidden while it takes clicks again.
  if (!isContinueSelected_) {
    if (playerSettings) playerSettings->DestroyTemp();
    SetCanRestorePreviousDialog(true);
  }
  DialogBase::OnViewBeforeClose(view);
}

void DialogSettingsDifficultySet1::OnViewAfterClose(UI::UICanvasGroup* view) {
  log->Method("OnViewAfterClose");
  // Pairs with the Show in Setup and runs for continue, cancel and Escape alike.
  title_.Stop();
  DialogBase::OnViewAfterClose(view);
}

// The new state is ignored, so a toggle going off is treated like one going on. The choice itself
// is read from the view only in OnContinue.
void DialogSettingsDifficultySet1::OnToggleChanged(bool) {
  log->Method("OnToggleChanged");
  if (sfxPlayer) sfxPlayer->Play(DifficultySettings::ToggleSfxId);
}

}  // namespace Controllers
