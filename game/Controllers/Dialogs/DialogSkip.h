#pragma once
// Asks whether to leave a level, and whether to count it as skipped. The caller reads Result in
// its after-close callback; every opening starts at Resume, so Escape means "stay".
#include <memory>
#include <string>
#include <string_view>

#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSkip.h"

namespace Controllers {

class DialogSkip : public UI::DialogBase<DialogSkip, Views::DialogSkip> {
 public:
  enum class SkipResult { Skip = 0, Return = 1, Resume = 2 };

  // Into the view of the last Load; the title comes translated.
  DialogSkip& SetTitle(const std::string& title);
  // Shows or hides the skip button and its panel together.
  DialogSkip& SetCanSkip(bool canSkip);

  SkipResult Result() const { return result_; }
  void SetResult(SkipResult result) { result_ = result; }

 protected:
  void Setup() override;

 private:
  void OnSkipClicked();
  void OnAbortClicked();

  static const std::shared_ptr<Loomlog::ILog> log;
  SkipResult result_ = SkipResult::Resume;
};

std::string_view ToString(DialogSkip::SkipResult result);

}  // namespace Controllers
