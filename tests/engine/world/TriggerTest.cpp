#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Collider2D.h"

using namespace Engine;

namespace {

std::vector<std::string>* g_events = nullptr;

// Counts the fixed steps and moves its object by `step` in each.
class Mover : public Component, public ITriggerHandler2D {
 public:
  Vector3 step;
  int fixedSteps = 0;
  void OnTriggerEnter2D(Collider2D& other) override { Log("enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Log("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Log("exit", other); }

 protected:
  void FixedUpdate() override {
    ++fixedSteps;
    GetTransform()->SetPosition(GetTransform()->Position() + step);
  }

 private:
  void Log(const char* what, Collider2D& other) {
    if (g_events)
      g_events->push_back(std::to_string(fixedSteps) + " " + Owner()->Name() + "." + what + " " + other.Owner()->Name());
  }
};

class TriggerTest : public ::testing::Test {
 protected:
  TriggerTest() { g_events = &events; }
  ~TriggerTest() override { g_events = nullptr; }

  template <class T = BoxCollider2D>
  T* Make(const std::string& name, Vector3 at, bool trigger, Vector3 step = {}) {
    auto* o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(at);
    o->AddComponent<Mover>()->step = step;
    auto* c = o->AddComponent<T>();
    c->SetIsTrigger(trigger);
    return c;
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  Runtime rt;
  std::vector<std::string> events;
};

TEST_F(TriggerTest, EnterStayAndExitAcrossFixedSteps) {
  // The key (one unit wide) slides right by a quarter unit a step through the exit (x 0.5 .. 1.5).
  Make("Key", {-1, 0, 0}, false, {0.25f, 0, 0});
  Make("Exit", {1, 0, 0}, true);
  rt.Step(0);  // they start (fixed steps run for started components only)
  rt.Step(0.1f);  // five fixed steps: it touches at the fourth
  EXPECT_EQ(Take(), (std::vector<std::string>{"4 Key.enter Exit", "4 Exit.enter Key", "5 Key.stay Exit",
                                              "5 Exit.stay Key"}));
  rt.Step(0.1f);
  EXPECT_EQ(Take().size(), 10u);  // steps 6 to 10: staying
  rt.Step(0.1f);
  // At step 13 it is wholly past (its left edge at 1.75).
  EXPECT_EQ(Take(), (std::vector<std::string>{"11 Key.stay Exit", "11 Exit.stay Key", "12 Key.stay Exit",
                                              "12 Exit.stay Key", "13 Key.exit Exit", "13 Exit.exit Key"}));
  rt.Step(0.1f);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, DisablingEndsTheContactAtOnce) {
  BoxCollider2D* key = Make("Key", {0, 0, 0}, false);
  CircleCollider2D* zone = Make<CircleCollider2D>("Zone", {0.5f, 0, 0}, true);
  rt.Step(0);
  rt.Step(0.02f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Key.enter Zone", "1 Zone.enter Key"}));
  zone->SetEnabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Key.exit Zone", "1 Zone.exit Key"}));
  rt.Step(0.02f);
  EXPECT_TRUE(Take().empty());
  zone->SetEnabled(true);
  rt.Step(0.02f);
  Take();
  // Destroyed with its object: both sides hear the end, while the key still is.
  SceneObject::DestroyImmediate(key->Owner());
  EXPECT_EQ(Take(), (std::vector<std::string>{"3 Key.exit Zone", "3 Zone.exit Key"}));
}

TEST_F(TriggerTest, OnlyPairsWithATriggerTouch) {
  Make("A", {0, 0, 0}, false);
  Make("B", {0.5f, 0, 0}, false);
  rt.Step(0.02f);
  EXPECT_TRUE(Take().empty());
  Make("T1", {0, 0.5f, 0}, true);
  Make("T2", {0, 0.6f, 0}, true);
  rt.Step(0.02f);
  const auto e = Take();
  // T1 touches A, B and T2; T2 touches A, B and T1: each pair once, both sides told (the new
  // objects hear it before their first fixed step).
  EXPECT_EQ(e.size(), 10u);
  EXPECT_EQ(std::count(e.begin(), e.end(), "0 T1.enter T2"), 1);
  EXPECT_EQ(std::count(e.begin(), e.end(), "0 T2.enter T1"), 1);
}

}  // namespace
