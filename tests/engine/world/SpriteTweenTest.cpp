#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/tween/Tweening.h"
#include "engine/world/SpriteTweens.h"

using namespace Engine;

namespace {

class SpriteTweenTest : public WorldTest::WorldFixture {};

TEST_F(SpriteTweenTest, FadeAndColourDieWithTheRenderer) {
  SpriteRenderer* r = MakeSpriteObject("Shield", {0, 0, 0});
  Tweening::DoFade(r, 0, 0.4f).SetEase(Tweening::Ease::Linear);
  rt.StepFrames(2, WorldTest::kFrame);
  EXPECT_NEAR(r->GetAlpha(), 0.5f, 1e-4f);
  rt.StepFrames(3, WorldTest::kFrame);
  EXPECT_FLOAT_EQ(r->GetAlpha(), 0);

  Tweening::DoColor(r, Color{0, 0, 0, 1}, 1);
  EXPECT_TRUE(Tweening::GetIsTweening(r));
  SceneObject::Destroy(r->Owner());
  rt.StepFrames(2, WorldTest::kFrame);
  EXPECT_EQ(Tweening::Manager().TotalActiveTweens(), 0);
  EXPECT_FALSE(Tweening::DoFade(nullptr, 1, 1).GetIsActive());
}

}  // namespace
