#pragma once
// The options page of the main menu, the maps and the pause menu: it opens the settings hub and
// the credits over itself, and the publisher's customer-support screen over the game. While the
// support screen shows, the page is non-interactable and Escape (or back) closes the support
// screen instead of the page.
#include <memory>

#include "engine/async/Task.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/UI/DialogBase.h"
#include "game/Views/Dialogs/DialogOptions.h"

namespace Monetization {
class IMonetizationCore;
}

namespace Controllers {

class DialogCredits;
class DialogSettings;

class DialogOptions : public UI::DialogBase<DialogOptions, Views::DialogOptions> {
 public:
  void Inject(Engine::Di::Container& container) override;

  // True exactly while the support screen shows.
  bool GetIsWebViewOpened() const { return isWebViewOpened_; }

 protected:
  void Setup() override;

 private:
  void OnSettingsClicked();
  void OnCreditsClicked();
  void OnSupportClicked();
  Engine::Task<void> ShowSupport();
  void OnEscapeKey(UI::UICanvasGroup* dialogView);
  void SetViewInteractable(bool value);

  static const std::shared_ptr<Loomlog::ILog> log;
  bool isWebViewOpened_ = false;
  Monetization::IMonetizationCore* monetizationCore_ = nullptr;
  DialogSettings* dialogSettings_ = nullptr;
  DialogCredits* dialogCredits_ = nullptr;
};

}  // namespace Controllers
