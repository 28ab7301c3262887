#include "game/Monetization/Impl/Tovimar/InEditor/TmSdkManager.h"

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/Impl/Tovimar/DefaultConfig.h"
#include "game/Monetization/Impl/Tovimar/InEditor/Sandbox.h"
#include "game/Monetization/Impl/Tovimar/RemoteConfig.h"

SEEKSCAPE_REGISTER_COMPONENT(Monetization::Impl::Tovimar::InEditor::TmSdkManager, "InEditor.TmSdkManager");

namespace Monetization::Impl::Tovimar::InEditor {

const std::shared_ptr<Loomlog::ILog> TmSdkManager::log = Loomlog::LogManager::GetLogger("TmSdkManager");

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void TmSdkManager::Deserialize(const nlohmann::json& data, Engine::Authoring::ReadContext& ctx) {
  ctx.ReadRef(data, "sandbox", sandbox);
  ctx.ReadAsset(data, "remoteConfig", remoteConfig);
  ctx.ReadAsset(data, "defaultConfig", defaultConfig);
}

void TmSdkManager::Start() {
  if (Engine::SceneObject* object = Owner()) {
    object->SetName("TmSdkManager");
    object->DontDestroyOnLoad();
  }
}

Engine::Task<bool> TmSdkManager::GetIsPrivacyOptionsFormRequired() {
  log->Method("GetIsPrivacyOptionsFormRequired");
  return Engine::Tasks::FromResult(true);
}

Engine::Task<void> TmSdkManager::ShowPrivacyOptionsForm() {
  log->Method("ShowPrivacyOptionsForm");
  return Engine::Tasks::CompletedTask();
}

bool TmSdkManager::GetIsInitialized() {
  log->Method(std::string("isInitialized ") + TrueFalse(isInitialized));
  return isInitialized;
}

Engine::Task<bool> TmSdkManager::Initialize() {
  log->Method("Initialize");
  isInitialized = true;
  log->Information("the SDK simulator has started: events are only logged");
  return Engine::Tasks::FromResult(true);
}

Engine::Task<void> TmSdkManager::CloseActiveWebView() {
  log->Method("CloseActiveWebView");
  if (Sandbox* overlay = sandbox.Get()) overlay->CloseWebView();
  return Engine::Tasks::CompletedTask();
}

RemoteConfigValue TmSdkManager::GetRemoteConfigValue(const std::string& paramName) {
  return remoteConfig ? remoteConfig->GetValue(paramName, nullptr) : RemoteConfigValue{};
}

Engine::Task<void> TmSdkManager::OpenTovimarFablewickApp() {
  log->Method("OpenTovimarFablewickApp");
  if (Sandbox* overlay = sandbox.Get()) overlay->OpenTovimarFablewickApp();
  return Engine::Tasks::CompletedTask();
}

Engine::Task<bool> TmSdkManager::ShowCustomerSupportWall() {
  log->Method("ShowCustomerSupportWall");
  if (Sandbox* overlay = sandbox.Get()) {
    Engine::Task<bool> shown = overlay->ShowCustomerSupportWall();
    co_await shown;
  }
  co_return false;
}

Engine::Task<bool> TmSdkManager::GetIsAdsEnabled() {
  const bool isAdsEnabled = defaultConfig && defaultConfig->AdsEnabled();
  log->Method(std::string("result ") + TrueFalse(isAdsEnabled));
  return Engine::Tasks::FromResult(isAdsEnabled);
}

Engine::Task<bool> TmSdkManager::ShowAd(bool showRewarded, tmsdk::KeyValueMap eventParams, std::function<void()> onMute,
                                        std::function<void(bool)> onAdClosed) {
  log->Method("showRewarded {ShowRewarded}", showRewarded, "ShowAd");
  for (const auto& [key, value] : eventParams) log->Method("{Key} = {Value}", key, value, "ShowAd");
  Sandbox* overlay = sandbox.Get();
  if (!overlay) {
    log->Warning("no overlay: the simulated ad can't show");
    co_return false;
  }
  Engine::Task<tmsdk::ResultCode> request = overlay->ShowAd(showRewarded, onAdClosed);
  tmsdk::ResultCode code = co_await request;
  if (!tmsdk::GetIsDefined(code)) {
    log->Warning("result code {ResultCode} is outside the enumeration: it counts as Unknown", static_cast<int>(code));
    code = tmsdk::ResultCode::Unknown;
  }
  log->Method("showRewarded {ShowRewarded} resultCode {ResultCode}", showRewarded, tmsdk::ToString(code), "ShowAd");
  const bool canPlayWithNoFill = defaultConfig && defaultConfig->CanPlayWithNoFillAd();
  if (code == tmsdk::ResultCode::NoFill)
    log->Information("AdManager.canPlayWithNoFill() {CanPlayWithNoFill}", canPlayWithNoFill);
  if (code == tmsdk::ResultCode::Success) {
    if (onMute) onMute();
    co_return true;
  }
  if (code == tmsdk::ResultCode::NoFill && canPlayWithNoFill) {
    if (onMute) onMute();
    if (onAdClosed) onAdClosed(true);
    co_return true;
  }
  Engine::Task<void> panel = ShowError(code, [onAdClosed] {
    if (onAdClosed) onAdClosed(false);
  });
  co_await panel;
  co_return false;
}

void TmSdkManager::SendEvent(const std::string& eventName, const EventParams& eventParams) {
  SendEvent(eventName, tmsdk::KeyValueMap(eventParams));
}

void TmSdkManager::SendEvent(const std::string& eventName, const tmsdk::KeyValueMap& eventParams) {
  log->Method("eventName " + eventName);
  // Parameters may describe the player's play: the most verbose level only.
  for (const auto& [key, value] : eventParams) log->Method("{Key} = {Value}", key, value, "SendEvent");
}

void TmSdkManager::TrackEventLevelPlayed(int /*episodeIndex*/, int /*levelIndex*/, bool /*completed*/,
                                         const EventParams& eventParams) {
  SendEvent("level_played", eventParams);
}

}  // namespace Monetization::Impl::Tovimar::InEditor
