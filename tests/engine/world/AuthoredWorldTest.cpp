#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/authoring/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/world/Collider2D.h"
#include "engine/world/ParticleSystem.h"
#include "tests/engine/authoring/ContentFolder.h"

using namespace Engine;

namespace {

class AuthoredWorldTest : public WorldTest::WorldFixture {
 protected:
  AuthoredWorldTest() { rt.System<ResourceSystem>().SetContentRoot(content.Root()); }

  // An opaque picture of w x h pixels.
  void WritePicture(const std::string& relative, int w, int h) {
    const auto file = content.Root() / relative;
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  SceneObject* Build(const std::string& json) {
    content.Write("Resources/Test/World.json", json);
    auto* tpl = Resources::Load<Template>("Test/World");
    return tpl ? Instantiate(*tpl) : nullptr;
  }

  AuthoringTest::ContentFolder content;
  AuthoringTest::LogCapture log;
};

TEST_F(AuthoredWorldTest, ComponentsReadTheirFields) {
  WritePicture("Resources/Items/key.png", 200, 100);
  content.Write("Resources/Items/key.png.json", R"({"outline": [[0, 0], [200, 0], [100, 100]]})");
  SceneObject* root = Build(R"({"$template": {"name": "World", "children": [
    {"name": "Main Camera", "components": [
      {"type": "Transform", "position": [0, 0, -10]},
      {"type": "Camera", "orthographicSize": 8, "tag": "MainCamera", "depth": -1, "backgroundColor": "#102030",
       "rect": [0, 0, 0.5, 1], "receivesPointer": true}]},
    {"name": "Item", "components": [
      {"type": "Transform", "position": [1, 2, 0]},
      {"type": "SpriteRenderer", "sprite": "Items/key", "sortingOrder": 4, "color": [1, 0.5, 0.5, 1], "flipX": true},
      {"type": "PolygonCollider2D", "fromSprite": true},
      {"type": "BoxCollider2D", "size": [2, 3], "offset": [0.5, 0], "isTrigger": true}]},
    {"name": "Edge", "components": [
      {"type": "EdgeCollider2D", "points": [[0, 0], [1, 1]], "edgeRadius": 0.1},
      {"type": "CircleCollider2D", "radius": 2}]},
    {"name": "Fx", "components": [
      {"type": "ParticleSystem", "duration": 2, "loop": false, "startLifetime": [0.5, 1], "startSize": 0.2,
       "startColor": ["#ff0000", "#00ff00"], "bursts": [{"time": 0, "count": 3}], "rateOverTime": 0,
       "colorOverLifetime": [[1, "#ffffff00"], [0, "#ffffffff"]], "sortingOrder": 9, "seed": 4,
       "playOnAwake": false, "simulationSpace": 1}]}]}})");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(log.Count(LogType::Warning), 0) << log.Texts(LogType::Warning).front();

  auto* cam = root->Find("Main Camera")->GetComponent<Camera>();
  EXPECT_EQ(Camera::Main(), cam);
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 8);
  EXPECT_FLOAT_EQ(cam->Depth(), -1);
  EXPECT_EQ(cam->GetRect(), (Rect{0, 0, 0.5f, 1}));
  EXPECT_TRUE(cam->GetIsReceivingPointer());
  EXPECT_NEAR(cam->BackgroundColor().g, 0x20 / 255.0f, 1e-4f);

  SceneObject* item = root->Find("Item");
  auto* r = item->GetComponent<SpriteRenderer>();
  ASSERT_NE(r->GetSprite(), nullptr);
  EXPECT_EQ(r->SortingOrder(), 4);
  EXPECT_TRUE(r->FlipX());
  EXPECT_EQ(r->GetColor(), (Color{1, 0.5f, 0.5f, 1}));
  auto* poly = item->GetComponent<PolygonCollider2D>();
  EXPECT_EQ(poly->Points(), (std::vector<Vector2>{{-1, -0.5f}, {1, -0.5f}, {0, 0.5f}}));
  auto* box = item->GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->Size(), (Vector2{2, 3}));
  EXPECT_EQ(box->Offset(), (Vector2{0.5f, 0}));
  EXPECT_TRUE(box->GetIsTrigger());

  SceneObject* edgeObject = root->Find("Edge");
  auto* edge = edgeObject->GetComponent<EdgeCollider2D>();
  EXPECT_EQ(edge->Points(), (std::vector<Vector2>{{0, 0}, {1, 1}}));
  EXPECT_FLOAT_EQ(edge->EdgeRadius(), 0.1f);
  EXPECT_FLOAT_EQ(edgeObject->GetComponent<CircleCollider2D>()->Radius(), 2);

  auto* fx = root->Find("Fx")->GetComponent<ParticleSystem>();
  EXPECT_FALSE(fx->GetIsPlaying());
  EXPECT_FLOAT_EQ(fx->main.duration, 2);
  EXPECT_FALSE(fx->main.loop);
  EXPECT_FLOAT_EQ(fx->main.startLifetime.min, 0.5f);
  EXPECT_FLOAT_EQ(fx->main.startLifetime.max, 1);
  EXPECT_EQ(fx->main.startColor.max, (Color{0, 1, 0, 1}));
  EXPECT_EQ(fx->main.simulationSpace, ParticleSimulationSpace::World);
  ASSERT_EQ(fx->colorOverLifetime.keys.size(), 2u);
  EXPECT_FLOAT_EQ(fx->colorOverLifetime.keys[0].time, 0);  // kept in time order
  EXPECT_EQ(fx->renderer.sortingOrder, 9);
  fx->Play();
  rt.Step(WorldTest::kFrame);
  EXPECT_EQ(fx->ParticleCount(), 3);
}

TEST_F(AuthoredWorldTest, MalformedFieldsAreReportedAndLeftOut) {
  SceneObject* root = Build(R"({"$template": {"name": "World", "components": [
    {"type": "Camera", "rect": [0, 1], "orthographicSize": 3},
    {"type": "PolygonCollider2D", "points": [[0, 0], [1]]},
    {"type": "ParticleSystem", "startSpeed": "fast", "playOnAwake": false}]}})");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Has(LogType::Warning, "a viewport rect is [x, y, width, height]"));
  EXPECT_TRUE(log.Has(LogType::Warning, "a point is [x, y]"));
  EXPECT_TRUE(log.Has(LogType::Warning, "a range is a number or [min, max]"));
  EXPECT_EQ(root->GetComponent<Camera>()->GetRect(), (Rect{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(root->GetComponent<Camera>()->OrthographicSize(), 3);
  EXPECT_TRUE(root->GetComponent<PolygonCollider2D>()->Points().empty());
  EXPECT_FLOAT_EQ(root->GetComponent<ParticleSystem>()->main.startSpeed.min, 5);
}

}  // namespace
