// The binding kinds and contexts that reach the content pack: resource copies, template instances,
// the project context template, and scenes read from files through the engine's scene loading.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/authoring/SceneBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/di/AssetInstaller.h"
#include "engine/di/AssetInstallers.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/resources/Resources.h"
#include "engine/core/Scene.h"
#include "tests/engine/di/DiFixtures.h"

using namespace Engine;
using namespace Engine::Di;
using ::testing::HasSubstr;

namespace DiContent {

std::vector<std::string>* g_log = nullptr;
void Log(const std::string& s) {
  if (g_log) g_log->push_back(s);
}

class DialogStack final : public Component {};

// Records injection and hooks by its authored tag, with what it was injected with.
class Probe : public Component {
 public:
  std::string tag = "probe";
  DialogStack* stack = nullptr;
  Container* injectedBy = nullptr;
  void Inject(Container& c) override {
    Log(tag + ".Inject");
    injectedBy = &c;
    stack = c.TryResolve<DialogStack>();
  }
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override { ctx.Read(data, "tag", tag); }

 protected:
  void Awake() override { Log(tag + ".Awake"); }
  void OnEnable() override { Log(tag + ".OnEnable"); }
};

class Settings final : public DataAsset {
 public:
  static inline int injections = 0;
  int volume = 0;
  void Inject(Container&) override { ++injections; }
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override { ctx.Read(data, "volume", volume); }
};

// A shared, stateful dialog controller asset: it must talk to the stack of the screen it opens in.
class MenuDialog final : public DataAsset {
 public:
  DialogStack* stack = nullptr;
  void Inject(Container& c) override {
    stack = c.TryResolve<DialogStack>();
    Log(std::string("menu.Inject stack=") + (stack ? stack->Owner()->Name() : "none"));
  }
};

class DialogInstaller final : public AssetInstaller {
 public:
  MenuDialog* menu = nullptr;
  void InstallBindings(Container& c) override {
    if (!menu) return;
    c.Bind<MenuDialog>().FromInstance(menu);
    c.QueueForInject(menu);
  }
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override { ctx.ReadAsset(data, "menu", menu); }
};

class StackInstaller final : public Installer {
 public:
  Ref<DialogStack> stack;
  void InstallBindings(Container& c) override {
    Log("StackInstaller");
    c.Bind<DialogStack>().FromInstance(stack.Get());
  }
  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override { ctx.ReadRef(data, "stack", stack); }
};

class SettingsInstaller final : public Installer {
 public:
  void InstallBindings(Container& c) override {
    Log("SettingsInstaller");
    c.Bind<Settings>().FromNewScriptableObjectResource("settings").AsSingle();
  }
};

}  // namespace DiContent

SEEKSCAPE_REGISTER_COMPONENT(DiContent::DialogStack, "DiTest.DialogStack");
SEEKSCAPE_REGISTER_COMPONENT(DiContent::Probe, "DiTest.Probe");
SEEKSCAPE_REGISTER_COMPONENT(DiContent::StackInstaller, "DiTest.StackInstaller");
SEEKSCAPE_REGISTER_COMPONENT(DiContent::SettingsInstaller, "DiTest.SettingsInstaller");
SEEKSCAPE_REGISTER_ASSET(DiContent::Settings, "DiTest.Settings");
SEEKSCAPE_REGISTER_ASSET(DiContent::MenuDialog, "DiTest.MenuDialog");
SEEKSCAPE_REGISTER_ASSET(DiContent::DialogInstaller, "DiTest.DialogInstaller");

using namespace DiContent;

namespace {

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = ::testing::TempDir() + "di-content-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    Write("Resources/settings.json", R"({"$type": "DiTest.Settings", "volume": 7})");
    Write("Resources/Dialogs/menu.json", R"({"$type": "DiTest.MenuDialog"})");
    Write("Resources/Installers/Dialogs.json", R"({"$type": "DiTest.DialogInstaller", "menu": "Dialogs/menu"})");
    Write("Resources/Views/Stack.json", R"({"$template": {
      "components": [{"type": "DiTest.Probe", "tag": "stackRoot"}, {"type": "DiTest.DialogStack"}],
      "children": [{"name": "Child", "components": [{"type": "DiTest.Probe", "tag": "stackChild"}]}]}})");
    Write("Resources/Views/Plain.json", R"({"$template": {"components": [{"type": "DiTest.Probe", "tag": "plain"}]}})");
    Authoring::InstallSceneBuilder(rt, root);
    g_log = &log;
    Settings::injections = 0;
  }
  void TearDown() override {
    g_log = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  void Write(const std::string& relative, const std::string& text) {
    const auto file = root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  Scene& Load(const std::string& name) {
    auto op = rt.Scenes().LoadSceneAsync(name);
    for (int i = 0; i < 3 && !op->GetIsDone(); ++i) rt.Step(0.02f);
    EXPECT_TRUE(op->GetIsDone());
    EXPECT_FALSE(op->GetHasFailed()) << op->Error();
    return *rt.Scenes().GetSceneByName(name);
  }

  Runtime rt;
  std::filesystem::path root;
  std::vector<std::string> log;
  Container container;
};

}  // namespace

TEST_F(ContentTest, ResourceCopyIsMadeLazilyOnceAndLeavesTheResourceUnchanged) {
  container.Bind<Settings>().FromNewScriptableObjectResource("settings").AsSingle();
  EXPECT_FALSE(Resources::System().GetIsLoaded("settings")) << "nothing is read before the first request";

  Settings* a = container.Resolve<Settings>();
  Settings* b = container.Resolve<Settings>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->volume, 7);
  EXPECT_TRUE(a->GetIsCopy());
  EXPECT_EQ(Settings::injections, 1);

  a->volume = 3;
  Settings* loaded = Resources::Load<Settings>("settings");
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded, a);
  EXPECT_EQ(loaded->volume, 7);
}

TEST_F(ContentTest, MissingResourceCopyResolvesAsNone) {
  container.Bind<Settings>().FromNewScriptableObjectResource("no/such/settings").AsSingle();
  container.Bind<MenuDialog>().FromNewScriptableObjectResource("settings").AsSingle();  // of another type
  DiTest::LogCapture reports;
  EXPECT_EQ(container.Resolve<Settings>(), nullptr);
  EXPECT_EQ(container.Resolve<MenuDialog>(), nullptr);
  EXPECT_EQ(container.Resolve<Settings>(), nullptr);
  EXPECT_EQ(reports.messages.size(), 2u) << "each is reported once, by the resources";
}

TEST_F(ContentTest, ComponentInNewPrefabIsInjectedWholeBeforeItWakesAndMadeOnce) {
  Scene& keep = rt.Scenes().KeepAliveScene();
  container.SetScene(&keep);  // as the project's container
  int instantiated = 0;
  container.Bind<DialogStack>().FromComponentInNewPrefab("Views/Stack").AsSingle().OnInstantiated(
      [&](Container&, DialogStack& s) {
        ++instantiated;
        EXPECT_FALSE(ComponentHooks::GetIsAwoken(*s.Owner()->GetComponent<Probe>()));
      });
  EXPECT_EQ(keep.RootCount(), 0);

  DialogStack* stack = container.Resolve<DialogStack>();
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(container.Resolve<DialogStack>(), stack);
  EXPECT_EQ(instantiated, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"stackRoot.Inject", "stackChild.Inject", "stackRoot.Awake",
                                           "stackRoot.OnEnable", "stackChild.Awake", "stackChild.OnEnable"}));
  EXPECT_EQ(stack->Owner()->GetScene(), &keep);
  EXPECT_EQ(keep.RootCount(), 1);
  // Its own components were injected by the container that made it, and see the instance itself.
  EXPECT_EQ(stack->Owner()->GetComponent<Probe>()->stack, stack);

  Write("Scenes/Empty.json", R"({"objects": []})");
  Load("Empty");
  EXPECT_EQ(container.Resolve<DialogStack>(), stack) << "kept alive across scene loads";
}

TEST_F(ContentTest, PrefabBindingFailuresAreNoneOrAClearError) {
  container.Bind<DialogStack>().FromComponentInNewPrefab("Views/Missing").AsSingle();
  DiTest::LogCapture reports;
  EXPECT_EQ(container.Resolve<DialogStack>(), nullptr);
  EXPECT_EQ(reports.messages.size(), 1u);

  Container other;
  Scene& scene = rt.Scenes().CreateScene("Main");
  other.SetScene(&scene);
  other.Bind<DialogStack>().FromComponentInNewPrefab("Views/Plain").AsSingle();
  try {
    other.Resolve<DialogStack>();
    FAIL() << "expected DiError";
  } catch (const DiError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Views/Plain"));
    EXPECT_THAT(e.what(), HasSubstr("DiContent::DialogStack"));
  }
  EXPECT_EQ(scene.RootCount(), 0) << "the instance that had no such component is gone";
}

TEST_F(ContentTest, InstantiatePrefabInjectsBeforeAnyHookUnderAParentOrInTheContainersScene) {
  Scene& scene = rt.Scenes().CreateScene("Main");
  container.SetScene(&scene);
  SceneObject* canvas = SceneObject::Create("Canvas");
  const Template* t = Resources::Load<Template>("Views/Stack");
  ASSERT_NE(t, nullptr);

  SceneObject* under = container.InstantiatePrefab(*t, canvas);
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->Parent(), canvas);
  EXPECT_EQ(log, (std::vector<std::string>{"stackRoot.Inject", "stackChild.Inject", "stackRoot.Awake",
                                           "stackRoot.OnEnable", "stackChild.Awake", "stackChild.OnEnable"}));
  EXPECT_EQ(under->GetComponent<Probe>()->injectedBy, &container);

  Scene& other = rt.Scenes().CreateScene("Other");
  rt.Scenes().SetActiveScene(&other);
  auto* probe = container.InstantiatePrefabForComponent<Probe>(*Resources::Load<Template>("Views/Plain"), nullptr);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->tag, "plain");
  EXPECT_EQ(probe->Owner()->GetScene(), &scene) << "a root goes to the container's scene, not the active one";
  EXPECT_TRUE(ComponentHooks::GetIsAwoken(*probe));
}

TEST_F(ContentTest, ProjectContextFromTheContentPackAndASceneContextFromAFile) {
  Write("Resources/ProjectContext.json", R"({"$template": {
    "components": [
      {"type": "DiTest.SettingsInstaller"},
      {"type": "AssetInstallers", "installers": ["Installers/Dialogs"]},
      {"type": "DiTest.Probe", "tag": "project"}
    ]}})");
  Write("Scenes/Screen.json", R"({"objects": [
    {"name": "Context", "components": [
      {"type": "SceneContext", "installers": [
        {"$ref": "Context", "component": "DiTest.StackInstaller"},
        {"$ref": "Context", "component": "AssetInstallers"}]},
      {"type": "DiTest.StackInstaller", "stack": {"$ref": "Canvas"}},
      {"type": "AssetInstallers", "installers": ["Installers/Dialogs"]},
      {"type": "DiTest.SettingsInstaller"}
    ]},
    {"name": "Canvas", "components": [{"type": "DiTest.DialogStack"}, {"type": "DiTest.Probe", "tag": "canvas"}]}
  ]})");

  ProjectContext& project = ProjectContext::Install(rt);
  EXPECT_EQ(log, (std::vector<std::string>{"SettingsInstaller", "menu.Inject stack=none", "project.Inject",
                                           "project.Awake", "project.OnEnable"}));
  ASSERT_NE(project.Root(), nullptr);
  EXPECT_EQ(project.Root()->GetScene(), &rt.Scenes().KeepAliveScene());
  EXPECT_NE(project.Container().Resolve<Settings>(), nullptr);

  log.clear();
  Scene& screen = Load("Screen");
  // Only the listed installers run (not the settings installer), the shared dialog asset is injected
  // again with this screen's stack, then the scene, all before any Awake.
  EXPECT_EQ(log, (std::vector<std::string>{"StackInstaller", "menu.Inject stack=Canvas", "canvas.Inject",
                                           "canvas.Awake", "canvas.OnEnable"}));
  auto* menu = Resources::Load<MenuDialog>("Dialogs/menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->stack, screen.Find("Canvas")->GetComponent<DialogStack>());
  Container& sceneContainer = ContainerFor(*screen.Find("Canvas"));
  EXPECT_EQ(sceneContainer.Parent(), &project.Container());
  EXPECT_EQ(sceneContainer.Resolve<MenuDialog>(), menu);
  EXPECT_EQ(sceneContainer.Resolve<Settings>(), project.Container().Resolve<Settings>());
}

TEST_F(ContentTest, MissingProjectContextTemplateLeavesAnEmptyProjectContainer) {
  DiTest::LogCapture reports;
  ProjectContext& project = ProjectContext::Install(rt, "NoSuchContext");
  EXPECT_EQ(reports.messages.size(), 1u);
  EXPECT_EQ(project.Root(), nullptr);
  EXPECT_TRUE(project.Container().GetIsInstalled());
  Write("Scenes/Plain.json", R"({"objects": [{"name": "A", "components": [{"type": "DiTest.Probe", "tag": "a"}]}]})");
  Scene& scene = Load("Plain");
  EXPECT_EQ(scene.Find("A")->GetComponent<Probe>()->injectedBy, &project.Container());
}
