/*
 * Calls coming in from the game code bump counters or store their arguments in public fields, and
 * the public flags decide most of the answers. Initialize and ShowPrivacyOptionsForm instead hand
 * out unfinished tasks whose completion sources stay here, so a test first makes the call and then
 * finishes it through started or formDismissed. Both SendEvent overloads and TrackEventLevelPlayed
 * append to the same list, sent, which keeps events in the order they came whichever way they were
 * sent.
 */
#pragma once
// A facade that records what the publisher services hand it and answers as a test says: ads that
// start or not (and close when the test says), a start that ends when the test says, remote
// values of the test's choosing.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "game/Monetization/Impl/Tovimar/ITmSdkManager.h"

namespace MonetizationTest {

class FakeSdk : public Monetization::Impl::Tovimar::ITmSdkManager {
 public:
  struct Sent {
    std::string name;
    Monetization::EventParams params;
    bool operator==(const Sent&) const = default;
  };
  struct LevelPlayed {
    int episodeIndex;
    int levelIndex;
    bool completed;
    Monetization::EventParams params;
  };

  Engine::Task<bool> GetIsPrivacyOptionsFormRequired() override { return Engine::Tasks::FromResult(isFormRequired); }
  // A new call replaces the earlier completion source, so a test can finish just the latest form.
  // Before the first call formDismissed is empty and must not be dereferenced.
  Engine::Task<void> ShowPrivacyOptionsForm() override {
    ++formShown;
    formDismissed.emplace();
    return formDismissed->GetTask();
  }
  bool GetIsInitialized() override { return isInitialized; }
  // Completing started leaves isInitialized alone: a test that wants the SDK to count as running
  // sets that flag itself.
  Engine::Task<bool> Initialize() override {
    ++initializeCalls;
    started.emplace();
    return started->GetTask();
  }
  Engine::Task<void> CloseActiveWebView() override {
    ++closedWebViews;
    return Engine::Tasks::CompletedTask();
  }
  // Looks up with find, so asking for an unset name gives an empty value without adding an entry
  // to remote.
  Monetization::Impl::Tovimar::RemoteConfigValue GetRemoteConfigValue(const std::string& paramName) override {
    const auto it = remote.find(paramName);
    return it == remote.end() ? Monetization::Impl::Tovimar::RemoteConfigValue{} : it->second;
  }
  Engine::Task<void> OpenTovimarFablewickApp() override {
    ++appOpened;
    return Engine::Tasks::CompletedTask();
  }
  Engine::Task<bool> ShowCustomerSupportWall() override { return Engine::Tasks::FromResult(true); }
  Engine::Task<bool> GetIsAdsEnabled() override { return Engine::Tasks::FromResult(isAdsEnabled); }
  // The arguments are stored before the outcome is decided, so a failing or refused request still
  // counts and leaves its callbacks here. With adFails the exception leaves the call itself rather
  // than arriving in the task. The mute callback runs before the task is returned; close waits for
  // the test to call it.
  Engine::Task<bool> ShowAd(bool showRewarded, tmsdk::KeyValueMap eventParams, std::function<void()> onMute,
                            std::function<void(bool)> onAdClosed) override {
    ++adRequests;
    lastRewarded = showRewarded;
    lastAdParams = eventParams;
    mute = std::move(onMute);
    close = std::move(onAdClosed);
    if (adFails) throw std::runtime_error("result code 200 is outside the enumeration");
    if (adStarts && mute) mute();
    return Engine::Tasks::FromResult(adStarts);
  }
  void SendEvent(const std::string& eventName, const Monetization::EventParams& eventParams) override {
    sent.push_back({eventName, eventParams});
  }
  // The SDK's own map is stored as EventParams, so tests compare events from both overloads alike.
  void SendEvent(const std::string& eventName, const tmsdk::KeyValueMap& eventParams) override {
    sent.push_back({eventName, eventParams});
  }
  // One level leaves two records: levelsPlayed holds the indices and the completed flag, while
  // sent gets a "level_played" event with just the parameters.
  void TrackEventLevelPlayed(int episodeIndex, int levelIndex, bool completed,
                             const Monetization::EventParams& eventParams) override {
    levelsPlayed.push_back({episodeIndex, levelIndex, completed, eventParams});
    sent.push_back({"level_played", eventParams});
  }

  bool isInitialized = false;
  bool isFormRequired = true;
  bool isAdsEnabled = true;
  bool adStarts = true;
  bool adFails = false;
  int initializeCalls = 0;
  int formShown = 0;
  int closedWebViews = 0;
  int appOpened = 0;
  int adRequests = 0;
  bool lastRewarded = false;
  tmsdk::KeyValueMap lastAdParams;
  std::function<void()> mute;
  std::function<void(bool)> close;
  std::optional<Engine::CompletionSource<bool>> started;
  std::optional<Engine::CompletionSource<void>> formDismissed;
  std::map<std::string, Monetization::Impl::Tovimar::RemoteConfigValue> remote;
  std::vector<Sent> sent;
  std::vector<LevelPlayed> levelsPlayed;
};

}  // namespace MonetizationTest
