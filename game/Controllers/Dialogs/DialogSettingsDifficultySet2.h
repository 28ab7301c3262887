#pragma once
// Page 2 of the difficulty settings: miss-click penalty, sequence difficulty and default word
// mode. Its apply writes these into the settings' working copy that page 1 filled and commits all
// six modes together (the overall difficulty and the help flags stay as they are), sets the
// play-mode choice from the default word mode, and saves the progress and then the settings.
// Any other close (cancel, Escape) discards the working copy and stores nothing of either page.
#include <memory>

#include "game/Controllers/DifficultySettings.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSettingsDifficultySet2.h"

namespace Controllers {

class DialogSettingsDifficultySet2
    : public UI::DialogBase<DialogSettingsDifficultySet2, Views::DialogSettingsDifficultySet2> {
 protected:
  void Setup() override;
  void OnViewBeforeClose(UI::UICanvasGroup* view) override;
  void OnViewAfterClose(UI::UICanvasGroup* view) override;

 private:
  void OnApply();
  void OnCancel();
  void OnToggleChanged(bool isOn);

  static const std::shared_ptr<Loomlog::ILog> log;
  DifficultySettings::LocalizedTitle title_;
  bool isApplied_ = false;
};

}  // namespace Controllers
