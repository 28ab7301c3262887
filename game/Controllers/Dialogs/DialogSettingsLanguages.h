#pragma once
// The language settings: a carousel of the supported languages, opened on the player's stored
// language. Apply switches the game's language (every live text follows), stores the code in the
// current player's settings, saves them and reports the change to the analytics service; any
// other close changes nothing.
#include <memory>

#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogSettingsLanguages.h"

namespace Core {
class Config;
}
namespace Monetization {
class IMonetizationEvents;
}

namespace Controllers {

class DialogSettingsLanguages : public UI::DialogBase<DialogSettingsLanguages, Views::DialogSettingsLanguages> {
 public:
  void Inject(Engine::Di::Container& container) override;

 protected:
  void Setup() override;

 private:
  void OnApply();
  void OnCancel();
  void OnBeforeOpen(UI::UICanvasGroup* view);

  static const std::shared_ptr<Loomlog::ILog> log;

  Monetization::IMonetizationEvents* monetizationEvents = nullptr;
  Core::Config* config_ = nullptr;
};

}  // namespace Controllers
