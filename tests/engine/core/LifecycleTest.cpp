#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"

using namespace Engine;

namespace {

std::vector<std::string>* g_log = nullptr;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  int updates = 0;
  std::function<void()> onUpdate;
  std::function<void()> onStart;

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override {
    Log("Start");
    if (onStart) onStart();
  }
  void Update() override {
    ++updates;
    Log("Update");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what) {
    if (g_log) g_log->push_back(tag_ + "." + what);
  }
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  Runtime rt;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
  auto* o = SceneObject::Create("a");
  auto* r = o->AddComponent<Recorder>("a");
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  rt.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
  EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsNextFrame) {
  auto* o = SceneObject::Create("a");
  auto* r = o->AddComponent<Recorder>("a");
  Recorder* made = nullptr;
  r->onUpdate = [&] {
    if (!made) made = SceneObject::Create("b")->AddComponent<Recorder>("b");
  };
  rt.Step(0.1f);
  EXPECT_EQ(made->updates, 0);
  log.clear();
  rt.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  auto* o = SceneObject::Create("a");
  o->SetActive(false);
  o->AddComponent<Recorder>("a");
  EXPECT_TRUE(log.empty());
  rt.Step(0.1f);
  EXPECT_TRUE(log.empty());
  o->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotEnableOrUpdate) {
  auto* o = SceneObject::Create("a");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>("a");
  r->SetEnabled(false);
  o->SetActive(true);
  rt.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake"}));
  r->SetEnabled(true);
  rt.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrame) {
  auto* o = SceneObject::Create("a");
  auto* child = SceneObject::Create("c", o);
  child->AddComponent<Recorder>("c");
  auto* r = o->AddComponent<Recorder>("a");
  Ref<SceneObject> ref(o);
  Ref<Recorder> childRec(child->GetComponent<Recorder>());
  bool aliveAfterDestroyCall = false;
  r->onUpdate = [&] {
    SceneObject::Destroy(o);
    aliveAfterDestroyCall = static_cast<bool>(ref);
  };
  log.clear();
  rt.Step(0.1f);
  EXPECT_TRUE(aliveAfterDestroyCall);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRec);
  EXPECT_EQ(log, (std::vector<std::string>{"c.Start", "a.Start", "c.Update", "a.Update", "a.OnDisable", "c.OnDisable",
                                           "a.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(rt.Scenes().GetActiveScene()->RootCount(), 0);
}

TEST_F(LifecycleTest, DestroyImmediateAndRefsOfComponents) {
  auto* o = SceneObject::Create("a");
  auto* r = o->AddComponent<Recorder>("a");
  Ref<Recorder> ref(r);
  SceneObject::DestroyImmediate(r);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(log.back(), "a.OnDestroy");
  rt.Step(0.1f);  // nothing left to update
}

TEST_F(LifecycleTest, DestroyListenersRunOnce) {
  auto* o = SceneObject::Create("a");
  int fired = 0;
  o->AddDestroyListener([&] { ++fired; });
  SceneObject::Destroy(o);
  SceneObject::Destroy(o);
  rt.Step(0.1f);
  EXPECT_EQ(fired, 1);
}

TEST_F(LifecycleTest, ExceptionInUpdateDoesNotStopOthers) {
  auto* a = SceneObject::Create("a")->AddComponent<Recorder>("a");
  auto* b = SceneObject::Create("b")->AddComponent<Recorder>("b");
  a->onUpdate = [] { throw std::runtime_error("boom"); };
  rt.Step(0.1f);
  rt.Step(0.1f);
  EXPECT_EQ(b->updates, 2);
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  int fixed = 0;
  rt.AddPhaseHandler(FramePhase::FixedStep, [&] { ++fixed; });
  rt.Step(0.05f);  // two steps of 0.02, 0.01 carried over
  EXPECT_EQ(fixed, 2);
  rt.Step(0.01f);
  EXPECT_EQ(fixed, 3);
}

TEST_F(LifecycleTest, PhasesRunInContractOrder) {
  std::vector<int> order;
  for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p)
    rt.AddPhaseHandler(static_cast<FramePhase>(p), [&order, p] { order.push_back(p); });
  rt.Step(0.02f);
  std::vector<int> expected;
  for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p) expected.push_back(p);
  EXPECT_EQ(order, expected);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPlacement) {
  auto* p = SceneObject::Create("p");
  p->GetTransform()->SetLocalPosition({10, 0, 0});
  p->GetTransform()->SetLocalScale({2, 2, 1});
  p->GetTransform()->SetLocalEulerZ(90);
  auto* c = SceneObject::Create("c");
  c->GetTransform()->SetPosition({10, 4, 0});
  c->SetParent(p);
  EXPECT_NEAR(c->GetTransform()->Position().x, 10, 1e-4);
  EXPECT_NEAR(c->GetTransform()->Position().y, 4, 1e-4);
  EXPECT_NEAR(c->GetTransform()->LocalPosition().x, 2, 1e-4);
  EXPECT_NEAR(c->GetTransform()->LocalPosition().y, 0, 1e-4);
  EXPECT_NEAR(c->GetTransform()->LocalScale().x, 0.5f, 1e-5);
  c->SetParent(nullptr, false);
  EXPECT_NEAR(c->GetTransform()->Position().x, 2, 1e-4);
}

TEST_F(LifecycleTest, FindAndSiblingOrder) {
  auto* root = SceneObject::Create("root");
  auto* a = SceneObject::Create("a", root);
  auto* b = SceneObject::Create("b", root);
  SceneObject::Create("x", b);
  EXPECT_EQ(root->Find("b/x")->Name(), "x");
  EXPECT_EQ(root->Find("b/y"), nullptr);
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->SiblingIndex(), 1);
  EXPECT_EQ(rt.Scenes().GetActiveScene()->Find("root/a"), a);
}

TEST_F(LifecycleTest, GetComponentsInChildrenIncludesInactiveOnlyWhenAsked) {
  auto* root = SceneObject::Create("root");
  auto* hidden = SceneObject::Create("h", root);
  hidden->AddComponent<Recorder>("h");
  root->AddComponent<Recorder>("r");
  hidden->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
}

namespace {
class SeesChildren : public Component {
 public:
  bool childActiveAtAwake = false;

 protected:
  void Awake() override { childActiveAtAwake = Owner()->GetChild(0)->ActiveInHierarchy(); }
};
}  // namespace

TEST_F(LifecycleTest, AwakeOfAWakingTreeSeesItsChildrenActive) {
  auto* root = SceneObject::CreateDetached("root");
  auto* probe = root->AddComponent<SeesChildren>();
  root->AdoptChild(SceneObject::CreateDetached("child"));
  root->AttachTo(rt.Scenes().TargetScene());
  root->Wake();
  EXPECT_TRUE(probe->childActiveAtAwake);
  // And when an inactive parent is switched on.
  auto* p = SceneObject::Create("p");
  p->SetActive(false);
  SceneObject::Create("c", p);
  auto* late = p->AddComponent<SeesChildren>();
  p->SetActive(true);
  EXPECT_TRUE(late->childActiveAtAwake);
}

TEST_F(LifecycleTest, QueuedDestroyOfAnObjectFreedMeanwhileIsSkipped) {
  auto* parent = SceneObject::Create("p");
  auto* child = SceneObject::Create("c", parent);
  SceneObject::Destroy(child);
  SceneObject::DestroyImmediate(parent);  // frees the child before the queue runs
  rt.Step(0.1f);
  auto* again = SceneObject::Create("q");
  SceneObject::Destroy(again);  // still queued when the runtime goes
  EXPECT_EQ(rt.Scenes().GetActiveScene()->RootCount(), 1);
}
