#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"

using namespace Engine;
using namespace Engine::Tweening;

namespace {

class ShortcutsTest : public TweenTesting::TweenFixture {
 protected:
  Transform* NewTransform(SceneObject* parent = nullptr) { return SceneObject::Create("t", parent)->GetTransform(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

}  // namespace

TEST_F(ShortcutsTest, MovesInWorldAndLocalSpace) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform()->SetLocalPosition({10, 0, 0});
  Transform* t = NewTransform(parent);
  DoMove(t, {20, 4, 0}, 1).SetEase(Ease::Linear);
  Steps(5);
  ExpectNear(t->Position(), {15, 2, 0});
  ExpectNear(t->LocalPosition(), {5, 2, 0});

  Transform* u = NewTransform();
  u->SetLocalPosition({1, 2, 3});
  DoLocalMoveX(u, 5, 0.5f);
  DoLocalMoveY(u, -2, 1);  // two axes of one property at once
  Steps(5);
  EXPECT_NEAR(u->LocalPosition().x, 5, 1e-5);
  Steps(5);
  ExpectNear(u->LocalPosition(), {5, -2, 3});
}

TEST_F(ShortcutsTest, ScalesAndLayoutRects) {
  Transform* t = NewTransform();
  DoScale(t, 0.0f, 1).SetEase(Ease::Linear);
  SceneObject* ui = SceneObject::Create("panel", nullptr, true);
  LayoutRect* r = ui->GetLayoutRect();
  ASSERT_NE(r, nullptr);
  r->SetLocalPosition({0, 0, 2});
  DoAnchorPos3D(r, {100, 50, 6}, 1).SetEase(Ease::Linear);
  DoSizeDelta(r, {300, 40}, 1).SetEase(Ease::Linear);
  Steps(5);
  ExpectNear(t->LocalScale(), {0.5f, 0.5f, 0.5f});
  EXPECT_NEAR(r->AnchoredPosition().x, 50, 1e-4);
  EXPECT_NEAR(r->LocalPosition().z, 4, 1e-4);
  EXPECT_NEAR(r->SizeDelta().x, 200, 1e-4);
  Steps(5);
  EXPECT_EQ(r->AnchoredPosition(), (Vector2{100, 50}));
  EXPECT_EQ(AnchoredPosition3D(*r), (Vector3{100, 50, 6}));
  EXPECT_EQ(r->SizeDelta(), (Vector2{300, 40}));
}

TEST_F(ShortcutsTest, RotationsTakeTheShortWayOrTheWholeDifference) {
  struct Case {
    float from, to;
    RotateMode mode;
    float half, end;
  };
  const Case cases[] = {
      {350, 10, RotateMode::Fast, 360, 370},          {350, 10, RotateMode::FastBeyond360, 180, 10},
      {0, 360, RotateMode::Fast, 0, 0},               {0, 360, RotateMode::FastBeyond360, 180, 360},
      {309, 258, RotateMode::FastBeyond360, 283.5f, 258}, {30, 300, RotateMode::Fast, -15, -60},
  };
  for (const auto& c : cases) {
    Transform* t = NewTransform();
    t->SetLocalEulerZ(c.from);
    DoLocalRotate(t, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
    Steps(5);
    EXPECT_NEAR(t->LocalEulerZ(), c.half, 1e-3) << c.from << " to " << c.to << " " << ToString(c.mode);
    Steps(5);
    EXPECT_NEAR(t->LocalEulerZ(), c.end, 1e-3) << c.from << " to " << c.to << " " << ToString(c.mode);
  }
}

TEST_F(ShortcutsTest, PunchesSwingOutAndSettleOnTheStart) {
  struct Case {
    int vibrato;
    float elasticity;
    bool dipsBelow;
  };
  for (const Case c : {Case{1, 1, false}, Case{10, 1, true}, Case{10, 0, false}}) {
    Transform* t = NewTransform();
    DoPunchScale(t, {0.5f, 0.5f, 0.5f}, 1, c.vibrato, c.elasticity);
    float low = 1, high = 1;
    for (int i = 0; i < 100; ++i) {
      rt.Step(0.01f);
      low = std::min(low, t->LocalScale().x);
      high = std::max(high, t->LocalScale().x);
    }
    EXPECT_EQ(t->LocalScale(), Vector3::One());
    EXPECT_GT(high, 1.3f);
    EXPECT_LE(high, 1.5f + 1e-5f);
    EXPECT_EQ(low < 1 - 1e-4f, c.dipsBelow) << c.vibrato << " " << c.elasticity;
  }

  Transform* r = NewTransform();
  r->SetLocalEulerZ(15);
  DoPunchRotation(r, {0, 0, 30}, 0.5f, 1, 1);
  Step();
  EXPECT_GT(r->LocalEulerZ(), 15.0f);
  Steps(4);
  EXPECT_EQ(r->LocalEulerZ(), 15.0f);
}

TEST_F(ShortcutsTest, ShakesStayWithinTheirStrengthRepeatWithASeedAndEndOnTheStart) {
  auto run = [&](std::uint32_t seed) {
    Manager().SetRandomSeed(seed);
    Transform* t = NewTransform();
    t->SetLocalPosition({2, 3, 1});
    DoShakePosition(t, 1, Vector3{0.25f, 0, 0}, 5, 90, false, true);
    std::vector<float> xs;
    for (int i = 0; i < 10; ++i) {
      Step();
      const Vector3 p = t->LocalPosition();
      EXPECT_EQ(p.y, 3.0f);
      EXPECT_EQ(p.z, 1.0f);
      EXPECT_LE(std::fabs(p.x - 2), 0.25f + 1e-5f);
      xs.push_back(p.x);
    }
    EXPECT_EQ(t->LocalPosition(), (Vector3{2, 3, 1}));
    return xs;
  };
  const auto a = run(7);
  const auto b = run(7);
  const auto c = run(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  float widest = 0;
  for (float x : a) widest = std::max(widest, std::fabs(x - 2));
  EXPECT_GT(widest, 0.05f);

  Transform* t = NewTransform();
  t->SetLocalPosition({0.4f, 0.6f, 0});
  DoShakePosition(t, 0.5f, 3.0f, 10, 90, true);
  for (int i = 0; i < 5; ++i) {
    Step();
    EXPECT_EQ(t->LocalPosition().x, std::nearbyint(t->LocalPosition().x));
  }
}

TEST_F(ShortcutsTest, ANullTargetGivesAnEmptyHandle) {
  Tween t = DoMove(nullptr, {1, 1, 1}, 1);
  EXPECT_FALSE(t.GetIsActive());
  EXPECT_TRUE(t.GetIsFinished());
  EXPECT_EQ(CountLogs(LogLevel::Warning), 1);
}
