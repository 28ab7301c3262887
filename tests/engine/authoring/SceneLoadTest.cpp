#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/core/LayoutRect.h"
#include "engine/core/Scene.h"

using namespace Engine;
using namespace AuthoringTest;

namespace {

const char* kTitle = R"({"objects": [
  {"name": "Camera", "components": [{"type": "Test.Probe", "label": "cam", "target": {"$ref": "Canvas/Panel"}}]},
  {"name": "Canvas", "ui": true, "children": [
    {"name": "Panel", "components": [
      {"type": "LayoutRect", "sizeDelta": [300, 200]},
      {"type": "Test.Probe", "peer": {"$ref": "Camera"}}]}]}]})";

class SceneLoadTest : public AuthoringFixture {
 protected:
  std::shared_ptr<SceneOperation> Load(const std::string& name) {
    auto op = rt.Scenes().LoadSceneAsync(name);
    rt.Step(0.016f);
    EXPECT_TRUE(op->GetIsDone());
    return op;
  }
};

}  // namespace

TEST_F(SceneLoadTest, SceneFileLoadsThroughTheSceneManagerInTheNextFrame) {
  content.Write("Scenes/title.json", kTitle);
  std::vector<std::string> seenWhenBuilt;
  bool objectsWhenBuilt = false;
  rt.Scenes().sceneBuilt.Add([&](Scene& s) {
    seenWhenBuilt = Events();
    objectsWhenBuilt = s.Find("Canvas/Panel") != nullptr;
  });
  rt.Scenes().sceneLoaded.Add([&](Scene& s, LoadSceneMode) { Events().push_back("loaded " + s.Name()); });

  auto op = rt.Scenes().LoadSceneAsync("title");
  EXPECT_FALSE(op->GetIsDone());
  rt.Step(0.016f);
  ASSERT_TRUE(op->GetIsDone());
  EXPECT_FALSE(op->GetHasFailed()) << op->Error();

  // Built, then injected (nothing awake yet), then woken, then announced, then started.
  EXPECT_TRUE(objectsWhenBuilt);
  EXPECT_TRUE(seenWhenBuilt.empty());
  EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Camera", "OnEnable Camera", "Awake Panel", "OnEnable Panel",
                                                "loaded title", "Start Camera", "Start Panel"}));
  Scene* scene = rt.Scenes().GetSceneByName("title");
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->RootCount(), 2);
  SceneObject* camera = scene->Find("Camera");
  SceneObject* panel = scene->Find("Canvas/Panel");
  ASSERT_TRUE(camera && panel);
  EXPECT_EQ(camera->Name(), "Camera");  // scene objects are no clones
  EXPECT_EQ(camera->GetComponent<Probe>()->target.Get(), panel);
  EXPECT_EQ(panel->GetComponent<Probe>()->peer.Get(), camera->GetComponent<Probe>());
  EXPECT_EQ(panel->GetScene(), scene);
  ASSERT_TRUE(panel->GetLayoutRect());
  EXPECT_EQ(panel->GetLayoutRect()->SizeDelta(), Vector2(300, 200));
  EXPECT_TRUE(scene->Find("Canvas")->GetLayoutRect());
  EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().message;
}

TEST_F(SceneLoadTest, MissingSceneIsAnErrorAndTheEngineGoesOn) {
  content.Write("Scenes/title.json", kTitle);
  auto op = Load("nowhere");
  EXPECT_TRUE(op->GetHasFailed());
  EXPECT_EQ(log.Find(LogType::Error, "nowhere"),
            "Scene 'nowhere' couldn't be loaded: it has not been added to the build settings or the content pack "
            "(there is no Scenes/nowhere.json)");
  EXPECT_FALSE(rt.Scenes().GetIsSceneLoaded("nowhere"));
  EXPECT_FALSE(Load("title")->GetHasFailed());
  EXPECT_TRUE(rt.Scenes().GetIsSceneLoaded("title"));
}

TEST_F(SceneLoadTest, SceneNamesStayInsideTheScenesFolder) {
  content.Write("Resources/secret.json", R"({"objects": []})");
  for (const char* name : {"../Resources/secret", "/etc/passwd", "a\\b", "Sub//x"}) {
    log.Clear();
    auto op = Load(name);
    EXPECT_TRUE(op->GetHasFailed()) << name;
    EXPECT_TRUE(log.Has(LogType::Error, "the name is not a scene name")) << name;
  }
  EXPECT_EQ(rt.Scenes().SceneCount(), 0);
}

TEST_F(SceneLoadTest, MalformedSceneFilesFailWithFileLineAndColumn) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;  // the start of the error after "couldn't be loaded: "
  };
  const Case cases[] = {
      {"cut", "{\"objects\": [\n  {\"name\": \"A\"", "Scenes/cut.json:2:15: parse error"},
      {"comma", "{\"objects\": [1,]}", "Scenes/comma.json:1:16: parse error"},
      {"list", "[1, 2]", "Scenes/list.json:1:1: a scene file is written {\"objects\": [object, ...]}"},
      {"noobjects", "{\"object\": []}", "Scenes/noobjects.json:1:1: a scene file is written"},
      {"objectsnotalist", "{\n\"objects\": 3}", "Scenes/objectsnotalist.json:2:12: objects: a scene file is written"},
  };
  content.Write("Scenes/title.json", kTitle);
  for (auto& c : cases) {
    content.Write(std::string("Scenes/") + c.name + ".json", c.text);
    log.Clear();
    auto op = Load(c.name);
    EXPECT_TRUE(op->GetHasFailed()) << c.name;
    const auto errors = log.Texts(LogType::Error);
    ASSERT_EQ(errors.size(), 1u) << c.name;
    const std::string prefix = std::string("Scene '") + c.name + "' couldn't be loaded: " + c.expected;
    EXPECT_EQ(errors[0].rfind(prefix, 0), 0u) << errors[0];
    EXPECT_FALSE(rt.Scenes().GetIsSceneLoaded(c.name));
  }
  // Nothing else is lost: the next load works.
  EXPECT_FALSE(Load("title")->GetHasFailed());
}

TEST_F(SceneLoadTest, FaultyPartsAreReportedAndTheRestOfTheSceneLoads) {
  const std::string text = R"({"objects": [
  {"name": 5},
  {"name": "B", "components": {"type": "Test.Probe"}},
  {"name": "C", "components": [{"type": "Nope.Missing"}, {"type": "Test.Probe", "label": "kept"}, {"label": "x"}]},
  {"name": "D", "children": [7, {"name": "E", "colour": "red"}]},
  {"template": 3}
]})";
  const std::string file = "Scenes/faulty.json";
  content.Write(file, text);
  auto op = Load("faulty");
  ASSERT_FALSE(op->GetHasFailed()) << op->Error();
  Scene* scene = rt.Scenes().GetSceneByName("faulty");
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->RootCount(), 4);
  EXPECT_EQ(scene->GetRoot(0)->Name(), "GameObject");
  EXPECT_EQ(scene->Find("C")->GetComponent<Probe>()->label, "kept");
  EXPECT_TRUE(scene->Find("D/E"));

  const std::vector<std::string> errors = log.Texts(LogType::Error);
  const std::vector<std::string> expected = {
      At(file, text, "5}") + ": objects[0].name: expected a string",
      At(file, text, "{\"type\": \"Test.Probe\"}") + ": objects[1].components: expected a list of components",
      At(file, text, "\"Nope.Missing\"") +
          ": objects[2].components[0].type: unknown component type 'Nope.Missing'; the component is left out",
      At(file, text, "{\"label\"") + ": objects[2].components[2]: a component needs its type name in \"type\"",
      At(file, text, "7,") + ": objects[3].children[0]: an object is written {\"name\": ..., \"components\": [...], "
                             "\"children\": [...]}",
      At(file, text, "3}") + ": objects[4].template: expected the template's resource path",
  };
  EXPECT_EQ(errors, expected);
  EXPECT_EQ(log.Find(LogType::Warning, "colour"),
            At(file, text, "\"red\"") + ": objects[3].children[1].colour: unknown key (an object has name, active, ui, "
                                        "components, children)");
}

TEST_F(SceneLoadTest, MissingNestedTemplateIsAWarningThatNamesThePlace) {
  const std::string text = R"({"objects": [{"template": "UI/Gone"}, {"name": "Kept"}]})";
  content.Write("Scenes/partial.json", text);
  auto op = Load("partial");
  ASSERT_FALSE(op->GetHasFailed());
  EXPECT_EQ(rt.Scenes().GetSceneByName("partial")->RootCount(), 1);
  EXPECT_EQ(log.Count(LogType::Error), 0);
  EXPECT_EQ(log.Find(LogType::Warning, "UI/Gone"),
            "Resource \"UI/Gone\" was not found in the content pack (asked for at " +
                At("Scenes/partial.json", text, "\"UI/Gone\"") + ": objects[0].template)");
}
