// The small view effects: digit pictures, the pill mesh, scale-ins and letter punches, stacked
// texts and sliding panels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mesh.h"
#include "game/UI/CanvasSafeAreaHelper.h"
#include "game/UI/NixieDigit.h"
#include "game/UI/Panel.h"
#include "game/UI/UIFadeOnStart.h"
#include "game/UI/UIMultiTextGroup.h"
#include "game/UI/UIPunchTextOnStart.h"
#include "game/UI/UIScaleOnStart.h"
#include "game/UI/WordMesh.h"
#include "tests/game/ui/UiFixture.h"

namespace UiTest {
namespace {

TEST(NixieDigit, ShowsTheTensAndTheUnitsOfANumber) {
  EXPECT_EQ(UI::NixieDigit::DigitOf(47, true), 4);
  EXPECT_EQ(UI::NixieDigit::DigitOf(47, false), 7);
  EXPECT_EQ(UI::NixieDigit::DigitOf(9.9f, true), 0);
  EXPECT_EQ(UI::NixieDigit::DigitOf(99, true), 9);
  EXPECT_EQ(UI::NixieDigit::DigitOf(90, false), 0);
}

TEST(WordMesh, APillIsTwoHalfDiscsAndAMiddle) {
  Engine::UI::Mesh mesh;
  // A 100 x 40 rect centred on its pivot: x from -50 to 50, y from -20 to 20.
  UI::WordMesh::BuildPill(mesh, {-50, -20, 100, 40}, Engine::Color::White(), 25);
  EXPECT_EQ(mesh.TriangleCount(), 25 + 2 + 25);
  EXPECT_EQ(mesh.VertexCount(), 27 + 4 + 27);
  const auto& v = mesh.Vertices();
  // Left disc: centre 20 from the left end, from its top round the left to its bottom.
  EXPECT_FLOAT_EQ(v[0].position.x, -30);
  EXPECT_FLOAT_EQ(v[1].position.y, 20);
  EXPECT_NEAR(v[26].position.x, -30, 1e-4);
  EXPECT_NEAR(v[26].position.y, -20, 1e-4);
  EXPECT_NEAR(v[14].position.x, -30 - 20 * std::sin(13 * 3.14159265f / 25), 1e-3) << "left of its centre";
  // The middle is 60 wide.
  EXPECT_FLOAT_EQ(v[29].position.x - v[27].position.x, 60);
  EXPECT_FLOAT_EQ(v[28].position.y - v[27].position.y, 40);
  // Right disc: centre 20 from the right end, turning clockwise, so it bulges right.
  EXPECT_FLOAT_EQ(v[31].position.x, 30);
  EXPECT_GT(v[31 + 14].position.x, 30);
  for (const auto& vertex : v) EXPECT_EQ(vertex.uv, Engine::Vector2{});
}

class Effects : public UiFixture {};

TEST_F(Effects, ScalingTwiceQuicklyRestartsEveryTargetFromZero) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Scaled", canvasObject, true);
  Engine::SceneObject* a = Engine::SceneObject::Create("A", o, true);
  Engine::SceneObject* b = Engine::SceneObject::Create("B", o, true);
  auto* scale = o->AddComponent<UI::UIScaleOnStart>();
  scale->onStart = false;
  scale->duration = 0.3f;
  scale->ease = Engine::Tweening::Ease::Linear;
  scale->targets = {Engine::Ref<Engine::Transform>(a->GetTransform()), Engine::Ref<Engine::Transform>(b->GetTransform())};
  scale->DoScale(0);
  Frames(3);
  scale->DoScale(0);
  EXPECT_EQ(a->GetTransform()->LocalScale(), Engine::Vector3{});
  EXPECT_EQ(scale->RunningTweens(), 2);
  Frames(3);
  EXPECT_NEAR(a->GetTransform()->LocalScale().x, 0.5f, 1e-4) << "the first growth no longer pulls";
  Frames(3);
  EXPECT_EQ(b->GetTransform()->LocalScale(), Engine::Vector3::One());
}

TEST_F(Effects, APunchSkipsTheBlanks) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Text", canvasObject, true);
  o->GetLayoutRect()->SetSizeDelta({800, 200});
  auto* label = o->AddComponent<Engine::UI::Label>();
  label->SetText("ab c");
  auto* punch = o->AddComponent<UI::UIPunchTextOnStart>();
  punch->onStart = false;
  punch->targets = {Engine::Ref<Engine::UI::Label>(label)};
  punch->delay = 0.1f;
  punch->duration = 0.1f;
  punch->DoPunchScale();
  EXPECT_EQ(punch->PunchCount(), 3);
  Frames(2);
  EXPECT_FLOAT_EQ(label->CharacterScale(0), 1.0f) << "after the delay";
  Frames(1);
  EXPECT_GT(label->CharacterScale(0), 1.0f);
  EXPECT_FLOAT_EQ(label->CharacterScale(1), 1.0f) << "one letter after the other";
  Frames(10);
  EXPECT_FALSE(punch->GetIsPunching());
}

TEST_F(Effects, AFadeOnStartFadesItsGroupIn) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Faded", canvasObject, true);
  auto* group = o->AddComponent<Engine::UI::CanvasGroup>();
  auto* fade = o->AddComponent<UI::UIFadeOnStart>();
  fade->duration = 0.2f;
  fade->alpha = 0.8f;
  Frames(1);
  EXPECT_LT(group->Alpha(), 0.8f);
  Frames(5);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);
}

TEST_F(Effects, StackedLabelsShowOneText) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Title", canvasObject, true);
  auto* fill = Engine::SceneObject::Create("Fill", o, true)->AddComponent<Engine::UI::Label>();
  auto* shadow = Engine::SceneObject::Create("Shadow", o, true)->AddComponent<Engine::UI::Label>();
  auto* group = o->AddComponent<UI::UIMultiTextGroup>();
  group->labels = {Engine::Ref<Engine::UI::Label>(fill), Engine::Ref<Engine::UI::Label>(shadow)};
  group->SetText("Level 3");
  EXPECT_EQ(fill->GetText(), "Level 3");
  EXPECT_EQ(shadow->GetText(), "Level 3");
}

TEST_F(Effects, APanelSlidesInFromItsEdgeToWhereItStands) {
  Engine::SceneObject* o = Engine::SceneObject::Create("Panel", canvasObject, true);
  o->GetLayoutRect()->SetSizeDelta({400, 200});
  o->GetLayoutRect()->SetAnchoredPosition({100, 50});
  auto* panel = o->AddComponent<UI::Panel>();
  container.Inject(*panel);
  panel->moveDirection = UI::MoveDirection::Bottom;
  panel->duration = 0.2f;
  Engine::Tweening::Tween in = panel->DoMoveIn();
  EXPECT_EQ(o->GetLayoutRect()->AnchoredPosition(), (Engine::Vector2{100, -900}));
  Frames(6);
  EXPECT_EQ(o->GetLayoutRect()->AnchoredPosition(), (Engine::Vector2{100, 50}));
  panel->DoMoveOut();
  Frames(6);
  EXPECT_EQ(o->GetLayoutRect()->AnchoredPosition(), (Engine::Vector2{100, -900}));
}

TEST(CanvasSafeAreaHelper, ShiftsByTheReferenceOverItsPivot) {
  Engine::LayoutRect reference;
  reference.SetAnchoredPosition({30, 20});
  reference.SetPivot({0.5f, 0.25f});
  const Engine::Vector2 d = UI::CanvasSafeAreaHelper::Shift(reference, 100);
  EXPECT_FLOAT_EQ(d.x, 0.6f);
  EXPECT_FLOAT_EQ(d.y, 0.8f);
}

}  // namespace
}  // namespace UiTest
