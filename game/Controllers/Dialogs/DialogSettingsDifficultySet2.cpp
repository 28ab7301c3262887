/*
 * Shows the second page of difficulty toggles and, on apply, merges its choices with those waiting
 * in the working copy, then copies six modes into the stored settings and commits them. The toggle
 * table drives the display, the change listeners and the writing. Stored settings are changed in
 * OnApply alone, so leaving in another way needs no undo, only the removal of the working copy.
 * The applied flag tells the before-close hook whether that removal is still due.
 */
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet2.h"

#include <array>

#include "engine/authoring/Registry.h"
#include "game/Controllers/DifficultySettings.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/ISfxPlayer.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSettingsDifficultySet2, "Controllers.DialogSettingsDifficultySet2");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSettingsDifficultySet2::log =
    Loomlog::LogManager::GetLogger("DialogSettingsDifficultySet2");

namespace {

using Page = Views::DialogSettingsDifficultySet2;
using Settings = Player::PlayerSettings;
using Difficulty = Settings::Difficulty;
using Entry = DifficultySettings::Entry<Page>;

// Nine rows in three groups: two for the miss-click penalty, four for the sequence difficulty,
// three for the default word mode. Each test compares one setting with one value, so at most one
// row in a group matches; with sequence difficulty Hard, only the last of its four tests is true.
// A new mode value needs its own row and a larger array size, or no test here would match it.
const std::array<Entry, 9> kToggles = {{
    {&Page::noMissClickPenaltyToggleButton,
     [](const Settings& s) { return s.CurrentMissClickPenaltyMode() == Settings::MissClickPenaltyMode::Off; },
     [](Settings& s) { s.SetCurrentMissClickPenaltyMode(Settings::MissClickPenaltyMode::Off); }},
    {&Page::missClickPenaltyToggleButton,
     [](const Settings& s) { return s.CurrentMissClickPenaltyMode() == Settings::MissClickPenaltyMode::On; },
     [](Settings& s) { s.SetCurrentMissClickPenaltyMode(Settings::MissClickPenaltyMode::On); }},
    {&Page::easyToggleButton, [](const Settings& s) { return s.CurrentSequenceDifficulty() == Difficulty::Easy; },
     [](Settings& s) { s.SetCurrentSequenceDifficulty(Difficulty::Easy); }},
    {&Page::relaxedToggleButton,
     [](const Settings& s) { return s.CurrentSequenceDifficulty() == Difficulty::Relaxed; },
     [](Settings& s) { s.SetCurrentSequenceDifficulty(Difficulty::Relaxed); }},
    {&Page::timedToggleButton, [](const Settings& s) { return s.CurrentSequenceDifficulty() == Difficulty::Timed; },
     [](Settings& s) { s.SetCurrentSequenceDifficulty(Difficulty::Timed); }},
    {&Page::hardToggleButton, [](const Settings& s) { return s.CurrentSequenceDifficulty() == Difficulty::Hard; },
     [](Settings& s) { s.SetCurrentSequenceDifficulty(Difficulty::Hard); }},
    {&Page::wordToggleButton,
     [](const Settings& s) { return s.CurrentDefaultWordMode() == Settings::DefaultWordMode::Word; },
     [](Settings& s) { s.SetCurrentDefaultWordMode(Settings::DefaultWordMode::Word); }},
    {&Page::fiftyFiftyToggleButton,
     [](const Settings& s) { return s.CurrentDefaultWordMode() == Settings::DefaultWordMode::FiftyFifty; },
     [](Settings& s) { s.SetCurrentDefaultWordMode(Settings::DefaultWordMode::FiftyFifty); }},
    {&Page::riddleToggleButton,
     [](const Settings& s) { return s.CurrentDefaultWordMode() == Settings::DefaultWordMode::Riddle; },
     [](Settings& s) { s.SetCurrentDefaultWordMode(Settings::DefaultWordMode::Riddle); }},
}};

}  // namespace

// Leaves the working copy alone, unlike page 1's Setup: a fresh one made here would throw away the
// choices page 1 has written.
void DialogSettingsDifficultySet2::Setup() {
  log->Method("Setup");
  // An earlier apply on the same object would otherwise make the before-close hook keep the
  // working copy after an Escape.
  isApplied_ = false;
  Page* view = DialogView();
  if (!view) return;
  title_.Show(view->TitleGroup(), "SETTINGS_DIFFICULTY", " 2/2");
  // From the stored settings, which page 1 never changes.
  if (playerSettings) DifficultySettings::Show<Page>(*view, kToggles, *playerSettings);
  // Follows Show, as on page 1, so that setting the initial states does not play the toggle sound.
  DifficultySettings::AttachChangeListeners<Page>(*view, kToggles, this, &DialogSettingsDifficultySet2::OnToggleChanged);
  if (UI::UIButton* b = view->ApplyButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsDifficultySet2::OnApply);
  }
  if (UI::UIButton* b = view->CancelButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsDifficultySet2::OnCancel);
  }
}

void DialogSettingsDifficultySet2::OnApply() {
  log->Method("OnApply");
  Page* view = DialogView();
  // With either one missing nothing is stored, but the dialog still counts as applied and closes.
  if (playerSettings && view) {
    // Opened without page 1 before it: its own three choices over the stored values.
    if (!playerSettings->Temp()) playerSettings->CreateTemp();
    Settings& temp = *playerSettings->Temp();
    // The rows of this page touch three of the six modes, so page 1's time, hint and super hint
    // values pass through unchanged. If page 1 chose Timed and this page has Riddle, the copy now
    // holds both.
    DifficultySettings::WriteChosen<Page>(*view, kToggles, temp);
    // Copied mode by mode, so anything else held in the working copy stays out of the stored
    // settings. A mode added to either page needs a line here too, or its choice is lost with the
    // copy.
    playerSettings->SetCurrentTimeMode(temp.CurrentTimeMode());
    playerSettings->SetCurrentHintMode(temp.CurrentHintMode());
    playerSettings->SetCurrentSuperHintMode(temp.CurrentSuperHintMode());
    playerSettings->SetCurrentMissClickPenaltyMode(temp.CurrentMissClickPenaltyMode());
    playerSettings->SetCurrentSequenceDifficulty(temp.CurrentSequenceDifficulty());
    playerSettings->SetCurrentDefaultWordMode(temp.CurrentDefaultWordMode());
    // Runs after the six setters, because the play-mode choice is derived from the new word mode
    // and the save must contain the new values.
    DifficultySettings::CommitForCurrentPlayer(GetPlayerProfiles(), playerProgress, playerSettings);
    playerSettings->DestroyTemp();
  }
  // Set before Close, so the before-close hook skips its own DestroyTemp.
  isApplied_ = true;
  Close(false);
}

void DialogSettingsDifficultySet2::OnCancel() {
  log->Method("OnCancel");
  if (playerSettings) playerSettings->DestroyTemp();
  Close(false);
}

void DialogSettingsDifficultySet2::OnViewBeforeClose(UI::UICanvasGroup* view) {
  log->Method("OnViewBeforeClose");
  // Escape closes without cancel: the same as cancel, the working copy goes.
  if (!isApplied_ && playerSettings) playerSettings->DestroyTemp();
  DialogBase::OnViewBeforeClose(view);
}

void DialogSettingsDifficultySet2::OnViewAfterClose(UI::UICanvasGroup* view) {
  log->Method("OnViewAfterClose");
  title_.Stop();
  DialogBase::OnViewAfterClose(view);
}

// Plays the sound and records nothing; the toggles are read once, in OnApply.
void DialogSettingsDifficultySet2::OnToggleChanged(bool) {
  log->Method("OnToggleChanged");
  if (sfxPlayer) sfxPlayer->Play(DifficultySettings::ToggleSfxId);
}

}  // namespace Controllers
