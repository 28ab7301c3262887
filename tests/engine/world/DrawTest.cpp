#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/render/RenderSystem.h"
#include "engine/world/ParticleSystem.h"

using namespace Engine;

namespace {

class DrawTest : public WorldTest::WorldFixture {
 protected:
  // The frame as the backend gets it.
  Render::DrawList Frame() {
    Render::DrawList list;
    rt.System<Render::RenderSystem>().BuildFrame(list, world().ScreenSize());
    return list;
  }
  // The first vertex of every triangle command's quads, as the sprite's colour marks them.
  static std::vector<float> QuadReds(const Render::DrawList& list) {
    std::vector<float> out;
    for (const auto& c : list.commands)
      if (c.type == Render::CommandType::Triangles && c.sprite)
        for (std::uint32_t v = c.firstVertex; v < c.firstVertex + c.vertexCount; v += 6)
          out.push_back(list.vertices[v].color.r);
    return out;
  }
  SpriteRenderer* Marked(float red, Vector3 at, int order = 0, SceneObject* parent = nullptr) {
    SpriteRenderer* r = MakeSpriteObject("s" + std::to_string(red), at, order, parent);
    r->SetColor({red, 1, 1, 1});
    return r;
  }
};

TEST_F(DrawTest, SpriteQuadInScreenPixelsInsideTheCamerasClip) {
  Camera* cam = MakeCamera("Main", {0, 0}, 4);
  cam->SetBackgroundColor({0, 0, 1, 1});
  SpriteRenderer* r = MakeSpriteObject("Item", {1, 0.5f, 0});
  r->SetColor({1, 0, 0, 0.5f});
  const Render::DrawList list = Frame();
  ASSERT_EQ(list.commands.size(), 4u);
  EXPECT_EQ(list.commands[0].type, Render::CommandType::PushClip);
  EXPECT_EQ(list.commands[0].clip, (Rect{0, 0, 1000, 800}));
  // The background fills the view, untextured.
  EXPECT_EQ(list.commands[1].sprite, nullptr);
  EXPECT_EQ(list.vertices[list.commands[1].firstVertex].color, (Color{0, 0, 1, 1}));
  const auto& quad = list.commands[2];
  EXPECT_EQ(quad.sprite, unitSprite.get());
  ASSERT_EQ(quad.vertexCount, 6u);
  // One unit is 100 pixels: the picture covers (550, 400) to (650, 500), bottom-left first.
  const auto* v = &list.vertices[quad.firstVertex];
  EXPECT_EQ(v[0].position, (Vector2{550, 400}));
  EXPECT_EQ(v[1].position, (Vector2{550, 500}));
  EXPECT_EQ(v[2].position, (Vector2{650, 500}));
  EXPECT_EQ(v[5].position, (Vector2{650, 400}));
  EXPECT_EQ(v[0].uv, (Vector2{0, 0}));
  EXPECT_EQ(v[2].uv, (Vector2{1, 1}));
  EXPECT_EQ(v[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(list.commands[3].type, Render::CommandType::PopClip);

  // Mirrored: the left corners are drawn on the right, their uvs with them.
  r->SetFlipX(true);
  const Render::DrawList flipped = Frame();
  const auto* f = &flipped.vertices[flipped.commands[2].firstVertex];
  EXPECT_EQ(f[0].position, (Vector2{650, 400}));
  EXPECT_EQ(f[0].uv, (Vector2{0, 0}));
}

TEST_F(DrawTest, OrderIsSortingOrderThenFartherZThenHierarchy) {
  MakeCamera("Main", {0, 0}, 4);
  SceneObject* group = SceneObject::Create("Group");
  Marked(0.1f, {0, 0, 0}, 5);
  Marked(0.2f, {0, 0, 0}, -1);
  Marked(0.3f, {0, 0, 2}, 0);   // farther: under the one at z 0
  Marked(0.4f, {0, 0, 0}, 0, group);
  Marked(0.5f, {0, 0, 0}, 0, group);  // later among equals: on top
  Marked(0.6f, {0, 0, 0}, 0);  // a later root than the group
  group->GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(QuadReds(Frame()), (std::vector<float>{0.2f, 0.3f, 0.5f, 0.4f, 0.6f, 0.1f}));
}

TEST_F(DrawTest, SortingLayerComesFirst) {
  MakeCamera("Main", {0, 0}, 4);
  Marked(0.1f, {0, 0, 0}, 100);
  Marked(0.2f, {0, 0, 0}, -100)->SetSortingLayer(1);
  EXPECT_EQ(QuadReds(Frame()), (std::vector<float>{0.1f, 0.2f}));
}

TEST_F(DrawTest, DrawsOnlyWhatItSees) {
  MakeCamera("Main", {0, 0}, 4);
  Marked(0.1f, {5.4f, 0, 0});        // its left edge just inside the view
  Marked(0.2f, {5.6f, 0, 0});        // wholly outside
  Marked(0.3f, {0, 0, -20});         // behind the camera
  Marked(0.4f, {0, 0, 0})->SetEnabled(false);
  Marked(0.5f, {0, 0, 0})->Owner()->SetActive(false);
  Marked(0.6f, {0, 0, 0})->SetAlpha(0);
  EXPECT_EQ(QuadReds(Frame()), (std::vector<float>{0.1f}));
}

TEST_F(DrawTest, CamerasDrawByDepthEachInItsOwnRect) {
  Camera* main = MakeCamera("Main", {0, 0}, 4);
  Camera* lens = MakeCamera("Lens", {0, 0}, 1, false);
  lens->SetDepth(1);
  lens->SetTargetRect(Rect{100, 100, 200, 160});
  main->SetDepth(0);
  Marked(0.1f, {0, 0, 0});
  const Render::DrawList list = Frame();
  std::vector<Rect> clips;
  for (const auto& c : list.commands)
    if (c.type == Render::CommandType::PushClip) clips.push_back(c.clip);
  EXPECT_EQ(clips, (std::vector<Rect>{{0, 0, 1000, 800}, {100, 100, 200, 160}}));
  // The lens shows the same picture four times larger around its rect's middle.
  const auto& last = list.commands[list.commands.size() - 2];
  const auto* v = &list.vertices[last.firstVertex];
  EXPECT_EQ(v[0].position, (Vector2{160, 140}));
  EXPECT_EQ(v[2].position, (Vector2{240, 220}));

  // A camera that renders to its target draws only when its target's owner asks.
  lens->SetRenderingToTarget(true);
  EXPECT_EQ(QuadReds(Frame()).size(), 1u);
  Render::DrawList target;
  lens->DrawTarget(target);
  ASSERT_EQ(QuadReds(target).size(), 1u);
  EXPECT_EQ(target.commands[0].clip, (Rect{100, 100, 200, 160}));
}

TEST_F(DrawTest, ParticlesDrawAsQuadsInTheirSortingPlace) {
  MakeCamera("Main", {0, 0}, 4);
  Marked(0.1f, {0, 0, 0}, 0);
  Marked(0.2f, {0, 0, 0}, 2);
  auto* fx = SceneObject::Create("Fx")->AddComponent<ParticleSystem>();
  fx->main.startSpeed = 0;
  fx->main.startSize = 0.5f;
  fx->main.startColor = {Color{0.9f, 1, 1, 1}, Color{0.9f, 1, 1, 1}};
  fx->emission.rateOverTime = 0;
  fx->renderer.sortingOrder = 1;
  fx->Emit(3);
  const Render::DrawList list = Frame();
  EXPECT_EQ(QuadReds(list), (std::vector<float>{0.1f, 0.9f, 0.9f, 0.9f, 0.2f}));
  // Half a unit across, at the system's position, drawn with the soft dot.
  bool found = false;
  for (const auto& c : list.commands)
    if (c.type == Render::CommandType::Triangles && c.sprite == world().SoftDot()) {
      found = true;
      EXPECT_EQ(list.vertices[c.firstVertex].position, (Vector2{475, 375}));
      EXPECT_EQ(list.vertices[c.firstVertex + 2].position, (Vector2{525, 425}));
    }
  EXPECT_TRUE(found);
}

class VisibilityProbe : public Component, public IVisibilityHandler {
 public:
  std::vector<std::string> events;
  void OnBecameVisible() override { events.push_back("visible"); }
  void OnBecameInvisible() override { events.push_back("invisible"); }
};

TEST_F(DrawTest, RenderersHearWhenTheyComeIntoViewAndLeaveIt) {
  MakeCamera("Main", {0, 0}, 4);
  SpriteRenderer* r = MakeSpriteObject("Item", {0, 0, 0});
  auto* probe = r->Owner()->AddComponent<VisibilityProbe>();
  EXPECT_FALSE(r->GetIsVisible());
  rt.Step(WorldTest::kFrame);
  EXPECT_TRUE(r->GetIsVisible());
  r->GetTransform()->SetPosition({20, 0, 0});
  rt.Step(WorldTest::kFrame);
  rt.Step(WorldTest::kFrame);
  EXPECT_FALSE(r->GetIsVisible());
  r->GetTransform()->SetPosition({5, 3.9f, 0});
  rt.Step(WorldTest::kFrame);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

}  // namespace
