#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/world/Collider2D.h"
#include "engine/world/Physics2D.h"
#include "testkit/Stepper.h"

using namespace Engine;

namespace {

std::vector<std::string>* g_events = nullptr;

class MouseProbe : public Component, public IMouseHandler {
 public:
  void OnMouseEnter() override { Log("enter"); }
  void OnMouseOver() override { Log("over"); }
  void OnMouseExit() override { Log("exit"); }
  void OnMouseDown() override { Log("down"); }
  void OnMouseDrag() override { Log("drag"); }
  void OnMouseUp() override { Log("up"); }
  void OnMouseUpAsButton() override { Log("click"); }

 private:
  void Log(const char* what) {
    if (g_events) g_events->push_back(Owner()->Name() + "." + what);
  }
};

// 1000 x 800 pixels, the main camera 100 pixels a unit with the world's origin in the middle.
// Pointer positions are written from the top-left, as on a screenshot.
class PointerTest : public ::testing::Test {
 protected:
  PointerTest() : stepper({1000, 800}) {
    g_events = &events;
    auto* cam = SceneObject::Create("Main Camera");
    cam->GetTransform()->SetPosition({0, 0, -10});
    main = cam->AddComponent<Camera>();
    main->SetOrthographicSize(4);
    main->SetIsMain(true);
  }
  ~PointerTest() override { g_events = nullptr; }

  // A one-unit box at a world point, drawn at `order`.
  BoxCollider2D* Box(const std::string& name, Vector3 at, int order = 0) {
    auto* o = SceneObject::Create(name);
    o->GetTransform()->SetPosition(at);
    o->AddComponent<SpriteRenderer>()->SetSortingOrder(order);
    o->AddComponent<MouseProbe>();
    return o->AddComponent<BoxCollider2D>();
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  Testkit::Stepper stepper;
  Camera* main = nullptr;
};

TEST_F(PointerTest, EnterOverDownUpAndExit) {
  Box("A", {0, 0, 0});
  stepper.PointerMove(100, 100);
  EXPECT_TRUE(Take().empty());
  stepper.PointerMove(500, 400);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.enter", "A.over"}));
  stepper.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.over"}));
  stepper.PointerDown(510, 390);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.down", "A.over"}));
  stepper.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.drag", "A.over"}));
  stepper.PointerUp(520, 380);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.up", "A.click", "A.over"}));
  stepper.PointerMove(700, 400);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit"}));
}

TEST_F(PointerTest, OnlyTheTopmostColliderHears) {
  Box("Back", {0, 0, 0}, 1);
  Box("Front", {0.2f, 0, 0}, 2);
  Box("Near", {-0.2f, 0, -1}, 1);  // nearer than Back, under Front
  stepper.PointerDown(500, 400);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Front.down", "Front.enter", "Front.over"}));
  stepper.PointerUp(500, 400);
  Take();
  // Where Front does not reach, the nearer of the two others.
  stepper.PointerMove(460, 400);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Front.exit", "Near.enter", "Near.over"}));
}

TEST_F(PointerTest, ReleaseGoesToThePressedColliderClickOnlyOverIt) {
  Box("A", {0, 0, 0});
  Box("B", {2, 0, 0});
  stepper.PointerDown(500, 400);
  Take();
  stepper.PointerMove(700, 400);  // dragged over to B
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.drag", "A.exit", "B.enter", "B.over"}));
  stepper.PointerUp(700, 400);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.up", "B.over"}));
  // A press that began over nothing gives nobody a release.
  stepper.PointerDown(900, 100);
  stepper.PointerMove(500, 400);
  stepper.PointerUp(500, 400);
  EXPECT_EQ(Take(), (std::vector<std::string>{"B.exit", "A.enter", "A.over", "A.over"}));
}

TEST_F(PointerTest, DisabledAndDestroyedCollidersDropOut) {
  BoxCollider2D* a = Box("A", {0, 0, 0});
  Box("Under", {0, 0, 1});
  stepper.PointerMove(500, 400);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.enter", "A.over"}));
  a->SetEnabled(false);
  stepper.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit", "Under.enter", "Under.over"}));
  a->SetEnabled(true);
  stepper.Frames(1);
  Take();
  SceneObject::Destroy(a->Owner());
  stepper.Frames(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.over", "Under.enter", "Under.over"}));
}

TEST_F(PointerTest, UiUnderThePointerHidesTheWorldButNotUiColliders) {
  Box("World", {0, 0, 0});
  bool overUi = false;
  auto& physics = stepper.Runtime().System<PhysicsSystem>();
  physics.SetPointerBlocker([&](Vector2 p) { return overUi && p.x < 600; });
  stepper.PointerMove(500, 400);
  EXPECT_EQ(Take(), (std::vector<std::string>{"World.enter", "World.over"}));
  overUi = true;
  stepper.PointerDown(500, 400);
  EXPECT_EQ(Take(), (std::vector<std::string>{"World.exit"}));
  stepper.PointerUp(500, 400);

  // A collider on a UI object lives in screen pixels and is not hidden by the UI.
  auto* cell = SceneObject::Create("Cell", nullptr, true);
  cell->GetTransform()->SetPosition({500, 400, 0});
  cell->AddComponent<MouseProbe>();
  cell->AddComponent<CircleCollider2D>()->SetRadius(30);
  EXPECT_TRUE(cell->GetComponent<CircleCollider2D>()->GetIsScreenSpace());
  stepper.PointerMove(520, 410);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Cell.enter", "Cell.over"}));
  EXPECT_EQ(physics.PickAt({520, 390}), cell->GetComponent<CircleCollider2D>());
  physics.SetPointerBlocker(nullptr);
}

TEST_F(PointerTest, CamerasThatAskForThePointerGetIt) {
  // The right half shows another place of the world, through a second camera on top.
  auto* o = SceneObject::Create("Right Camera");
  o->GetTransform()->SetPosition({100, 0, -10});
  auto* right = o->AddComponent<Camera>();
  right->SetOrthographicSize(4);
  right->SetRect({0.5f, 0, 0.5f, 1});
  right->SetDepth(1);
  Box("Far", {100, 0, 0});
  stepper.PointerMove(750, 400);
  EXPECT_TRUE(Take().empty());
  right->SetReceivingPointer(true);
  stepper.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"Far.enter", "Far.over"}));
}

}  // namespace
