// View transitions: the edge positions, the start and end values of the four transitions in each
// style, and one running tween per view.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Random.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/UIAnimController.h"
#include "game/UI/UICanvasGroup.h"
#include "tests/game/ui/UiFixture.h"
#include "testkit/ParamName.h"

namespace UiTest {
namespace {

using UI::MoveDirection;

// Checks how views move, fade and scale, from the arithmetic of the edge positions up to whole
// transitions with their events. The first tests ask the animation controller for positions and
// directions without playing anything. The Transitions cases write a template, instantiate the
// view and compare its state right after the call and again after enough frames. The last group
// logs the view's before and after events to pin down interruption, immediate closing and
// destruction. Views go through PreOpen before Open, because PreOpen puts them at the start of the
// opening.
struct EdgeCase {
  MoveDirection direction;
  Engine::Vector3 expected;
};

// Canvas 2560 x 1600, target 400 x 200 with pivot (0.25, 0.75), start (10, 20, 5):
// a = 1280 + 100 = 1380, b = 800 + 150 = 950.
class EdgePositions : public UiFixture, public ::testing::WithParamInterface<EdgeCase> {};

// The pivot's share of the size is added to half the canvas: 400 * 0.25 = 100 in x, 200 * 0.75 =
// 150 in y. The same sums serve both signs, so Left gives x = -1380 and Right 1380. Plain
// directions keep the start value of the other axis, while the Center and Middle ones set it to 0:
// Top gives x = 10, TopCenter x = 0.
TEST_P(EdgePositions, PutTheTargetJustOutsideTheCanvas) {
  Engine::SceneObject* target = Engine::SceneObject::Create("Target", canvasObject, true);
  target->GetLayoutRect()->SetSizeDelta({400, 200});
  target->GetLayoutRect()->SetPivot({0.25f, 0.75f});
  UI::UIAnimController anim(uiCanvas);
  const Engine::Vector3 p = anim.GetTargetPosition(target->GetLayoutRect(), {10, 20, 5}, GetParam().direction);
  EXPECT_FLOAT_EQ(p.x, GetParam().expected.x);
  EXPECT_FLOAT_EQ(p.y, GetParam().expected.y);
  // The start's z is carried through, except for CustomPosition, which answers with zero on all
  // three axes.
  EXPECT_FLOAT_EQ(p.z, GetParam().expected.z);
}

INSTANTIATE_TEST_SUITE_P(
    AllDirections, EdgePositions,
    ::testing::Values(EdgeCase{MoveDirection::Left, {-1380, 20, 5}}, EdgeCase{MoveDirection::Right, {1380, 20, 5}},
                      EdgeCase{MoveDirection::Top, {10, 950, 5}}, EdgeCase{MoveDirection::Bottom, {10, -950, 5}},
                      EdgeCase{MoveDirection::TopLeft, {-1380, 950, 5}}, EdgeCase{MoveDirection::TopCenter, {0, 950, 5}},
                      EdgeCase{MoveDirection::TopRight, {1380, 950, 5}},
                      EdgeCase{MoveDirection::MiddleLeft, {-1380, 0, 5}},
                      EdgeCase{MoveDirection::MiddleCenter, {0, 0, 5}},
                      EdgeCase{MoveDirection::MiddleRight, {1380, 0, 5}},
                      EdgeCase{MoveDirection::BottomLeft, {-1380, -950, 5}},
                      EdgeCase{MoveDirection::BottomCenter, {0, -950, 5}},
                      EdgeCase{MoveDirection::BottomRight, {1380, -950, 5}},
                      EdgeCase{MoveDirection::CustomPosition, {0, 0, 0}}),
    Testkit::NameBy([](const EdgeCase& c) { return fmt::format("direction_{}", static_cast<int>(c.direction)); }));

TEST(TransitionDirections, ReverseSwapsOppositesAndKeepsTheCentres) {
  using D = MoveDirection;
  // Corners swap across the diagonal, so TopLeft turns into BottomRight and not into TopRight.
  const std::pair<D, D> pairs[] = {{D::Left, D::Right},          {D::Top, D::Bottom},
                                   {D::TopLeft, D::BottomRight}, {D::TopCenter, D::BottomCenter},
                                   {D::TopRight, D::BottomLeft}, {D::MiddleLeft, D::MiddleRight}};
  for (auto [a, b] : pairs) {
    EXPECT_EQ(UI::UIAnimController::Reverse(a), b);
    EXPECT_EQ(UI::UIAnimController::Reverse(b), a);
  }
  EXPECT_EQ(UI::UIAnimController::Reverse(D::MiddleCenter), D::MiddleCenter);
  EXPECT_EQ(UI::UIAnimController::Reverse(D::CustomPosition), D::CustomPosition);
  // A value outside the enum falls back to Left.
  EXPECT_EQ(UI::UIAnimController::Reverse(static_cast<D>(99)), D::Left);
  EXPECT_EQ(UI::UIAnimController::Reverse(UI::AnimationType::In), UI::AnimationType::Out);
  EXPECT_EQ(UI::UIAnimController::Reverse(UI::AnimationType::Out), UI::AnimationType::In);
}

TEST(TransitionDirections, ARandomDirectionIsNeverTheCustomPosition) {
  // A fixed seed makes the draws the same on every run.
  Engine::Random::InitState(7);
  std::set<MoveDirection> seen;
  for (int i = 0; i < 400; ++i) seen.insert(UI::UIAnimController::GetRandomMoveDirection());
  // The enum's 14 directions less the custom one leave 13. With 400 draws, about 30 for each, all
  // of them are expected to turn up.
  EXPECT_EQ(seen.size(), 13u);
  EXPECT_EQ(seen.count(MoveDirection::CustomPosition), 0u);
}

// One transition of a view: its style, which of the four it is, and the values it must start
// from and end at.
enum class Which { Open, Close, Hide, Restore };
// Name becomes the test's name, so it must be unique and made of letters and digits. Style is the
// text written into the template and also selects the check in ExpectState.
struct TransitionCase {
  const char* name;
  const char* style;
  Which which;
};

class Transitions : public UiFixture, public ::testing::WithParamInterface<TransitionCase> {
 protected:
  // Fully shown (alpha 1, scale one, at rest) or fully gone (alpha 0, scale zero, at the edge).
  static void ExpectState(UI::UICanvasGroup* view, const std::string& style, bool shown, Engine::Vector3 edge) {
    // Must match the position MakeView gives the view.
    const Engine::Vector3 rest{30, 40, 0};
    if (style == "Fade") {
      EXPECT_FLOAT_EQ(view->CanvasGroup()->Alpha(), shown ? 1.0f : 0.0f);
    } else if (style == "Scale") {
      EXPECT_EQ(view->GetLayoutRect()->LocalScale(), shown ? Engine::Vector3::One() : Engine::Vector3{});
    } else {
      EXPECT_EQ(Engine::Tweening::AnchoredPosition3D(*view->GetLayoutRect()), shown ? rest : edge);
    }
  }

  UI::UICanvasGroup* MakeView(const std::string& style) {
    // One JSON text serves all four transitions, so the cases differ only in the call they make.
    // Linear easing keeps the values between start and end plain.
    const std::string t = R"({"transitionStyle": ")" + style +
                          R"(", "duration": 0.2, "moveDirection": "Top", "scaleDirection": "Down", "easing": "Linear"})";
    WriteDialogTemplate("Views/T", t, t, t, t);
    Engine::SceneObject* o = container.InstantiatePrefab(*LoadTemplate("Views/T"), canvasObject);
    auto* view = o->GetComponent<UI::UICanvasGroup>();
    // The resting place has to be set before PreOpen, which moves the view to the start of its
    // opening; Open later brings it back here.
    view->GetLayoutRect()->SetAnchoredPosition({30, 40});
    return view;
  }
};

TEST_P(Transitions, StartAndEndAtTheirValues) {
  const TransitionCase& c = GetParam();
  UI::UICanvasGroup* view = MakeView(c.style);
  view->PreOpen();
  // Only y leaves the resting place: Top keeps x at 30 and puts y at 1000.
  const Engine::Vector3 top{30, 800 + 200, 0};  // b = Hc/2 + h * py = 800 + 400 * 0.5
  // True for the two transitions that end with the view shown. They start from the gone state and
  // the other two from the shown one, so the same flag gives both checks, negated for the start.
  const bool in = c.which == Which::Open || c.which == Which::Restore;
  bool done = false;
  switch (c.which) {
    case Which::Open: view->Open(0); break;
    case Which::Close: view->Close(false); break;
    case Which::Hide: view->Hide([&done] { done = true; }); break;
    case Which::Restore: view->Restore([&done] { done = true; }); break;
  }
  // The start value is set at once.
  const std::string style = c.style;
  // For Close and Hide this also shows that they begin from fully shown, although PreOpen has just
  // put the view at the start of its opening.
  ExpectState(view, style, !in, top);
  // The raw pointer dangles once the view is destroyed; the Ref turns false instead and can still
  // be asked.
  Engine::Ref<UI::UICanvasGroup> alive(view);
  Frames(6);
  if (c.which == Which::Close) {
    // One more frame for the destruction to take effect after the close has ended.
    Frames(1);
    EXPECT_FALSE(alive) << "destroyed after its close";
    // The view is gone, so the state check at the end must not be reached.
    return;
  }
  // Only Hide and Restore were given a callback that sets done.
  if (c.which != Which::Open) {
    EXPECT_TRUE(done);
  }
  ExpectState(view, style, in, top);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStyle, Transitions,
    ::testing::Values(TransitionCase{"FadeOpen", "Fade", Which::Open}, TransitionCase{"FadeClose", "Fade", Which::Close},
                      TransitionCase{"FadeHide", "Fade", Which::Hide}, TransitionCase{"FadeRestore", "Fade", Which::Restore},
                      TransitionCase{"ScaleOpen", "Scale", Which::Open}, TransitionCase{"ScaleClose", "Scale", Which::Close},
                      TransitionCase{"ScaleHide", "Scale", Which::Hide},
                      TransitionCase{"ScaleRestore", "Scale", Which::Restore},
                      TransitionCase{"MoveOpen", "Move", Which::Open}, TransitionCase{"MoveClose", "Move", Which::Close},
                      TransitionCase{"MoveHide", "Move", Which::Hide}, TransitionCase{"MoveRestore", "Move", Which::Restore}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.name); });

class ViewTransitions : public UiFixture {
 protected:
  // Listens to all four events, so a test can compare the whole sequence and would notice an event
  // that fires twice or should not fire. The texts are the JSON of the open and close transitions.
  UI::UICanvasGroup* MakeView(const std::string& open, const std::string& close = "") {
    WriteDialogTemplate("Views/V", open, close);
    Engine::SceneObject* o = container.InstantiatePrefab(*LoadTemplate("Views/V"), canvasObject);
    auto* view = o->GetComponent<UI::UICanvasGroup>();
    view->BeforeOpenEvent.Add([this](UI::UICanvasGroup*) { Log("before-open"); });
    view->AfterOpenEvent.Add([this](UI::UICanvasGroup*) { Log("after-open"); });
    view->BeforeCloseEvent.Add([this](UI::UICanvasGroup*) { Log("before-close"); });
    view->AfterCloseEvent.Add([this](UI::UICanvasGroup*) { Log("after-close"); });
    return view;
  }
};

TEST_F(ViewTransitions, AViewIsNonInteractableFromTheStartOfItsOpenUntilItsEnd) {
  UI::UICanvasGroup* view = MakeView(R"({"duration": 0.2, "easing": "Linear"})");
  view->PreOpen();
  view->Open(0);
  Frames(1);
  EXPECT_FALSE(view->GetIsInteractable());
  // Five frames in all carry the view past its 0.2 s, and the after event must have come exactly
  // once by then.
  Frames(4);
  EXPECT_TRUE(view->GetIsInteractable());
  EXPECT_EQ(Events(), (std::vector<std::string>{"before-open", "after-open"}));
}

TEST_F(ViewTransitions, ClosingDuringTheOpenKillsItAndClosesFromFullyOpen) {
  UI::UICanvasGroup* view = MakeView(R"({"duration": 0.5, "easing": "Linear"})",
                                     R"({"duration": 0.5, "easing": "Linear"})");
  view->PreOpen();
  view->Open(0);
  Frames(3);
  // Makes sure the open is still under way, less than halfway, when the close comes.
  EXPECT_LT(view->CanvasGroup()->Alpha(), 0.5f);
  view->Close(false);
  EXPECT_FLOAT_EQ(view->CanvasGroup()->Alpha(), 1.0f) << "the close starts from alpha 1";
  Frames(12);
  // There is no after-open: the killed open does not count as completed, even though the close
  // sets the alpha to 1.
  EXPECT_EQ(Events(), (std::vector<std::string>{"before-open", "before-close", "after-close"}));
}

TEST_F(ViewTransitions, AnImmediateCloseFiresBothEventsInTheCallAndDestroysTheView) {
  UI::UICanvasGroup* view = MakeView(R"({"duration": 0.2})");
  // Taken before the close, since the view pointer may not be used once the object is destroyed.
  Engine::Ref<UI::UICanvasGroup> alive(view);
  view->Close(true);
  // Read before any frame runs, so both events came from inside the call. The object itself is
  // gone a frame later.
  EXPECT_EQ(Events(), (std::vector<std::string>{"before-close", "after-close"}));
  Frames(1);
  EXPECT_FALSE(alive);
}

TEST_F(ViewTransitions, OpenWithNoDelayIgnoresTheViewsOwnDelay) {
  UI::UICanvasGroup* view = MakeView(R"({"delay": 1.0, "duration": 0.2})");
  EXPECT_FLOAT_EQ(view->OpenDelay(), 1.0f);
  view->PreOpen();
  // The argument overrides the template's 1 s. The before event serves as the sign that the open
  // has begun, and one frame is far too short for the view's own delay.
  view->Open(0);
  Frames(1);
  EXPECT_EQ(Events(), std::vector<std::string>{"before-open"});
}

TEST_F(ViewTransitions, AMoveToTheCustomPositionGoesToTheCanvasCentre) {
  UI::UICanvasGroup* view =
      MakeView(R"({"transitionStyle": "Move", "moveDirection": "CustomPosition", "duration": 0.1})",
               R"({"transitionStyle": "Move", "moveDirection": "CustomPosition", "duration": 0.1})");
  view->GetLayoutRect()->SetAnchoredPosition({300, 200});
  view->PreOpen();
  // PreOpen alone already moves the view to the centre, the zero that the edge positions give for
  // CustomPosition. The authored place of (300, 200) is remembered and is where the opening ends.
  EXPECT_EQ(Engine::Tweening::AnchoredPosition3D(*view->GetLayoutRect()), Engine::Vector3{});
  view->Open(0);
  Frames(3);
  EXPECT_EQ(Engine::Tweening::AnchoredPosition3D(*view->GetLayoutRect()), (Engine::Vector3{300, 200, 0}));
}

TEST_F(ViewTransitions, TheAnimControllerRunsOneTweenAtATime) {
  UI::UICanvasGroup* view = MakeView(R"({"duration": 0.2})");
  // A controller of the test's own, apart from the one that plays the view's transitions.
  UI::UIAnimController anim(uiCanvas);
  bool moved = false;
  bool faded = false;
  anim.Move(view->GetLayoutRect(), {0, 0, 0}, 0, 0.3f, nullptr, [&moved] { moved = true; }, UI::AnimationType::In,
            MoveDirection::Left, Engine::Tweening::Ease::Linear, false);
  Frames(2);
  // The move works on the rectangle and the fade on the canvas group, yet starting the fade still
  // stops the move: the limit is one tween for the controller, not one for each property. The
  // final false asks for a played animation, not an instant one.
  anim.Fade(view->CanvasGroup(), 1, 0, 0.1f, nullptr, [&faded] { faded = true; }, UI::AnimationType::In,
            Engine::Tweening::Ease::Linear, false);
  Frames(10);
  EXPECT_FALSE(moved) << "killed without completing";
  EXPECT_TRUE(faded);
}

TEST_F(ViewTransitions, AnInstantAnimationAppliesTheEndWithoutCallbacks) {
  UI::UICanvasGroup* view = MakeView(R"({"duration": 0.2})");
  UI::UIAnimController anim(uiCanvas);
  bool called = false;
  // Both callbacks set the same flag, so either of them would fail the test. The final true
  // applies the end value within the call, in spite of the duration of 0.3 s.
  anim.Scale(view->GetLayoutRect(), {2, 2, 2}, 0, 0.3f, [&called] { called = true; }, [&called] { called = true; },
             UI::AnimationType::In, UI::ScaleDirection::Up, Engine::Tweening::Ease::Linear, true);
  EXPECT_EQ(view->GetLayoutRect()->LocalScale(), (Engine::Vector3{2, 2, 2}));
  // Gives a late callback the chance to show itself.
  Frames(8);
  EXPECT_FALSE(called);
  EXPECT_FALSE(anim.GetIsRunning());
}

TEST_F(ViewTransitions, DestroyingTheViewKillsItsTweenWithoutCompletion) {
  UI::UICanvasGroup* view = MakeView(R"({"duration": 0.5})");
  view->PreOpen();
  view->Open(0);
  Frames(2);
  Engine::SceneObject::Destroy(view->Owner());
  // Runs past the time at which the 0.5 s open would have ended, so an after-open from a tween
  // still alive would appear in the log.
  Frames(15);
  EXPECT_EQ(Events(), std::vector<std::string>{"before-open"});
}

}  // namespace
}  // namespace UiTest
