#include <gtest/gtest.h>

#include <optional>

#include "WorldFixture.h"

using namespace Engine;
using WorldTest::ExpectNear;

namespace {

class CameraTest : public WorldTest::WorldFixture {};

TEST_F(CameraTest, MapsTheViewOntoTheScreen) {
  // 1000 x 800 pixels, 4 units up and down: 100 pixels a unit, 5 units left and right.
  Camera* cam = MakeCamera("Main", {0, 0}, 4);
  EXPECT_FLOAT_EQ(cam->Aspect(), 1.25f);
  ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {500, 400, 10});
  ExpectNear(cam->WorldToScreenPoint({5, 4, 0}), {1000, 800, 10});
  ExpectNear(cam->WorldToScreenPoint({-5, -4, 2}), {0, 0, 12});
  ExpectNear(cam->ScreenToWorldPoint({250, 600, 0}), {-2.5f, 2, -10});
  ExpectNear(cam->ScreenToViewportPoint({250, 600, 3}), {0.25f, 0.75f, 3});
  ExpectNear(cam->ViewportToWorldPoint({1, 0, 10}), {5, -4, 0});

  cam->GetTransform()->SetPosition({3, -1, -10});
  ExpectNear(cam->WorldToScreenPoint({3, -1, 0}), {500, 400, 10});
}

struct CameraCase {
  const char* name;
  Vector2 position;
  float size;
  float rotation;
  Rect viewport;
  std::optional<Rect> target;
};

TEST_F(CameraTest, ConversionsRoundTrip) {
  const CameraCase cases[] = {
      {"plain", {0, 0}, 8, 0, {0, 0, 1, 1}, std::nullopt},
      {"moved", {3, -2}, 5, 0, {0, 0, 1, 1}, std::nullopt},
      {"turned", {1, 1}, 5, 30, {0, 0, 1, 1}, std::nullopt},
      {"left half", {-12, 0}, 6, 0, {0, 0, 0.5f, 1}, std::nullopt},
      {"right half", {12, 0}, 6, 0, {0.5f, 0, 0.5f, 1}, std::nullopt},
      {"lens", {2, 3}, 1.5f, 0, {0, 0, 1, 1}, Rect{600, 100, 200, 100}},
      {"part of a target", {0, 0}, 2, 10, {0.25f, 0.25f, 0.5f, 0.5f}, Rect{100, 100, 400, 400}},
  };
  const Vector3 worlds[] = {{0, 0, 0}, {2.5f, -1.25f, 0}, {-7, 3, 4}, {0.1f, 0.2f, -3}};
  const Vector3 screens[] = {{0, 0, 10}, {640, 400, 10}, {999, 1, 2}, {123, 456, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* cam = MakeCamera(c.name, c.position, c.size);
    cam->GetTransform()->SetEulerZ(c.rotation);
    cam->SetRect(c.viewport);
    cam->SetTargetRect(c.target);
    for (Vector3 w : worlds) {
      ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w)), w);
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w)), w);
    }
    for (Vector3 s : screens) {
      ExpectNear(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(s)), s);
      ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 2e-3f);
    }
    // The camera's own position is the middle of its pixel rect.
    const Rect px = cam->PixelRect();
    const Vector3 middle = cam->WorldToScreenPoint({c.position.x, c.position.y, 0});
    EXPECT_NEAR(middle.x, px.x + px.width / 2, 1e-3f);
    EXPECT_NEAR(middle.y, px.y + px.height / 2, 1e-3f);
    cam->SetEnabled(false);
  }
}

TEST_F(CameraTest, ViewportRectsSplitTheScreen) {
  Camera* left = MakeCamera("Left", {-12.8f, 0}, 8);
  left->SetRect({0, 0, 0.5f, 1});
  Camera* right = MakeCamera("Right", {12.8f, 0}, 8, false);
  right->SetRect({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(left->PixelRect(), (Rect{0, 0, 500, 800}));
  EXPECT_EQ(right->PixelRect(), (Rect{500, 0, 500, 800}));
  EXPECT_FLOAT_EQ(right->Aspect(), 0.625f);
  // The same place of each half shows the same place of each copy.
  ExpectNear(left->ViewportToWorldPoint({0.25f, 0.5f, 10}), {-12.8f - 2.5f, 0, 0});
  ExpectNear(right->ViewportToWorldPoint({0.25f, 0.5f, 10}), {12.8f - 2.5f, 0, 0});
  ExpectNear(right->ScreenToViewportPoint({750, 400, 0}), {0.5f, 0.5f, 0});
  ExpectNear(left->ScreenToViewportPoint({750, 400, 0}), {1.5f, 0.5f, 0});
  // A rect reaching past the screen is cut at its edge.
  right->SetRect({0.5f, 0, 1, 1});
  EXPECT_EQ(right->PixelRect(), (Rect{500, 0, 500, 800}));
}

TEST_F(CameraTest, TargetRectReplacesTheScreen) {
  Camera* lens = MakeCamera("Lens", {2, 1}, 1, false);
  lens->SetTargetRect(Rect{600, 100, 200, 100});
  EXPECT_EQ(lens->PixelRect(), (Rect{600, 100, 200, 100}));
  EXPECT_FLOAT_EQ(lens->Aspect(), 2.0f);
  ExpectNear(lens->WorldToScreenPoint({2, 1, 0}), {700, 150, 10});
  ExpectNear(lens->WorldToScreenPoint({4, 2, 0}), {800, 200, 10});
  ExpectNear(lens->ScreenToWorldPoint({600, 100, 10}), {0, 0, 0});
  lens->SetTargetRect(std::nullopt);
  EXPECT_EQ(lens->PixelRect(), (Rect{0, 0, 1000, 800}));
}

TEST_F(CameraTest, TurnedCameraTurnsTheView) {
  Camera* cam = MakeCamera("Main", {0, 0}, 4);
  cam->GetTransform()->SetEulerZ(90);
  // Turned a quarter to the left, the camera's right is the world's up.
  ExpectNear(cam->WorldToScreenPoint({0, 1, 0}), {600, 400, 10});
  ExpectNear(cam->WorldToScreenPoint({1, 0, 0}), {500, 300, 10});
}

TEST_F(CameraTest, RaysLeaveTheNearPlaneAlongTheView) {
  Camera* cam = MakeCamera("Main", {1, 2}, 4);
  const Ray r = cam->ScreenPointToRay({500, 400, 0});
  ExpectNear(r.origin, {1, 2, -10 + cam->NearClipPlane()});
  ExpectNear(r.direction, {0, 0, 1});
  ExpectNear(r.GetPoint(10 - cam->NearClipPlane()), {1, 2, 0});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraMarkedMain) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* other = MakeCamera("Other", {0, 0}, 4, false);
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* main = MakeCamera("Main", {0, 0}, 4);
  Camera* spare = MakeCamera("Spare", {0, 0}, 4);
  EXPECT_EQ(Camera::Main(), main);
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), spare);
  spare->Owner()->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  other->SetDepth(-1);
  main->SetEnabled(true);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{other, main}));
}

}  // namespace
