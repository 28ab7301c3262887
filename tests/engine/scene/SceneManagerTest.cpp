/*
 * Checks the order and timing of scene loading and unloading. A builder stands in for scene files
 * and gives each scene one root with a component that writes its lifecycle calls to a shared log,
 * to which the scene manager's events are added. Tests request an operation, step the runtime, and
 * compare the log with the exact expected sequence. Nothing is finished when the request returns,
 * so a step has to come before the result is looked at.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"

using namespace Engine;

namespace {
// The components are made inside the builder and have no link to the fixture, so they reach the
// current test's log through this pointer. It is null outside a test.
std::vector<std::string>* g_log = nullptr;

class Probe : public Component {
 protected:
  void Awake() override { Log(Owner()->GetScene()->Name() + ".Awake"); }
  void Start() override { Log(Owner()->GetScene()->Name() + ".Start"); }
  // Uses the object's name rather than the scene's, so the entry for scene "b" reads
  // "destroy.b-root".
  void OnDestroy() override { Log("destroy." + Owner()->Name()); }
  static void Log(std::string s) {
    if (g_log) g_log->push_back(std::move(s));
  }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    // Returning false with the error text filled in makes the load fail. On success the root is
    // handed over in a unique_ptr, so the list owns it from then on.
    rt.Scenes().SetBuilder([this](const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots,
                                  std::string& error) {
      if (name == "missing") {
        error = "no such scene";
        return false;
      }
      auto* o = SceneObject::CreateDetached(name + "-root");
      o->AddComponent<Probe>();
      roots.emplace_back(o);
      return true;
    });
    sm().sceneLoaded.Add([this](Scene& s, LoadSceneMode) { log.push_back("loaded " + s.Name()); });
    sm().sceneUnloaded.Add([this](Scene& s) { log.push_back("unloaded " + s.Name()); });
    sm().activeSceneChanged.Add([this](Scene* a, Scene* b) {
      log.push_back("active " + (a ? a->Name() : std::string("-")) + ">" + (b ? b->Name() : std::string("-")));
    });
  }
  // Runs before the members are destroyed, so components that are torn down together with the
  // runtime no longer write to the log.
  void TearDown() override { g_log = nullptr; }
  SceneManager& sm() { return rt.Scenes(); }
  std::vector<std::string> log;
  Runtime rt;
};
}  // namespace

TEST_F(SceneManagerTest, LoadTakesAFrameAndWakesBeforeLoadedEvent) {
  auto op = sm().LoadSceneAsync("a", LoadSceneMode::Additive);
  EXPECT_FALSE(op->GetIsDone());
  EXPECT_EQ(op->Progress(), 0.0f);
  rt.Step(0.1f);
  ASSERT_TRUE(op->GetIsDone());
  EXPECT_FALSE(op->GetHasFailed());
  EXPECT_EQ(op->Progress(), 1.0f);
  // The load handlers run between Awake and Start. The additive load also raises no change of
  // active scene here, or the list would be longer.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "loaded a", "a.Start"}));
  EXPECT_TRUE(sm().GetIsSceneLoaded("a"));
}

TEST_F(SceneManagerTest, LoadAskedDuringAFrameFinishesInTheNext) {
  std::shared_ptr<SceneOperation> op;
  auto* o = SceneObject::Create("asker");
  (void)o;
  bool asked = false;
  // The handler runs in each frame, so the flag limits it to one request. It captures locals by
  // reference, and the runtime outlives them: no step may run once the test body has returned.
  rt.AddPhaseHandler(FramePhase::Update, [&] {
    if (!asked) {
      asked = true;
      op = sm().LoadSceneAsync("a", LoadSceneMode::Additive);
    }
  });
  rt.Step(0.1f);
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->GetIsDone());
  rt.Step(0.1f);
  EXPECT_TRUE(op->GetIsDone());
  // The request was made in frame 1, and frame 2 completes it.
  EXPECT_EQ(op->DoneFrame(), 2);
}

TEST_F(SceneManagerTest, SingleLoadUnloadsOthersAndBecomesActive) {
  Scene& keep = sm().KeepAliveScene();
  auto* kept = SceneObject::CreateInScene("kept", keep);
  sm().LoadSceneAsync("a", LoadSceneMode::Additive);
  rt.StepFrames(2, 0.1f);
  sm().SetActiveScene(sm().GetSceneByName("a"));
  sm().LoadSceneAsync("b", LoadSceneMode::Additive);
  rt.StepFrames(2, 0.1f);
  // Only the entries caused by the single load are of interest.
  log.clear();
  sm().LoadSceneAsync("c", LoadSceneMode::Single);
  rt.StepFrames(2, 0.1f);
  // Scenes go in the reverse order of loading, and each one's objects are destroyed before its
  // unloaded event. The active scene changes once, straight from "a" to "c", after both are gone
  // and before "c" wakes.
  EXPECT_EQ(log, (std::vector<std::string>{"destroy.b-root", "unloaded b", "destroy.a-root", "unloaded a",
                                           "active a>c", "c.Awake", "loaded c", "c.Start"}));
  // The keep-alive scene survives a single load and isn't counted.
  EXPECT_EQ(sm().SceneCount(), 1);
  EXPECT_EQ(sm().GetActiveScene()->Name(), "c");
  EXPECT_TRUE(IsAlive(kept));
}

TEST_F(SceneManagerTest, UnloadingActiveSceneActivatesFirstRemaining) {
  sm().LoadSceneAsync("a", LoadSceneMode::Additive);
  sm().LoadSceneAsync("b", LoadSceneMode::Additive);
  rt.StepFrames(2, 0.1f);
  ASSERT_TRUE(sm().SetActiveScene(sm().GetSceneByName("b")));
  log.clear();
  auto op = sm().UnloadSceneAsync("b");
  ASSERT_TRUE(op);
  rt.StepFrames(2, 0.1f);
  EXPECT_TRUE(op->GetIsDone());
  EXPECT_EQ(log, (std::vector<std::string>{"destroy.b-root", "unloaded b", "active b>a"}));
  // Asking to unload a scene that is no longer loaded gives no operation, so callers have to check
  // for null.
  EXPECT_EQ(sm().UnloadSceneAsync("b"), nullptr);
}

TEST_F(SceneManagerTest, FailedLoadFinishesAsFailedAndKeepsRunning) {
  auto op = sm().LoadSceneAsync("missing", LoadSceneMode::Additive);
  rt.StepFrames(2, 0.1f);
  EXPECT_TRUE(op->GetIsDone());
  EXPECT_TRUE(op->GetHasFailed());
  // A failed load still counts as done, so code waiting on it doesn't hang. The builder's text is
  // searched for, as the message may hold more around it.
  EXPECT_NE(op->Error().find("no such scene"), std::string::npos);
  EXPECT_FALSE(sm().GetIsSceneLoaded("missing"));
}

TEST_F(SceneManagerTest, UnloadDestroysObjectsAndTheirRefs) {
  sm().LoadSceneAsync("a", LoadSceneMode::Additive);
  rt.StepFrames(2, 0.1f);
  // A Ref turns false once its object is destroyed, which a raw pointer couldn't show.
  Ref<SceneObject> root(sm().GetSceneByName("a")->GetRoot(0));
  ASSERT_TRUE(root);
  sm().UnloadSceneAsync("a");
  rt.StepFrames(2, 0.1f);
  EXPECT_FALSE(root);
}
