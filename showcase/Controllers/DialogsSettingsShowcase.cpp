/*
 * Opens four settings dialogs by key or button and logs the stored settings when one of them
 * closes. The base class calls InjectMore while it sets up the screen's container, and the dialog
 * pointers kept there are the ones the Open methods use later. Actions gives the base the table
 * that leads from keys and buttons to those methods. The Open methods share one order: load the
 * dialog, attach the logging callback, open it.
 */
#include "showcase/Controllers/DialogsSettingsShowcase.h"

#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/platform/Platform.h"
#include "engine/text/Localization.h"
#include "game/Controllers/Dialogs/DialogSettings.h"
#include "game/Controllers/Dialogs/DialogSettingsAudio.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet1.h"
#include "game/Controllers/Dialogs/DialogSettingsDifficultySet2.h"
#include "game/Controllers/Dialogs/DialogSettingsLanguages.h"
#include "game/Controllers/Dialogs/DialogSettingsVideo.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_COMPONENT(Controllers::DialogsSettingsShowcase, "Controllers.DialogsSettingsShowcase");

namespace Controllers {

// The current player's folder and settings exist once the application has set up the profiles.
DialogsSettingsShowcase::DialogsSettingsShowcase() : DialogsShowcaseBase(log, "settings showcase ready", true) {}
DialogsSettingsShowcase::~DialogsSettingsShowcase() = default;

// A controller that does not resolve leaves its pointer null; its Open method then logs the call
// and returns without opening anything.
void DialogsSettingsShowcase::InjectMore(Engine::Di::Container& c) {
  // The dialog installer of the run bound the controllers; they talk to this screen's stack now.
  dialogSettings_ = c.TryResolve<DialogSettings>();
  dialogSettingsAudio_ = c.TryResolve<DialogSettingsAudio>();
  dialogSettingsLanguages_ = c.TryResolve<DialogSettingsLanguages>();
  dialogSettingsVideo_ = c.TryResolve<DialogSettingsVideo>();
  // The two difficulty dialogs are injected but not kept, since no action here opens them
  // directly. InjectEach skips null entries, so a run that binds only some of the dialogs still
  // works.
  InjectEach(c, {dialogSettings_, dialogSettingsAudio_, dialogSettingsLanguages_, dialogSettingsVideo_,
                 c.TryResolve<DialogSettingsDifficultySet1>(), c.TryResolve<DialogSettingsDifficultySet2>()});
}

// The base asks for this table once, in Start, so the button references must have been read by
// then. A button that is not set gives a null entry, and its action stays reachable by key.
std::vector<DialogsSettingsShowcase::Action> DialogsSettingsShowcase::Actions() {
  using Engine::KeyCode;
  return {{KeyCode::Alpha1, settingsButton.Get(), [this] { OpenSettings(); }},
          {KeyCode::Alpha2, audioButton.Get(), [this] { OpenAudio(); }},
          {KeyCode::Alpha3, languagesButton.Get(), [this] { OpenLanguages(); }},
          {KeyCode::Alpha4, videoButton.Get(), [this] { OpenVideo(); }}};
}

void DialogsSettingsShowcase::OpenSettings() {
  log->Method("OpenSettings");
  if (!dialogSettings_) return;
  dialogSettings_->Load();
  // The callback is attached before Open, so it is in place however soon the dialog closes.
  dialogSettings_->OnAfterClose([this](DialogSettings&) { LogStoredSettings("settings"); }).Open(0);
}

void DialogsSettingsShowcase::OpenAudio() {
  log->Method("OpenAudio");
  if (!dialogSettingsAudio_) return;
  dialogSettingsAudio_->Load();
  dialogSettingsAudio_->OnAfterClose([this](DialogSettingsAudio&) { LogStoredSettings("audio"); }).Open(0);
}

void DialogsSettingsShowcase::OpenLanguages() {
  log->Method("OpenLanguages");
  if (!dialogSettingsLanguages_) return;
  dialogSettingsLanguages_->Load();
  dialogSettingsLanguages_->OnAfterClose([this](DialogSettingsLanguages&) { LogStoredSettings("languages"); }).Open(0);
}

void DialogsSettingsShowcase::OpenVideo() {
  log->Method("OpenVideo");
  if (!dialogSettingsVideo_) return;
  dialogSettingsVideo_->Load();
  dialogSettingsVideo_->OnAfterClose([this](DialogSettingsVideo&) { LogStoredSettings("video"); }).Open(0);
}

// `after` names the dialog that closed and begins both log lines. Volumes are fractions scaled by
// 100 and rounded to the nearest whole number: 0.456 is logged as 46, where a plain cast would
// give 45.
void DialogsSettingsShowcase::LogStoredSettings(std::string after) {
  log->Method("LogStoredSettings");
  if (!playerSettings) return;
  const Player::PlayerSettings& s = *playerSettings;
  // Volumes as whole percentages: the lines are read by scripts.
  log->Information("after {Dialog}: help {HelpAndTooltipsMode} music {MusicVolume}% muted {IsMusicMuted} sfx {SfxVolume}% muted {IsSfxMuted}",
                   {after, std::string(Player::ToString(s.CurrentHelpAndTooltipsMode())),
                    static_cast<int>(std::lround(s.MusicVolume() * 100)), s.IsMusicMuted(),
                    static_cast<int>(std::lround(s.SfxVolume() * 100)), s.IsSfxMuted()});
  // These defaults are what gets logged when no platform is current: full screen false and an
  // empty quality name.
  bool isFullScreen = false;
  std::string quality;
  if (Engine::Platform::GetHasCurrent()) {
    isFullScreen = Engine::Platform::Current().Screen().GetIsFullScreen();
    quality = Engine::Platform::Current().QualitySettings().LevelName();
  }
  // The language in use and the stored code are separate values, logged side by side so that a
  // difference between them shows.
  log->Information("after {Dialog}: language {LanguageCode} stored {StoredLanguageCode} full screen {IsFullScreen} quality {Quality}",
                   {after, Engine::Text::Localization::Current().CurrentLanguageCode(), s.LanguageCode(), isFullScreen,
                    quality});
}

void DialogsSettingsShowcase::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  DialogsShowcaseBase::Deserialize(data, ctx);
  ctx.ReadRef(data, "settingsButton", settingsButton);
  ctx.ReadRef(data, "audioButton", audioButton);
  ctx.ReadRef(data, "languagesButton", languagesButton);
  ctx.ReadRef(data, "videoButton", videoButton);
}

}  // namespace Controllers
