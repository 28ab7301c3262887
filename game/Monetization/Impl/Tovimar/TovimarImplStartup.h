#pragma once
// The start-up and privacy service over the SDK facade: the game's privacy notice once per
// installation (remembered in the preference "gdpr"), the SDK's start behind the busy indicator,
// and the SDK's privacy options form.
#include <memory>
#include <optional>

#include "engine/core/Object.h"
#include "game/Loomlog/ILogFwd.h"
#include "game/Monetization/Impl/BaseImplStartup.h"
#include "game/UI/BusyIndicator.h"

namespace Controllers {
class DialogPrivacy;
}

namespace Monetization::Impl::Tovimar {

class ITmSdkManager;

class TovimarImplStartup : public BaseImplStartup {
 public:
  static constexpr const char* GdprKey = "gdpr";

  void Inject(Engine::Di::Container& container) override;

  Engine::Task<bool> GetIsInitialized() override;
  // Starts the SDK unless it has started, with the busy indicator shown (and left shown: the
  // calling screen hides it when its own start is done). A call while a start waits shares it.
  Engine::Task<void> Init() override;
  Engine::Task<void> ShowPrivacyOptionsForm() override;
  Engine::Task<void> ShowPrivacyDialog() override;

  // The preference "gdpr" is 1 (read with the default 0).
  static bool GetGeneralDataProtectionRegulationAccepted();
  // "gdpr" becomes 1 and the preferences are saved at once.
  static void SetGeneralDataProtectionRegulationAccepted();

  void SetSdkManager(ITmSdkManager* manager) { sdkManager = manager; }
  void SetBusyIndicator(UI::BusyIndicator* indicator) { busyIndicator = indicator; }
  void SetDialogPrivacy(Controllers::DialogPrivacy* dialog) { dialogPrivacy = dialog; }

 private:
  Engine::Task<void> StartSdk();
  // The injected overlay while it lives; else the active screen's, since this service outlives
  // every screen and the screens bind their own.
  UI::BusyIndicator* GetBusyIndicator() const;

  static const std::shared_ptr<Loomlog::ILog> log;
  ITmSdkManager* sdkManager = nullptr;
  Controllers::DialogPrivacy* dialogPrivacy = nullptr;
  // A screen's overlay may go with its screen: held by reference into the object tree.
  Engine::Ref<UI::BusyIndicator> busyIndicator;
  // The start under way, which a second call shares.
  std::optional<Engine::Task<void>> starting_;
  // The facade's start: one that outlived its wait is waited for again, never asked for twice.
  std::optional<Engine::Task<bool>> sdkStart_;
};

}  // namespace Monetization::Impl::Tovimar
