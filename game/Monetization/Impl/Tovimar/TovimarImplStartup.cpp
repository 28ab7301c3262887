#include "game/Monetization/Impl/Tovimar/TovimarImplStartup.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/Preferences.h"
#include "game/Controllers/Dialogs/DialogPrivacy.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/Impl/Tovimar/ITmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/NoticeWait.h"
#include "game/UI/BusyIndicator.h"

namespace Monetization::Impl::Tovimar {

const std::shared_ptr<Loomlog::ILog> TovimarImplStartup::log = Loomlog::LogManager::GetLogger("TovimarImplStartup");

namespace {

Engine::Preferences* CurrentPreferences() {
  return Engine::Preferences::GetHasCurrent() ? &Engine::Preferences::Current() : nullptr;
}

}  // namespace

void TovimarImplStartup::Inject(Engine::Di::Container& container) {
  sdkManager = container.TryResolve<ITmSdkManager>();
  dialogPrivacy = container.TryResolve<Controllers::DialogPrivacy>();
  busyIndicator = container.TryResolve<UI::BusyIndicator>();
}

UI::BusyIndicator* TovimarImplStartup::GetBusyIndicator() const {
  if (UI::BusyIndicator* injected = busyIndicator.Get()) return injected;
  if (!Engine::Runtime::HasCurrent()) return nullptr;
  Engine::Runtime& runtime = Engine::Runtime::Current();
  auto* project = runtime.FindSystem<Engine::Di::ProjectContext>();
  const Engine::Scene* active = runtime.Scenes().GetActiveScene();
  return project && active ? project->ContainerOf(active).TryResolve<UI::BusyIndicator>() : nullptr;
}

Engine::Task<bool> TovimarImplStartup::GetIsInitialized() {
  return Engine::Tasks::FromResult(sdkManager != nullptr && sdkManager->GetIsInitialized());
}

Engine::Task<void> TovimarImplStartup::Init() {
  log->Method("Init");
  Engine::Task<bool> started = GetIsInitialized();
  if (co_await started) co_return;
  if (!starting_ || starting_->GetIsCompleted()) {
    if (UI::BusyIndicator* busy = GetBusyIndicator(); busy && !busy->IsEnabled()) busy->ShowBusy(true);
    starting_ = StartSdk();
  }
  const Engine::Task<void> shared = *starting_;
  co_await shared;
}

Engine::Task<void> TovimarImplStartup::StartSdk() {
  if (!sdkManager) {
    log->Warning("no SDK facade: the publisher's services do not start");
    co_return;
  }
  if (!sdkStart_ || sdkStart_->GetIsCompleted()) sdkStart_ = sdkManager->Initialize();
  Engine::Task<bool> ended = WaitForTask(*sdkStart_, NoticeTimeouts::Startup);
  if (!co_await ended)
    log->Warning("the SDK did not report its start within {Seconds} s: the game goes on without it",
                 NoticeTimeouts::Startup);
}

Engine::Task<void> TovimarImplStartup::ShowPrivacyOptionsForm() {
  if (!sdkManager) co_return;
  Engine::Task<bool> required = sdkManager->GetIsPrivacyOptionsFormRequired();
  if (!co_await required) co_return;
  if (UI::BusyIndicator* busy = GetBusyIndicator()) busy->ShowBusy(false);
  Engine::Task<bool> dismissed = WaitForTask(sdkManager->ShowPrivacyOptionsForm(), NoticeTimeouts::PrivacyForm);
  if (!co_await dismissed)
    log->Warning("the privacy options form sent no dismiss notice in time: it counts as dismissed");
}

bool TovimarImplStartup::GetGeneralDataProtectionRegulationAccepted() {
  const Engine::Preferences* preferences = CurrentPreferences();
  return preferences && preferences->GetInt(GdprKey, 0) == 1;
}

void TovimarImplStartup::SetGeneralDataProtectionRegulationAccepted() {
  Engine::Preferences* preferences = CurrentPreferences();
  if (!preferences) {
    log->Warning("no preferences: the privacy notice's acceptance is not remembered");
    return;
  }
  preferences->SetInt(GdprKey, 1);
  preferences->Save();
}

Engine::Task<void> TovimarImplStartup::ShowPrivacyDialog() {
  const bool accepted = GetGeneralDataProtectionRegulationAccepted();
  log->Information("show privacy gdpr {GdprAccepted}", accepted);
  if (accepted) co_return;
  if (UI::BusyIndicator* busy = GetBusyIndicator()) busy->ShowBusy(false);
  if (!dialogPrivacy) {
    log->Warning("no privacy dialog to show: the notice stays unaccepted");
    co_return;
  }
  Engine::Task<void> closed = dialogPrivacy->Load().OpenModal(0);
  co_await closed;
  SetGeneralDataProtectionRegulationAccepted();
}

}  // namespace Monetization::Impl::Tovimar
