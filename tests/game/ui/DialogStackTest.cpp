// The dialog stack over the blur backdrop, as one time-stamped log per flow: who fades, hides,
// restores and calls back when, in the orders the stack promises.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/Localization.h"
#include "game/UI/UICanvasGroup.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

using ::testing::ElementsAre;
using States = UI::DialogBaseCore::States;

constexpr double kTol = UiFixture::kFrame + 1e-4;

class DialogStack : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // Linear fades of whole frames: every edge lands on a frame.
    WriteDialogTemplate("Dialogs/First", R"({"transitionStyle": "Fade", "delay": 0.3, "duration": 0.5, "easing": "Linear"})",
                        R"({"transitionStyle": "Fade", "duration": 0.25, "easing": "Linear"})",
                        R"({"transitionStyle": "Fade", "duration": 0.25, "easing": "Linear"})",
                        R"({"transitionStyle": "Fade", "duration": 0.25, "easing": "Linear"})");
    WriteDialogTemplate("Dialogs/Second", R"({"transitionStyle": "Scale", "delay": 0.1, "duration": 0.5, "easing": "Linear"})",
                        R"({"transitionStyle": "Scale", "duration": 0.25, "easing": "Linear"})");
    first = MakeDialog("first", "Dialogs/First");
    second = MakeDialog("second", "Dialogs/Second");
  }

  UI::UICanvasGroup* ViewOf(TestDialog& d) { return d.View(); }
  void RunUntilClosed(TestDialog& d, float limit = 5) {
    for (float t = 0; t < limit && d.State() != States::Closed; t += kFrame) Frames(1);
  }

  std::unique_ptr<TestDialog> first;
  std::unique_ptr<TestDialog> second;
};

TEST_F(DialogStack, OneDialogFadesTheBackdropInThenOpensThenClosesUnderTheFadeOut) {
  LoadLogged(*first, "first");
  const double t0 = Now();
  first->Open(0);
  EXPECT_EQ(first->State(), States::Opening);
  EXPECT_EQ(first->setups, 1);
  EXPECT_EQ(dialogManager->Dialogs(), std::vector<UI::UICanvasGroup*>{ViewOf(*first)}) << "listed at once";
  Seconds(1.2f);
  EXPECT_EQ(first->State(), States::Open);
  EXPECT_TRUE(ViewOf(*first)->GetIsInteractable());
  EXPECT_TRUE(dialogManager->GetIsCheckingForEscapeKey());

  // The view's own open delay holds the backdrop back; the view then opens with no delay.
  EXPECT_NEAR(TimeOf("backdrop fading") - t0, 0.3 + kFrame, kTol);
  EXPECT_NEAR(TimeOf("backdrop full") - t0, 0.5, kTol);
  EXPECT_NEAR(TimeOf("first before-open") - t0, 0.5 + kFrame, kTol);
  EXPECT_NEAR(TimeOf("first after-open") - t0, 1.0, kTol);

  ClickObject(*first->CloseButton()->Owner());
  EXPECT_FALSE(ViewOf(*first)->GetIsInteractable()) << "closing views take no input";
  RunUntilClosed(*first);
  EXPECT_EQ(first->State(), States::Closed);
  EXPECT_FALSE(dialogManager->GetIsCheckingForEscapeKey());
  EXPECT_TRUE(dialogManager->Dialogs().empty());
  EXPECT_FALSE(blurPanel->GetIsActive());
  EXPECT_THAT(Events(), ElementsAre("backdrop clear", "backdrop fading", "backdrop full", "first before-open",
                                    "first after-open", "first before-close", "backdrop fading", "first after-close",
                                    "backdrop off"));
  // The after-close callback waits for the whole fade-out.
  EXPECT_NEAR(TimeOf("first after-close") - TimeOf("first before-close"), 0.25 + 0.2, 2 * kTol);
}

TEST_F(DialogStack, OpenModalCompletesAtTheFrameCheckAfterTheCloseStep) {
  LoadLogged(*first, "first");
  Engine::Task<void> modal = first->OpenModal(0);
  Seconds(1.2f);
  EXPECT_FALSE(modal.GetIsCompleted());
  first->Close(false);
  RunUntilClosed(*first);
  EXPECT_FALSE(modal.GetIsCompleted()) << "resumed by the next per-frame check, not in the close step";
  Frames(1);
  EXPECT_TRUE(modal.GetIsCompletedSuccessfully());
}

TEST_F(DialogStack, ASecondDialogHidesTheFirstAndItsCloseWaitsForTheRestore) {
  LoadLogged(*first, "first").Open(0);
  Seconds(1.2f);
  events.clear();
  LoadLogged(*second, "second");
  const double t0 = Now();
  second->Open(0);
  EXPECT_EQ(dialogManager->TopDialog(), ViewOf(*second));
  Seconds(1.0f);
  // The hide and the open run side by side, each with its own delay; the backdrop stays.
  EXPECT_THAT(Events(), ElementsAre("second before-open", "second after-open"));
  EXPECT_NEAR(TimeOf("second before-open") - t0, 0.1 + kFrame, kTol);
  EXPECT_FLOAT_EQ(ViewOf(*first)->CanvasGroup()->Alpha(), 0.0f) << "hidden below";
  EXPECT_TRUE(blurPanel->GetIsActive());
  EXPECT_FLOAT_EQ(blurPanel->Size(), 1.0f);

  events.clear();
  second->Close(false);
  RunUntilClosed(*second);
  EXPECT_THAT(Events(), ElementsAre("second before-close", "second after-close"));
  EXPECT_NEAR(TimeOf("second after-close") - TimeOf("second before-close"), 0.25 + 0.25, 2 * kTol);
  EXPECT_FLOAT_EQ(ViewOf(*first)->CanvasGroup()->Alpha(), 1.0f) << "restored when the callback runs";
  EXPECT_EQ(first->State(), States::Open);
  EXPECT_TRUE(blurPanel->GetIsActive()) << "one dialog is still listed";
}

// The backdrop is blurred once and kept while the stack is still: its key stays from frame to
// frame and changes when the texts take another language or a dialog opens over it or closes.
TEST_F(DialogStack, TheBackdropKeepsItsBlurWhileTheStackIsStillAndBlursAfreshWhenItChanges) {
  auto backdropKey = [this] {
    Engine::Render::DrawList list;
    stepper.Runtime().System<Engine::Render::RenderSystem>().BuildFrame(list, {1280, 800});
    for (const Engine::Render::DrawCommand& c : list.commands)
      if (c.type == Engine::Render::CommandType::BlurBackdrop) return c.backdrop;
    return std::uint64_t{0};
  };
  LoadLogged(*first, "first").Open(0);
  Seconds(1.2f);
  const std::uint64_t one = backdropKey();
  ASSERT_NE(one, 0u);
  Frames(3);
  EXPECT_EQ(backdropKey(), one);

  Engine::Text::Localization::Current().LocalizeAll();
  const std::uint64_t relocalized = backdropKey();
  EXPECT_NE(relocalized, one) << "the texts behind took another language";
  EXPECT_EQ(backdropKey(), relocalized);

  LoadLogged(*second, "second").Open(0);
  const std::uint64_t two = backdropKey();
  EXPECT_NE(two, relocalized) << "a dialog opened over the first";
  Seconds(1.0f);
  EXPECT_EQ(backdropKey(), two);

  second->Close(false);
  RunUntilClosed(*second);
  const std::uint64_t three = backdropKey();
  EXPECT_NE(three, two) << "the top dialog closed";
  EXPECT_NE(three, 0u);
  EXPECT_EQ(backdropKey(), three);
}

TEST_F(DialogStack, BackdropFlagsOffLeaveTheBackdropForTheNextDialog) {
  LoadLogged(*first, "first").Open(0);
  Seconds(1.2f);
  events.clear();
  first->SetCanCloseBlurPanel(false);
  first->Close(true);
  // An immediate close runs every callback in the call; without the fade-out the close step too.
  EXPECT_THAT(Events(), ElementsAre("first before-close", "first after-close"));
  EXPECT_EQ(first->State(), States::Closed);
  Frames(2);
  EXPECT_TRUE(blurPanel->GetIsActive());
  EXPECT_FLOAT_EQ(blurPanel->Size(), 1.0f) << "stays fully blurred";

  LoadLogged(*second, "second");
  second->SetCanOpenBlurPanel(false);
  const double t0 = Now();
  second->Open(0);
  Seconds(0.8f);
  EXPECT_THAT(Events(), ElementsAre("first before-close", "first after-close", "second before-open",
                                    "second after-open"))
      << "no second fade";
  EXPECT_NEAR(TimeOf("second before-open") - t0, 0.1 + kFrame, kTol) << "its own delay, at once";
}

TEST_F(DialogStack, ADialogThatMayNotHideLeavesTheOneBelowShowing) {
  LoadLogged(*first, "first").Open(0);
  Seconds(1.2f);
  LoadLogged(*second, "second");
  second->SetCanHidePreviousDialog(false);
  second->Open(0);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(ViewOf(*first)->CanvasGroup()->Alpha(), 1.0f);
}

TEST_F(DialogStack, ClosingWithoutRestoreLeavesTheDialogBelowHidden) {
  LoadLogged(*first, "first").Open(0);
  Seconds(1.2f);
  LoadLogged(*second, "second").Open(0);
  Seconds(1.0f);
  second->SetCanRestorePreviousDialog(false);
  second->Close(true);
  EXPECT_EQ(second->State(), States::Closed) << "nothing to wait for";
  Frames(10);
  EXPECT_FLOAT_EQ(ViewOf(*first)->CanvasGroup()->Alpha(), 0.0f);
}

TEST_F(DialogStack, EscapeTwiceClosesTheTopDialogThenRaisesTheEscapeEvent) {
  LoadLogged(*first, "first").Open(0);
  Seconds(1.2f);
  LoadLogged(*second, "second").Open(0);
  Seconds(1.0f);
  std::vector<UI::UICanvasGroup*> raised;
  first->SetEscapeKeyEventCallback({this, 1}, [&raised](UI::UICanvasGroup* v) { raised.push_back(v); });
  first->SetEscapeKeyEventCallback({this, 1}, [&raised](UI::UICanvasGroup* v) { raised.push_back(v); });
  events.clear();

  stepper.Key(Engine::KeyCode::Escape);
  EXPECT_FALSE(ViewOf(*second)->GetIsInteractable());
  EXPECT_EQ(second->State(), States::Closing);
  EXPECT_TRUE(raised.empty());
  stepper.Key(Engine::KeyCode::Escape);
  EXPECT_EQ(raised, std::vector<UI::UICanvasGroup*>{ViewOf(*second)}) << "once: the callback is subscribed once";
  RunUntilClosed(*second);
  EXPECT_EQ(first->State(), States::Open) << "the second press closed nothing";

  // The routine the first dialog started serves the rest of the stack.
  EXPECT_TRUE(dialogManager->GetIsCheckingForEscapeKey());
  stepper.Key(Engine::KeyCode::Escape);
  RunUntilClosed(*first);
  EXPECT_FALSE(dialogManager->GetIsCheckingForEscapeKey());
}

TEST_F(DialogStack, AFirstDialogWithoutEscapeKeepsTheWholeStackDeaf) {
  first->SetEnableEscapeKey(false);
  LoadLogged(*first, "first").Open(0);
  Seconds(1.2f);
  LoadLogged(*second, "second").Open(0);
  Seconds(1.0f);
  EXPECT_FALSE(dialogManager->GetIsCheckingForEscapeKey());
  stepper.Key(Engine::KeyCode::Escape);
  Frames(10);
  EXPECT_EQ(second->State(), States::Open);
  EXPECT_EQ(first->State(), States::Open);
}

TEST_F(DialogStack, CallbacksSetBeforeLoadAreCleared) {
  int calls = 0;
  first->OnBeforeOpen([&calls](TestDialog&) { ++calls; }).OnAfterClose([&calls](TestDialog&) { ++calls; });
  first->SetCanOpenBlurPanel(false);
  first->Load();
  EXPECT_TRUE(first->CanOpenBlurPanel()) << "Load resets the flags too";
  first->Open(0);
  Seconds(1.2f);
  first->Close(true);
  Seconds(0.5f);
  EXPECT_EQ(first->State(), States::Closed);
  EXPECT_EQ(calls, 0);
}

TEST_F(DialogStack, ReopeningRewiresButtonsWithoutStackingHandlers) {
  for (int i = 0; i < 3; ++i) {
    first->Load();
    first->Open(0);
    Seconds(1.2f);
    EXPECT_EQ(first->CloseButton()->Button()->onClick.ListenerCount(), 1u);
    first->Close(true);
    Seconds(0.5f);
  }
  EXPECT_EQ(first->setups, 3);
}

TEST_F(DialogStack, LoadingAgainBeforeTheCloseTracksOnlyTheNewerView) {
  first->Load();
  UI::UICanvasGroup* older = first->View();
  first->Load();
  EXPECT_NE(first->View(), older);
  EXPECT_NE(older, nullptr);
  EXPECT_EQ(first->View()->Owner()->Name(), "First") << "the clone's suffix is dropped";
}

TEST_F(DialogStack, ATemplateWithoutTheViewMakesNoViewButStillResets) {
  WriteResource("Dialogs/Plain", R"({"$template": {"ui": true, "components": [{"type": "LayoutRect"}]}})");
  auto plain = MakeDialog("plain", "Dialogs/Plain");
  plain->OnAfterClose([](TestDialog&) {});
  plain->Load();
  EXPECT_EQ(plain->View(), nullptr);
  EXPECT_EQ(plain->State(), States::None);
  EXPECT_EQ(canvasObject->Find("Plain"), nullptr) << "the instance without a view is not left behind";
}

TEST_F(DialogStack, TheStackTracesItsDecisions) {
  first->Load();
  first->Open(0);
  Seconds(1.2f);
  first->Close(true);
  const auto lines = LogMessages("DialogManager");
  EXPECT_THAT(lines, ::testing::Contains("First canOpenBlurPanel True canHidePreviousDialog True openDelay 0s"));
  EXPECT_THAT(lines, ::testing::Contains("First canCloseBlurPanel True canRestorePreviousDialog True"));
}

// --- faults ---------------------------------------------------------------------------------

TEST_F(DialogStack, ANewBackdropFadeReplacingAFadeOutStillFinishesTheClosedDialog) {
  LoadLogged(*first, "first");
  Engine::Task<void> modal = first->OpenModal(0);
  Seconds(1.2f);
  first->Close(true);  // the backdrop starts fading out
  EXPECT_EQ(first->State(), States::Closing);
  Frames(1);
  LoadLogged(*second, "second").Open(0);  // fades the backdrop in again, replacing the fade-out
  EXPECT_EQ(first->State(), States::Closed);
  EXPECT_TRUE(GetHasEvent("first after-close"));
  Frames(1);
  EXPECT_TRUE(modal.GetIsCompletedSuccessfully()) << "the modal open of the first ends";
  Seconds(1.5f);
  EXPECT_EQ(second->State(), States::Open);
  EXPECT_TRUE(blurPanel->GetIsActive()) << "the replaced fade-out does not switch the new backdrop off";
  EXPECT_FLOAT_EQ(blurPanel->Size(), 1.0f);
}

TEST_F(DialogStack, ADialogHiddenWhileOpeningFinishesItsOpenFirst) {
  LoadLogged(*first, "first");
  first->SetCanOpenBlurPanel(false);
  first->Open(0);
  Seconds(0.4f);  // its fade is half-way
  EXPECT_EQ(first->State(), States::Opening);
  LoadLogged(*second, "second").Open(0);
  EXPECT_EQ(first->State(), States::Open) << "snapped to its end, with its callbacks";
  EXPECT_TRUE(GetHasEvent("first after-open"));
  Seconds(1.0f);
  second->Close(false);
  RunUntilClosed(*second);
  EXPECT_TRUE(ViewOf(*first)->GetIsInteractable()) << "usable again once restored";
  EXPECT_FLOAT_EQ(ViewOf(*first)->CanvasGroup()->Alpha(), 1.0f);
}

TEST_F(DialogStack, AFirstDialogStillWaitingForTheBackdropOpensBeforeItIsHidden) {
  LoadLogged(*first, "first").Open(0);
  Seconds(0.1f);  // the backdrop waits for the view's 0.3 s delay
  LoadLogged(*second, "second").Open(0);
  EXPECT_EQ(first->State(), States::Open);
  Seconds(1.5f);
  // The backdrop's fade-in ends later; it must not open the first over the second.
  EXPECT_FLOAT_EQ(ViewOf(*first)->CanvasGroup()->Alpha(), 0.0f);
  EXPECT_EQ(dialogManager->TopDialog(), ViewOf(*second));
  EXPECT_EQ(second->State(), States::Open);
}

TEST_F(DialogStack, AnAfterCloseCallbackThatOpensTheDialogAgainKeepsTheNewOpening) {
  first->Load();
  first->OnAfterClose([this](TestDialog& d) {
    d.Load();
    d.Open(0);
    Log("reopened");
  });
  first->Open(0);
  Seconds(1.2f);
  first->Close(false);
  Seconds(0.6f);
  EXPECT_TRUE(GetHasEvent("reopened"));
  EXPECT_NE(first->State(), States::Closed);
  Seconds(1.5f);
  EXPECT_EQ(first->State(), States::Open);
}

}  // namespace
}  // namespace UiTest
