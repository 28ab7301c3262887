#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Fixture.h"
#include "engine/authoring/Instantiate.h"
#include "engine/authoring/Registry.h"
#include "engine/core/LayoutRect.h"
#include "engine/resources/Template.h"
#include "engine/core/Scene.h"

using namespace Engine;
using namespace AuthoringTest;

namespace {

const char* kPanel = R"({"$template": {
  "name": "NotTheFileName",
  "components": [
    {"type": "Transform", "position": [1, 2, 3], "rotation": 45, "scale": [2, 2, 1]},
    {"type": "Test.Probe", "label": "hello", "speed": 2.5, "count": 7, "flag": true, "size": [3, 4],
     "tint": "#ff000080", "tags": ["a", "b"],
     "target": {"$ref": "Body/Tail"},
     "peer": {"$ref": "Body", "component": "Test.Probe"},
     "place": {"$ref": ""},
     "list": [{"$ref": "Body"}, null, {"$ref": "Hidden"}],
     "text": "Texts/hello"}
  ],
  "children": [
    {"name": "Body", "components": [{"type": "Test.Probe", "label": "body", "enabled": false}],
     "children": [{"name": "Tail"}]},
    {"name": "Hidden", "active": false},
    {"name": "Rect", "components": [{"type": "LayoutRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                      "pivot": [0, 1], "anchoredPosition": [5, 6], "sizeDelta": [10, 20]}]},
    {"name": "Ui", "ui": true}
  ]
}})";

class TemplateTest : public AuthoringFixture {
 protected:
  Template* Load(const std::string& path) { return Resources::Load<Template>(path); }
};

}  // namespace

TEST(RegistryTest, ComponentTypesByName) {
  const auto* probe = Authoring::ComponentRegistry::Find("Test.Probe");
  ASSERT_TRUE(probe);
  EXPECT_FALSE(probe->isTransform);
  auto made = Authoring::ComponentRegistry::Create("Test.Probe");
  ASSERT_TRUE(dynamic_cast<Probe*>(made.get()));
  EXPECT_STREQ(made->TypeName(), "Test.Probe");
  EXPECT_EQ(Authoring::ComponentRegistry::FindByType(typeid(Label))->name, "Test.Label");

  ASSERT_TRUE(Authoring::ComponentRegistry::Find("Transform"));
  EXPECT_TRUE(Authoring::ComponentRegistry::Find("Transform")->isTransform);
  EXPECT_TRUE(Authoring::ComponentRegistry::Find("LayoutRect")->isLayoutRect);
  EXPECT_FALSE(Authoring::ComponentRegistry::Find("Nope"));
  EXPECT_FALSE(Authoring::ComponentRegistry::Create("Nope"));
  // A type name matches derived components too.
  Label label;
  EXPECT_FALSE(probe->isInstance(label));
}

TEST_F(TemplateTest, ComponentsReadTheirFieldsAndReferencesResolve) {
  content.Write("Resources/UI/Panel.json", kPanel);
  content.Write("Resources/Texts/hello.txt", "Hello!");
  Template* t = Load("UI/Panel");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Name(), "Panel");

  SceneObject* root = Instantiate(*t);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "Panel(Clone)");
  ASSERT_EQ(root->ChildCount(), 4);
  SceneObject* body = root->Find("Body");
  SceneObject* tail = root->Find("Body/Tail");
  SceneObject* hidden = root->Find("Hidden");
  ASSERT_TRUE(body && tail && hidden);

  Transform* tr = root->GetTransform();
  EXPECT_EQ(tr->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(tr->LocalEulerZ(), 45);
  EXPECT_EQ(tr->LocalScale(), Vector3(2, 2, 1));

  auto* p = root->GetComponent<Probe>();
  ASSERT_TRUE(p);
  EXPECT_STREQ(p->TypeName(), "Test.Probe");
  EXPECT_EQ(p->label, "hello");
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->count, 7);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->size, Vector2(3, 4));
  EXPECT_FLOAT_EQ(p->tint.r, 1);
  EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p->tags, (std::vector<std::string>{"a", "b"}));
  // A reference to an object later in the file.
  EXPECT_EQ(p->target.Get(), tail);
  EXPECT_EQ(p->peer.Get(), body->GetComponent<Probe>());
  EXPECT_EQ(p->place.Get(), root->GetTransform());
  ASSERT_EQ(p->list.size(), 3u);
  EXPECT_EQ(p->list[0].Get(), body);
  EXPECT_FALSE(p->list[1]);
  EXPECT_EQ(p->list[2].Get(), hidden);
  ASSERT_TRUE(p->text);
  EXPECT_EQ(p->text->Text(), "Hello!");

  EXPECT_FALSE(body->GetComponent<Probe>()->Enabled());
  EXPECT_FALSE(hidden->ActiveSelf());
  LayoutRect* rect = root->Find("Rect")->GetLayoutRect();
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->AnchorMax(), Vector2(1, 1));
  EXPECT_EQ(rect->Pivot(), Vector2(0, 1));
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(5, 6));
  EXPECT_EQ(rect->SizeDelta(), Vector2(10, 20));
  EXPECT_TRUE(root->Find("Ui")->GetLayoutRect());
  EXPECT_FALSE(root->GetLayoutRect());
  EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().message;

  // Each instance is a tree of its own, named after the file.
  SceneObject* second = Instantiate(*t);
  EXPECT_EQ(second->Name(), "Panel(Clone)");
  EXPECT_EQ(second->GetComponent<Probe>()->target.Get(), second->Find("Body/Tail"));
}

// A content pack's test walks the pack with a watch: every reference or asset field a reader asks
// for and the data leaves out is noted where it is missing; a field written as null is none on
// purpose and is not.
TEST_F(TemplateTest, AWatchNotesTheReferenceFieldsLeftOutAndNotTheNullOnes) {
  const std::string text = R"({"$template": {"components": [
    {"type": "Test.Probe", "target": null, "peer": {"$ref": "", "component": "Test.Probe"}, "list": []}],
   "children": [{"name": "Caption", "components": [{"type": "Test.Label", "text": "hi"}]}]}})";
  content.Write("Resources/UI/Watched.json", text);
  Template* t = Load("UI/Watched");
  ASSERT_TRUE(t);
  {
    Authoring::UnsetFieldWatch outer;
    Authoring::UnsetFieldWatch watch;
    std::unique_ptr<SceneObject> made(InstantiateDetached(*t));
    ASSERT_TRUE(made);
    std::vector<std::string> noted;
    for (const Authoring::UnsetField& f : watch.Fields()) noted.push_back(f.readerType + " " + f.key + " at " + f.where);
    const std::string probeAt = At("Resources/UI/Watched.json", text, "{\"type\": \"Test.Probe\"");
    const std::string labelAt = At("Resources/UI/Watched.json", text, "{\"type\": \"Test.Label\"");
    EXPECT_EQ(noted, (std::vector<std::string>{
                         "AuthoringTest::Probe place at " + probeAt + ": $template.components[0]",
                         "AuthoringTest::Probe text at " + probeAt + ": $template.components[0]",
                         "AuthoringTest::Label owner at " + labelAt + ": $template.children[0].components[0]"}));
    EXPECT_TRUE(outer.Fields().empty()) << "the innermost watch takes the notes";
  }
  // Without a watch nothing is noted, and nothing is said.
  std::unique_ptr<SceneObject> again(InstantiateDetached(*t));
  EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().message;
}

TEST_F(TemplateTest, BadReferencesAreWarnedAboutWhereTheyAreWritten) {
  const std::string text =
      "{\"$template\": {\n"
      "  \"components\": [{\"type\": \"Test.Probe\",\n"
      "    \"target\": {\"$ref\": \"Nope\"},\n"
      "    \"peer\": {\"$ref\": \"Child\"},\n"
      "    \"place\": 5}],\n"
      "  \"children\": [{\"name\": \"Child\"}]}}\n";
  content.Write("Resources/UI/Broken.json", text);
  const std::string file = "Resources/UI/Broken.json";
  Template* t = Load("UI/Broken");
  ASSERT_TRUE(t);
  SceneObject* root = Instantiate(*t);
  ASSERT_TRUE(root);
  auto* p = root->GetComponent<Probe>();
  EXPECT_FALSE(p->target);
  EXPECT_FALSE(p->peer);
  EXPECT_FALSE(p->place);

  const std::string missing = log.Find(LogType::Warning, "missing reference 'Nope'");
  EXPECT_EQ(missing.rfind(At(file, text, "{\"$ref\": \"Nope\"") + ": $template.components[0].target", 0), 0u)
      << missing;
  const std::string noProbe = log.Find(LogType::Warning, "object 'Child' has no");
  EXPECT_EQ(noProbe.rfind(At(file, text, "{\"$ref\": \"Child\"}") + ": $template.components[0].peer", 0), 0u) << noProbe;
  const std::string wrong = log.Find(LogType::Warning, "expected a reference");
  EXPECT_EQ(wrong.rfind(At(file, text, "5}") + ": $template.components[0].place", 0), 0u) << wrong;
  EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(TemplateTest, NestedTemplatesWithOverridesOnTwoLevels) {
  content.Write("Resources/UI/Button.json", R"({"$template": {
    "components": [{"type": "Test.Probe", "label": "button", "target": {"$ref": "Label"}}],
    "children": [{"name": "Label", "components": [{"type": "Test.Label", "text": "OK", "owner": {"$ref": ""}}]}]}})");
  content.Write("Resources/UI/Dialog.json", R"({"$template": {
    "components": [{"type": "Test.Probe", "label": "dialog", "peer": {"$ref": "No", "component": "Test.Probe"}}],
    "children": [
      {"template": "UI/Button", "name": "Yes", "overrides": {"Label": {"Test.Label": {"text": "Yes"}}}},
      {"template": "UI/Button", "name": "No", "overrides": {
          "": {"Test.Probe": {"label": "no-button"}},
          "Label": {"Test.Label": {"text": "No"}}}},
      {"name": "Title", "components": [{"type": "Test.Label", "text": "Title"}]}]}})");
  content.Write("Scenes/menu.json", R"({"objects": [
    {"template": "UI/Dialog", "name": "Quit",
     "overrides": {
       "No/Label": {"Test.Label": {"text": "Stay", "owner": {"$ref": "Quit/Yes"}}},
       "Yes": {"$active": false},
       "Title": {"$name": "Heading"}},
     "components": [{"type": "Transform", "position": [5, 0, 0]}],
     "children": [{"name": "Extra"}]},
    {"template": "UI/Button", "name": "Solo"}]})");

  auto op = rt.Scenes().LoadSceneAsync("menu");
  rt.Step(0.016f);
  ASSERT_TRUE(op->GetIsDone());
  ASSERT_FALSE(op->GetHasFailed()) << op->Error();
  Scene* scene = rt.Scenes().GetSceneByName("menu");
  SceneObject* quit = scene->Find("Quit");
  ASSERT_TRUE(quit);
  ASSERT_EQ(quit->ChildCount(), 4);
  EXPECT_EQ(quit->GetChild(0)->Name(), "Yes");
  EXPECT_EQ(quit->GetChild(1)->Name(), "No");
  EXPECT_EQ(quit->GetChild(2)->Name(), "Heading");
  EXPECT_EQ(quit->GetChild(3)->Name(), "Extra");
  EXPECT_FALSE(quit->Find("Yes")->ActiveSelf());
  EXPECT_EQ(quit->GetTransform()->LocalPosition(), Vector3(5, 0, 0));

  SceneObject* yes = quit->Find("Yes");
  SceneObject* no = quit->Find("No");
  // The inner override, the outer one over it, and the authored value where nothing overrides.
  EXPECT_EQ(yes->Find("Label")->GetComponent<Label>()->text, "Yes");
  EXPECT_EQ(no->Find("Label")->GetComponent<Label>()->text, "Stay");
  EXPECT_EQ(no->GetComponent<Probe>()->label, "no-button");
  EXPECT_EQ(yes->GetComponent<Probe>()->label, "button");
  EXPECT_EQ(quit->Find("Heading")->GetComponent<Label>()->text, "Title");
  // References of a template resolve inside each of its instances.
  EXPECT_EQ(yes->GetComponent<Probe>()->target.Get(), yes->Find("Label"));
  EXPECT_EQ(no->GetComponent<Probe>()->target.Get(), no->Find("Label"));
  EXPECT_EQ(yes->Find("Label")->GetComponent<Label>()->owner.Get(), yes->GetComponent<Probe>());
  // A reference written in an override resolves in the file that wrote it.
  EXPECT_EQ(no->Find("Label")->GetComponent<Label>()->owner.Get(), yes->GetComponent<Probe>());
  EXPECT_EQ(quit->GetComponent<Probe>()->peer.Get(), no->GetComponent<Probe>());

  SceneObject* solo = scene->Find("Solo");
  ASSERT_TRUE(solo);
  EXPECT_EQ(solo->Find("Label")->GetComponent<Label>()->text, "OK");
  EXPECT_EQ(solo->GetComponent<Probe>()->target.Get(), solo->Find("Label"));
  EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().message;

  // The template itself, instantiated: only its root is a clone.
  SceneObject* dialog = Instantiate(*Load("UI/Dialog"));
  EXPECT_EQ(dialog->Name(), "Dialog(Clone)");
  EXPECT_EQ(dialog->GetChild(0)->Name(), "Yes");
  EXPECT_EQ(dialog->Find("No/Label")->GetComponent<Label>()->text, "No");
}

TEST_F(TemplateTest, OverridesOfWhatIsNotThereAreWarnedAbout) {
  content.Write("Resources/UI/Button.json", R"({"$template": {"children": [{"name": "Label"}]}})");
  const std::string text = R"({"$template": {"children": [
    {"template": "UI/Button", "overrides": {
      "Nothing": {"$active": false},
      "Label": {"Test.Label": {"text": "x"}, "$colour": 1}}}]}})";
  content.Write("Resources/UI/Uses.json", text);
  const std::string file = "Resources/UI/Uses.json";
  Template* t = Load("UI/Uses");
  ASSERT_TRUE(t);
  SceneObject* root = Instantiate(*t);
  // The nested instance keeps the template's name when none is given.
  ASSERT_TRUE(root->Find("Button/Label"));
  EXPECT_TRUE(log.Has(LogType::Warning, At(file, text, "{\"$active\"") + ": $template.children[0].overrides.Nothing: template 'UI/Button' has no object 'Nothing'"));
  EXPECT_TRUE(log.Has(LogType::Warning, "overrides.Label.\"Test.Label\": object 'Label' of template 'UI/Button' has no Test.Label"));
  EXPECT_TRUE(log.Has(LogType::Warning, "overrides.Label.$colour: unknown override"));
}

TEST_F(TemplateTest, TemplateCycleIsAnErrorAndTheRestLoads) {
  content.Write("Resources/Loop/A.json", R"({"$template": {"children": [{"template": "Loop/B"}, {"name": "Kept"}]}})");
  const std::string b = R"({"$template": {"children": [{"name": "BChild"}, {"template": "Loop/A"}]}})";
  content.Write("Resources/Loop/B.json", b);
  Template* a = Load("Loop/A");
  ASSERT_TRUE(a);
  const std::string error = log.Find(LogType::Error, "template cycle");
  EXPECT_EQ(error, At("Resources/Loop/B.json", b, "\"Loop/A\"") +
                       ": $template.children[1].template: template cycle: Loop/A -> Loop/B -> Loop/A; the nested "
                       "template is left out");
  SceneObject* root = Instantiate(*a);
  ASSERT_EQ(root->ChildCount(), 2);
  EXPECT_TRUE(root->Find("B/BChild"));
  EXPECT_EQ(root->Find("B")->ChildCount(), 1);
  EXPECT_TRUE(root->Find("Kept"));
  EXPECT_TRUE(Load("Loop/B"));
  // A template nesting itself directly.
  content.Write("Resources/Loop/Self.json", R"({"$template": {"children": [{"template": "Loop/Self"}]}})");
  EXPECT_TRUE(Load("Loop/Self"));
  EXPECT_TRUE(log.Has(LogType::Error, "template cycle: Loop/Self -> Loop/Self"));
}

TEST_F(TemplateTest, InstantiateDetachedRunsNoHookAndAttachAndWakeRunsThemInHierarchyOrder) {
  content.Write("Resources/Tree.json", R"({"$template": {
    "components": [{"type": "Test.Probe"}],
    "children": [
      {"name": "Left", "components": [{"type": "Test.Probe"}, {"type": "Test.Label"}],
       "children": [{"name": "LeftLeaf", "components": [{"type": "Test.Probe"}]}]},
      {"name": "Off", "active": false, "components": [{"type": "Test.Probe"}]},
      {"name": "Right", "components": [{"type": "Test.Probe"}]}]}})");
  SceneObject* parent = SceneObject::Create("Parent");
  Template* t = Load("Tree");
  ASSERT_TRUE(t);

  SceneObject* root = InstantiateDetached(*t);
  ASSERT_TRUE(root);
  EXPECT_TRUE(Events().empty());
  EXPECT_FALSE(root->GetScene());
  auto probes = root->GetComponentsInChildren<Probe>(true);
  ASSERT_EQ(probes.size(), 5u);
  // The container injects here: every component exists, none has woken.
  for (auto* p : probes) {
    EXPECT_FALSE(ComponentHooks::GetIsAwoken(*p));
    p->injected = true;
  }

  AttachAndWake(root, parent);
  EXPECT_EQ(root->Parent(), parent);
  EXPECT_EQ(root->GetScene(), parent->GetScene());
  EXPECT_EQ(root->Find("Left/LeftLeaf")->GetScene(), parent->GetScene());
  EXPECT_EQ(Events(), (std::vector<std::string>{"Awake Tree(Clone) injected", "OnEnable Tree(Clone)",
                                                "Awake Left injected", "OnEnable Left", "Awake Left label",
                                                "Awake LeftLeaf injected", "OnEnable LeftLeaf",
                                                "Awake Right injected", "OnEnable Right"}));
  Events().clear();
  rt.Step(0.016f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Start Tree(Clone)", "Start Left", "Start LeftLeaf", "Start Right"}));

  // Without a parent the clone is a root of the scene new objects go to.
  SceneObject* loose = Instantiate(*t);
  EXPECT_FALSE(loose->Parent());
  EXPECT_EQ(loose->GetScene(), &rt.Scenes().TargetScene());
  EXPECT_EQ(rt.Scenes().TargetScene().GetRoot(rt.Scenes().TargetScene().RootCount() - 1), loose);
}

TEST_F(TemplateTest, AttachAndWakeKeepsWorldPlacementWhenAsked) {
  content.Write("Resources/Dot.json", R"({"$template": {"components": [{"type": "Transform", "position": [10, 0, 0]}]}})");
  SceneObject* parent = SceneObject::Create("Parent");
  parent->GetTransform()->SetLocalPosition({4, 0, 0});
  parent->GetTransform()->SetLocalScale({2, 2, 1});
  Template* t = Load("Dot");
  SceneObject* local = Instantiate(*t, parent);
  EXPECT_EQ(local->GetTransform()->LocalPosition(), Vector3(10, 0, 0));
  SceneObject* world = InstantiateDetached(*t);
  AttachAndWake(world, parent, true);
  EXPECT_EQ(world->GetTransform()->Position(), Vector3(10, 0, 0));
  EXPECT_EQ(world->GetTransform()->LocalPosition(), Vector3(3, 0, 0));
}

TEST_F(TemplateTest, InactiveParentHoldsTheHooksBack) {
  content.Write("Resources/One.json", R"({"$template": {"components": [{"type": "Test.Probe"}]}})");
  SceneObject* parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  Instantiate(*Load("One"), parent);
  EXPECT_TRUE(Events().empty());
  parent->SetActive(true);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Awake One(Clone)", "OnEnable One(Clone)"}));
}

TEST_F(TemplateTest, FaultyComponentIsReportedAndTheRestIsBuilt) {
  const std::string text = R"({"$template": {"components": [
    {"type": "Test.Thrower"},
    {"type": "Test.Probe", "count": "many", "label": "kept"}]}})";
  content.Write("Resources/Faulty.json", text);
  const std::string file = "Resources/Faulty.json";
  SceneObject* root = Instantiate(*Load("Faulty"));
  ASSERT_TRUE(root);
  EXPECT_EQ(log.Find(LogType::Error, "boom"),
            At(file, text, "{\"type\": \"Test.Thrower\"") +
                ": $template.components[0]: reading the fields of Test.Thrower failed: boom");
  EXPECT_EQ(log.Find(LogType::Warning, "many"), "");
  EXPECT_EQ(log.Find(LogType::Warning, "count"),
            At(file, text, "\"many\"") + ": $template.components[1].count: expected a whole number, found a string");
  EXPECT_EQ(root->GetComponent<Probe>()->label, "kept");
  EXPECT_EQ(root->GetComponent<Probe>()->count, 0);
}

TEST_F(TemplateTest, TemplateWhoseRootIsAnotherTemplate) {
  content.Write("Resources/UI/Button.json", R"({"$template": {
    "components": [{"type": "Test.Probe", "label": "button", "target": {"$ref": "Label"}}],
    "children": [{"name": "Label", "components": [{"type": "Test.Label", "text": "OK"}]}]}})");
  content.Write("Resources/UI/BigButton.json", R"({"$template": {"template": "UI/Button",
    "overrides": {"Label": {"Test.Label": {"text": "Big"}}},
    "components": [{"type": "Test.Probe", "label": "extra", "peer": {"$ref": "", "component": "Test.Probe"}}]}})");
  SceneObject* root = Instantiate(*Load("UI/BigButton"));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "BigButton(Clone)");
  EXPECT_EQ(root->Find("Label")->GetComponent<Label>()->text, "Big");
  std::vector<Probe*> probes;
  root->GetComponents(probes);
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->target.Get(), root->Find("Label"));
  // "" in the variant's own file is the same root.
  EXPECT_EQ(probes[1]->peer.Get(), probes[0]);
  EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().message;
}
