// Tooltips: the hover delay, the shown count per profile, the wrap rule, the nudge, and the view's
// open styles. The game's setting keeps tooltips off; these run with the switch turned on.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/Tooltip.h"
#include "game/UI/TooltipManager.h"
#include "game/UI/TooltipNudge.h"
#include "game/UI/TooltipTrigger.h"
#include "tests/game/ui/UiFixture.h"
#include "testkit/ParamName.h"

namespace UiTest {
namespace {

// Builds a tooltip view, its manager and one hoverable widget by hand, then moves the pointer and
// lets time pass to see when the tooltip appears. SetUp binds the manager, the progress and the
// settings in the container before it injects the trigger, so trigger and tests share the same
// objects. Most behaviour is read from two places: whether the view's object is active, and how
// many showings the progress has recorded for the widget's id. The later tests call the view
// directly for wrapping, opening and placement.
class Tooltips : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The override is static and outlives the fixture; TearDown clears it so that it does not
    // reach the next test.
    UI::TooltipManager::SetShowTooltipsOverride(true);
    Engine::SceneObject* view = Engine::SceneObject::Create("Tooltip", canvasObject, true);
    view->AddComponent<Engine::UI::CanvasGroup>();
    Engine::SceneObject* header = Engine::SceneObject::Create("Header", view, true);
    Engine::SceneObject* body = Engine::SceneObject::Create("Content", view, true);
    tooltip = view->AddComponent<UI::Tooltip>();
    tooltip->headerField = header->AddComponent<Engine::UI::Label>();
    tooltip->contentField = body->AddComponent<Engine::UI::Label>();
    tooltip->layoutElement = view->AddComponent<Engine::UI::LayoutElement>();
    tooltip->characterWrapLimit = 30;
    tooltip->openTransitionState.transitionStyle = UI::TransitionStyles::Fade;
    tooltip->openTransitionState.duration = 0.1f;
    tooltip->closeTransitionState.duration = 0.1f;
    // The view starts inactive, since Shown() reads the active flag as "the tooltip is up".
    view->SetActive(false);

    Engine::SceneObject* managerObject = Engine::SceneObject::Create("Tooltips", canvasObject, true);
    manager = managerObject->AddComponent<UI::TooltipManager>();
    manager->SetTooltip(tooltip);
    manager->SetIsEnabled(true);
    // The container is handed pointers to objects it did not make: the manager belongs to the
    // scene, progress and settings are members of this fixture. The bindings must be in place
    // before the Inject call below.
    container.Bind<UI::TooltipManager>().FromInstance(manager);
    container.Bind<Player::PlayerProgress>().FromInstance(&progress);
    container.Bind<Player::PlayerSettings>().FromInstance(&settings);

    widget = Engine::SceneObject::Create("Widget", canvasObject, true);
    widget->GetLayoutRect()->SetSizeDelta({200, 200});
    // Well to the left of the centre, so the corner where the tests park the pointer is off the
    // widget.
    widget->GetLayoutRect()->SetAnchoredPosition({-800, 0});
    widget->AddComponent<Engine::UI::Image>();
    trigger = widget->AddComponent<UI::TooltipTrigger>();
    trigger->id = "widget";
    trigger->content = "TIP_WIDGET";
    container.Inject(*trigger);
    Frames(1);
  }
  void TearDown() override {
    UI::TooltipManager::SetShowTooltipsOverride(std::nullopt);
    UiFixture::TearDown();
  }
  // Rests on the widget for the given time, then leaves it and runs one frame. The pointer is
  // therefore already away when a test checks the result, so tests that want to see the tooltip up
  // move the pointer themselves.
  void Hover(float seconds) {
    const Engine::Vector2 p = ScreenPointOf(*widget);
    stepper.PointerMove(p.x, p.y);
    Seconds(seconds);
    stepper.PointerMove(1270, 790);
    Frames(1);
  }
  bool Shown() const { return tooltip->Owner()->ActiveSelf(); }

  UI::Tooltip* tooltip = nullptr;
  UI::TooltipManager* manager = nullptr;
  Engine::SceneObject* widget = nullptr;
  UI::TooltipTrigger* trigger = nullptr;
  Player::PlayerProgress progress;
  Player::PlayerSettings settings;
};

TEST_F(Tooltips, HoveringShorterThanTheDelayShowsNothingAndCountsNothing) {
  // 0.4 s is too short and the 0.6 s used in the next tests is enough, so the delay lies between
  // them.
  Hover(0.4f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(progress.GetTooltipCount("widget"), 0);
}

TEST_F(Tooltips, ATooltipWithCountOneShowsOncePerProfile) {
  const Engine::Vector2 p = ScreenPointOf(*widget);
  stepper.PointerMove(p.x, p.y);
  // The trigger's count is left as it comes, which allows one showing. Passing the delay uses it
  // up.
  Seconds(0.6f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(tooltip->contentField->GetText(), "TIP_WIDGET") << "a term without a text shows as itself";
  stepper.PointerMove(1270, 790);
  Seconds(0.3f);
  EXPECT_FALSE(Shown()) << "hidden at the end of its close";
  EXPECT_EQ(progress.GetTooltipCount("widget"), 1);
  // Longer than the delay, so only the spent count can hold the tooltip back.
  Hover(0.8f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(progress.GetTooltipCount("widget"), 1);
}

TEST_F(Tooltips, ATooltipWithoutALimitShowsOnEveryLongHover) {
  // -1 lifts the limit, but showings are still recorded: three hovers give a count of 3.
  trigger->count = -1;
  for (int i = 0; i < 3; ++i) {
    const Engine::Vector2 p = ScreenPointOf(*widget);
    stepper.PointerMove(p.x, p.y);
    Seconds(0.6f);
    EXPECT_TRUE(Shown());
    stepper.PointerMove(1270, 790);
    // Lets the 0.1 s close finish, so that the next round starts from a hidden tooltip.
    Seconds(0.3f);
  }
  EXPECT_EQ(progress.GetTooltipCount("widget"), 3);
}

TEST_F(Tooltips, TooltipsStaySilentWhileTheSettingIsOff) {
  // Without the override the settings object decides, and a fresh one says off. The manager is
  // still enabled from SetUp, which shows that its switch alone is not enough.
  UI::TooltipManager::SetShowTooltipsOverride(std::nullopt);
  EXPECT_FALSE(UI::TooltipManager::GetShowTooltips(&settings));
  Hover(1.0f);
  EXPECT_FALSE(Shown());
}

struct WrapCase {
  std::string header;
  std::string content;
  bool wraps;
};
class TooltipWrap : public Tooltips, public ::testing::WithParamInterface<WrapCase> {};

// The limit is 30: a text of 30 characters does not wrap, one of 31 does. Header and content are
// measured apart, as 10 and 30 together make 40 and still do not wrap. Wrapping is read from the
// layout element being enabled.
TEST_P(TooltipWrap, WrapsOnlyTextsLongerThanTheLimit) {
  // SetText takes the content first, the reverse of the order in WrapCase.
  tooltip->SetText(GetParam().content, GetParam().header);
  EXPECT_EQ(tooltip->layoutElement->Enabled(), GetParam().wraps);
  // An empty header switches its object off, so it takes no part in the view.
  EXPECT_EQ(tooltip->headerField->Owner()->ActiveSelf(), !GetParam().header.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TooltipWrap,
                         ::testing::Values(WrapCase{"ten chars!", "ten chars!", false},
                                           WrapCase{"ten chars!", std::string(30, 'x'), false},
                                           WrapCase{"ten chars!", std::string(31, 'x'), true},
                                           WrapCase{std::string(31, 'x'), "short", true},
                                           WrapCase{"", "short", false}),
                         Testkit::NameBy([](const WrapCase& c) { return c.content; }));

TEST_F(Tooltips, ANudgeShowsItsTooltipTheDelayAfterTooltipsAreOn) {
  manager->SetIsEnabled(false);
  auto* nudge = widget->AddComponent<UI::TooltipNudge>();
  nudge->trigger = trigger;
  container.Inject(*nudge);
  // The clock starts before the 2 s in which tooltips are off. The expected 3.5 s is then 2 s of
  // waiting plus a delay of 1.5 s counted from the moment they are enabled; counted from the
  // nudge's creation, the tooltip would come much sooner.
  const double t0 = Now();
  Seconds(2.0f);
  manager->SetIsEnabled(true);
  // -1 means not shown yet. If the 60 frames run out it stays -1 and fails the check below.
  double shownAt = -1;
  for (int i = 0; i < 60 && shownAt < 0; ++i) {
    Frames(1);
    if (Shown()) shownAt = Now() - t0;
  }
  // Time is sampled once a frame, hence the tolerance.
  EXPECT_NEAR(shownAt, 3.5, 0.11);
}

TEST_F(Tooltips, APointerThatGotThereFirstCancelsTheNudge) {
  manager->SetIsEnabled(false);
  auto* nudge = widget->AddComponent<UI::TooltipNudge>();
  nudge->trigger = trigger;
  container.Inject(*nudge);
  Frames(1);
  EXPECT_TRUE(nudge->GetIsPending());
  const Engine::Vector2 p = ScreenPointOf(*widget);
  stepper.PointerMove(p.x, p.y);
  // No further frames are asked for: reaching the widget cancels the nudge, without waiting for
  // the hover tooltip to show.
  EXPECT_FALSE(nudge->GetIsPending());
}

TEST_F(Tooltips, AMoveStyleNeverShowsTheTooltipByATransition) {
  tooltip->openTransitionState.transitionStyle = UI::TransitionStyles::Move;
  tooltip->Owner()->SetActive(true);
  // Made active and transparent by hand, so that a transition touching the alpha would be noticed.
  tooltip->CanvasGroup()->SetAlpha(0);
  tooltip->Open();
  Frames(5);
  EXPECT_FLOAT_EQ(tooltip->CanvasGroup()->Alpha(), 0.0f);
}

TEST_F(Tooltips, TheTooltipLeansTowardsTheScreenCentre) {
  // The pivot is the pointer's share of the screen: 100 / 1280 = 0.078 and 700 / 800 = 0.875. Near
  // the left and upper edges most of the tooltip then lies to the right of and below the pointer,
  // while its position stays at the pointer itself.
  tooltip->Follow({100, 700}, {1280, 800});
  EXPECT_FLOAT_EQ(tooltip->GetLayoutRect()->Pivot().x, 100.0f / 1280);
  EXPECT_FLOAT_EQ(tooltip->GetLayoutRect()->Pivot().y, 700.0f / 800);
  EXPECT_FLOAT_EQ(tooltip->GetLayoutRect()->Position().x, 100.0f);
  EXPECT_FLOAT_EQ(tooltip->GetLayoutRect()->Position().y, 700.0f);
}

}  // namespace
}  // namespace UiTest
