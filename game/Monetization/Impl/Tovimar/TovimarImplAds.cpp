#include "game/Monetization/Impl/Tovimar/TovimarImplAds.h"

#include <exception>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "game/Loomlog/LogManager.h"
#include "game/Monetization/IMonetizationCore.h"
#include "game/Monetization/Impl/Tovimar/ITmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/NoticeWait.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerSettings.h"

namespace Monetization::Impl::Tovimar {

const std::shared_ptr<Loomlog::ILog> TovimarImplAds::log = Loomlog::LogManager::GetLogger("TovimarImplAds");

void TovimarImplAds::Inject(Engine::Di::Container& container) {
  sdkManager = container.TryResolve<ITmSdkManager>();
  monetizationCore = container.TryResolve<IMonetizationCore>();
  playerProfiles = container.TryResolve<Player::PlayerProfiles>();
  playerSettings = container.TryResolve<Player::PlayerSettings>();
}

Engine::Task<bool> TovimarImplAds::GetIsRewardedHintsSupported(std::string gameId) {
  bool isAdsEnabled = false;
  std::int64_t hintsPerAd = 0;
  if (sdkManager) {
    Engine::Task<bool> enabled = sdkManager->GetIsAdsEnabled();
    isAdsEnabled = co_await enabled;
  }
  if (isAdsEnabled && monetizationCore) {
    Engine::Task<std::int64_t> hints = monetizationCore->GetRemoteConfigValue<std::int64_t>(HintsPerAdKey);
    hintsPerAd = co_await hints;
  }
  const bool result = Tovimar::GetIsRewardedHintsSupported(isAdsEnabled, hintsPerAd, gameId);
  log->Method("gameId {GameId} result {Result}", gameId, result, "GetIsRewardedHintsSupported");
  co_return result;
}

Engine::Task<bool> TovimarImplAds::GetIsAdSupported() {
  bool isAdsEnabled = false;
  if (sdkManager) {
    Engine::Task<bool> enabled = sdkManager->GetIsAdsEnabled();
    isAdsEnabled = co_await enabled;
  }
  log->Debug("isAdsEnabled {IsAdsEnabled}", isAdsEnabled);
  co_return isAdsEnabled;
}

Engine::Task<bool> TovimarImplAds::GetCanShowAd() {
  std::int64_t minTime = 0;
  if (monetizationCore) {
    Engine::Task<std::int64_t> min = monetizationCore->GetRemoteConfigValue<std::int64_t>(MinSecondsBetweenAdsKey);
    minTime = co_await min;
  }
  const float now = Engine::Time::TimeSinceStart();
  const bool result = spacing_.GetCanShowAd(now, minTime);
  log->Method("Time.time {Time} lastAdTime {LastAdTime} elapsed {ElapsedTime} minTime {MinTime} result {Result}", now,
              spacing_.LastAdTime(), spacing_.Elapsed(now), minTime, result, "GetCanShowAd");
  co_return result;
}

Engine::Task<bool> TovimarImplAds::ShowAd(bool showRewarded, EventParams eventParams) {
  log->Method("showRewarded {ShowRewarded}", showRewarded, "ShowAd");
  if (isAdOpen_) {
    log->Warning("an ad is still open: the request for another one is refused");
    co_return false;
  }
  if (!sdkManager) co_return false;
  isAdOpen_ = true;
  isCompleted = false;
  isRewarded = false;
  const int id = ++adId_;
  const Engine::Ref<TovimarImplAds> self(this);
  std::function<void()> onMute = [self, id] {
    if (self) self->OnMute(id);
  };
  std::function<void(bool)> onAdClosed = [self, id](bool isAdReward) {
    if (self) self->OnAdClosed(id, isAdReward);
  };
  bool started = false;
  try {
    Engine::Task<bool> request = sdkManager->ShowAd(showRewarded, tmsdk::KeyValueMap(eventParams), onMute, onAdClosed);
    started = co_await request;
  } catch (const Engine::OperationCanceledException&) {
    throw;
  } catch (const std::exception& e) {
    log->LogException(e);
  }
  if (started) {
    Engine::Task<bool> closed = WaitForNotice([this] { return isCompleted; }, NoticeTimeouts::Ad);
    if (!co_await closed) log->Warning("the ad sent no close notice in time: it counts as closed with no reward");
  }
  // Whatever ended the ad, the game is not left silent; a late close of this one changes nothing.
  ++adId_;
  isAdOpen_ = false;
  if (isMuted_) RestoreAudio();
  co_return isCompleted && isRewarded;
}

Engine::Task<void> TovimarImplAds::ShowInterstitialAd(std::string sceneName, EventParams /*eventParams*/,
                                                     bool isBonusMap) {
  log->Debug("sceneName {SceneName} isBonusMap {IsBonusMap} canShowInterstitialAd {CanShowInterstitialAd}", sceneName,
             isBonusMap, false);
  return Engine::Tasks::CompletedTask();
}

void TovimarImplAds::OnMute(int adId) {
  log->Method("OnMute");
  if (adId != adId_) return;
  isMuted_ = true;
  if (playerProfiles) playerProfiles->MuteAudio(true, true);
}

void TovimarImplAds::OnAdClosed(int adId, bool isAdReward) {
  log->Method("isAdReward {IsAdReward}", isAdReward, "OnAdClosed");
  if (adId != adId_) {
    log->Debug("the close of an ad whose wait has ended is ignored");
    return;
  }
  if (isAdReward) spacing_.OnAdClosed(true, Engine::Time::TimeSinceStart());
  isRewarded = isAdReward;
  isCompleted = true;
  RestoreAudio();
}

void TovimarImplAds::RestoreAudio() {
  isMuted_ = false;
  if (playerProfiles && playerSettings) playerProfiles->MuteAudio(playerSettings->IsMusicMuted(), playerSettings->IsSfxMuted());
}

}  // namespace Monetization::Impl::Tovimar
