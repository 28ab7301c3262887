/*
 * Lets the player hear volume and mute changes while the dialog is open, and keeps them only on
 * Apply. Setup copies the stored settings into the controls and attaches the handlers; from then
 * on the slider handlers drive the labels and players, and the switch handlers go through the
 * player profiles. Apply copies the controls into the settings and saves them. Both ways out meet
 * in OnViewBeforeClose, where isApplied_ decides whether the preview is undone.
 */
#include "game/Controllers/Dialogs/DialogSettingsAudio.h"

#include "engine/authoring/Registry.h"
#include "engine/di/Container.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/Audio/MusicPlayer.h"
#include "game/Audio/SfxPlayer.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/UIButton.h"

SEEKSCAPE_REGISTER_ASSET(Controllers::DialogSettingsAudio, "Controllers.DialogSettingsAudio");

namespace Controllers {

const std::shared_ptr<Loomlog::ILog> DialogSettingsAudio::log = Loomlog::LogManager::GetLogger("DialogSettingsAudio");

// P0 multiplies by 100 and rounds to a whole number: 0.256 reads as 26 with the percent sign
// placed as the culture wants it.
std::string DialogSettingsAudio::FormatVolume(float volume) {
  return Engine::Text::Format(Engine::Text::Culture::Current(), "{0:P0}", volume);
}

void DialogSettingsAudio::Inject(Engine::Di::Container& container) {
  DialogBase::Inject(container);
  musicPlayer = container.TryResolve<Audio::MusicPlayer>();
  sfxVolumePlayer_ = container.TryResolve<Audio::SfxPlayer>();
}

void DialogSettingsAudio::Setup() {
  log->Method("Setup");
  // Cleared at each opening. A value left over from an earlier Apply would make a later cancel
  // skip the revert.
  isApplied_ = false;
  Views::DialogSettingsAudio* view = DialogView();
  if (!view) return;
  if (UI::UIButton* b = view->ApplyButton()) {
    // Replacing rather than adding keeps one click from running the handler twice after a repeated
    // Setup.
    b->onClick.ReplaceListeners(this, &DialogSettingsAudio::OnApply);
  }
  if (UI::UIButton* b = view->CancelButton()) {
    b->onClick.ReplaceListeners(this, &DialogSettingsAudio::OnCancel);
  }
  // Without player settings both sliders show full volume, 100 percent.
  const float music = playerSettings ? playerSettings->MusicVolume() : 1.0f;
  const float sfx = playerSettings ? playerSettings->SfxVolume() : 1.0f;
  Engine::UI::Slider* musicSlider = view->MusicSlider();
  Engine::UI::Slider* sfxSlider = view->SfxSlider();
  // Before the listeners: setting the stored values previews nothing.
  if (musicSlider) musicSlider->SetValueWithoutNotify(music);
  if (sfxSlider) sfxSlider->SetValueWithoutNotify(sfx);
  // The labels are written directly, because a silent slider change does not reach the handler
  // that normally updates them.
  if (Engine::UI::Label* l = view->MusicSliderValue()) l->SetText(FormatVolume(music));
  if (Engine::UI::Label* l = view->SfxSliderValue()) l->SetText(FormatVolume(sfx));
  // By identity, so the icons' own listeners on the same sliders and switches stay.
  if (musicSlider) {
    // Removing first leaves a single registration however often Setup runs.
    musicSlider->onValueChanged.RemoveListener(this, &DialogSettingsAudio::OnMusicSliderChanged);
    musicSlider->onValueChanged.AddListener(this, &DialogSettingsAudio::OnMusicSliderChanged);
  }
  if (sfxSlider) {
    sfxSlider->onValueChanged.RemoveListener(this, &DialogSettingsAudio::OnSfxSliderChanged);
    sfxSlider->onValueChanged.AddListener(this, &DialogSettingsAudio::OnSfxSliderChanged);
  }
  UI::UIToggleButton* musicToggle = view->MusicToggle();
  UI::UIToggleButton* sfxToggle = view->SfxToggle();
  if (musicToggle) {
    musicToggle->onValueChanged.RemoveListener(this, &DialogSettingsAudio::OnMusicToggleChanged);
    musicToggle->onValueChanged.AddListener(this, &DialogSettingsAudio::OnMusicToggleChanged);
  }
  if (sfxToggle) {
    sfxToggle->onValueChanged.RemoveListener(this, &DialogSettingsAudio::OnSfxToggleChanged);
    sfxToggle->onValueChanged.AddListener(this, &DialogSettingsAudio::OnSfxToggleChanged);
  }
  // A switch that changes applies its state through its handler.
  if (musicToggle && playerSettings) musicToggle->SetIsOn(playerSettings->IsMusicMuted());
  // Music is set first, and each handler also reads the other switch. With both stored as muted
  // and both switches off, the music change sends (true, false) and this one then sends (true,
  // true), so the last call carries the full state.
  if (sfxToggle && playerSettings) sfxToggle->SetIsOn(playerSettings->IsSfxMuted());
}

void DialogSettingsAudio::OnMusicSliderChanged(float value) {
  if (Views::DialogSettingsAudio* view = DialogView())
    if (Engine::UI::Label* l = view->MusicSliderValue()) l->SetText(FormatVolume(value));
  // The slider is linear and the player takes decibels. The conversion belongs to the settings, so
  // without them only the label changes. Nothing is stored here.
  if (Audio::MusicPlayer* music = musicPlayer.Get(); music && playerSettings)
    music->SetVolume(playerSettings->ConvertToDb(value));
}

void DialogSettingsAudio::OnSfxSliderChanged(float value) {
  if (Views::DialogSettingsAudio* view = DialogView())
    if (Engine::UI::Label* l = view->SfxSliderValue()) l->SetText(FormatVolume(value));
  if (Audio::SfxPlayer* sfx = sfxVolumePlayer_.Get(); sfx && playerSettings)
    sfx->SetVolume(playerSettings->ConvertToDb(value));
}

void DialogSettingsAudio::OnMusicToggleChanged(bool isOn) {
  Views::DialogSettingsAudio* view = DialogView();
  const UI::UIToggleButton* sfxToggle = view ? view->SfxToggle() : nullptr;
  // MuteAudio takes both flags at once, music first. The changed one comes from the argument, the
  // other from its switch, and a missing switch counts as not muted.
  if (Player::PlayerProfiles* profiles = GetPlayerProfiles()) profiles->MuteAudio(isOn, sfxToggle && sfxToggle->IsOn());
}

void DialogSettingsAudio::OnSfxToggleChanged(bool isOn) {
  Views::DialogSettingsAudio* view = DialogView();
  const UI::UIToggleButton* musicToggle = view ? view->MusicToggle() : nullptr;
  if (Player::PlayerProfiles* profiles = GetPlayerProfiles())
    profiles->MuteAudio(musicToggle && musicToggle->IsOn(), isOn);
}

void DialogSettingsAudio::OnApply() {
  log->Method("OnApply");
  Views::DialogSettingsAudio* view = DialogView();
  if (view && playerSettings) {
    // A control absent from the view leaves its stored value as it was.
    if (const Engine::UI::Slider* s = view->SfxSlider()) playerSettings->SetSfxVolume(s->Value());
    if (const Engine::UI::Slider* s = view->MusicSlider()) playerSettings->SetMusicVolume(s->Value());
    if (const UI::UIToggleButton* t = view->MusicToggle()) playerSettings->SetIsMusicMuted(t->IsOn());
    if (const UI::UIToggleButton* t = view->SfxToggle()) playerSettings->SetIsSfxMuted(t->IsOn());
    if (Player::PlayerProfiles* profiles = GetPlayerProfiles()) {
      const auto folder = profiles->GetPlayerProfileDataPath();
      if (!folder.empty()) playerSettings->Save(folder);
    }
  }
  // Must be set before Close, because OnViewBeforeClose reads it to decide whether to revert.
  isApplied_ = true;
  Close(false);
}

void DialogSettingsAudio::OnCancel() {
  log->Method("OnCancel");
  // The preview is undone as the close begins (see OnViewBeforeClose), whatever closes it.
  Close(false);
}

void DialogSettingsAudio::OnViewBeforeClose(UI::UICanvasGroup* view) {
  log->Method("OnViewBeforeClose");
  // After Apply the players already hold the chosen values, so there is nothing to put back.
  if (!isApplied_) RevertPreview();
  DialogBase::OnViewBeforeClose(view);
}

void DialogSettingsAudio::RevertPreview() {
  log->Method("RevertPreview");
  if (!playerSettings) return;
  // The slider handlers are called directly with the stored values. If 0.8 is stored and the
  // slider was dragged to 0.3, the label and player return to 0.8 while the slider itself stays at
  // 0.3 until the next Setup.
  OnSfxSliderChanged(playerSettings->SfxVolume());
  OnMusicSliderChanged(playerSettings->MusicVolume());
  // One call restores both mute flags. The switches are left alone, and Setup sets them at the
  // next opening.
  if (Player::PlayerProfiles* profiles = GetPlayerProfiles())
    profiles->MuteAudio(playerSettings->IsMusicMuted(), playerSettings->IsSfxMuted());
}

}  // namespace Controllers
