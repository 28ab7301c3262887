/*
 * Runs a showcase screen for three difficulty dialogs and logs the player's settings after they
 * close. Deserialize fills the dialog pointers and button references, InjectMore passes the
 * dialogs on for injection, and Actions ties keys and buttons to the two public openers. From
 * there control moves through close callbacks: page 1 leads to page 2 if the player continued,
 * while page 2 and the presets both end in LogStoredSettings. A dialog that is null makes its
 * opener return early.
 */
#include "showcase/Controllers/DialogsDifficultyShowcase.h"

#include <string>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficulty.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet1.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet2.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogsDifficultyShowcase, "Controllers.DialogsDifficultyShowcase");

namespace Controllers {

// The current player's folder exists once the application has set up the profiles.
DialogsDifficultyShowcase::DialogsDifficultyShowcase() : DialogsShowcaseBase(log, "difficulty showcase ready", true) {}
DialogsDifficultyShowcase::~DialogsDifficultyShowcase() = default;

void DialogsDifficultyShowcase::InjectMore(Engine::Di::Container& c) {
  InjectEach(c, {dialogSettingsDifficultySet1, dialogSettingsDifficultySet2, dialogSettingsDifficulty});
}

std::vector<DialogsDifficultyShowcase::Action> DialogsDifficultyShowcase::Actions() {
  // The handlers capture this, so the returned actions must not be run after this component is
  // gone.
  return {{Engine::KeyCode::Alpha1, pagesButton.Get(), [this] { OpenPages(); }},
          {Engine::KeyCode::Alpha2, presetsButton.Get(), [this] { OpenPresets(); }}};
}

void DialogsDifficultyShowcase::OpenPages() {
  log->Method("OpenPages");
  if (!dialogSettingsDifficultySet1) return;
  dialogSettingsDifficultySet1->Load();
  // The callback is set before Open, so it is in place however soon the page closes.
  dialogSettingsDifficultySet1
      ->OnAfterClose([this](DialogSettingsDifficultySet1& page) {
        // A null playerSettings is logged as false for HasTemp, because the && stops before Temp()
        // is called.
        log->Information("difficulty page 1 closed, continue {IsContinueSelected}, working copy {HasTemp}",
                         page.IsContinueSelected(), playerSettings && playerSettings->Temp() != nullptr);
        if (page.IsContinueSelected()) OpenPage2();
      })
      .Open(0);
}

// Reached only from page 1's close callback. If page 2 is null, the sequence ends here with just
// the method entry logged.
void DialogsDifficultyShowcase::OpenPage2() {
  log->Method("OpenPage2");
  if (!dialogSettingsDifficultySet2) return;
  dialogSettingsDifficultySet2->Load().SetCanHidePreviousDialog(false);
  dialogSettingsDifficultySet2->OnAfterClose([this](DialogSettingsDifficultySet2&) { LogStoredSettings("page 2"); })
      .Open(0);
}

void DialogsDifficultyShowcase::OpenPresets() {
  log->Method("OpenPresets");
  if (!dialogSettingsDifficulty) return;
  dialogSettingsDifficulty->Load();
  dialogSettingsDifficulty->OnAfterClose([this](DialogSettingsDifficulty&) { LogStoredSettings("presets"); }).Open(0);
}

// The argument is only a label for the log lines. Without playerSettings nothing is reported, not
// even the mode from playerProgress.
void DialogsDifficultyShowcase::LogStoredSettings(const char* after) {
  log->Method("LogStoredSettings");
  if (!playerSettings) return;
  const Player::PlayerSettings& s = *playerSettings;
  log->Information(
      "after {Dialog}: difficulty {Difficulty} time {TimeMode} hints {HintMode} super hint {SuperHintMode} "
      "miss-click {MissClickPenaltyMode}",
      {std::string(after), std::string(Player::ToString(s.CurrentDifficulty())),
       std::string(Player::ToString(s.CurrentTimeMode())), std::string(Player::ToString(s.CurrentHintMode())),
       std::string(Player::ToString(s.CurrentSuperHintMode())),
       std::string(Player::ToString(s.CurrentMissClickPenaltyMode()))});
  // playerProgress is checked separately from the settings: when it is null the mode is logged as
  // an empty string and the other values still appear.
  log->Information("after {Dialog}: sequence {SequenceDifficulty} word {DefaultWordMode} mode {ModeSelect}",
                   {std::string(after), std::string(Player::ToString(s.CurrentSequenceDifficulty())),
                    std::string(Player::ToString(s.CurrentDefaultWordMode())),
                    playerProgress ? playerProgress->CurrentModeSelectMode() : std::string()});
}

void DialogsDifficultyShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogsShowcaseBase::Deserialize(data, ctx);
  ctx.ReadAsset(data, "dialogSettingsDifficultySet1", dialogSettingsDifficultySet1);
  ctx.ReadAsset(data, "dialogSettingsDifficultySet2", dialogSettingsDifficultySet2);
  ctx.ReadAsset(data, "dialogSettingsDifficulty", dialogSettingsDifficulty);
  ctx.ReadRef(data, "pagesButton", pagesButton);
  ctx.ReadRef(data, "presetsButton", presetsButton);
}

}  // namespace Controllers
