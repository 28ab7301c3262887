/*
 * Offers four difficulty switches and stores the chosen one on Apply. A table ties each switch to
 * a test and a setter on the player settings, and the shared DifficultySettings helpers use it to
 * show, watch and write the choice. Supporting another difficulty therefore means adding a table
 * entry rather than changing the methods.
 */
#include "game/Controllers/Dialogs/DialogSettingsDifficulty.h"

#include <array>

#include "engine/authoring/Registry.h"
#include "game/Controllers/DifficultySettings.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/ISfxPlayer.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSettingsDifficulty, "Controllers.DialogSettingsDifficulty");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSettingsDifficulty::log =
    Loomlog::LogManager::GetLogger("DialogSettingsDifficulty");

namespace {

using Page = Views::DialogSettingsDifficulty;
using Settings = Player::PlayerSettings;
using Difficulty = Settings::Difficulty;
using Entry = DifficultySettings::Entry<Page>;

// In the order novice, casual, expert, pro.
const std::array<Entry, 4> kToggles = {{
    {&Page::noviceToggle, [](const Settings& s) { return s.CurrentDifficulty() == Difficulty::Easy; },
     [](Settings& s) { s.SetCurrentDifficulty(Difficulty::Easy); }},
    {&Page::casualToggle, [](const Settings& s) { return s.CurrentDifficulty() == Difficulty::Relaxed; },
     [](Settings& s) { s.SetCurrentDifficulty(Difficulty::Relaxed); }},
    {&Page::expertToggle, [](const Settings& s) { return s.CurrentDifficulty() == Difficulty::Timed; },
     [](Settings& s) { s.SetCurrentDifficulty(Difficulty::Timed); }},
    {&Page::proToggle, [](const Settings& s) { return s.CurrentDifficulty() == Difficulty::Hard; },
     [](Settings& s) { s.SetCurrentDifficulty(Difficulty::Hard); }},
}};

}  // namespace

void DialogSettingsDifficulty::Setup() {
  log->Method("Setup");
  Page* view = DialogView();
  if (!view) return;
  // The switch names differ from the stored values: novice is Easy, casual is Relaxed, expert is
  // Timed and pro is Hard. With Timed stored, only the expert test is true.
  if (playerSettings) DifficultySettings::Show<Page>(*view, kToggles, *playerSettings);
  if (UI::UIButton* b = view->ApplyButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsDifficulty::OnApply);
  }
  if (UI::UIButton* b = view->CancelButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsDifficulty::OnCancel);
  }
  // Attached after the stored choice is shown, so the first Setup plays no toggle sound.
  DifficultySettings::AttachChangeListeners<Page>(*view, kToggles, this, &DialogSettingsDifficulty::OnToggleChanged);
}

void DialogSettingsDifficulty::OnApply() {
  log->Method("OnApply");
  Close(false);
  Page* view = DialogView();
  // The dialog closes even when there are no settings or no view; in that case nothing is stored.
  if (!playerSettings || !view) return;
  DifficultySettings::WriteChosen<Page>(*view, kToggles, *playerSettings);
  // Runs after the chosen difficulty is written and before the commit, so whatever it changes is
  // committed too.
  playerSettings->SetDefaults();
  DifficultySettings::CommitForCurrentPlayer(GetPlayerProfiles(), playerProgress, playerSettings);
}

void DialogSettingsDifficulty::OnCancel() {
  log->Method("OnCancel");
  // The settings are untouched until Apply, so there is nothing to undo.
  Close(false);
}

// The new state is ignored: switching on and switching off both play the sound.
void DialogSettingsDifficulty::OnToggleChanged(bool) {
  log->Method("OnToggleChanged");
  if (sfxPlayer) sfxPlayer->Play(DifficultySettings::ToggleSfxId);
}

}  // namespace Controllers
