// A link button opens its address only after the connectivity check succeeded; offline, the
// check's panel (this framework's view of it) blurs in instead.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/SceneObject.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/Core/ConnectionManager.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIButtonLink.h"
#include "game/Views/ConnectionPanel.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

class LinkButton : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    platform = std::make_unique<Engine::Platform>(
        std::make_unique<Engine::HeadlessPlatformBackend>(Engine::HeadlessPlatformBackend::Config::Desktop()));
    Engine::Platform::SetCurrent(platform.get());

    Engine::SceneObject* root = Engine::SceneObject::Create("Connection", canvasObject, true);
    auto* view = Engine::SceneObject::Create("Panel", root, true)->AddComponent<Views::ConnectionPanel>();
    Engine::SceneObject* blur = Engine::SceneObject::Create("Blur", view->Owner(), true);
    blur->AddComponent<Engine::UI::CanvasGroup>();
    view->blurPanel = blur->AddComponent<UI::BlurPanel>();
    manager = root->AddComponent<Core::ConnectionManager>();
    manager->SetRequestTimeout(0.5f);
    manager->SetBlurDuration(0.1f);
    container.Bind<Core::ConnectionManager>().FromInstance(manager);

    Engine::SceneObject* buttonObject = Engine::SceneObject::Create("Link", canvasObject, true);
    button = buttonObject->AddComponent<UI::UIButton>();
    link = buttonObject->AddComponent<UI::UIButtonLink>();
    link->button = button;
    link->label = Engine::SceneObject::Create("Label", buttonObject, true)->AddComponent<Engine::UI::Label>();
    link->link = "https://example.org/support";
    button->onClick.AddListener([] {});  // replaced by the link's handler
    container.Inject(*link);
    Frames(1);
    blurPanel = view->blurPanel.Get();
  }
  void TearDown() override {
    Engine::Platform::SetCurrent(nullptr);
    UiFixture::TearDown();
  }
  bool StepUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::unique_ptr<Engine::Platform> platform;
  Core::ConnectionManager* manager = nullptr;
  UI::UIButton* button = nullptr;
  UI::UIButtonLink* link = nullptr;
  UI::BlurPanel* blurPanel = nullptr;
};

TEST_F(LinkButton, ShowsItsAddressAsALinkAndTakesOverTheButton) {
  EXPECT_EQ(link->label->GetText(), UI::UIButtonLink::LinkText("https://example.org/support"));
  EXPECT_EQ(button->onClick.ListenerCount(), 1u);
  EXPECT_FALSE(blurPanel->GetIsActive()) << "the manager hid its panel when it started";
}

TEST_F(LinkButton, OnlineTheAddressOpensInTheBrowser) {
  TestHttpServer server(TestHttpServer::Mode::Answer, 200);
  manager->SetProbeUrl(server.Url());
  button->Click();
  ASSERT_TRUE(StepUntil([this] { return !platform->Application().OpenedUrls().empty(); }));
  EXPECT_EQ(platform->Application().OpenedUrls(), std::vector<std::string>{"https://example.org/support"});
  EXPECT_FALSE(blurPanel->GetIsActive());
}

TEST_F(LinkButton, OfflineThePanelBlursInAndNothingOpens) {
  TestHttpServer server(TestHttpServer::Mode::Answer, 503);
  manager->SetProbeUrl(server.Url());
  button->Click();
  ASSERT_TRUE(StepUntil([this] { return blurPanel->Size() >= 3.0f; }));
  EXPECT_TRUE(blurPanel->GetIsActive());
  EXPECT_TRUE(platform->Application().OpenedUrls().empty());
}

}  // namespace
}  // namespace UiTest
