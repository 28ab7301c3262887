#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace {

using namespace Engine;
using namespace Engine::UI;
using UiTesting::UiFixture;

using Log = std::vector<std::string>;

// Writes "object:event" for every pointer event it gets.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
 public:
  explicit Recorder(Log* log) : log_(log) {}
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData& e) override {
    Add("click" + std::to_string(static_cast<int>(e.button)));
    lastClickCount = e.clickCount;
  }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData& e) override {
    Add("drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(PointerEventData&) override { Add("end"); }
  void OnScroll(PointerEventData& e) override {
    Add("scroll");
    lastScroll = e.scrollDelta;
  }
  Vector2 lastDelta, lastScroll;
  int lastClickCount = 0;

 private:
  void Add(const std::string& what) { log_->push_back(Owner()->Name() + ":" + what); }
  Log* log_;
};

// Only clicks (no drag handler): drags of a child go to an ancestor that handles them.
class ClickOnly : public Component, public IPointerClickHandler {
 public:
  explicit ClickOnly(Log* log) : log_(log) {}
  void OnPointerClick(PointerEventData&) override { log_->push_back(Owner()->Name() + ":click"); }

 private:
  Log* log_;
};

class EventsTest : public UiFixture {
 protected:
  SceneObject* Target(SceneObject* parent, const std::string& name, Rect r, bool record = true) {
    SceneObject* o = MakeAt(parent, name, r);
    o->AddComponent<Image>();
    if (record) o->AddComponent<Recorder>(&log);
    return o;
  }
  Log Take() {
    Log out;
    out.swap(log);
    return out;
  }
  Log log;
};

TEST_F(EventsTest, AClickSendsDownUpAndClickWithTheButton) {
  Target(root, "A", Rect{100, 100, 100, 100});
  Move({150, 150});
  EXPECT_EQ(Take(), (Log{"A:enter"}));
  Click({150, 150});
  EXPECT_EQ(Take(), (Log{"A:down", "A:up", "A:click0"}));
  stepper.Click(150, UiTesting::kScreen.y - 150, 1);
  EXPECT_EQ(Take(), (Log{"A:down", "A:up", "A:click1"}));
  Move({400, 400});
  EXPECT_EQ(Take(), (Log{"A:exit"}));
}

TEST_F(EventsTest, EventsBubbleToTheNearestHandlerAndEnterReachesEveryAncestor) {
  SceneObject* parent = Target(root, "Parent", Rect{100, 100, 300, 300});
  Target(parent, "Plain", Rect{120, 120, 50, 50}, false);
  Move({130, 130});
  EXPECT_EQ(Take(), (Log{"Parent:enter"}));
  Click({130, 130});
  EXPECT_EQ(Take(), (Log{"Parent:down", "Parent:up", "Parent:click0"}));

  Target(parent, "Child", Rect{300, 300, 50, 50});
  Move({310, 310});
  EXPECT_EQ(Take(), (Log{"Child:enter"}));  // the parent is still entered: nothing for it
  Move({250, 250});
  EXPECT_EQ(Take(), (Log{"Child:exit"}));
}

TEST_F(EventsTest, TheReleaseGoesToThePressedObjectAndClicksOnlyOverIt) {
  SceneObject* a = Target(root, "A", Rect{100, 100, 100, 100});
  Target(root, "B", Rect{400, 100, 100, 100});
  EventSystem::Current().SetPixelDragThreshold(1000);  // no drag in this test
  Down({150, 150});
  Move({450, 150});
  Up({450, 150});
  EXPECT_EQ(Take(), (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));

  // Released over a child of the pressed object: the click still comes.
  SceneObject* child = MakeAt(a, "Child", Rect{110, 110, 20, 20});
  child->AddComponent<Image>();
  Down({150, 150});
  Up({115, 115});
  const Log l = Take();
  EXPECT_EQ(l.back(), "A:click0");
}

TEST_F(EventsTest, ADragBeginsPastTheThresholdAndEndsAtTheDraggedObject) {
  Target(root, "A", Rect{100, 100, 100, 100});
  Target(root, "B", Rect{400, 100, 100, 100});
  Down({150, 150});
  Move({155, 150});  // within the threshold of 10 pixels
  EXPECT_EQ(Take(), (Log{"A:enter", "A:down"}));
  Move({170, 150});
  EXPECT_EQ(Take(), (Log{"A:begin", "A:drag"}));
  // Hover follows the pointer during the drag; the drag stays with A.
  Move({450, 150});
  EXPECT_EQ(Take(), (Log{"A:exit", "B:enter", "A:drag"}));
  Up({450, 150});
  EXPECT_EQ(Take(), (Log{"A:up", "A:end"}));
  Move({460, 150});
  EXPECT_EQ(Take(), (Log{}));
}

TEST_F(EventsTest, ADragOfAnAncestorTakesThePressAwayFromAButton) {
  SceneObject* list = Target(root, "List", Rect{100, 100, 400, 400});
  SceneObject* item = MakeAt(list, "Item", Rect{150, 150, 100, 50});
  item->AddComponent<Image>();
  auto* button = item->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Down({200, 170});
  Move({200, 240});
  Up({200, 175});
  EXPECT_EQ(clicks, 0);
  const Log l = Take();
  EXPECT_NE(std::find(l.begin(), l.end(), "List:begin"), l.end());
  EXPECT_EQ(l.back(), "List:end");
  // Without a drag the button clicks.
  Click({200, 170});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, QuickClicksCountAndTheWheelScrollsTheObjectUnderThePointer) {
  SceneObject* a = Target(root, "A", Rect{100, 100, 100, 100});
  auto* rec = a->GetComponent<Recorder>();
  Click({150, 150});
  Click({150, 150});
  EXPECT_EQ(rec->lastClickCount, 2);
  stepper.Seconds(0.5f);
  Click({150, 150});
  EXPECT_EQ(rec->lastClickCount, 1);
  Take();

  InputEvent wheel;
  wheel.type = InputEvent::Type::Wheel;
  wheel.wheel = {0, 1};
  stepper.Runtime().System<InputSystem>().Push(wheel);
  stepper.Frames(1);
  EXPECT_EQ(Take(), (Log{"A:scroll"}));
  EXPECT_EQ(rec->lastScroll, (Vector2{0, 1}));
}

TEST_F(EventsTest, APressSelectsASelectableAndAPressElsewhereDeselects) {
  SceneObject* o = MakeAt(root, "Button", Rect{100, 100, 100, 100});
  o->AddComponent<Image>();
  o->AddComponent<Button>();
  Click({150, 150});
  EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), o);
  Click({600, 600});
  EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), nullptr);
  o->GetComponent<Button>()->Select();
  EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), o);
  o->GetComponent<Button>()->SetInteractable(false);
  EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), nullptr);
}

TEST_F(EventsTest, TouchesActAsPointersWhenTouchInputIsOn) {
  Target(root, "A", Rect{100, 100, 100, 100});
  auto& input = stepper.Runtime().System<InputSystem>();
  input.SetTouchSupported(true);
  auto touch = [&](InputEvent::Type type, Vector2 p) {
    InputEvent e;
    e.type = type;
    e.button = 3;
    e.position = p;
    input.Push(e);
    stepper.Frames(1);
  };
  touch(InputEvent::Type::TouchBegin, {150, 150});
  touch(InputEvent::Type::TouchEnd, {150, 150});
  EXPECT_EQ(Take(), (Log{"A:enter", "A:down", "A:up", "A:click0", "A:exit"}));
  EXPECT_FALSE(EventSystem::Current().GetIsPointerOverGameObject(3));
}

// The pointer-over query raycasts at the pointer's last place when it is asked: a widget that grew
// or was covered under a pointer standing still answers for what is there now. An object is over
// when the topmost hit is it or inside it, never when another graphic lies on top.
TEST_F(EventsTest, ThePointerOverQueryAnswersForWhatLiesUnderAStillPointerNow) {
  EventSystem& events = EventSystem::Current();
  SceneObject* button = Target(root, "Button", Rect{100, 100, 100, 100}, false);
  SceneObject* label = Target(button, "Label", Rect{120, 120, 40, 40}, false);
  EXPECT_FALSE(events.GetIsPointerOver(*button)) << "no mouse seen yet";
  Move({300, 300});
  EXPECT_FALSE(events.GetIsPointerOver(*button));
  // The button grows under the pointer, which does not move.
  button->GetLayoutRect()->SetSizeDelta({500, 500});
  EXPECT_TRUE(events.GetIsPointerOver(*button));
  EXPECT_FALSE(events.GetIsPointerOver(*label)) << "a child elsewhere";
  Move({140, 140});
  EXPECT_TRUE(events.GetIsPointerOver(*button)) << "the hit is inside it";
  EXPECT_TRUE(events.GetIsPointerOver(*label));
  // Something drawn on top takes the pointer.
  SceneObject* cover = Target(root, "Cover", Rect{0, 0, 400, 400}, false);
  EXPECT_FALSE(events.GetIsPointerOver(*button));
  EXPECT_TRUE(events.GetIsPointerOver(*cover));
  cover->SetActive(false);
  EXPECT_TRUE(events.GetIsPointerOver(*button));
  EXPECT_FALSE(events.GetIsPointerOver(*button, 4)) << "a finger that is not down";
}

TEST_F(EventsTest, ADestroyedPressedObjectGetsNothingAndBreaksNothing) {
  SceneObject* a = Target(root, "A", Rect{100, 100, 100, 100});
  Down({150, 150});
  SceneObject::DestroyImmediate(a);
  Move({170, 150});
  Up({170, 150});
  EXPECT_EQ(Take(), (Log{"A:enter", "A:down"}));
  EXPECT_FALSE(EventSystem::Current().GetIsPointerOverGameObject());
}

}  // namespace
