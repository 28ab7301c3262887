#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/authoring/Instantiate.h"
#include "engine/core/Scene.h"

using namespace Engine;
using namespace AuthoringTest;

namespace {

const char* kPages = R"({"objects": [
  {"name": "Carousel", "components": [{"type": "Test.Probe", "label": "carousel"}], "children": [
    {"name": "Dots", "children": [
      {"name": "Dot", "active": false, "components": [
        {"type": "Transform", "position": [1, 0, 0]},
        {"type": "Test.Probe", "label": "dot", "target": {"$ref": "Carousel"},
         "peer": {"$ref": "Carousel/Dots/Dot/Inner", "component": "Test.Probe"}}],
       "children": [{"name": "Inner", "components": [{"type": "Test.Probe", "label": "inner"}]}]}]}]}]})";

class CloneTest : public AuthoringFixture {};

}  // namespace

TEST_F(CloneTest, LiveObjectCopiesAreRebuiltFromTheirAuthoredData) {
  content.Write("Scenes/pages.json", kPages);
  auto op = rt.Scenes().LoadSceneAsync("pages");
  rt.Step(0.016f);
  ASSERT_FALSE(op->GetHasFailed());
  Scene* scene = rt.Scenes().GetSceneByName("pages");
  SceneObject* carousel = scene->Find("Carousel");
  SceneObject* dots = scene->Find("Carousel/Dots");
  SceneObject* dot = scene->Find("Carousel/Dots/Dot");
  ASSERT_TRUE(dot);
  dot->GetTransform()->SetLocalPosition({7, 0, 0});
  dot->SetActive(true);
  dot->GetComponent<Probe>()->label = "changed";
  Events().clear();

  SceneObject* copy = Instantiate(*dot, dots);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name(), "Dot(Clone)");
  EXPECT_EQ(copy->Parent(), dots);
  EXPECT_EQ(copy->SiblingIndex(), 1);
  // The root takes the original's current state; the rest is as authored.
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3(7, 0, 0));
  EXPECT_EQ(copy->GetComponent<Probe>()->label, "dot");
  EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Dot(Clone)", "OnEnable Dot(Clone)", "Awake Inner", "OnEnable Inner"}));
  // References into the copied tree point into the copy; the others at the originals.
  SceneObject* inner = copy->Find("Inner");
  ASSERT_TRUE(inner);
  EXPECT_NE(inner, dot->Find("Inner"));
  EXPECT_EQ(copy->GetComponent<Probe>()->peer.Get(), inner->GetComponent<Probe>());
  EXPECT_EQ(copy->GetComponent<Probe>()->target.Get(), carousel);

  // A copy of a copy, through one of its components.
  Probe* again = Instantiate(*copy->GetComponent<Probe>(), dots);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Owner()->Name(), "Dot(Clone)(Clone)");
  EXPECT_EQ(again->peer.Get(), again->Owner()->Find("Inner")->GetComponent<Probe>());
  EXPECT_EQ(again->target.Get(), carousel);
  EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().message;
}

TEST_F(CloneTest, ObjectMadeInCodeCantBeCopied) {
  SceneObject* loose = SceneObject::Create("Loose");
  EXPECT_FALSE(Instantiate(*loose));
  EXPECT_TRUE(log.Has(LogType::Warning, "'Loose' can't be copied"));
}
