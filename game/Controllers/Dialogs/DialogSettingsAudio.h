#pragma once
// The audio settings: music and effects volumes and their mute switches. A change is heard at
// once through the music and sound players; apply stores the values in the current player's
// settings and saves them. Any other close (cancel, Escape) puts the players back to the stored
// values, so no preview outlives the dialog.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSettingsAudio.h"

namespace Audio {
class MusicPlayer;
class SfxPlayer;
}  // namespace Audio

namespace Controllers {

class DialogSettingsAudio : public UI::DialogBase<DialogSettingsAudio, Views::DialogSettingsAudio> {
 public:
  // The label text of a linear volume: a whole percentage in the current culture.
  static std::string FormatVolume(float volume);

  void Inject(Engine::Di::Container& container) override;

 protected:
  void Setup() override;
  void OnViewBeforeClose(UI::UICanvasGroup* view) override;

 private:
  void OnApply();
  void OnCancel();
  void OnMusicSliderChanged(float value);
  void OnSfxSliderChanged(float value);
  void OnMusicToggleChanged(bool isOn);
  void OnSfxToggleChanged(bool isOn);
  // The players back to the stored volumes and mute flags; the labels follow.
  void RevertPreview();

  static const std::shared_ptr<Loomlog::ILog> log;

  Engine::Ref<Audio::MusicPlayer> musicPlayer;
  Engine::Ref<Audio::SfxPlayer> sfxVolumePlayer_;
  bool isApplied_ = false;
};

}  // namespace Controllers
