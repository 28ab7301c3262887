#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/core/Scene.h"
#include "tests/engine/di/DiFixtures.h"

using namespace Engine;
using namespace Engine::Di;
using namespace DiTest;

namespace {

using Roots = std::vector<std::unique_ptr<SceneObject>>;

class LambdaInstaller : public Installer {
 public:
  explicit LambdaInstaller(std::function<void(Container&)> fn) : fn_(std::move(fn)) {}
  void InstallBindings(Container& c) override { fn_(c); }

 private:
  std::function<void(Container&)> fn_;
};

// Builds scenes from code through the engine's scene loading path.
class ContextTest : public ::testing::Test {
 protected:
  using Build = std::function<void(Roots&)>;

  void SetUp() override {
    Counts::Reset();
    rt.Scenes().SetBuilder([this](const std::string& name, std::vector<std::unique_ptr<SceneObject>>& roots,
                                  std::string& error) {
      auto it = scenes.find(name);
      if (it == scenes.end()) {
        error = "no such scene";
        return false;
      }
      it->second(roots);
      return true;
    });
  }

  Scene& Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single) {
    auto op = rt.Scenes().LoadSceneAsync(name, mode);
    for (int i = 0; i < 3 && !op->GetIsDone(); ++i) rt.Step(0.02f);
    EXPECT_TRUE(op->GetIsDone());
    EXPECT_FALSE(op->GetHasFailed()) << op->Error();
    return *rt.Scenes().GetSceneByName(name);
  }

  static SceneObject* Root(std::vector<std::unique_ptr<SceneObject>>& roots, const std::string& name) {
    roots.emplace_back(SceneObject::CreateDetached(name));
    return roots.back().get();
  }
  static SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* o = SceneObject::CreateDetached(name);
    parent->AdoptChild(o);
    return o;
  }

  ProjectContext& InstallProject(std::function<void(Container&)> install) {
    SceneObject* root = SceneObject::CreateDetached("ProjectContext");
    root->AddComponent<LambdaInstaller>(std::move(install));
    projectRecorder = root->AddComponent<Recorder>("project", &log);
    return ProjectContext::Install(rt, root);
  }

  Runtime rt;
  std::map<std::string, Build> scenes;
  std::vector<std::string> log;
  Recorder* projectRecorder = nullptr;
};

}  // namespace

TEST_F(ContextTest, ProjectContextInstallsThenInjectsThenWakesAndStaysAlive) {
  DialogAsset asset("asset", log);
  ProjectContext& project = InstallProject([&](Container& c) {
    log.push_back("install");
    c.Bind<Service>().AsSingle();
    c.QueueForInject(&asset);
  });

  EXPECT_EQ(log, (std::vector<std::string>{"install", "asset", "project.Inject", "project.Awake", "project.OnEnable"}));
  ASSERT_NE(project.Root(), nullptr);
  EXPECT_EQ(project.Root()->GetScene(), &rt.Scenes().KeepAliveScene());
  EXPECT_EQ(projectRecorder->injectedBy, (std::vector<Container*>{&project.Container()}));
  EXPECT_EQ(Counts::constructed, 0) << "the project's bindings stay lazy";

  // Installing again changes nothing: installers run once per container.
  log.clear();
  EXPECT_EQ(&ProjectContext::Install(rt), &project);
  EXPECT_TRUE(log.empty());

  scenes["Other"] = [](Roots& roots) { Root(roots, "thing"); };
  Load("Other");
  ASSERT_TRUE(IsAlive(projectRecorder));
  EXPECT_EQ(&ContainerFor(*projectRecorder->Owner()), &project.Container());
}

TEST_F(ContextTest, SceneWithoutContextIsInjectedByTheProjectBeforeItWakes) {
  ProjectContext& project = InstallProject([](Container& c) { c.Bind<Service>().AsSingle(); });
  log.clear();
  Recorder* inScene = nullptr;
  scenes["Plain"] = [&](Roots& roots) {
    SceneObject* a = Root(roots, "a");
    a->AddComponent<Recorder>("a", &log);
    inScene = Child(a, "a1")->AddComponent<Recorder>("a1", &log);
    Root(roots, "b")->AddComponent<Recorder>("b", &log);
  };
  Load("Plain");
  EXPECT_EQ(log, (std::vector<std::string>{"a.Inject", "a1.Inject", "b.Inject", "a.Awake", "a.OnEnable", "a1.Awake",
                                           "a1.OnEnable", "b.Awake", "b.OnEnable"}));
  EXPECT_EQ(inScene->injectedBy, (std::vector<Container*>{&project.Container()}));
  EXPECT_EQ(&ContainerFor(*inScene->Owner()), &project.Container());
}

TEST_F(ContextTest, SceneContextInstallsReinjectsQueuedAssetsThenInjectsTheSceneBeforeAnyAwake) {
  DialogAsset dialog("dialog", log);
  DialogStack projectStack;
  ProjectContext& project = InstallProject([&](Container& c) {
    c.Bind<Service>().AsSingle();
    c.Bind<DialogStack>().FromInstance(&projectStack);
    c.QueueForInject(&dialog);
  });
  EXPECT_EQ(dialog.stack, &projectStack);

  DialogStack screenStack;
  Recorder* inScene = nullptr;
  scenes["Screen"] = [&](Roots& roots) {
    SceneObject* ctx = Root(roots, "Context");
    ctx->AddComponent<Recorder>("ctx", &log);
    ctx->AddComponent<LambdaInstaller>([&](Container& c) {
      log.push_back("scene.install");
      c.Bind<DialogStack>().FromInstance(&screenStack);
      c.QueueForInject(&dialog);
    });
    ctx->AddComponent<SceneContext>();
    inScene = Root(roots, "View")->AddComponent<Recorder>("view", &log);
  };
  log.clear();
  Scene& scene = Load("Screen");

  EXPECT_EQ(log, (std::vector<std::string>{"scene.install", "dialog", "ctx.Inject", "view.Inject", "ctx.Awake",
                                           "ctx.OnEnable", "view.Awake", "view.OnEnable"}));
  EXPECT_EQ(dialog.stack, &screenStack) << "the shared asset now talks to this screen's dialog stack";
  EXPECT_EQ(inScene->stack, &screenStack);

  Container& sceneContainer = project.ContainerOf(&scene);
  EXPECT_NE(&sceneContainer, &project.Container());
  EXPECT_EQ(sceneContainer.Parent(), &project.Container());
  EXPECT_EQ(inScene->injectedBy, (std::vector<Container*>{&sceneContainer}));
  EXPECT_EQ(&ContainerFor(*inScene->Owner()), &sceneContainer);
  // The scene's container falls back to the project's.
  EXPECT_EQ(sceneContainer.Resolve<Service>(), project.Container().Resolve<Service>());
}

TEST_F(ContextTest, SceneContainerGoesWithItsSceneAndItsObjectsWithIt) {
  ProjectContext& project = InstallProject([](Container&) {});
  ServiceComponent* made = nullptr;
  Container* sceneContainer = nullptr;
  scenes["Screen"] = [&](Roots& roots) {
    SceneObject* ctx = Root(roots, "Context");
    ctx->AddComponent<LambdaInstaller>([&](Container& c) {
      sceneContainer = &c;
      c.BindInterfacesTo<ServiceComponent, IFirst>().FromNewComponentOnNewGameObject().AsCached();
    });
    ctx->AddComponent<SceneContext>();
  };
  scenes["Next"] = [](Roots& roots) { Root(roots, "next"); };

  Scene& screen = Load("Screen");
  made = dynamic_cast<ServiceComponent*>(sceneContainer->Resolve<IFirst>());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Owner()->GetScene(), &screen) << "objects a scene's bindings make belong to that scene";
  Ref<ServiceComponent> ref(made);

  Scene& next = Load("Next");
  EXPECT_FALSE(ref);
  EXPECT_EQ(&project.ContainerOf(&next), &project.Container());
  EXPECT_FALSE(project.Container().HasBinding<IFirst>());
}

TEST_F(ContextTest, ListedInstallersRunInTheirOrderAndAFailingOneDoesNotStopTheNext) {
  InstallProject([](Container&) {});
  scenes["Screen"] = [&](Roots& roots) {
    SceneObject* ctx = Root(roots, "Context");
    auto* first = ctx->AddComponent<LambdaInstaller>([&](Container&) { log.push_back("first"); });
    auto* failing = ctx->AddComponent<LambdaInstaller>([&](Container&) {
      log.push_back("failing");
      throw DiError("installer failed on purpose");
    });
    auto* unlisted = ctx->AddComponent<LambdaInstaller>([&](Container&) { log.push_back("unlisted"); });
    (void)unlisted;
    SceneObject* elsewhere = Root(roots, "Elsewhere");
    auto* last = elsewhere->AddComponent<LambdaInstaller>([&](Container&) { log.push_back("last"); });
    auto* context = ctx->AddComponent<SceneContext>();
    context->installers = {failing, nullptr, last, first};
  };
  log.clear();
  LogCapture reports;
  Load("Screen");
  EXPECT_EQ(log, (std::vector<std::string>{"failing", "last", "first"}));
  ASSERT_EQ(reports.messages.size(), 1u);
  EXPECT_THAT(reports.messages[0], ::testing::HasSubstr("installer failed on purpose"));
  EXPECT_THAT(reports.messages[0], ::testing::HasSubstr("scene 'Screen'"));
}

TEST_F(ContextTest, ContextInAnAdditiveSceneLeavesTheOtherScenesAlone) {
  ProjectContext& project = InstallProject([](Container&) {});
  DialogStack stack;
  Recorder* first = nullptr;
  Recorder* second = nullptr;
  scenes["Main"] = [&](Roots& roots) { first = Root(roots, "main")->AddComponent<Recorder>("main", &log); };
  scenes["Overlay"] = [&](Roots& roots) {
    SceneObject* ctx = Root(roots, "Context");
    ctx->AddComponent<LambdaInstaller>([&](Container& c) { c.Bind<DialogStack>().FromInstance(&stack); });
    ctx->AddComponent<SceneContext>();
    second = Root(roots, "overlay")->AddComponent<Recorder>("overlay", &log);
  };
  Scene& main = Load("Main");
  Scene& overlay = Load("Overlay", LoadSceneMode::Additive);
  EXPECT_EQ(first->stack, nullptr);
  EXPECT_EQ(second->stack, &stack);
  EXPECT_EQ(&project.ContainerOf(&main), &project.Container());
  EXPECT_EQ(project.ContainerOf(&overlay).Parent(), &project.Container());
}

TEST(ContainerFor, WithoutAProjectContextIsAnError) {
  Runtime rt;
  SceneObject* o = SceneObject::Create("lonely");
  EXPECT_THROW(ContainerFor(*o), DiError);
}
