#include "game/Core/RateUs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GlobalLogCapture.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "testkit/Stepper.h"

using Core::RateUs;
using Core::StoreReview;

namespace {

struct FakeGameManager : Core::IPlayedLevelsCounter {
  int GetPlayedLevelsCount() const override { return playedLevels; }
  int playedLevels = 0;
};

// Remote values by key; a key without one fails the read, as the publisher's service does.
struct FakeCore : Monetization::IMonetizationCore {
  void ShowError(const Loomlog::LogValue&, std::function<void()>) override {}
  Engine::Task<void> CloseActiveWebView() override { return {}; }
  Engine::Task<void> ShowMoreGames() override { return {}; }
  Engine::Task<void> ShowSupport() override { return {}; }
  Engine::Task<bool> GetRemoteConfigValueBool(std::string) override { return Engine::Tasks::FromResult(false); }
  Engine::Task<std::string> GetRemoteConfigValueString(std::string) override {
    return Engine::Tasks::FromResult(std::string());
  }
  Engine::Task<std::int64_t> GetRemoteConfigValueLong(std::string paramName) override {
    reads.push_back(paramName);
    const auto it = values.find(paramName);
    if (it == values.end())
      return Engine::Tasks::FromException<std::int64_t>(std::make_exception_ptr(std::runtime_error("no " + paramName)));
    return Engine::Tasks::FromResult(it->second);
  }
  std::map<std::string, std::int64_t> values;
  std::vector<std::string> reads;
};

// The store's review service: answers what the test sets, at once or when the test says.
struct FakeStore : StoreReview {
  Engine::Task<RequestResult> RequestReviewFlow() override {
    ++requests;
    if (pendingRequest) return pendingRequest->GetTask();
    if (requestError != ErrorCode::NoError) return Engine::Tasks::FromResult(RequestResult{requestError, std::nullopt});
    return Engine::Tasks::FromResult(RequestResult{ErrorCode::NoError, ReviewInfo{"flow-1"}});
  }
  Engine::Task<ErrorCode> LaunchReviewFlow(ReviewInfo info) override {
    launched.push_back(info.flowId);
    return Engine::Tasks::FromResult(launchError);
  }
  int requests = 0;
  std::vector<std::string> launched;
  ErrorCode requestError = ErrorCode::NoError;
  ErrorCode launchError = ErrorCode::NoError;
  std::unique_ptr<Engine::CompletionSource<RequestResult>> pendingRequest;
};

class ReviewPrompt : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLogCapture::Clear();
    container.Bind<Core::IPlayedLevelsCounter>().FromInstance(&gameManager);
    container.Bind<Monetization::IMonetizationCore>().FromInstance(&core);
    rateUs = Engine::SceneObject::Create("Map")->AddComponent<RateUs>();
    container.Inject(*rateUs);
    auto owned = std::make_unique<FakeStore>();
    store = owned.get();
    rateUs->SetReviewManager(std::move(owned));
    stepper.Frames(1);
  }

  // Asks after `levels` completed levels and lets the flow run; true when the store was asked.
  bool AskAfter(int levels, bool isFromLaunch = false) {
    gameManager.playedLevels = levels;
    const int before = store->requests;
    Engine::Task<void> ask = rateUs->AskForReview(isFromLaunch);
    stepper.Frames(2);
    EXPECT_TRUE(ask.GetIsCompletedSuccessfully());
    return store->requests > before;
  }

  Testkit::Stepper stepper;
  Engine::Di::Container container;
  FakeGameManager gameManager;
  FakeCore core;
  RateUs* rateUs = nullptr;
  FakeStore* store = nullptr;
};

}  // namespace

TEST_F(ReviewPrompt, TheStartLevelAndItsIntervalDecideWhenToAsk) {
  const struct Case {
    const char* what;
    std::int64_t start, interval;
    std::vector<int> asked;  // among levels 1 to 20
  } cases[] = {
      {"start 3, no repetition", 3, 0, {3}},
      {"start 3, every 5th", 3, 5, {3, 5, 10, 15, 20}},
      {"start 4, every 4th", 4, 4, {4, 8, 12, 16, 20}},
      {"a start never reached, every 7th", 100, 7, {7, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core.values = {{RateUs::StartLevelKey, c.start}, {RateUs::EveryXLevelKey, c.interval}};
    std::vector<int> asked;
    for (int level = 1; level <= 20; ++level)
      if (AskAfter(level)) asked.push_back(level);
    EXPECT_EQ(asked, c.asked);
  }
}

TEST_F(ReviewPrompt, AtStartUpOrBeforeAnyLevelNothingIsReadOrAsked) {
  core.values = {{RateUs::StartLevelKey, 0}, {RateUs::EveryXLevelKey, 1}};
  EXPECT_FALSE(AskAfter(3, true));
  EXPECT_FALSE(AskAfter(0, false));
  EXPECT_TRUE(core.reads.empty());
  const auto entries = GlobalLogCapture::Entries("RateUs");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].member, "AskForReview ");
  EXPECT_EQ(entries[0].message, "isFromLaunch True currentLevel 3");
  EXPECT_EQ(entries[1].message, "isFromLaunch False currentLevel 0");
}

TEST_F(ReviewPrompt, ADueLevelReadsBothValuesAndLaunchesTheFlow) {
  core.values = {{RateUs::StartLevelKey, 3}, {RateUs::EveryXLevelKey, 5}};
  EXPECT_TRUE(AskAfter(3));
  EXPECT_EQ(core.reads, (std::vector<std::string>{"game_rateus_start_level", "game_rateus_every_x_level"}));
  EXPECT_EQ(store->launched, std::vector<std::string>{"flow-1"});
  std::vector<std::string> lines;
  for (const auto& e : GlobalLogCapture::Entries("RateUs")) lines.push_back(e.member + "|" + e.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"AskForReview |isFromLaunch False currentLevel 3",
                                             "AskForReview |startingLevel 3 recurringLevel 5", "PromptForReview |",
                                             "RequestReviewFlow |"}));
}

TEST_F(ReviewPrompt, AnUnreadableRemoteValueEndsTheTaskWithItsError) {
  for (const char* missing : {RateUs::StartLevelKey, RateUs::EveryXLevelKey}) {
    SCOPED_TRACE(missing);
    core.values = {{RateUs::StartLevelKey, 3}, {RateUs::EveryXLevelKey, 5}};
    core.values.erase(missing);
    gameManager.playedLevels = 3;
    Engine::Task<void> ask = rateUs->AskForReview(false);
    stepper.Frames(2);
    ASSERT_TRUE(ask.GetIsFaulted());
    EXPECT_THROW(ask.Result(), std::runtime_error);
    EXPECT_EQ(store->requests, 0) << "nothing is shown";
  }
}

TEST_F(ReviewPrompt, TheFlowWaitsForTheRequestAndLogsTheCodeOfAFailedStep) {
  store->pendingRequest = std::make_unique<Engine::CompletionSource<StoreReview::RequestResult>>();
  rateUs->PromptForReview();
  stepper.Frames(3);
  EXPECT_EQ(store->requests, 1);
  EXPECT_TRUE(store->launched.empty()) << "still waiting for the request";
  store->pendingRequest->SetResult(StoreReview::RequestResult{StoreReview::ErrorCode::NoError, {{"flow-7"}}});
  stepper.Frames(2);
  EXPECT_EQ(store->launched, std::vector<std::string>{"flow-7"});
  store->pendingRequest.reset();

  const struct Case {
    const char* what;
    StoreReview::ErrorCode request, launch;
    int launches;
    const char* logged;  // the last RateUs line
  } cases[] = {
      {"the request fails: no launch", StoreReview::ErrorCode::ServiceUnavailable, StoreReview::ErrorCode::NoError, 0,
       "ServiceUnavailable"},
      {"the launch fails", StoreReview::ErrorCode::NoError, StoreReview::ErrorCode::Internal, 1, "Internal"},
      {"both succeed: nothing more", StoreReview::ErrorCode::NoError, StoreReview::ErrorCode::NoError, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GlobalLogCapture::Clear();
    store->launched.clear();
    store->requestError = c.request;
    store->launchError = c.launch;
    rateUs->PromptForReview();
    stepper.Frames(3);
    EXPECT_EQ(static_cast<int>(store->launched.size()), c.launches);
    const auto lines = GlobalLogCapture::Messages("RateUs");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.logged);
  }
}

TEST(ReviewPromptWithoutStore, TheBuildsClientSaysThereIsNoStore) {
  GlobalLogCapture::Clear();
  Testkit::Stepper stepper;
  FakeGameManager gameManager;
  FakeCore core;
  Engine::Di::Container container;
  container.Bind<Core::IPlayedLevelsCounter>().FromInstance(&gameManager);
  container.Bind<Monetization::IMonetizationCore>().FromInstance(&core);
  auto* rateUs = Engine::SceneObject::Create("Map")->AddComponent<RateUs>();
  container.Inject(*rateUs);
  stepper.Frames(1);
  rateUs->PromptForReview();
  stepper.Frames(2);
  EXPECT_EQ(GlobalLogCapture::Messages("StoreReview"),
            std::vector<std::string>{"no store is present: there is no review flow"});
  EXPECT_EQ(GlobalLogCapture::Messages("RateUs").back(), "NoStorePresent");
}
