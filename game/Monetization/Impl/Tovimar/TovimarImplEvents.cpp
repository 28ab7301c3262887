#include "game/Monetization/Impl/Tovimar/TovimarImplEvents.h"

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/Impl/Tovimar/ITmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/NoticeWait.h"
#include "game/sdk-binding/Promotion.h"

namespace Monetization::Impl::Tovimar {

const std::shared_ptr<Loomlog::ILog> TovimarImplEvents::log = Loomlog::LogManager::GetLogger("TovimarImplEvents");

void TovimarImplEvents::Inject(Engine::Di::Container& container) {
  sdkManager = container.TryResolve<ITmSdkManager>();
}

void TovimarImplEvents::OnApplicationQuit() {
  log->Method("OnApplicationQuit");
  AppClosed();
}

void TovimarImplEvents::AppClosed() {
  log->Method("AppClosed");
  if (sdkManager) sdkManager->SendEvent("app_opened", tmsdk::KeyValueMap());
}

void TovimarImplEvents::LevelStarted(const EventParams& eventParams) {
  log->Method("LevelStarted");
  if (sdkManager) sdkManager->SendEvent("level_started", eventParams);
}

void TovimarImplEvents::LevelPlayed(int episodeIndex, int levelIndex, bool completed, const EventParams& eventParams) {
  log->Method("LevelPlayed");
  if (sdkManager) sdkManager->TrackEventLevelPlayed(episodeIndex, levelIndex, completed, eventParams);
}

void TovimarImplEvents::HelpShown() {
  log->Method("HelpShown");
  if (sdkManager) sdkManager->SendEvent("how_to_play", tmsdk::KeyValueMap());
}

void TovimarImplEvents::CreditsShown() {
  log->Method("CreditsShown");
  if (sdkManager) sdkManager->SendEvent("credits_shown", tmsdk::KeyValueMap());
}

void TovimarImplEvents::SetLanguage(const std::string& newLanguageCode, const std::string& oldLanguageCode) {
  log->Debug("old {OldLanguageCode} new {NewLanguageCode}", oldLanguageCode, newLanguageCode);
  tmsdk::KeyValueMap params;
  params.emplace("new", newLanguageCode);
  params.emplace("old", oldLanguageCode);
  if (sdkManager) sdkManager->SendEvent("set_language", params);
}

void TovimarImplEvents::SendEvent(const std::string& eventName, const EventParams& eventParams) {
  log->Debug("eventName {EventName}", eventName);
  if (sdkManager) sdkManager->SendEvent(eventName, eventParams);
}

tmsdk::PromotionEvent TovimarImplEvents::GetPromotionEvent(const std::string& location) {
  return location == "map" ? tmsdk::PromotionEvent::MapScene() : tmsdk::PromotionEvent::MainMenu();
}

void TovimarImplEvents::OnPromotionClosed() {
  log->Method("OnPromotionClosed");
  isCompleted = true;
}

Engine::Task<bool> TovimarImplEvents::ShowPromotion(std::string location) {
  log->Method("location " + location);
  const int id = ++promotionId_;
  tmsdk::OnPromotionClosed onClosed = [self = Engine::Ref<TovimarImplEvents>(this), id] {
    if (!self) return;
    if (id == self->promotionId_) self->OnPromotionClosed();
    else log->Debug("a promotion closed after its wait had ended");
  };
  const tmsdk::ResultCode code = enforcePromotion_ ? enforcePromotion_(GetPromotionEvent(location), std::move(onClosed))
                                                   : tmsdk::Promotion::enforce(GetPromotionEvent(location), std::move(onClosed));
  if (code != tmsdk::ResultCode::Success) {
    if (!tmsdk::GetIsDefined(code))
      log->Warning("promotion result {ResultCode} is outside the enumeration: it counts as Unknown", static_cast<int>(code));
    co_return false;
  }
  // Cleared after the request: its close notice comes through the dispatcher in a later frame.
  isCompleted = false;
  Engine::Task<bool> closed = WaitForNotice([this] { return isCompleted; }, NoticeTimeouts::Promotion);
  if (!co_await closed) {
    log->Warning("the promotion at {Location} sent no close notice in time: it counts as closed", location);
    ++promotionId_;
  }
  co_return true;
}

}  // namespace Monetization::Impl::Tovimar
