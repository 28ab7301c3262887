#pragma once
// The difficulty presets: novice, casual, expert and pro stand for the four difficulties, and
// applying one derives every play rule from it (PlayerSettings::SetDefaults), sets the play-mode
// choice from the derived word mode and saves the progress and then the settings. Cancel and
// Escape close without storing anything.
#include <memory>

#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSettingsDifficulty.h"

namespace Controllers {

class DialogSettingsDifficulty : public UI::DialogBase<DialogSettingsDifficulty, Views::DialogSettingsDifficulty> {
 protected:
  void Setup() override;

 private:
  void OnApply();
  void OnCancel();
  void OnToggleChanged(bool isOn);

  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Controllers
