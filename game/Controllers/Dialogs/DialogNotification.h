#pragma once
// A message with a title, a body and one button that closes it (the button's own close
// component does that; the controller wires nothing).
#include <memory>
#include <string>

#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogNotification.h"

namespace Controllers {

class DialogNotification : public UI::DialogBase<DialogNotification, Views::DialogNotification> {
 public:
  // Into the view of the last Load; texts come localized.
  DialogNotification& SetTitle(const std::string& title);
  DialogNotification& SetBody(const std::string& body);
  // Without it the template's caption shows.
  DialogNotification& SetButton(const std::string& caption);

 protected:
  // Nothing to wire: the button closes the view itself.
  void Setup() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Controllers
