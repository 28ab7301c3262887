// The particle effects helper: an effect removes itself once its particles have died out.
#include <gtest/gtest.h>

#include "StartupTestSupport.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/world/ParticleSystem.h"
#include "game/Core/ParticleHelper.h"

namespace {

class Particles : public StartupTest::RoadFixture {
 protected:
  void TearDown() override {
    // The runtime outlives this fixture's members: the effect must not report into them.
    if (helper) helper->DestroyEvent.Clear();
    RoadFixture::TearDown();
  }
  // One effect object "Fx": `system` is the particle system's authored fields (none: no system).
  Core::ParticleHelper* Load(const std::string& system, float delay, bool isKilled) {
    const std::string components =
        (system.empty() ? std::string() : R"({"type": "ParticleSystem", )" + system + "}, ") +
        R"({"type": "Core.ParticleHelper", "delay": )" + std::to_string(delay) +
        R"(, "isKilled": )" + (isKilled ? "true" : "false") + "}";
    WriteScene("fx", R"({"objects": [{"name": "Fx", "components": [)" + components + "]}]}");
    Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), ContentFolder());
    stepper.Runtime().Scenes().LoadSceneAsync("fx", Engine::LoadSceneMode::Single);
    if (!StepUntil([&] { return stepper.Runtime().Scenes().GetIsSceneLoaded("fx"); })) return nullptr;
    Engine::SceneObject* fx = stepper.Runtime().Scenes().GetSceneByName("fx")->Find("Fx");
    object = fx;
    helper = fx->GetComponent<Core::ParticleHelper>();
    helper->DestroyEvent.Add([this](Engine::SceneObject* o) { destroyed.push_back(o); });
    return helper.Get();
  }
  double Now() const { return Engine::Time::TimeSinceStartAsDouble(); }

  // A short burst: emits for 0.5 s, each particle lives 0.3 s.
  static constexpr const char* kShort = R"("duration": 0.5, "loop": false, "startLifetime": 0.3, "rateOverTime": 20)";
  Engine::Ref<Engine::SceneObject> object;
  Engine::Ref<Core::ParticleHelper> helper;
  std::vector<Engine::SceneObject*> destroyed;
};

TEST_F(Particles, AnEffectWithoutAParticleSystemStaysAsItIs) {
  ASSERT_NE(Load("", 0.1f, true), nullptr);
  stepper.Seconds(5);
  ASSERT_TRUE(object);
  EXPECT_TRUE(object->ActiveSelf());
  EXPECT_TRUE(destroyed.empty());
}

TEST_F(Particles, AnEffectThatIsNotKilledIsOnlyDeactivatedOnceItsParticlesAreGone) {
  ASSERT_NE(Load(kShort, 0.5f, false), nullptr);
  const double start = Now();
  ASSERT_TRUE(StepUntil([&] { return !object->ActiveSelf(); }, 600));
  // The duration, then one-second checks until no particle is left, then the delay.
  EXPECT_GE(Now() - start, 0.5 + 1.0 + 0.5 - 0.05);
  EXPECT_LT(Now() - start, 0.5 + 1.0 + 0.5 + 0.1);
  stepper.Frames(3);
  EXPECT_TRUE(object);
  EXPECT_TRUE(destroyed.empty());
}

TEST_F(Particles, AKilledEffectIsDestroyedAndTellsItsListenersOnce) {
  ASSERT_NE(Load(kShort, 0.25f, true), nullptr);
  Engine::SceneObject* raw = object.Get();
  ASSERT_TRUE(StepUntil([&] { return !object; }, 600));
  stepper.Frames(3);
  ASSERT_EQ(destroyed.size(), 1u);
  EXPECT_EQ(destroyed[0], raw);
}

TEST_F(Particles, JumpingAheadRestartsTheCheckAtOnce) {
  // A long effect: without the jump it would be checked after 5 s.
  Core::ParticleHelper* helper =
      Load(R"("duration": 5, "loop": false, "startLifetime": 0.3, "rateOverTime": 20)", 0.25f, true);
  ASSERT_NE(helper, nullptr);
  stepper.Frames(2);
  const double start = Now();
  helper->SetPlaybackTime(27);
  ASSERT_TRUE(StepUntil([&] { return !object; }, 600));
  EXPECT_LT(Now() - start, 0.5);
  EXPECT_EQ(destroyed.size(), 1u);
}

TEST_F(Particles, ThePlaybackSpeedIsTheSimulationSpeed) {
  Core::ParticleHelper* helper = Load(kShort, 0.1f, true);
  ASSERT_NE(helper, nullptr);
  helper->SetPlaybackSpeed(3);
  EXPECT_EQ(object->GetComponent<Engine::ParticleSystem>()->SimulationSpeed(), 3.0f);
}

}  // namespace
