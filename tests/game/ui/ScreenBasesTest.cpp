// The screen controller base, the screen view's fade-out, and the connectivity panel's view.
#include <gtest/gtest.h>

#include <functional>

#include "engine/async/Cancellation.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/Controllers/ControllerBase.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/Localize.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UIControllerView.h"
#include "game/Views/ConnectionPanel.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

class RecordingSfx : public UI::ISfxPlayer {
 public:
  void Play(const std::string& id) override { calls.push_back("play " + id); }
  void PlayOnly(const std::string& id) override { calls.push_back("only " + id); }
  void PlayDelayed(const std::string& id, float delay) override {
    calls.push_back("delayed " + id + " " + std::to_string(static_cast<int>(delay * 10)));
  }
  std::vector<std::string> calls;
};

class Screen : public UI::ControllerBase {};

class ScreenBases : public UiFixture {};

TEST_F(ScreenBases, AControllerWithoutASoundPlayerPlaysNothing) {
  Engine::Di::Container empty;
  Screen* screen = Engine::SceneObject::Create("Screen")->AddComponent<Screen>();
  screen->Inject(empty);
  screen->PlaySfx("click");
  screen->PlayOnly("click");
  screen->PlaySfx("click", 0.5f);
  EXPECT_TRUE(stepper.Messages().empty());
}

TEST_F(ScreenBases, TheSoundShortcutsGoToTheSoundPlayer) {
  RecordingSfx sfx;
  Engine::Di::Container withSound;
  withSound.Bind<UI::ISfxPlayer>().FromInstance(&sfx);
  Screen* screen = Engine::SceneObject::Create("Screen")->AddComponent<Screen>();
  screen->Inject(withSound);
  screen->PlaySfx("click");
  screen->PlayOnly("whoosh");
  screen->PlaySfx("item_found", 0.5f);
  EXPECT_EQ(sfx.calls, (std::vector<std::string>{"play click", "only whoosh", "delayed item_found 5"}));
}

TEST_F(ScreenBases, AFadeOutCompletesAfterItsDurationEvenFromAlphaZero) {
  Engine::SceneObject* o = Engine::SceneObject::Create("View", canvasObject, true);
  auto* group = o->AddComponent<Engine::UI::CanvasGroup>();
  auto* view = o->AddComponent<UI::UIControllerView>();
  view->duration = 0.3f;
  group->SetAlpha(0);
  Engine::Task<void> fade = view->FadeOutAsync();
  Frames(4);
  EXPECT_FALSE(fade.GetIsCompleted());
  Frames(3);
  EXPECT_TRUE(fade.GetIsCompletedSuccessfully());
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(ScreenBases, ACanceledFadeOutKillsItsTween) {
  Engine::SceneObject* o = Engine::SceneObject::Create("View", canvasObject, true);
  auto* group = o->AddComponent<Engine::UI::CanvasGroup>();
  auto* view = o->AddComponent<UI::UIControllerView>();
  view->duration = 1.0f;
  Engine::CancellationTokenSource cancel;
  Engine::Task<void> fade = view->FadeOutAsync(cancel.Token());
  Frames(4);
  cancel.Cancel();
  EXPECT_TRUE(fade.GetIsCanceled());
  const float alpha = group->Alpha();
  Frames(10);
  EXPECT_FLOAT_EQ(group->Alpha(), alpha) << "the fade stopped";
}

class ConnectionPanelView : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Engine::SceneObject* root = Engine::SceneObject::Create("Connection", canvasObject, true);
    panel = root->AddComponent<Views::ConnectionPanel>();
    Engine::SceneObject* blur = Engine::SceneObject::Create("Blur", root, true);
    blurGroup = blur->AddComponent<Engine::UI::CanvasGroup>();
    panel->blurPanel = blur->AddComponent<UI::BlurPanel>();
    panel->titleLabel = MakeTerm(blur, "Title", "NO_INTERNET_TITLE");
    panel->retryButtonContainer = MakeButton(blur, "Retry");
    panel->cancelButtonContainer = MakeButton(blur, "Cancel");
    Frames(1);
  }
  UI::Localize* MakeTerm(Engine::SceneObject* parent, const std::string& name, const std::string& term) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name, parent, true);
    o->AddComponent<Engine::UI::Label>();
    auto* l = o->AddComponent<UI::Localize>();
    l->SetTerm(term);
    return l;
  }
  UI::UIButtonContainer* MakeButton(Engine::SceneObject* parent, const std::string& name) {
    Engine::SceneObject* o = Engine::SceneObject::Create(name, parent, true);
    auto* c = o->AddComponent<UI::UIButtonContainer>();
    c->SetButton(o->AddComponent<UI::UIButton>());
    Engine::SceneObject* label = Engine::SceneObject::Create("Label", o, true);
    c->SetLabel(label->AddComponent<Engine::UI::Label>());
    return c;
  }

  Views::ConnectionPanel* panel = nullptr;
  Engine::UI::CanvasGroup* blurGroup = nullptr;
};

TEST_F(ConnectionPanelView, BlursInAndOutWithItsOpacityFollowingTheStrength) {
  panel->Setup(0);
  panel->SetActive(true);
  Engine::Task<void> in = panel->DoBlur(3.0f, 0.2f);
  Frames(2);
  EXPECT_GT(blurGroup->Alpha(), 0.0f);
  Frames(4);
  EXPECT_TRUE(in.GetIsCompletedSuccessfully());
  EXPECT_FLOAT_EQ(panel->blurPanel->Size(), 3.0f);
  EXPECT_FLOAT_EQ(blurGroup->Alpha(), 1.0f) << "saturates at full opacity";
  Engine::Task<void> out = panel->DoBlur(0.0f, 0.2f);
  Frames(6);
  EXPECT_TRUE(out.GetIsCompletedSuccessfully());
  EXPECT_FLOAT_EQ(blurGroup->Alpha(), 0.0f);
}

TEST_F(ConnectionPanelView, RewiringTheButtonsNeverStacksHandlers) {
  int retries = 0;
  for (int i = 0; i < 3; ++i) panel->SetButtonListeners([&retries] { ++retries; }, nullptr);
  panel->retryButtonContainer->Button()->Click();
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(panel->cancelButtonContainer->Button()->onClick.ListenerCount(), 0u);
}

TEST_F(ConnectionPanelView, TermsAndTheRetryButtonAreSetThroughTheView) {
  panel->SetTitleTerm("ADS_NO_FILL_TITLE");
  panel->SetCancelButtonTerm("BTN_CONTINUE");
  panel->SetRetryButtonActive(false);
  EXPECT_EQ(panel->titleLabel->Term(), "ADS_NO_FILL_TITLE");
  EXPECT_EQ(panel->cancelButtonContainer->Label()->GetText(), "BTN_CONTINUE") << "a term without a text shows as itself";
  EXPECT_FALSE(panel->retryButtonContainer->Owner()->ActiveSelf());
}

}  // namespace
}  // namespace UiTest
