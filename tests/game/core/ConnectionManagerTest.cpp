#include "game/Core/ConnectionManager.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/net/TestHttpServer.h"
#include "CoreFixture.h"
#include "FakeConnectionPanel.h"
#include "engine/async/Waits.h"
#include "engine/core/AwaitedAnswers.h"
#include "engine/core/SceneObject.h"

using Core::ConnectionManager;
using CoreTest::FakeConnectionPanel;

namespace {

class Connectivity : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // A proxy from the environment must not stand between the test and its own server.
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    Engine::SceneObject* root = Engine::SceneObject::Create("ConnectionManager");
    panel = Engine::SceneObject::Create("Panel", root)->AddComponent<FakeConnectionPanel>();
    manager = root->AddComponent<ConnectionManager>();
    manager->SetRequestTimeout(0.5f);
    manager->SetBlurDuration(0.25f);
    manager->SetBlurRadius(3);
    stepper.Frames(1);  // the manager starts
    panel->events.clear();
  }

  static std::string RefusedUrl() {
    int port;
    { port = TestHttpServer(TestHttpServer::Mode::Answer).Port(); }  // free again, nobody listens
    return "http://127.0.0.1:" + std::to_string(port) + "/";
  }

  // Opens the check the way the link button does: the retry button on, the authored texts.
  Engine::Task<void> OpenLikeALink() {
    return manager->Open([this] { ++successes; }, [this] { ++cancels; }, true, "", "", "");
  }

  FakeConnectionPanel* panel = nullptr;
  ConnectionManager* manager = nullptr;
  int successes = 0;
  int cancels = 0;
};

}  // namespace

TEST_F(Connectivity, OnlyAStatusOf200IsOnline) {
  const struct Case {
    const char* what;
    TestHttpServer::Mode mode;
    int status;
    bool online;
    const char* result;
  } cases[] = {
      {"200", TestHttpServer::Mode::Answer, 200, true, "result Success"},
      {"204 is an answer, but not the one asked for", TestHttpServer::Mode::Answer, 204, false, "result Success"},
      {"a redirect", TestHttpServer::Mode::Answer, 302, false, "result Success"},
      {"404", TestHttpServer::Mode::Answer, 404, false, "result ProtocolError"},
      {"503", TestHttpServer::Mode::Answer, 503, false, "result ProtocolError"},
      {"no answer within the time-out", TestHttpServer::Mode::Hang, 0, false, "result Timeout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GlobalLogCapture::Clear();
    TestHttpServer server(c.mode, c.status);
    manager->SetProbeUrl(server.Url("/probe"));
    Engine::Task<bool> check = manager->CheckInternetConnectivity();
    ASSERT_TRUE(StepUntil([&] { return check.GetIsCompleted(); }));
    EXPECT_EQ(check.Result(), c.online);
    EXPECT_EQ(server.Accepted(), 1);
    const std::vector<std::string> expected{"checking... '" + server.Url("/probe") + "' timeout 0.5", c.result};
    EXPECT_EQ(GlobalLogCapture::Messages("ConnectionManager"), expected);
  }
}

TEST_F(Connectivity, NoServerIsOfflineAndOnlyAnExceptionIsAnError) {
  manager->SetProbeUrl(RefusedUrl());
  Engine::Task<bool> refused = manager->CheckInternetConnectivity();
  ASSERT_TRUE(StepUntil([&] { return refused.GetIsCompleted(); }));
  EXPECT_FALSE(refused.Result());
  for (const auto& e : GlobalLogCapture::Entries("ConnectionManager"))
    EXPECT_LT(e.level, Loomlog::LogSeverity::Error) << e.message;
  EXPECT_EQ(GlobalLogCapture::Messages("ConnectionManager").back(), "result ConnectionError");

  GlobalLogCapture::Clear();
  manager->SetRequestTimeout(-1);  // the request refuses to be made
  Engine::Task<bool> failed = manager->CheckInternetConnectivity();
  ASSERT_TRUE(failed.GetIsCompleted());
  EXPECT_FALSE(failed.Result());
  const auto entries = GlobalLogCapture::Entries("ConnectionManager");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, Loomlog::LogSeverity::Error);
  EXPECT_TRUE(entries[0].hasException);
}

TEST_F(Connectivity, StartingHidesThePanelWithoutBlurAndConnectsItsButtons) {
  Engine::SceneObject* root = Engine::SceneObject::Create("Another");
  auto* fresh = Engine::SceneObject::Create("Panel", root)->AddComponent<FakeConnectionPanel>();
  root->AddComponent<ConnectionManager>();
  stepper.Frames(1);
  EXPECT_EQ(fresh->events, (std::vector<std::string>{"hide", "setup 0"}));
  EXPECT_TRUE(fresh->onRetry && fresh->onCancel);
}

TEST_F(Connectivity, OnlineTheSuccessActionRunsOnceAndThePanelStaysHidden) {
  TestHttpServer server(TestHttpServer::Mode::Answer, 200);
  manager->SetProbeUrl(server.Url());
  Engine::Task<void> open = OpenLikeALink();
  ASSERT_TRUE(StepUntil([&] { return open.GetIsCompleted(); }));
  EXPECT_TRUE(open.GetIsCompletedSuccessfully());
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(cancels, 0);
  EXPECT_EQ(panel->events, std::vector<std::string>{"hide"});
  EXPECT_EQ(panel->title, "authored title") << "empty term ids keep the labels' terms";
  EXPECT_EQ(panel->cancelLabel, "authored cancel");
}

TEST_F(Connectivity, OfflineRetryClosesWaitsUnblurredAndBlursInAgain) {
  TestHttpServer server(TestHttpServer::Mode::Answer, 503);
  manager->SetProbeUrl(server.Url());
  Engine::Task<void> open = OpenLikeALink();
  ASSERT_TRUE(StepUntil([&] { return open.GetIsCompleted(); }));
  EXPECT_EQ(panel->events, (std::vector<std::string>{"show", "blur to 3", "blurred 3"}))
      << "the open task ends once the panel has blurred in";
  EXPECT_TRUE(panel->retryShown);
  EXPECT_EQ(successes, 0);

  panel->events.clear();
  panel->ClickRetry();
  ASSERT_TRUE(StepUntil([&] { return panel->Has("show"); }));
  EXPECT_EQ(panel->events, (std::vector<std::string>{"blur to 0", "blurred 0", "hide", "show"}));
  stepper.Seconds(0.9f);
  EXPECT_TRUE(panel->active);
  EXPECT_EQ(panel->blur, 0.0f) << "shown unblurred while it waits";
  EXPECT_EQ(server.Accepted(), 1) << "the second check waits a second";
  ASSERT_TRUE(StepUntil([&] { return panel->Has("blurred 3"); }));
  EXPECT_EQ(server.Accepted(), 2);
  EXPECT_EQ(panel->events,
            (std::vector<std::string>{"blur to 0", "blurred 0", "hide", "show", "show", "blur to 3", "blurred 3"}));
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(cancels, 0);
}

TEST_F(Connectivity, ARetryAfterTheConnectionCameBackRunsTheSuccessAction) {
  manager->SetProbeUrl(RefusedUrl());
  Engine::Task<void> open = OpenLikeALink();
  ASSERT_TRUE(StepUntil([&] { return open.GetIsCompleted(); }));
  ASSERT_TRUE(panel->active);

  TestHttpServer server(TestHttpServer::Mode::Answer, 200);
  manager->SetProbeUrl(server.Url());
  panel->ClickRetry();
  ASSERT_TRUE(StepUntil([&] { return successes > 0; }));
  stepper.Frames(2);
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(panel->active);
  EXPECT_EQ(panel->blur, 0.0f);
}

TEST_F(Connectivity, CancelBlursOutHidesAndThenRunsTheCancelAction) {
  manager->SetProbeUrl(RefusedUrl());
  bool hiddenWhenCancelled = false;
  Engine::Task<void> open = manager->Open([this] { ++successes; },
                                          [this, &hiddenWhenCancelled] {
                                            ++cancels;
                                            hiddenWhenCancelled = !panel->active && panel->blur == 0;
                                          },
                                          true, "", "", "");
  ASSERT_TRUE(StepUntil([&] { return open.GetIsCompleted(); }));
  panel->events.clear();
  panel->ClickCancel();
  EXPECT_EQ(cancels, 0) << "the action waits for the panel to close";
  ASSERT_TRUE(StepUntil([&] { return cancels > 0; }));
  EXPECT_TRUE(hiddenWhenCancelled);
  EXPECT_EQ(panel->events, (std::vector<std::string>{"blur to 0", "blurred 0", "hide"}));
  stepper.Seconds(1.5f);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(successes, 0);
}

TEST_F(Connectivity, CancelWithoutAnActionOnlyCloses) {
  manager->SetProbeUrl(RefusedUrl());
  Engine::Task<void> open = manager->Open(nullptr, nullptr, false, "", "", "");
  ASSERT_TRUE(StepUntil([&] { return open.GetIsCompleted(); }));
  EXPECT_FALSE(panel->retryShown);
  panel->ClickCancel();
  ASSERT_TRUE(StepUntil([&] { return !panel->active; }));
  stepper.Seconds(1.5f);
  EXPECT_FALSE(panel->active);
}

TEST_F(Connectivity, ShowNeverChecksNeverOffersRetryAndContinuesAfterClosing) {
  TestHttpServer server(TestHttpServer::Mode::Answer, 200);
  manager->SetProbeUrl(server.Url());
  panel->retryShown = true;
  int continued = 0;
  Engine::Task<void> show = manager->Show([&continued] { ++continued; }, "NO_INTERNET_TITLE", "NO_INTERNET_BODY",
                                          "BTN_CONTINUE");
  EXPECT_TRUE(panel->active) << "shown at once";
  ASSERT_TRUE(StepUntil([&] { return show.GetIsCompleted(); }));
  EXPECT_EQ(panel->blur, 3.0f);
  EXPECT_FALSE(panel->retryShown);
  EXPECT_EQ(panel->title, "NO_INTERNET_TITLE");
  EXPECT_EQ(panel->content, "NO_INTERNET_BODY");
  EXPECT_EQ(panel->cancelLabel, "BTN_CONTINUE");

  panel->ClickCancel();
  ASSERT_TRUE(StepUntil([&] { return continued > 0; }));
  EXPECT_FALSE(panel->active);
  EXPECT_EQ(server.Accepted(), 0) << "no check was made";
}

TEST_F(Connectivity, AManagerDestroyedDuringTheCheckEndsItQuietly) {
  // In real time the frames go on while the request hangs (on the virtual clock they would wait
  // for its answer).
  stepper.Runtime().System<Engine::AwaitedAnswers>().SetIsRealTime(true);
  TestHttpServer server(TestHttpServer::Mode::Hang);
  manager->SetProbeUrl(server.Url());
  manager->SetRequestTimeout(5);
  Engine::Task<void> open = OpenLikeALink();
  ASSERT_TRUE(StepUntil([&] { return server.Accepted() == 1; }));
  Engine::SceneObject::Destroy(manager->Owner());
  ASSERT_TRUE(StepUntil([&] { return open.GetIsCompleted(); }, std::chrono::seconds(2)))
      << "the wait for the answer ends with the manager, not with the time-out";
  EXPECT_TRUE(open.GetIsCanceled());
  EXPECT_EQ(successes, 0);
  for (const auto& e : GlobalLogCapture::Entries("ConnectionManager"))
    EXPECT_LT(e.level, Loomlog::LogSeverity::Error) << e.message;
}
