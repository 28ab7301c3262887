#include <gtest/gtest.h>

#include "engine/async/Async.h"
#include "engine/async/EngineAwaits.h"
#include "engine/core/Time.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweening.h"
#include "testkit/Stepper.h"

using namespace Engine;

namespace {
std::vector<std::string>* g_events = nullptr;

// What the game's application service does: await the load, then make the scene active.
// By value: a coroutine outlives the caller's temporaries.
Task<void> LoadAndActivate(std::string name) {
  auto op = Runtime::Current().Scenes().LoadSceneAsync(name, LoadSceneMode::Additive);
  co_await Tasks::ToTask(op);
  g_events->push_back("resumed@" + std::to_string(Time::FrameCount()));
  Runtime::Current().Scenes().SetActiveScene(Runtime::Current().Scenes().GetSceneByName(name));
}

Task<void> AwaitTween(float* value, bool* completed) {
  auto t = Tweening::To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.3f);
  *completed = co_await Tasks::ToTask(t);
}
}  // namespace

TEST(EngineAwaits, SceneLoadResumesInTheNextFrameAfterLoadedEvent) {
  Testkit::Stepper s;
  std::vector<std::string> events;
  g_events = &events;
  auto& sm = s.Runtime().Scenes();
  sm.SetBuilder([](const std::string&, std::vector<std::unique_ptr<SceneObject>>& roots, std::string&) {
    roots.emplace_back(SceneObject::CreateDetached("root"));
    return true;
  });
  sm.CreateScene("boot");
  sm.sceneLoaded.Add([&](Scene& sc, LoadSceneMode) { events.push_back("loaded " + sc.Name() + "@" + std::to_string(Time::FrameCount())); });
  sm.activeSceneChanged.Add([&](Scene*, Scene* b) { events.push_back("active " + b->Name()); });
  auto task = LoadAndActivate("next");
  s.Frames(3);
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded next@1", "resumed@2", "active next"}));
  g_events = nullptr;
}

TEST(EngineAwaits, TweenAwaitEndsWithCompletionOrDeath) {
  Testkit::Stepper s;
  s.SetDeltaTime(0.1f);
  float v = 0;
  bool completed = false;
  auto task = AwaitTween(&v, &completed);
  s.Frames(2);
  EXPECT_EQ(task.Status(), TaskStatus::Pending);
  s.Frames(2);
  EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(v, 1.0f);

  float w = 0;
  auto t = Tweening::To([&w] { return w; }, [&w](float x) { w = x; }, 1.0f, 1.0f);
  auto killed = Tasks::ToTask(t);
  t.Kill();
  s.Frames(1);
  ASSERT_EQ(killed.Status(), TaskStatus::Succeeded);
  EXPECT_FALSE(killed.Result());
}
