#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"

using namespace Engine;

namespace {

class ColliderTest : public WorldTest::WorldFixture {
 protected:
  template <class T>
  T* At(const std::string& name, Vector3 position, float rotation = 0, Vector3 scale = {1, 1, 1}) {
    auto* o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(position);
    o->GetTransform()->SetEulerZ(rotation);
    o->GetTransform()->SetLocalScale(scale);
    return o->AddComponent<T>();
  }
};

struct PointCase {
  Vector2 point;
  bool inside;
};

TEST_F(ColliderTest, BoxFollowsItsTransform) {
  // 2 x 1 box, offset right by 1, on an object at (10, 0) turned a quarter and scaled twice:
  // in the world it spans x 9..11 and y 0..4 (its centre at (10, 2)).
  auto* box = At<BoxCollider2D>("Box", {10, 0, 0}, 90, {2, 2, 1});
  box->SetSize({2, 1});
  box->SetOffset({1, 0});
  const PointCase cases[] = {{{10, 2}, true}, {{9, 0}, true}, {{11, 4}, true}, {{10, 4.1f}, false},
                             {{8.9f, 2}, false}, {{10, -0.1f}, false}, {{11.5f, 1}, false}};
  for (const auto& c : cases) EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
  const Bounds b = box->GetBounds();
  WorldTest::ExpectNear(b.Min(), {9, 0, 0});
  WorldTest::ExpectNear(b.Max(), {11, 4, 0});
}

TEST_F(ColliderTest, CircleScalesByItsLargerAxis) {
  auto* circle = At<CircleCollider2D>("Circle", {0, 0, 0}, 0, {1, 3, 1});
  circle->SetRadius(1);
  circle->SetOffset({1, 0});
  const PointCase cases[] = {{{1, 0}, true}, {{1, 2.9f}, true}, {{4, 0}, true}, {{4.1f, 0}, false}, {{1, -3.1f}, false}};
  for (const auto& c : cases) EXPECT_EQ(circle->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(ColliderTest, PolygonWithRotationAndScale) {
  // An L: the notch at the top right is outside.
  auto* poly = At<PolygonCollider2D>("L", {5, 5, 0}, 180, {2, 1, 1});
  poly->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  // Turned half round and doubled in x: local (x, y) lands on (5 - 2x, 5 - y).
  const PointCase cases[] = {{{4, 4.5f}, true},  {{2, 4.5f}, true},   {{4, 3.5f}, true},
                             {{2, 3.5f}, false}, {{5.5f, 4.5f}, false}, {{3, 3.01f}, true}};
  for (const auto& c : cases) EXPECT_EQ(poly->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(ColliderTest, EdgeIsItsLineAndThickness) {
  auto* edge = At<EdgeCollider2D>("Edge", {0, 0, 0});
  edge->SetPoints({{-2, 0}, {2, 0}, {2, 2}});
  edge->SetEdgeRadius(0.25f);
  const PointCase cases[] = {{{0, 0.2f}, true}, {{0, 0.3f}, false}, {{2.2f, 1}, true}, {{1, 1}, false}};
  for (const auto& c : cases) EXPECT_EQ(edge->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(ColliderTest, NewCollidersFitTheSprite) {
  // 200 x 100 pixels at 100 a unit, pivot at the bottom-left corner.
  auto sprite = WorldTest::MakeSprite(200, 100, 100, {0, 0}, {{0, 0}, {200, 0}, {100, 100}});
  auto* o = SceneObject::Create("Item");
  o->AddComponent<SpriteRenderer>()->SetSprite(sprite.get());
  auto* box = o->AddComponent<BoxCollider2D>();
  EXPECT_EQ(box->Size(), (Vector2{2, 1}));
  EXPECT_EQ(box->Offset(), (Vector2{1, 0.5f}));
  auto* circle = o->AddComponent<CircleCollider2D>();
  EXPECT_FLOAT_EQ(circle->Radius(), 1);
  auto* poly = o->AddComponent<PolygonCollider2D>();
  EXPECT_EQ(poly->Points(), (std::vector<Vector2>{{0, 0}, {2, 0}, {1, 1}}));
  EXPECT_TRUE(poly->OverlapPoint({1, 0.5f}));
  EXPECT_FALSE(poly->OverlapPoint({0.2f, 0.9f}));  // inside the rect, outside the outline
  // A shape given in code is kept.
  auto* other = SceneObject::Create("Other");
  other->SetActive(false);
  auto* kept = other->AddComponent<BoxCollider2D>();
  kept->SetSize({5, 5});
  other->AddComponent<SpriteRenderer>()->SetSprite(sprite.get());
  other->SetActive(true);
  EXPECT_EQ(kept->Size(), (Vector2{5, 5}));
}

TEST_F(ColliderTest, OverlapPointTakesTheTopmost) {
  auto& physics = rt.System<PhysicsSystem>();
  auto* low = At<BoxCollider2D>("Low", {0, 0, 0});
  auto* high = At<BoxCollider2D>("High", {0, 0, 0});
  auto* near = At<BoxCollider2D>("Near", {0, 0, -1});
  auto* later = At<BoxCollider2D>("Later", {0, 0, 0});
  low->Owner()->AddComponent<SpriteRenderer>()->SetSortingOrder(1);
  high->Owner()->AddComponent<SpriteRenderer>()->SetSortingOrder(3);
  EXPECT_EQ(physics.OverlapPoint({0, 0}), high);
  EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<Collider2D*>{high, low, near, later}));
  high->SetEnabled(false);
  low->Owner()->SetActive(false);
  EXPECT_EQ(physics.OverlapPointAll({0, 0}), (std::vector<Collider2D*>{near, later}));
  near->GetTransform()->SetPosition({0, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), later);  // same order and z: the later in the hierarchy
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
}

TEST_F(ColliderTest, RaysFindTheFirstCollider) {
  auto* wall = At<BoxCollider2D>("Wall", {5, 0, 0});
  auto* far = At<BoxCollider2D>("Far", {9, 0, 0});
  auto* exit = At<BoxCollider2D>("Exit", {-4, 0, 0});
  exit->SetIsTrigger(true);
  auto* ring = At<CircleCollider2D>("Ring", {0, 6, 0});

  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider.Get(), wall);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  WorldTest::ExpectNear(hit.point, {4.5f, 0, 0});
  WorldTest::ExpectNear(hit.normal, {-1, 0, 0});
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4));  // too short
  EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}, 9).fraction, 0.5f, 1e-4f);

  hit = Physics2D::Raycast({0, 0}, {-1, 0});  // triggers are hit too
  EXPECT_EQ(hit.collider.Get(), exit);
  hit = Physics2D::Raycast({0, 0}, {0, 2});
  EXPECT_EQ(hit.collider.Get(), ring);
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
  hit = Physics2D::Raycast({5, 0}, {1, 0});  // starting inside: at once
  EXPECT_EQ(hit.collider.Get(), wall);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_FALSE(Physics2D::Raycast({0, -3}, {1, 0}));

  std::vector<Collider2D*> all;
  for (auto& h : Physics2D::RaycastAll({0, 0}, {1, 0})) all.push_back(h.collider.Get());
  EXPECT_EQ(all, (std::vector<Collider2D*>{wall, far}));

  // A hit record turns to none when its collider goes.
  hit = Physics2D::Raycast({0, 0}, {1, 0});
  SceneObject::DestroyImmediate(wall->Owner());
  EXPECT_FALSE(hit);
}

TEST_F(ColliderTest, RayIntersectionPicksTheTopmostAtTheRaysPoint) {
  Camera* cam = MakeCamera("Main", {0, 0}, 4);
  auto* back = At<BoxCollider2D>("Back", {0, 0, 5});
  auto* front = At<BoxCollider2D>("Front", {0, 0, 1});
  auto* behind = At<BoxCollider2D>("Behind", {0, 0, -20});
  const Ray ray = cam->ScreenPointToRay({500, 400, 0});
  RaycastHit2D hit = Physics2D::GetRayIntersection(ray);
  EXPECT_EQ(hit.collider.Get(), front);
  EXPECT_NEAR(hit.distance, 11 - cam->NearClipPlane(), 1e-4f);
  back->Owner()->AddComponent<SpriteRenderer>()->SetSortingOrder(2);
  EXPECT_EQ(Physics2D::GetRayIntersection(ray).collider.Get(), back);
  EXPECT_FALSE(Physics2D::GetRayIntersection(ray, 5));
  EXPECT_FALSE(Physics2D::GetRayIntersection(cam->ScreenPointToRay({900, 400, 0})));
  (void)behind;
}

}  // namespace
