#pragma once
// A yes/no question any screen or dialog may ask. The caller reads Result in its after-close
// callback: it is No unless the yes button closed this opening (Escape and back included).
//   confirmation.Load().SetTitle(title).SetBody(body);
//   confirmation.OnAfterClose([](DialogConfirmation& d) { if (d.Result() == DialogResult::Yes) ... });
//   confirmation.Open(0);
#include <memory>
#include <string>

#include "game/Controllers/Dialogs/DialogResult.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogConfirmation.h"

namespace Controllers {

class DialogConfirmation : public UI::DialogBase<DialogConfirmation, Views::DialogConfirmation> {
 public:
  // Into the view of the last Load; texts come localized.
  DialogConfirmation& SetTitle(const std::string& title);
  DialogConfirmation& SetBody(const std::string& body);

  DialogResult Result() const { return result_; }
  void SetResult(DialogResult result) { result_ = result; }

 protected:
  void Setup() override;

 private:
  void OnNoClicked();
  void OnYesClicked();

  static const std::shared_ptr<Loomlog::ILog> log;
  DialogResult result_ = DialogResult::No;
};

}  // namespace Controllers
