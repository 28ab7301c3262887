#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "WorldFixture.h"
#include "engine/world/ParticleSystem.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"

using namespace Engine;

namespace {

class ParticleTest : public WorldTest::WorldFixture {
 protected:
  // Set up while its object is inactive, then woken, so playing on awake sees the settings.
  ParticleSystem* Make(const std::function<void(ParticleSystem&)>& setup, SceneObject* parent = nullptr) {
    auto* o = SceneObject::Create("Fx", parent);
    o->SetActive(false);
    auto* p = o->AddComponent<ParticleSystem>();
    p->main.startSpeed = 0;
    p->emission.rateOverTime = 0;
    setup(*p);
    o->SetActive(true);
    return p;
  }
  void Frames(int n) { rt.StepFrames(n, WorldTest::kFrame); }
};

TEST_F(ParticleTest, AnEffectEndsWhenItsLastParticleDies) {
  ParticleSystem* p = Make([](ParticleSystem& s) {
    s.main.duration = 1;
    s.main.loop = false;
    s.main.startLifetime = 0.5f;
    s.emission.bursts = {{0, 5}, {0.55f, 2}};
  });
  EXPECT_TRUE(p->GetIsPlaying());
  Frames(1);
  EXPECT_EQ(p->ParticleCount(), 5);
  Frames(5);  // 0.6 s: the first five have lived their half second; the later burst lives
  EXPECT_EQ(p->ParticleCount(), 2);
  Frames(4);  // 1 s: emission is over, two particles are still alive
  EXPECT_FALSE(p->GetIsEmitting());
  EXPECT_TRUE(p->IsAlive());
  EXPECT_TRUE(p->GetIsPlaying());
  Frames(1);
  EXPECT_EQ(p->ParticleCount(), 0);
  EXPECT_FALSE(p->IsAlive());
  EXPECT_FALSE(p->GetIsPlaying());
  EXPECT_TRUE(p->GetIsStopped());
}

TEST_F(ParticleTest, RateDelayAndLoop) {
  ParticleSystem* p = Make([](ParticleSystem& s) {
    s.main.duration = 1;
    s.main.startDelay = 0.25f;
    s.main.startLifetime = 10;
    s.emission.rateOverTime = 10;
  });
  Frames(3);
  EXPECT_EQ(p->ParticleCount(), 0);  // still waiting
  Frames(10);
  EXPECT_EQ(p->ParticleCount(), 10);
  Frames(5);  // looping: it goes on emitting
  EXPECT_EQ(p->ParticleCount(), 15);
  EXPECT_NEAR(p->Time(), 0.55f, 1e-3f);
}

TEST_F(ParticleTest, TheQualityLevelScalesEveryCountByItsShare) {
  // Counts of a burst of 7, an Emit(3), a second of 20 a second, and a cap of 10 under a burst of 40.
  struct Row {
    const char* level;
    int burst, emitted, byRate, capped;
  };
  const Row rows[] = {{"Very Low", 2, 1, 5, 3}, {"Low", 4, 2, 10, 5}, {"Medium", 5, 2, 15, 8},
                      {"High", 7, 3, 20, 10},   {"Very High", 7, 3, 20, 10}, {"Ultra", 7, 3, 20, 10}};
  Platform platform(std::make_unique<HeadlessPlatformBackend>(HeadlessPlatformBackend::Config::Desktop()));
  Platform::SetCurrent(&platform);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.level);
    const auto& names = platform.QualitySettings().Names();
    const auto at = std::find(names.begin(), names.end(), row.level);
    ASSERT_NE(at, names.end());
    ASSERT_TRUE(platform.QualitySettings().SetLevel(static_cast<int>(at - names.begin())));
    auto once = [](ParticleSystem& s) {
      s.main.duration = 1;
      s.main.loop = false;
      s.main.startLifetime = 10;
    };
    ParticleSystem* burst = Make([&](ParticleSystem& s) {
      once(s);
      s.emission.bursts = {{0, 7}};
    });
    ParticleSystem* rate = Make([&](ParticleSystem& s) {
      once(s);
      s.main.duration = 5;  // still emitting after the second counted
      s.emission.rateOverTime = 20;
    });
    ParticleSystem* capped = Make([&](ParticleSystem& s) {
      once(s);
      s.main.maxParticles = 10;
      s.emission.bursts = {{0, 40}};
    });
    Frames(1);
    EXPECT_EQ(burst->ParticleCount(), row.burst);
    EXPECT_EQ(capped->ParticleCount(), row.capped);
    burst->Emit(3);
    EXPECT_EQ(burst->ParticleCount(), row.burst + row.emitted);
    Frames(9);
    EXPECT_EQ(rate->ParticleCount(), row.byRate);
    for (ParticleSystem* p : {burst, rate, capped}) SceneObject::Destroy(p->Owner());
    Frames(1);
  }
  Platform::SetCurrent(nullptr);
}

TEST_F(ParticleTest, StopLetsParticlesFinishOrClearsThem) {
  ParticleSystem* p = Make([](ParticleSystem& s) {
    s.main.startLifetime = 1;
    s.emission.rateOverTime = 10;
  });
  Frames(5);
  const int living = p->ParticleCount();
  EXPECT_GT(living, 0);
  p->Stop();
  EXPECT_FALSE(p->GetIsPlaying());
  EXPECT_TRUE(p->IsAlive());
  Frames(3);
  EXPECT_EQ(p->ParticleCount(), living);  // none born, none old enough yet
  Frames(8);
  EXPECT_FALSE(p->IsAlive());

  p->Play();
  Frames(5);
  EXPECT_GT(p->ParticleCount(), 0);
  p->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(p->ParticleCount(), 0);
  EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleTest, SimulateJumpsAheadThenPauses) {
  ParticleSystem* p = Make([](ParticleSystem& s) {
    s.main.duration = 2;
    s.main.loop = false;
    s.main.startLifetime = 1;
    s.emission.rateOverTime = 10;
  });
  p->Simulate(0.35f);
  EXPECT_EQ(p->ParticleCount(), 3);
  EXPECT_TRUE(p->GetIsPaused());
  Frames(3);
  EXPECT_EQ(p->ParticleCount(), 3);
  // Far past its end without restarting (a hint effect hurried away): nothing is left.
  p->Simulate(27, true, false);
  p->Play();
  EXPECT_FALSE(p->IsAlive());
}

TEST_F(ParticleTest, PauseHoldsAndSpeedScales) {
  ParticleSystem* p = Make([](ParticleSystem& s) {
    s.main.startLifetime = 10;
    s.emission.rateOverTime = 10;
  });
  Frames(5);
  EXPECT_EQ(p->ParticleCount(), 5);
  p->Pause();
  Frames(5);
  EXPECT_EQ(p->ParticleCount(), 5);
  EXPECT_FALSE(p->GetIsPlaying());
  p->Play();
  p->SetSimulationSpeed(3);
  Frames(5);
  EXPECT_EQ(p->ParticleCount(), 20);
}

TEST_F(ParticleTest, ChildrenPlayAndLiveWithTheParent) {
  ParticleSystem* parent = Make([](ParticleSystem& s) {
    s.main.playOnAwake = false;
    s.main.startLifetime = 1;
  });
  ParticleSystem* child = Make(
      [](ParticleSystem& s) {
        s.main.playOnAwake = false;
        s.main.loop = false;
        s.main.duration = 0.5f;
        s.main.startLifetime = 1;
        s.emission.bursts = {{0, 1}};
      },
      parent->Owner());
  parent->Play();
  EXPECT_TRUE(child->GetIsPlaying());
  parent->Stop(false);
  Frames(8);  // the parent stopped at once; the child's particle lives a second
  EXPECT_FALSE(parent->IsAlive(false));
  EXPECT_TRUE(parent->IsAlive());
  Frames(3);
  EXPECT_FALSE(parent->IsAlive());
}

TEST_F(ParticleTest, RangesComeFromTheSeededSource) {
  auto setup = [](std::uint32_t seed) {
    return [seed](ParticleSystem& s) {
      s.seed = seed;
      s.main.startSpeed = MinMax(1, 3);
      s.main.startSize = MinMax(0.1f, 0.5f);
      s.main.startLifetime = MinMax(1, 2);
      s.main.gravityModifier = 1;
      s.shape.radius = 1;
      s.emission.bursts = {{0, 20}};
    };
  };
  ParticleSystem* a = Make(setup(7));
  ParticleSystem* b = Make(setup(7));
  ParticleSystem* c = Make(setup(8));
  Frames(4);
  ASSERT_EQ(a->ParticleCount(), 20);
  bool differs = false;
  for (int i = 0; i < 20; ++i) {
    const auto& pa = a->Particles()[static_cast<std::size_t>(i)];
    const auto& pb = b->Particles()[static_cast<std::size_t>(i)];
    EXPECT_EQ(pa.position, pb.position);
    EXPECT_EQ(pa.size, pb.size);
    EXPECT_GE(pa.size, 0.1f);
    EXPECT_LE(pa.size, 0.5f);
    EXPECT_GE(pa.lifetime, 1);
    EXPECT_LE(pa.lifetime, 2);
    differs = differs || pa.position != c->Particles()[static_cast<std::size_t>(i)].position;
  }
  EXPECT_TRUE(differs);
}

TEST_F(ParticleTest, ColourFadesOverLifetimeAndGravityPulls) {
  ParticleSystem* p = Make([](ParticleSystem& s) {
    s.main.startLifetime = 1;
    s.main.gravityModifier = 2;
    s.main.startColor = {Color{1, 0, 0, 1}, Color{1, 0, 0, 1}};
    s.colorOverLifetime.keys = {{0, Color::White()}, {1, Color{1, 1, 1, 0}}};
    s.emission.bursts = {{0, 1}};
  });
  Frames(1);
  Frames(5);  // half its life
  ASSERT_EQ(p->ParticleCount(), 1);
  const Color c = p->ParticleColor(p->Particles()[0]);
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_FLOAT_EQ(c.g, 0);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  EXPECT_NEAR(p->Particles()[0].velocity.y, -9.81f, 1e-3f);  // twice the pull for half a second
}

}  // namespace
