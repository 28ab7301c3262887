#pragma once
// Page 1 of the difficulty settings: time mode, hint mode and super hint. Its choices go into the
// settings' working copy (PlayerSettings::Temp), made afresh at every opening, and wait there for
// page 2 to apply them; nothing reaches the stored settings from here. The opener reads
// IsContinueSelected after the close: only a close through the continue button leads on to page
// 2. Any other close (cancel, Escape) discards the working copy and brings back the dialog below.
#include <memory>

#include "game/Controllers/DifficultySettings.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSettingsDifficultySet1.h"

namespace Controllers {

class DialogSettingsDifficultySet1
    : public UI::DialogBase<DialogSettingsDifficultySet1, Views::DialogSettingsDifficultySet1> {
 public:
  // True when this opening closed through the continue button.
  bool IsContinueSelected() const { return isContinueSelected_; }

 protected:
  void Setup() override;
  void OnViewBeforeClose(UI::UICanvasGroup* view) override;
  void OnViewAfterClose(UI::UICanvasGroup* view) override;

 private:
  void OnContinue();
  void OnCancel();
  void OnToggleChanged(bool isOn);

  static const std::shared_ptr<Loomlog::ILog> log;
  DifficultySettings::LocalizedTitle title_;
  bool isContinueSelected_ = false;
};

}  // namespace Controllers
