#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/world/Animator.h"
#include "tests/engine/authoring/ContentFolder.h"

using namespace Engine;

namespace {

std::vector<std::string>* g_events = nullptr;

// Answers "Hit", "End" and "Found" by name, writing "<frame> <name>".
class EventProbe : public Component, public AnimationEventHandlers {
 public:
  EventProbe() {
    for (const char* name : {"Hit", "End", "Found", "Start"})
      RegisterAnimationEvent(name, [this](const AnimationEvent& e) {
        Log(e.functionName + (e.stringParameter.empty() ? "" : ":" + e.stringParameter));
        if (onEvent) onEvent(e);
      });
  }
  std::function<void(const AnimationEvent&)> onEvent;
  void Log(const std::string& what) {
    if (g_events) g_events->push_back(std::to_string(Time::FrameCount()) + " " + what);
  }
};
SEEKSCAPE_REGISTER_COMPONENT(EventProbe, "Test.EventProbe");

// Plays a clip in its first Update.
class PlayInUpdate : public Component {
 public:
  std::string clip;

 protected:
  void Update() override {
    if (clip.empty()) return;
    GetComponent<Animator>()->Play(clip);
    clip.clear();
  }
};

std::unique_ptr<AnimationClip> MakeClip(const std::string& name, float length, bool loop,
                                        std::vector<std::pair<float, std::string>> events) {
  auto clip = std::make_unique<AnimationClip>();
  clip->SetName(name);
  clip->SetLength(length);
  clip->SetLooping(loop);
  for (auto& [t, f] : events) {
    AnimationEvent e;
    e.time = t;
    e.functionName = f;
    clip->AddEvent(e);
  }
  return clip;
}

class AnimatorTest : public WorldTest::WorldFixture {
 protected:
  AnimatorTest() {
    g_events = &events;
    object = SceneObject::Create("Item");
    probe = object->AddComponent<EventProbe>();
    animator = object->AddComponent<Animator>();
    animator->clipEnded.Add([this](const AnimationClip& c) { probe->Log("ended " + c.Name()); });
  }
  ~AnimatorTest() override { g_events = nullptr; }
  void Frames(int n, float dt = WorldTest::kFrame) {
    for (int i = 0; i < n; ++i) rt.Step(dt);
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
  SceneObject* object = nullptr;
  EventProbe* probe = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventsFireInTheFrameThatPassesTheirTime) {
  animator->AddClip(MakeClip("item_found", 0.5f, false, {{0.25f, "Hit"}, {0.5f, "End"}}));
  animator->Play("item_found");
  Frames(2);
  EXPECT_TRUE(Take().empty());
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"3 Hit"}));
  EXPECT_TRUE(animator->GetIsPlaying());
  Frames(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"5 End", "5 ended item_found"}));
  EXPECT_FALSE(animator->GetIsPlaying());
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1);
  EXPECT_EQ(animator->GetCurrentClip()->Name(), "item_found");
}

TEST_F(AnimatorTest, TheFramePlayedInShowsTheStart) {
  animator->AddClip(MakeClip("pulse", 1, false, {{0, "Start"}, {0.25f, "Hit"}}));
  object->AddComponent<PlayInUpdate>()->clip = "pulse";
  Frames(4);
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Start", "4 Hit"}));
}

TEST_F(AnimatorTest, LoopsFireEveryCycleAndEndEachOne) {
  animator->AddClip(MakeClip("idle", 0.5f, true, {{0, "Start"}, {0.25f, "Hit"}}));
  animator->Play("idle");
  Frames(8, 0.125f);
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Start", "2 Hit", "4 ended idle", "4 Start", "6 Hit", "8 ended idle",
                                              "8 Start"}));
  EXPECT_TRUE(animator->GetIsPlaying());
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 2);
}

TEST_F(AnimatorTest, SpeedScalesAndADisabledAnimatorHolds) {
  animator->AddClip(MakeClip("a", 1, false, {{0.3f, "Hit"}}));
  animator->Play("a");
  animator->SetSpeed(2);
  Frames(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"2 Hit"}));
  animator->SetEnabled(false);
  Frames(5);
  EXPECT_NEAR(animator->NormalizedTime(), 0.4f, 1e-5f);
  animator->SetEnabled(true);
  Frames(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"10 ended a"}));
}

TEST_F(AnimatorTest, KeysMoveScaleFadeAndSwapSprites) {
  auto other = WorldTest::MakeSprite(10, 10);
  auto* renderer = object->AddComponent<SpriteRenderer>();
  renderer->SetSprite(unitSprite.get());
  SceneObject* glow = SceneObject::Create("Glow", object);
  glow->GetTransform()->SetLocalPosition({0, 0, -1});
  auto clip = MakeClip("found", 1, false, {});
  auto key = [](float t, std::initializer_list<float> v, Sprite* s = nullptr) {
    AnimationKey k;
    k.time = t;
    for (float x : v) k.value[k.count++] = x;
    k.sprite = s;
    return k;
  };
  clip->AddCurve({"", AnimatedProperty::Scale, {key(0, {1, 1, 1}), key(1, {3, 3, 1})}});
  clip->AddCurve({"", AnimatedProperty::Alpha, {key(0, {1}), key(1, {0})}});
  clip->AddCurve({"", AnimatedProperty::Sprite, {key(0, {}, unitSprite.get()), key(0.5f, {}, other.get())}});
  clip->AddCurve({"Glow", AnimatedProperty::Position, {key(0, {0, 0}), key(1, {2, 0})}});
  animator->AddClip(std::move(clip));
  animator->Play("found");
  Frames(2, 0.25f);
  EXPECT_EQ(object->GetTransform()->LocalScale(), (Vector3{2, 2, 1}));
  EXPECT_FLOAT_EQ(renderer->GetAlpha(), 0.5f);
  EXPECT_EQ(renderer->GetSprite(), other.get());
  EXPECT_EQ(glow->GetTransform()->LocalPosition(), (Vector3{1, 0, -1}));  // z was not keyed
  Frames(4, 0.25f);
  EXPECT_EQ(object->GetTransform()->LocalScale(), (Vector3{3, 3, 1}));
  EXPECT_FLOAT_EQ(renderer->GetAlpha(), 0);
}

TEST_F(AnimatorTest, HandlersMayReplaceTheClipOrDeactivateTheObject) {
  animator->AddClip(MakeClip("first", 1, false, {{0.1f, "Hit"}, {0.1f, "End"}}));
  animator->AddClip(MakeClip("second", 1, false, {{0, "Start"}}));
  probe->onEvent = [this](const AnimationEvent& e) {
    if (e.functionName == "Hit") animator->Play("second");
  };
  animator->Play("first");
  Frames(2);
  // The first clip's later event of that frame is dropped; the second starts in the next frame.
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 Hit", "2 Start"}));
  // A found item puts itself away: the rest of the frame's events wait with the animator.
  probe->onEvent = [this](const AnimationEvent&) { object->SetActive(false); };
  animator->Play("first");
  Frames(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"3 Hit"}));
  probe->onEvent = nullptr;
  object->SetActive(true);
  Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"5 End"}));
}

class AuthoredAnimatorTest : public AnimatorTest {
 protected:
  AuthoredAnimatorTest() { rt.System<ResourceSystem>().SetContentRoot(content.Root()); }
  AuthoringTest::ContentFolder content;
  AuthoringTest::LogCapture log;
};

TEST_F(AuthoredAnimatorTest, ClipsFromJsonPlayTheDefaultAndReachHandlersByName) {
  content.Write("Resources/Anim/item_found.json", R"({"$type": "AnimationClip", "length": 0.3,
    "events": [{"time": 0.25, "function": "Found", "string": "done"}, {"time": 0.15, "function": "Nobody"}]})");
  content.Write("Resources/Items/Item.json", R"({"$template": {"name": "Item", "components": [
    {"type": "Test.EventProbe"},
    {"type": "Animator", "defaultClip": "wobble", "speed": 1,
     "clips": ["Anim/item_found",
               {"name": "wobble", "length": 0.2, "loop": true,
                "curves": [{"property": "rotation", "keys": [[0, 0], [0.2, 10]]}]}]}]}})");
  auto* tpl = Resources::Load<Template>("Items/Item");
  ASSERT_NE(tpl, nullptr);
  SceneObject* item = Instantiate(*tpl);
  auto* anim = item->GetComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  ASSERT_NE(anim->FindClip("item_found"), nullptr);
  EXPECT_EQ(anim->GetCurrentClip(), anim->FindClip("wobble"));
  Frames(1);
  EXPECT_NEAR(item->GetTransform()->LocalEulerZ(), 5, 1e-4f);
  anim->Play(Animator::StringToHash("item_found"));
  Frames(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"4 Found:done"}));
  EXPECT_TRUE(log.Has(LogType::Warning, "AnimationEvent 'Nobody' on 'Item(Clone)' has no receiver"));
  anim->Play("missing");
  EXPECT_TRUE(log.Has(LogType::Warning, "no clip 'missing'"));
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
