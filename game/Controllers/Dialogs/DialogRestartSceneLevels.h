#pragma once
// Announces that a location will be played again because items are still missing there, with the
// shields and robots of the current location already found.
#include <memory>
#include <string>

#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogRestartSceneLevels.h"

namespace Controllers {

class DialogRestartSceneLevels : public UI::DialogBase<DialogRestartSceneLevels, Views::DialogRestartSceneLevels> {
 public:
  DialogRestartSceneLevels& SetSceneName(const std::string& localizedSceneName);

 protected:
  // The found counts of the progress's current location into the icons.
  void Setup() override;

 private:
  static const std::shared_ptr<Loomlog::ILog> log;
};

}  // namespace Controllers
