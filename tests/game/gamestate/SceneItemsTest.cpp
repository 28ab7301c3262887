// The scene root and its items: sets filled by name with their text keys, the items collected by
// kind with the drag-to-target parts linked, the tap road of an item to its found animation's end,
// the hint outline, pausing, the shield's first phase and the drag-to-target states, all on the
// virtual clock with scripted pointer input.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "engine/world/SpriteRenderer.h"
#include "game/Game/InteractiveItem.h"
#include "game/Game/Item.h"
#include "game/Game/ItemBase.h"
#include "game/Game/OutlineSettings.h"
#include "game/Game/Scene.h"
#include "game/Game/Set.h"
#include "game/Game/SpecialItem.h"
#include "testkit/Stepper.h"
#include "tests/engine/world/WorldFixture.h"

namespace GameStateTest {
namespace {

// Fixture with a camera and an empty scene root. The constructor runs no frame, so a test first
// adds its items, then fills the sets or steps once, and only then sends pointer input. What the
// items report gathers in `events`, in order of arrival.
class SceneItems : public ::testing::Test {
 protected:
  SceneItems() {
    // A frame is 0.05 s, so the waits below run a little past the durations they must outlast: 0.3
    // s, about six frames, covers a 0.2 s fade.
    stepper.SetDeltaTime(0.05f);
    auto* camera = Engine::SceneObject::Create("Main Camera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto* c = camera->AddComponent<Engine::Camera>();
    c->SetOrthographicSize(4);  // 1280 x 800 pixels show 12.8 x 8 units: 100 pixels a unit
    c->SetIsMain(true);
    root = Engine::SceneObject::Create("harbor");
    scene = root->AddComponent<Game::Scene>();
  }

  // An item of kind T at a world position, one unit square, with its found-animation part.
  template <class T = Game::Item>
  T* Add(const std::string& name, Engine::Vector2 at = {0, 0}, Engine::SceneObject* parent = nullptr) {
    auto* o = Engine::SceneObject::Create(name, parent ? parent : root);
    o->GetTransform()->SetPosition({at.x, at.y, 0});
    o->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite.get());
    // SetSelectable throws on an item without this part, so Watch relies on it being added here.
    o->AddComponent<Game::ItemBase>();
    o->AddComponent<Engine::BoxCollider2D>();
    return o->AddComponent<T>();
  }
  // Screen pixels (top-left origin) of a world point.
  static Engine::Vector2 Screen(Engine::Vector2 world) { return {640 + world.x * 100, 400 - world.y * 100}; }
  // Pointer input is in pixels with y running down, so the world point goes through Screen first:
  // (2, 1) becomes pixel (840, 300).
  void Tap(Engine::Vector2 world) {
    const auto p = Screen(world);
    stepper.Click(p.x, p.y);
  }
  // Installs recording callbacks.
  void Watch(Game::Item& item) {
    // The arguments are the found, clicked and complete callbacks in that order, although a tap
    // reports clicked before found.
    item.SetSelectable([this](Game::Item& i, Engine::Vector3 at) { events.push_back("found " + i.Id() + " at " + Where(at)); },
                       [this](Game::Item& i, bool interactive) {
                         events.push_back("clicked " + i.Id() + (interactive ? " interactive" : ""));
                       },
                       [this](Game::ItemBase& b) { events.push_back("complete " + b.Owner()->Name()); });
  }
  // Rounds to whole units before printing, so tiny float errors do not show in the expected
  // strings: 2.9999 gives "3" and -0.0001 gives "0".
  static std::string Where(Engine::Vector3 at) {
    return std::to_string(static_cast<int>(std::lround(at.x))) + "," + std::to_string(static_cast<int>(std::lround(at.y)));
  }

  Testkit::Stepper stepper;
  std::unique_ptr<Engine::Sprite> sprite = WorldTest::MakeSprite(100, 100);
  Engine::SceneObject* root = nullptr;
  Game::Scene* scene = nullptr;
  std::vector<std::string> events;
};

TEST_F(SceneItems, SetsAreFilledByNameAndKeyedByWhatIsLeftToFind) {
  auto* a = Add("lamp_a");
  auto* b = Add("lamp_b");
  auto* c = Add("lamp_c");
  auto* hidden = Add("cup");
  // Switched off before InitSets, to show that collecting and filling do not depend on an object
  // being active.
  hidden->Owner()->SetActive(false);
  scene->AddSet(std::make_unique<Game::Set>("lamp", std::vector<std::string>{"lamp_a", "lamp_b", "lamp_c"}));
  scene->AddSet(std::make_unique<Game::Set>("cup", std::vector<std::string>{"cup"}));
  // Names a known item twice around an unknown one. Since this set comes after "cup", it is also
  // the one the item ends up belonging to.
  scene->AddSet(std::make_unique<Game::Set>("twice", std::vector<std::string>{"cup", "nothing", "cup"}));
  scene->AddSet(std::make_unique<Game::Set>("none", std::vector<std::string>{"nothing"}));
  scene->AddSet(std::make_unique<Game::InteractiveSet>("rope", std::vector<std::string>{"lamp_a", "lamp_b", "lamp_c"}));
  // Sets hold only names until this call, which collects the items under the root and resolves the
  // names against them.
  scene->InitSets();

  ASSERT_EQ(scene->Items().size(), 4u) << "inactive items too";
  Game::Set& lamp = *scene->Sets()[0];
  EXPECT_EQ(lamp.Items(), (std::vector<Game::Item*>{a, b, c}));
  EXPECT_EQ(hidden->GetSet(), scene->Sets()[2].get()) << "the last set naming it";
  EXPECT_EQ(scene->Sets()[2]->Count(), 2) << "named twice, listed twice; the missing name skipped";
  EXPECT_EQ(scene->Sets()[3]->Count(), 0);
  EXPECT_TRUE(scene->Sets()[3]->IsCompleted()) << "an empty list counts as completed";
  // This set never went through InitSets. Having no list yet must not read as completed, unlike a
  // list that was filled and came out empty.
  EXPECT_FALSE(Game::Set("unfilled", std::vector<std::string>{"x"}).IsCompleted()) << "no list does not";

  struct Key {
    int index;
    const char* text;
    const char* alt;
  };
  // The number in the key is the count minus the index: with three items, index 0 gives "lamp3"
  // and index 2 gives "lamp1".
  for (const Key k : {Key{0, "lamp3", "lamp3Alt"}, Key{1, "lamp2", "lamp2Alt"}, Key{2, "lamp1", "lamp1Alt"}}) {
    lamp.SetIndex(k.index);
    EXPECT_EQ(lamp.GetTextId(), k.text);
    EXPECT_EQ(lamp.GetAltText(), k.alt);
  }
  // The loop left the index at 2, the last of three items, so one more find has nowhere to
  // advance.
  lamp.OnItemFound();
  EXPECT_EQ(lamp.Index(), 2) << "stays on the last item";
  EXPECT_EQ(lamp.GetTextId(), "lamp1");
  // A set of one item uses its bare name, with no number, for both the text and the alternative
  // key.
  EXPECT_EQ(scene->Sets()[1]->GetTextId(), "cup");
  EXPECT_EQ(scene->Sets()[1]->GetAltText(), "cupAlt");
  const Game::Set split("lamp_b", std::vector<Game::Item*>{b});
  EXPECT_EQ(split.GetTextId(), "lamp_b") << "a set split off by item name keys by that name";
  Game::Set& rope = *scene->Sets()[4];
  // An interactive set keeps one text key whatever its index, where the plain set above counts
  // down.
  for (int i = 0; i < 3; ++i) {
    rope.SetIndex(i);
    EXPECT_EQ(rope.GetTextId(), "rope");
  }
  // The alternative key is still numbered. The loop ended at index 2 of three items, so one is
  // left: 3 - 2 = 1.
  EXPECT_EQ(rope.GetAltText(), "rope1Alt");
  EXPECT_EQ(lamp.ToString(), "lamp:3 Items");
  EXPECT_EQ(scene->GetItemById("lamp_b"), b);
  EXPECT_EQ(scene->GetItemById("nothing"), nullptr);
}

// Drag parts refer to each other by object name, and InitSets turns those names into pointers. The
// names must therefore be set before the call.
TEST_F(SceneItems, ItemsAreCollectedByKindAndTheDragPartsLinkedByName) {
  Add<Game::BonusItem>("robot");
  auto* shield = Add<Game::SpecialItem>("sc_harbor_specialitem1");
  Add<Game::HiddenItem>("sc_harbor_ninja");
  auto* end = Add<Game::InteractiveEndItem>("bucket");
  auto* drag = Add<Game::InteractiveDragItem>("fish_drag");
  drag->SetEndItemId("bucket");
  auto* start = Add<Game::InteractiveStartItem>("fish");
  start->SetEndItemId("bucket");
  start->SetDragItemId("fish_drag");
  auto* alone = Add<Game::InteractiveStartItem>("key");
  // No item is called "lock", and no drag item is named at all. Both links stay null and InitSets
  // does not throw.
  alone->SetEndItemId("lock");
  scene->InitSets();
  EXPECT_EQ(scene->BonusItems().size(), 1u);
  EXPECT_EQ(scene->SpecialItems(), std::vector<Game::SpecialItem*>{shield});
  EXPECT_EQ(scene->HiddenItems().size(), 1u);
  // One separate drag item plus the two start items, which are listed here and among the start
  // items as well.
  EXPECT_EQ(scene->InteractiveDragItems().size(), 3u) << "start items are drag items too";
  EXPECT_EQ(scene->InteractiveStartItems().size(), 2u);
  EXPECT_EQ(start->EndItem(), end);
  EXPECT_EQ(start->DragItem(), drag);
  EXPECT_EQ(drag->EndItem(), end);
  EXPECT_EQ(alone->EndItem(), nullptr);
  EXPECT_EQ(alone->DragItem(), nullptr);

  // With a second "bucket" the name no longer picks out one target, so running InitSets again
  // throws instead of choosing one.
  Add<Game::InteractiveEndItem>("bucket");
  EXPECT_THROW(scene->InitSets(), std::logic_error) << "two targets of one name";
}

TEST_F(SceneItems, ATapReportsClickedAndFoundAndTheAnimationsEndReportsComplete) {
  auto* item = Add("apple", {2, 1});
  stepper.Frames(1);
  Watch(*item);
  Tap({2, 1});
  // Both reports are in before any time is stepped on purpose. Complete is missing because it
  // waits for the end of the found animation.
  EXPECT_EQ(events, (std::vector<std::string>{"clicked apple", "found apple at 2,1"}));
  EXPECT_TRUE(item->IsClicked());
  EXPECT_FALSE(item->IsFound()) << "clicked, its found animation still running";
  Tap({2, 1});
  EXPECT_EQ(events.size(), 2u) << "a second tap reports nothing";
  // This item has no Animator, so the fallback duration ends the found animation. The extra 0.1 s
  // is two frames of margin.
  stepper.Seconds(Game::ItemBase::FallbackDuration + 0.1f);
  EXPECT_EQ(events.back(), "complete apple");
  EXPECT_TRUE(item->IsFound());
  EXPECT_FALSE(item->Owner()->ActiveSelf()) << "a found item goes";
}

TEST_F(SceneItems, TheAuthoredClipEndsTheFoundAnimationAndPausingHoldsIt) {
  auto* item = Add("apple");
  auto clip = std::make_unique<Engine::AnimationClip>();
  // The clip carries the name the item base uses for its found animation, and its event at 1.0 s,
  // the very end, is what reports completion.
  clip->SetName(Game::ItemBase::FoundClip);
  clip->SetLength(1.0f);
  clip->AddEvent({"OnFoundComplete", 1.0f});
  auto* animator = item->Owner()->AddComponent<Engine::Animator>();
  animator->AddClip(clip.get());
  stepper.Frames(1);
  Watch(*item);
  // Calls the handler directly, so no pointer input is needed and the pause can follow before a
  // frame has run.
  item->OnMouseDownHandler();
  item->Pause(true);
  EXPECT_FALSE(animator->Enabled());
  // Twice the clip's length. If the pause let the animation's time run on, the item would be found
  // by now.
  stepper.Seconds(2);
  EXPECT_FALSE(item->IsFound()) << "paused";
  item->Pause(false);
  EXPECT_TRUE(animator->Enabled());
  // The full second of the clip still has to play after resuming, with 0.1 s of margin.
  stepper.Seconds(1.1f);
  EXPECT_TRUE(item->IsFound());
  EXPECT_EQ(events.back(), "complete apple");
}

TEST_F(SceneItems, SelectableNeedsTheFoundAnimationPart) {
  // Built by hand because Add would attach the missing part.
  auto* o = Engine::SceneObject::Create("bare", root);
  auto* item = o->AddComponent<Game::Item>();
  // Catches the exception itself because the text is checked too: it must name the object, so a
  // faulty layout can be traced.
  try {
    item->SetSelectable({}, {}, {});
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "itemBase missing for bare");
  }
}

TEST_F(SceneItems, TheColliderChoiceSwapsBoxAndPolygon) {
  auto* item = Add("apple");
  auto* polygon = item->Owner()->AddComponent<Engine::PolygonCollider2D>();
  item->SetCollider(true);
  // The box is gone at once, without a frame in between, so the two colliders never both answer a
  // tap.
  EXPECT_EQ(item->Owner()->GetComponent<Engine::BoxCollider2D>(), nullptr);
  EXPECT_TRUE(polygon->Enabled());
  item->SetIsEnabled(false);
  EXPECT_FALSE(polygon->Enabled());
  item->SetCollider(false);
  EXPECT_FALSE(polygon->Enabled());
  ASSERT_NE(item->Owner()->GetComponent<Engine::BoxCollider2D>(), nullptr);
  // The item was disabled while it used the polygon, yet the box it gets on switching back is
  // enabled. The choice of collider does not carry the disabled state over.
  EXPECT_TRUE(item->Owner()->GetComponent<Engine::BoxCollider2D>()->Enabled());
}

TEST_F(SceneItems, TheHintOutlineSteadyFlashAndOff) {
  auto* item = Add("apple");
  auto* outline = Engine::SceneObject::Create("Outline", item->Owner());
  auto* outlineSprite = outline->AddComponent<Engine::SpriteRenderer>();
  outlineSprite->SetSprite(sprite.get());
  outline->SetActive(false);
  Game::OutlineSettings settings;
  settings.fadeInDuration = 0.2f;
  settings.fadeOutDuration = 0.2f;
  settings.duration = 1.0f;
  settings.color = {1, 1, 0, 1};
  item->SetOutline(outline);
  item->SetOutlineSettings(&settings);
  stepper.Frames(1);

  item->ShowHintOutline(true, false);
  // Past the 0.2 s fade-in, so the colour has reached the full setting, alpha included.
  stepper.Seconds(0.3f);
  EXPECT_TRUE(outline->ActiveSelf());
  EXPECT_EQ(outlineSprite->GetColor(), settings.color);
  EXPECT_EQ(outlineSprite->SortingOrder(), item->GetItemBase()->SortingOrder() + 1);
  item->ShowHintOutline(true, false);
  // Checked without stepping a frame: a restarted fade would show here as a lower alpha.
  EXPECT_EQ(outlineSprite->GetColor(), settings.color) << "a steady outline asked again is not restarted";

  // Unlike the repeated steady call, a flash does start over even though the outline is already
  // fully shown.
  item->ShowHintOutline(true, true);
  EXPECT_EQ(outlineSprite->GetColor().a, 0) << "a flash starts from transparent";
  stepper.Seconds(0.3f);
  EXPECT_TRUE(outline->ActiveSelf());
  // 1.5 s since the flash began. Even with both fades added to the one-second duration, 0.2 + 1.0
  // + 0.2 = 1.4 s, it is over.
  stepper.Seconds(1.2f);
  EXPECT_FALSE(outline->ActiveSelf()) << "a flash ends hidden";

  item->ShowHintOutline(true, false);
  stepper.Seconds(0.3f);
  item->ShowHintOutline(false, false);
  // Hiding fades out over 0.2 s before the object is switched off, so the check has to wait.
  stepper.Seconds(0.3f);
  EXPECT_FALSE(outline->ActiveSelf());
}

TEST_F(SceneItems, TheDebugTintIsAddedOnce) {
  auto* item = Add("apple");
  item->SpriteRenderer()->SetSortingOrder(5);
  item->SetDebugItem(true, {1, 0, 0, 1});
  // A repeated call must change nothing. Adding the offset again would give 405 instead of 5 + 200
  // = 205, and taking it off twice would give -195.
  item->SetDebugItem(true, {1, 0, 0, 1});
  EXPECT_EQ(item->SpriteRenderer()->SortingOrder(), 205);
  EXPECT_EQ(item->SpriteRenderer()->GetColor(), (Engine::Color{1, 0, 0, 1}));
  item->SetDebugItem(false, {});
  item->SetDebugItem(false, {});
  EXPECT_EQ(item->SpriteRenderer()->SortingOrder(), 5);
  EXPECT_EQ(item->SpriteRenderer()->GetColor(), (Engine::Color{1, 1, 1, 1}));
}

TEST_F(SceneItems, AnAuthoredOrderAtTheIntLimitStaysThereAndComesBackExactly) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // At the limit neither offset fits; 150 below it the outline's 1 fits but the tint's 200 does
  // not; from 7 both fit, giving 207 and 8.
  for (const int authored : {kMax, kMax - 150, 7}) {
    SCOPED_TRACE(authored);
    auto* item = Add("apple");
    auto* outline = Engine::SceneObject::Create("Outline", item->Owner());
    outline->AddComponent<Engine::SpriteRenderer>()->SetSprite(sprite.get());
    item->SetOutline(outline);
    // The two orders are set apart because the outline is placed above the item base's order,
    // while the tint raises the item's own sprite.
    item->GetItemBase()->SetSortingOrder(authored);
    item->SpriteRenderer()->SetSortingOrder(authored);
    item->SetDebugItem(true, {1, 0, 0, 1});
    // Raised by 200 and by 1 where that fits, else held at the limit; never wrapped round.
    EXPECT_EQ(item->SpriteRenderer()->SortingOrder(), authored > kMax - 200 ? kMax : authored + 200);
    item->SetDebugItem(false, {});
    // The authored order has to be remembered, not worked back: after holding at the limit,
    // subtracting 200 would give the limit less 200.
    EXPECT_EQ(item->SpriteRenderer()->SortingOrder(), authored);
    item->ShowHintOutline(true, false);
    EXPECT_EQ(outline->GetComponent<Engine::SpriteRenderer>()->SortingOrder(), authored == kMax ? kMax : authored + 1);
  }
}

TEST_F(SceneItems, AShieldFliesToTheCentreRaisesItsEventAndPausesItsSequence) {
  auto* shield = Add<Game::SpecialItem>("sc_harbor_specialitem1", {3, 2});
  // Short phases, 0.2 s and 0.5 s, so the one-second wait after the pause covers the whole first
  // phase.
  shield->punchDuration = 0.2f;
  shield->moveInDuration = 0.5f;
  stepper.Frames(1);
  Watch(*shield);
  int shown = 0;
  const auto id = shield->AddShowSpecialIemEvent([&](Game::SpecialItem&) { ++shown; });
  Tap({3, 2});
  EXPECT_EQ(events, (std::vector<std::string>{"clicked sc_harbor_specialitem1", "found sc_harbor_specialitem1 at 3,2"}));
  shield->Pause(true);
  // Nearly three times the 0.7 s the phase needs, so the event would have come if the pause did
  // not hold the sequence.
  stepper.Seconds(2);
  EXPECT_EQ(shown, 0) << "paused";
  shield->Pause(false);
  stepper.Seconds(1);
  EXPECT_EQ(shown, 1);
  EXPECT_NEAR(shield->GetTransform()->Position().x, 0, 1e-4);
  EXPECT_NEAR(shield->GetTransform()->Position().y, 0, 1e-4);
  EXPECT_FALSE(shield->IsFound()) << "found only when the second phase ends";
  // The handler refers to the local `shown`, so it is taken off before that variable goes out of
  // scope.
  shield->RemoveShowSpecialIemEvent(id);
}

// Adds a start item at (-3, 0) and its target at (3, 0). The dragged object is either a separate
// item or the start item itself, and `drag` points to whichever it is, so the tests can treat both
// alike.
class DragToTarget : public SceneItems {
 protected:
  void Build(bool separateDragObject) {
    end = Add<Game::InteractiveEndItem>("bucket", {3, 0});
    start = Add<Game::InteractiveStartItem>("fish", {-3, 0});
    start->SetEndItemId("bucket");
    if (separateDragObject) {
      drag = Add<Game::InteractiveDragItem>("fish_drag", {-3, 0});
      drag->SetEndItemId("bucket");
      // Hidden until the drag begins. InitSets still links it, since inactive items are collected
      // too.
      drag->Owner()->SetActive(false);
      start->SetDragItemId("fish_drag");
    } else {
      drag = start;
    }
    // Runs once all names are set, because this is where they become links.
    scene->InitSets();
    stepper.Frames(1);
    // Only the start item is watched, so the reports name "fish" even when another object is
    // dragged.
    Watch(*start);
  }
  // Press on the start item, move the pointer and release at a world point.
  void DragTo(Engine::Vector2 world) {
    const auto from = Screen({-3, 0});
    const auto to = Screen(world);
    stepper.PointerDown(from.x, from.y);
    // A halfway move makes this a drag over several positions rather than one jump. For a drop at
    // (3, 0) the pointer goes from pixel (340, 400) through (640, 400) to (940, 400).
    stepper.PointerMove((from.x + to.x) / 2, to.y);
    stepper.PointerMove(to.x, to.y);
    stepper.PointerUp(to.x, to.y);
  }
  Game::InteractiveEndItem* end = nullptr;
  Game::InteractiveStartItem* start = nullptr;
  Game::InteractiveDragItem* drag = nullptr;
};

TEST_F(DragToTarget, ADropOnTheTargetIsFoundThere) {
  for (const bool separate : {true, false}) {
    SCOPED_TRACE(separate ? "with a drag object" : "the start item dragged itself");
    // Clears the items of the previous turn, as a second "bucket" would make InitSets throw. It
    // counts down because each removal shifts the children after it.
    for (int i = root->ChildCount() - 1; i >= 0; --i) Engine::SceneObject::DestroyImmediate(root->GetChild(i));
    events.clear();
    Build(separate);
    DragTo({3, 0});
    EXPECT_EQ(drag->State(), Game::InteractiveDragItem::States::Found);
    // All three reports arrive with the release itself; completion does not wait for the dragged
    // object's fade.
    EXPECT_EQ(events, (std::vector<std::string>{"clicked fish interactive", "found fish at 3,0", "complete fish"}));
    EXPECT_TRUE(start->IsFound());
    stepper.Seconds(0.5f);
    EXPECT_FALSE(drag->Owner()->ActiveSelf()) << "the dragged object fades and goes";
    EXPECT_TRUE(end->Owner()->ActiveSelf()) << "the target stays shown";
    EXPECT_EQ(end->SpriteRenderer()->GetAlpha(), 1);
  }
}

TEST_F(DragToTarget, ADropElsewhereSnapsBackAndCanBeTappedAgain) {
  Build(true);
  // Three units away from the target in both x and y, so the drop misses it.
  DragTo({0, 3});
  EXPECT_EQ(drag->State(), Game::InteractiveDragItem::States::SnapBack);
  EXPECT_FALSE(start->Owner()->ActiveSelf()) << "the drag object stands in for it";
  stepper.Seconds(0.5f);
  EXPECT_EQ(drag->State(), Game::InteractiveDragItem::States::Idle);
  EXPECT_NEAR(drag->GetTransform()->Position().x, -3, 1e-4);
  EXPECT_FALSE(drag->Owner()->ActiveSelf());
  EXPECT_TRUE(start->Owner()->ActiveSelf());
  // The click is taken back on the return, which is what lets the second drag below start at all.
  EXPECT_FALSE(start->IsClicked());
  EXPECT_EQ(events, (std::vector<std::string>{"clicked fish interactive"})) << "nothing but the tap is reported";
  DragTo({3, 0});
  EXPECT_EQ(drag->State(), Game::InteractiveDragItem::States::Found);
  EXPECT_EQ(events.back(), "complete fish");
}

TEST_F(DragToTarget, AStartItemDraggedItselfGlidesBackAndStays) {
  Build(false);
  DragTo({0, 3});
  // Position just after the release, between the drop at x = 0 and home at x = -3. A further frame
  // must lower it, which shows a glide rather than a jump.
  const float firstStep = drag->GetTransform()->Position().x;
  stepper.Frames(1);
  EXPECT_LT(drag->GetTransform()->Position().x, firstStep) << "on its way home";
  stepper.Seconds(0.5f);
  EXPECT_NEAR(drag->GetTransform()->Position().y, 0, 1e-4);
  EXPECT_EQ(drag->State(), Game::InteractiveDragItem::States::Idle);
  // With a separate drag object the dragged part is hidden once home; here it is the start item,
  // which has to stay visible to be picked up again.
  EXPECT_TRUE(start->Owner()->ActiveSelf()) << "a start item dragged itself stays";
}

}  // namespace
}  // namespace GameStateTest
