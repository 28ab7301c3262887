#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/RectUtility.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/WorldSystem.h"
#include "testkit/ParamName.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using UiTesting::UiFixture;
using UiTesting::VertexBounds;

struct ScaleCase {
  Vector2 screen;
  float match;
  float scale;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FollowsTheScreenAgainstTheReferenceResolution) {
  const ScaleCase& c = GetParam();
  Testkit::Stepper stepper(c.screen);
  SceneObject* o = SceneObject::Create("Canvas", nullptr, true);
  auto* canvas = o->AddComponent<Canvas>();
  canvas->SetMatchWidthOrHeight(c.match);
  stepper.Frames(1);
  EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
  const Vector2 size = o->GetLayoutRect()->Size();
  EXPECT_NEAR(size.x, c.screen.x / c.scale, 1e-2f);
  EXPECT_NEAR(size.y, c.screen.y / c.scale, 1e-2f);
  // The canvas's world space is the screen's pixels.
  const Rect world = o->GetLayoutRect()->WorldRect();
  EXPECT_NEAR(world.x, 0, 1e-3f);
  EXPECT_NEAR(world.y, 0, 1e-3f);
  EXPECT_NEAR(world.width, c.screen.x, 1e-2f);
  EXPECT_NEAR(world.height, c.screen.y, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{{1280, 800}, 1, 0.5f}, ScaleCase{{2560, 1600}, 0, 1},
                                           ScaleCase{{1920, 800}, 0, 0.75f}, ScaleCase{{1920, 800}, 1, 0.5f},
                                           ScaleCase{{1920, 800}, 0.5f, std::sqrt(0.75f * 0.5f)}),
                         Testkit::NameBy([](const ScaleCase& c) {
                           return fmt::format("{}x{}_match_{}", c.screen.x, c.screen.y, c.match);
                         }));

class CanvasTest : public UiFixture {
 protected:
  Image* ImageAt(SceneObject* parent, const std::string& name, Rect r) {
    return MakeAt(parent, name, r)->AddComponent<Image>();
  }
};

TEST_F(CanvasTest, ARectStretchedOverTheCanvasFollowsTheScreen) {
  SceneObject* o = SceneObject::Create("Full", root, true);
  o->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
  o->GetLayoutRect()->SetSizeDelta({});
  o->AddComponent<Image>();
  EXPECT_EQ(VertexBounds(Draw()), (Rect{0, 0, 1280, 800}));
  stepper.Runtime();  // the backend's size is the screen
  canvas->SetScaleFactor(2);
  EXPECT_EQ(root->GetLayoutRect()->Size(), (Vector2{1280, 800}));  // until the next frame or draw
  EXPECT_EQ(VertexBounds(Draw()), (Rect{0, 0, 1280, 800}));
  EXPECT_EQ(root->GetLayoutRect()->Size(), (Vector2{640, 400}));
}

// A panel's sparkle: the particles of an effect on a UI object are drawn by the canvas, in its
// draw order and through the groups' alpha, in the object's local units; a world camera that
// looks at the same place draws none of them.
TEST_F(CanvasTest, AParticleEffectOnTheCanvasIsDrawnThereAndNotByTheWorld) {
  SceneObject* panel = MakeAt(root, "Panel", Rect{550, 350, 100, 100});
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* particles = panel->AddComponent<ParticleSystem>();
  particles->main.startSpeed = 0;
  particles->main.startSize = 20;
  particles->main.startColor = {Color{1, 0.5f, 0, 1}, Color{1, 0.5f, 0, 1}};
  particles->emission.rateOverTime = 0;
  auto* graphic = panel->AddComponent<ParticleGraphic>();
  EXPECT_FALSE(graphic->RaycastTarget()) << "particles take no pointer";
  ImageAt(root, "Over", Rect{0, 0, 10, 10});
  auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({600, 400, -10});
  camera->SetOrthographicSize(400);
  camera->SetIsMain(true);
  particles->Emit(2);
  const Render::DrawList list = Draw();
  const Sprite* dot = WorldSystem::Current().SoftDot();
  std::vector<std::size_t> dots;
  std::size_t over = 0;
  for (std::size_t i = 0; i < list.commands.size(); ++i) {
    const auto& c = list.commands[i];
    if (c.type != Render::CommandType::Triangles) continue;
    if (c.sprite == dot) dots.push_back(i);
    else over = i;
  }
  ASSERT_EQ(dots.size(), 1u) << "once, by the canvas";
  EXPECT_LT(dots.front(), over) << "before the image that comes after it";
  const auto& c = list.commands[dots.front()];
  EXPECT_EQ(c.vertexCount, 12u) << "two quads";
  EXPECT_EQ(list.vertices[c.firstVertex].position, (Vector2{590, 390}));
  EXPECT_EQ(list.vertices[c.firstVertex + 2].position, (Vector2{610, 410}));
  EXPECT_EQ(list.vertices[c.firstVertex].color, (Color{1, 0.5f, 0, 0.5f}));
}

TEST_F(CanvasTest, GroupsMultiplyTheirAlphaDownTheTree) {
  Image* outer = ImageAt(root, "Outer", Rect{0, 0, 100, 100});
  outer->Owner()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image* inner = ImageAt(outer->Owner(), "Inner", Rect{10, 10, 10, 10});
  inner->SetColor({1, 1, 1, 0.8f});
  auto* innerGroup = inner->Owner()->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  Render::DrawList list = Draw();
  ASSERT_EQ(list.vertices.size(), 12u);
  EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.vertices[6].color.a, 0.8f * 0.25f);
  innerGroup->SetIgnoreParentGroups(true);
  list = Draw();
  EXPECT_FLOAT_EQ(list.vertices[6].color.a, 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner->Owner()), 0.5f);
  // Nothing to draw when a group is transparent; the tint multiplies in.
  outer->Owner()->GetComponent<CanvasGroup>()->SetAlpha(0);
  inner->CrossFadeColor({1, 0, 0, 0.5f}, 0, true, true);
  list = Draw();
  ASSERT_EQ(list.vertices.size(), 6u);
  EXPECT_EQ(list.vertices[0].color, (Color{1, 0, 0, 0.8f * 0.5f * 0.5f}));
}

TEST_F(CanvasTest, MasksClipTheirChildrenAndCullWhatLiesOutside) {
  Image* view = ImageAt(root, "View", Rect{100, 100, 200, 200});
  view->Owner()->AddComponent<RectMask2D>();
  ImageAt(view->Owner(), "Inside", Rect{150, 150, 50, 50});
  ImageAt(view->Owner(), "Outside", Rect{500, 500, 50, 50});
  const Render::DrawList list = Draw();
  ASSERT_EQ(list.commands.size(), 4u);
  EXPECT_EQ(list.commands[0].type, Render::CommandType::Triangles);
  EXPECT_EQ(list.commands[1].type, Render::CommandType::PushClip);
  EXPECT_EQ(list.commands[1].clip, (Rect{100, 100, 200, 200}));
  EXPECT_EQ(list.commands[2].type, Render::CommandType::Triangles);
  EXPECT_EQ(list.commands[2].vertexCount, 6u);  // the child outside the mask is not drawn at all
  EXPECT_EQ(list.commands[3].type, Render::CommandType::PopClip);
}

TEST_F(CanvasTest, ClipsArePoppedAndAHiddenMaskGraphicIsNotDrawn) {
  Image* view = ImageAt(root, "View", Rect{100, 100, 200, 200});
  view->Owner()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  ImageAt(view->Owner(), "Inside", Rect{150, 150, 50, 50});
  ImageAt(root, "After", Rect{0, 0, 10, 10});
  const Render::DrawList list = Draw();
  ASSERT_EQ(list.commands.size(), 4u);
  EXPECT_EQ(list.commands[0].type, Render::CommandType::PushClip);
  EXPECT_EQ(list.commands[1].type, Render::CommandType::Triangles);
  EXPECT_EQ(list.commands[2].type, Render::CommandType::PopClip);
  EXPECT_EQ(list.commands[3].type, Render::CommandType::Triangles);
}

TEST_F(CanvasTest, CanvasesDrawInSortingOrderAndNestedOnesMaySortThemselves) {
  SceneObject* other = SceneObject::Create("Other", nullptr, true);
  auto* second = other->AddComponent<Canvas>();
  second->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
  Image* a = ImageAt(root, "A", Rect{0, 0, 10, 10});
  Image* b = ImageAt(other, "B", Rect{20, 0, 10, 10});
  a->SetColor({1, 0, 0, 1});
  b->SetColor({0, 1, 0, 1});
  second->SetSortingOrder(-1);
  Render::DrawList list = Draw();
  ASSERT_EQ(list.vertices.size(), 12u);
  EXPECT_EQ(list.vertices[0].color, b->GetColor());
  // A nested canvas that overrides the sorting leaves its parent's walk and draws by its order.
  SceneObject* popup = SceneObject::Create("Popup", root, true);
  auto* nested = popup->AddComponent<Canvas>();
  nested->SetOverrideSorting(true);
  nested->SetSortingOrder(-5);
  Image* c = ImageAt(popup, "C", Rect{40, 0, 10, 10});
  c->SetColor({0, 0, 1, 1});
  list = Draw();
  ASSERT_EQ(list.vertices.size(), 18u);
  EXPECT_EQ(list.vertices[0].color, c->GetColor());
  EXPECT_EQ(list.vertices[12].color, a->GetColor());
  EXPECT_FALSE(nested->GetIsRootCanvas());
  EXPECT_EQ(nested->RootCanvas(), canvas);
}

TEST_F(CanvasTest, AMaterialAskingForBlurPutsABackdropBlurUnderTheImage) {
  Material shared;
  shared.SetFloat(Material::BlurParameter, 0);
  Image* backdrop = ImageAt(root, "Blur", Rect{0, 0, 1280, 800});
  backdrop->SetMaterial(&shared);
  Image* other = ImageAt(root, "Other", Rect{0, 0, 10, 10});
  other->SetMaterial(&shared);
  EXPECT_EQ(Draw().commands.size(), 1u);  // no blur at strength 0; both quads in one command

  backdrop->SetMaterialFloat(Material::BlurParameter, 0.4f);  // a private copy
  EXPECT_FLOAT_EQ(shared.GetFloat(Material::BlurParameter), 0);
  EXPECT_FLOAT_EQ(other->GetMaterialFloat(Material::BlurParameter), 0);
  Render::DrawList list = Draw();
  ASSERT_GE(list.commands.size(), 2u);
  EXPECT_EQ(list.commands[0].type, Render::CommandType::BlurBackdrop);
  EXPECT_FLOAT_EQ(list.commands[0].amount, 0.4f);
  EXPECT_EQ(list.commands[0].clip, (Rect{0, 0, 1280, 800}));
  backdrop->SetMaterialFloat(Material::BlurParameter, 3);
  EXPECT_FLOAT_EQ(Draw().commands[0].amount, 1);
}

// A backdrop counts as still while it shows: it keeps its key from frame to frame, and takes a new
// one when it was not drawn the frame before or is marked dirty. Its blur reaches by the canvas scale.
TEST_F(CanvasTest, ABackdropKeepsItsKeyWhileItShowsAndTakesANewOneWhenItReturnsOrIsMarkedDirty) {
  Image* backdrop = ImageAt(root, "Blur", Rect{0, 0, 1280, 800});
  backdrop->SetMaterialFloat(Material::BlurParameter, 0.5f);
  canvas->SetScaleFactor(0.5f);
  auto blurOf = [this] {
    const Render::DrawList list = Draw();
    for (const Render::DrawCommand& c : list.commands)
      if (c.type == Render::CommandType::BlurBackdrop) return c;
    return Render::DrawCommand{};
  };
  const Render::DrawCommand first = blurOf();
  EXPECT_NE(first.backdrop, 0u);
  EXPECT_FLOAT_EQ(first.scale, 0.5f);
  EXPECT_EQ(blurOf().backdrop, first.backdrop);
  backdrop->SetMaterialFloat(Material::BlurParameter, 0.8f);  // a fade goes on over the same backdrop
  EXPECT_EQ(blurOf().backdrop, first.backdrop);

  backdrop->SetBackdropDirty();
  const std::uint64_t dirty = blurOf().backdrop;
  EXPECT_NE(dirty, first.backdrop);
  EXPECT_EQ(blurOf().backdrop, dirty);

  backdrop->Owner()->SetActive(false);
  EXPECT_EQ(blurOf().backdrop, 0u) << "no blur while hidden";
  backdrop->Owner()->SetActive(true);
  const std::uint64_t back = blurOf().backdrop;
  EXPECT_NE(back, dirty);
  EXPECT_NE(back, 0u);
}

TEST_F(CanvasTest, AGroupChangeUpdatesTheSelectablesBelowAtOnce) {
  SceneObject* dialog = MakeAt(root, "Dialog", Rect{0, 0, 400, 400});
  auto* group = dialog->AddComponent<CanvasGroup>();
  SceneObject* panel = MakeAt(dialog, "Panel", Rect{0, 0, 200, 200});
  auto* panelGroup = panel->AddComponent<CanvasGroup>();
  SceneObject* b = MakeAt(panel, "Button", Rect{0, 0, 100, 100});
  b->AddComponent<Image>();
  auto* button = b->AddComponent<Button>();
  SceneObject* b2 = MakeAt(dialog, "Other", Rect{300, 0, 100, 100});
  auto* other = b2->AddComponent<Button>();

  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_FALSE(other->IsInteractable());
  EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
  // A group that ignores its parents ends the walk: its buttons answer to it alone.
  panelGroup->SetIgnoreParentGroups(true);
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_FALSE(other->IsInteractable());
  panelGroup->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  panelGroup->SetEnabled(false);
  EXPECT_FALSE(button->IsInteractable());  // the dialog's group counts again
  group->SetInteractable(true);
  EXPECT_TRUE(button->IsInteractable());
  // A button moved under a closed group learns it at once.
  group->SetInteractable(false);
  SceneObject* free = MakeAt(root, "Free", Rect{600, 0, 50, 50});
  auto* loose = free->AddComponent<Button>();
  EXPECT_TRUE(loose->IsInteractable());
  free->SetParent(dialog, false);
  EXPECT_FALSE(loose->IsInteractable());
}

}  // namespace

namespace {

using namespace Engine;
using namespace Engine::UI;

// A custom graphic: a triangle over its rect, counting how often it is asked for its geometry.
class Wedge final : public MaskableGraphic {
 public:
  int fills = 0;

 protected:
  void OnPopulateMesh(Mesh& mesh, const Rect& r) override {
    ++fills;
    mesh.AddVert({r.x, r.y}, Color(1, 1, 1, 0.5f));
    mesh.AddVert({r.x + r.width, r.y}, color_);
    mesh.AddVert({r.x, r.y + r.height}, color_);
    mesh.AddTriangle(0, 1, 2);
  }
};

class CustomMeshTest : public UiTesting::UiFixture {};

TEST_F(CustomMeshTest, ACustomGraphicFillsItsMeshOnlyWhenDirtyAndIsPlacedOnTheScreen) {
  SceneObject* o = MakeAt(root, "Wedge", Rect{100, 100, 40, 20});
  auto* w = o->AddComponent<Wedge>();
  w->SetColor({1, 0, 0, 1});
  o->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Render::DrawList list = Draw();
  ASSERT_EQ(list.vertices.size(), 3u);
  EXPECT_EQ(list.vertices[1].position, (Vector2{140, 100}));
  EXPECT_EQ(list.vertices[0].color, (Color{1, 1, 1, 0.25f}));  // the vertex colour, times the group's alpha
  EXPECT_EQ(list.vertices[1].color, (Color{1, 0, 0, 0.5f}));
  Draw();
  EXPECT_EQ(w->fills, 1);
  w->SetVerticesDirty();
  Draw();
  EXPECT_EQ(w->fills, 2);
  o->GetLayoutRect()->SetSizeDelta({80, 20});
  list = Draw();
  EXPECT_EQ(w->fills, 3);
  EXPECT_EQ(list.vertices[1].position, (Vector2{160, 100}));
  // Moving it needs no new geometry.
  o->GetLayoutRect()->SetAnchoredPosition(o->GetLayoutRect()->AnchoredPosition() + Vector2{10, 0});
  list = Draw();
  EXPECT_EQ(w->fills, 3);
  EXPECT_EQ(list.vertices[1].position, (Vector2{170, 100}));
  // And the rect helpers agree with the drawing.
  Vector2 local;
  ASSERT_TRUE(RectUtility::ScreenPointToLocalPointInRectangle(*o->GetLayoutRect(), {130, 110}, local));
  EXPECT_EQ(local, (Vector2{0, 0}));
  EXPECT_TRUE(RectUtility::RectangleContainsScreenPoint(*o->GetLayoutRect(), {169, 119}));
  EXPECT_FALSE(RectUtility::RectangleContainsScreenPoint(*o->GetLayoutRect(), {169, 121}));
}

}  // namespace

namespace {

using namespace Engine;
using namespace Engine::UI;

TEST(ScaledCanvasTest, ClicksLandInLayoutUnitsThroughTheScaleFactor) {
  Testkit::Stepper stepper({1280, 800});  // half the reference resolution
  SceneObject* root = SceneObject::Create("Canvas", nullptr, true);
  root->AddComponent<Canvas>();
  SceneObject* o = SceneObject::Create("Button", root, true);
  o->GetLayoutRect()->SetSizeDelta({200, 100});  // in the canvas's centre
  o->AddComponent<Image>();
  int clicks = 0;
  o->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  stepper.Click(640 + 45, 400);
  EXPECT_EQ(clicks, 1);
  stepper.Click(640 + 55, 400);  // 110 units from the centre: outside
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(o->GetLayoutRect()->WorldRect(), (Rect{590, 375, 100, 50}));
}

}  // namespace

namespace {

using namespace Engine;
using namespace Engine::UI;

TEST(NestedCanvasTest, ARootCanvasPutUnderAnotherGetsItsOwnPlacementBack) {
  Testkit::Stepper stepper({1280, 800});
  SceneObject* main = SceneObject::Create("Main", nullptr, true);
  main->AddComponent<Canvas>();
  // A view made at the root first, then moved under the main canvas keeping its local layout.
  SceneObject* view = SceneObject::Create("View", nullptr, true);
  view->GetLayoutRect()->SetSizeDelta({300, 200});
  view->GetLayoutRect()->SetAnchoredPosition({10, 20});
  view->AddComponent<Canvas>();
  EXPECT_EQ(view->GetLayoutRect()->Size(), (Vector2{2560, 1600}));
  view->SetParent(main, false);
  EXPECT_EQ(view->GetLayoutRect()->Size(), (Vector2{300, 200}));
  EXPECT_EQ(view->GetLayoutRect()->AnchoredPosition(), (Vector2{10, 20}));
  EXPECT_EQ(view->GetLayoutRect()->LocalScale(), (Vector3{1, 1, 1}));
  stepper.Frames(1);
  EXPECT_EQ(view->GetLayoutRect()->WorldRect(), (Rect{640 - 75 + 5, 400 - 50 + 10, 150, 100}));
}

}  // namespace
