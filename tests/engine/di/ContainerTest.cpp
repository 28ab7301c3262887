#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/core/Scene.h"
#include "tests/engine/di/DiFixtures.h"

using namespace Engine;
using namespace Engine::Di;
using namespace DiTest;
using ::testing::HasSubstr;

namespace {

class ContainerTest : public ::testing::Test {
 protected:
  void SetUp() override { Counts::Reset(); }
  Runtime rt;
  Container container;
};

}  // namespace

TEST_F(ContainerTest, SingleIsMadeOnFirstRequestOnceAndInjectedOnce) {
  container.Bind<Service>().AsSingle();
  EXPECT_EQ(Counts::constructed, 0) << "nothing is made before the first request";
  EXPECT_TRUE(container.HasBinding<Service>());
  EXPECT_EQ(Counts::constructed, 0) << "asking whether a binding exists makes nothing";

  Service* a = container.Resolve<Service>();
  Service* b = container.Resolve<Service>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Counts::constructed, 1);
  EXPECT_EQ(a->injections, 1);
  EXPECT_EQ(a->injectedBy, &container);
}

TEST_F(ContainerTest, SingleIsFreedWithItsContainer) {
  {
    Container own;
    own.Bind<Service>().AsSingle();
    own.Resolve<Service>();
    EXPECT_EQ(Counts::destroyed, 0);
  }
  EXPECT_EQ(Counts::destroyed, 1);
}

TEST_F(ContainerTest, InterfaceBindingServesTheContractOnly) {
  container.Bind<IFirst, Both>().AsSingle();
  IFirst* first = container.Resolve<IFirst>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->First(), 1);
  EXPECT_FALSE(container.HasBinding<Both>());
  EXPECT_THROW(container.Resolve<Both>(), DiError);
}

TEST_F(ContainerTest, EveryListedInterfaceGetsTheSameCachedInstance) {
  container.BindInterfacesAndSelfTo<Both, IFirst, ISecond>().AsCached();
  EXPECT_EQ(Counts::constructed, 0);
  auto* second = container.Resolve<ISecond>();
  auto* first = container.Resolve<IFirst>();
  auto* self = container.Resolve<Both>();
  ASSERT_NE(self, nullptr);
  // ISecond sits at another offset inside Both: the pointers must be adjusted, not reinterpreted.
  EXPECT_EQ(static_cast<IFirst*>(self), first);
  EXPECT_EQ(static_cast<ISecond*>(self), second);
  EXPECT_EQ(second->Second(), 2);
  EXPECT_EQ(Counts::constructed, 1);
}

TEST_F(ContainerTest, BindInterfacesToLeavesTheClassItselfUnbound) {
  container.BindInterfacesTo<Both, IFirst, ISecond>().AsCached();
  EXPECT_NE(container.Resolve<ISecond>(), nullptr);
  EXPECT_FALSE(container.HasBinding<Both>());
}

TEST_F(ContainerTest, ExistingInstanceIsNeitherOwnedNorInjected) {
  Service outside;
  Counts::Reset();
  {
    Container own;
    own.Bind<Service>().FromInstance(&outside);
    EXPECT_EQ(own.Resolve<Service>(), &outside);
  }
  EXPECT_EQ(outside.injections, 0) << "an instance is injected where it lives, not by its binding";
  EXPECT_EQ(Counts::destroyed, 0);
}

TEST_F(ContainerTest, SharedInstanceIsKeptAliveByTheContainer) {
  std::weak_ptr<Service> weak;
  {
    Container own;
    auto shared = std::make_shared<Service>();
    weak = shared;
    own.Bind<Service>().FromInstance(std::move(shared));
    EXPECT_EQ(own.Resolve<Service>(), weak.lock().get());
    EXPECT_FALSE(weak.expired());
  }
  EXPECT_TRUE(weak.expired());
}

TEST_F(ContainerTest, InstanceBoundEmptyResolvesAsNone) {
  container.Bind<Service>().FromInstance(static_cast<Service*>(nullptr));
  EXPECT_TRUE(container.HasBinding<Service>());
  EXPECT_EQ(container.Resolve<Service>(), nullptr);
}

TEST_F(ContainerTest, DestroyedInstanceResolvesAsNone) {
  SceneObject* o = SceneObject::Create("holder");
  auto* c = o->AddComponent<Recorder>();
  container.Bind<Recorder>().FromInstance(c);
  EXPECT_EQ(container.Resolve<Recorder>(), c);
  SceneObject::DestroyImmediate(o);
  EXPECT_EQ(container.Resolve<Recorder>(), nullptr);
}

TEST_F(ContainerTest, MissingBindingNamesTheTypeAndTheId) {
  EXPECT_EQ(container.TryResolve<Service>(), nullptr);
  EXPECT_FALSE(container.HasBinding<Service>());
  try {
    container.Resolve<Service>();
    FAIL() << "expected DiError";
  } catch (const DiError& e) {
    EXPECT_THAT(e.what(), HasSubstr("DiTest::Service"));
  }
  container.Bind<Service>().WithId("left").AsSingle();
  try {
    container.ResolveId<Service>("right");
    FAIL() << "expected DiError";
  } catch (const DiError& e) {
    EXPECT_THAT(e.what(), HasSubstr("DiTest::Service"));
    EXPECT_THAT(e.what(), HasSubstr("\"right\""));
  }
}

TEST_F(ContainerTest, IdsKeepBindingsOfOneTypeApart) {
  container.Bind<Service>().WithId("a").AsSingle();
  container.Bind<Service>().AsSingle().WithId("b");  // the id may come anywhere in the statement
  container.Bind<Service>().AsSingle();
  Service* a = container.ResolveId<Service>("a");
  Service* b = container.ResolveId<Service>("b");
  Service* plain = container.Resolve<Service>();
  EXPECT_NE(a, b);
  EXPECT_NE(a, plain);
  EXPECT_NE(b, plain);
  EXPECT_EQ(container.TryResolveId<Service>("c"), nullptr);
  EXPECT_EQ(Counts::constructed, 3);
}

TEST_F(ContainerTest, TypeBoundTwiceInOneContainerFailsOnRequest) {
  Container child(&container);
  container.Bind<Service>().AsSingle();
  container.Bind<Service>().AsSingle();
  container.BindInterfacesTo<Both, IFirst>().AsSingle();
  container.Bind<IFirst, Both>().AsSingle();
  EXPECT_TRUE(container.HasBinding<Service>());
  for (auto* c : {&container, &child}) {
    try {
      c->TryResolve<Service>();
      FAIL() << "expected DiError";
    } catch (const DiError& e) {
      EXPECT_THAT(e.what(), HasSubstr("DiTest::Service is bound more than once"));
    }
    EXPECT_THROW(c->Resolve<IFirst>(), DiError);
  }
  EXPECT_EQ(Counts::constructed, 0);
}

TEST_F(ContainerTest, MakingBindingWithoutScopeFailsOnRequest) {
  container.Bind<Service>();
  try {
    container.Resolve<Service>();
    FAIL() << "expected DiError";
  } catch (const DiError& e) {
    EXPECT_THAT(e.what(), HasSubstr("AsSingle"));
  }
  EXPECT_EQ(Counts::constructed, 0);
}

TEST_F(ContainerTest, KindsThatCantBeMadeSayWhy) {
  container.Bind<IFirst>().AsSingle();
  container.Bind<Recorder>().AsSingle();
  EXPECT_THROW(container.Resolve<IFirst>(), DiError);
  try {
    container.Resolve<Recorder>();
    FAIL() << "expected DiError";
  } catch (const DiError& e) {
    EXPECT_THAT(e.what(), HasSubstr("FromNewComponentOnNewGameObject"));
  }
}

TEST_F(ContainerTest, FactoryIsMadeWithTheContainerThatHoldsItsBinding) {
  Container child(&container);
  container.Bind<Factory>().AsSingle();
  EXPECT_EQ(child.Resolve<Factory>()->container, &container);
}

TEST_F(ContainerTest, ServicesThatNeedEachOtherGetTheOneBeingMade) {
  container.Bind<Ping>().AsSingle();
  container.Bind<Pong>().AsSingle();
  Ping* ping = container.Resolve<Ping>();
  Pong* pong = container.Resolve<Pong>();
  EXPECT_EQ(ping->pong, pong);
  EXPECT_EQ(pong->ping, ping);
  EXPECT_EQ(Counts::constructed, 2);
}

TEST_F(ContainerTest, OnInstantiatedRunsOnceAfterInjection) {
  int calls = 0;
  int injectionsSeen = -1;
  container.Bind<Service>().AsSingle().OnInstantiated([&](Container& c, Service& s) {
    ++calls;
    injectionsSeen = s.injections;
    EXPECT_EQ(&c, &container);
  });
  container.Resolve<Service>();
  container.Resolve<Service>();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(injectionsSeen, 1);
}

TEST_F(ContainerTest, OnInstantiatedIsRefusedForExistingInstances) {
  Service s;
  EXPECT_THROW(container.Bind<Service>().FromInstance(&s).OnInstantiated([](Container&, Service&) {}), DiError);
}

// --- parents ---

TEST_F(ContainerTest, ChildFallsBackToItsParentAndParentNeverSeesTheChild) {
  Container child(&container);
  container.Bind<Service>().AsSingle();
  child.Bind<Ping>().AsSingle();
  child.Bind<Pong>().AsSingle();

  Service* s = child.Resolve<Service>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s, container.Resolve<Service>());
  EXPECT_EQ(s->injectedBy, &container) << "a parent's single is made and injected by the parent";
  EXPECT_TRUE(child.HasBinding<Service>());
  EXPECT_FALSE(container.HasBinding<Ping>());
  EXPECT_EQ(container.TryResolve<Ping>(), nullptr);
}

TEST_F(ContainerTest, ChildBindingShadowsTheParents) {
  Service inParent;
  Service inChild;
  Container child(&container);
  container.Bind<Service>().FromInstance(&inParent);
  child.Bind<Service>().FromInstance(&inChild);
  EXPECT_EQ(child.Resolve<Service>(), &inChild);
  EXPECT_EQ(container.Resolve<Service>(), &inParent);
}

// --- queued injection ---

TEST_F(ContainerTest, QueuedObjectsAreInjectedInQueueOrderWhenInstallFinishes) {
  std::vector<std::string> order;
  Asset a("a", order), b("b", order), c("c", order);
  container.QueueForInject(&b);
  container.QueueForInject(&a);
  container.QueueForInject(nullptr);
  container.QueueForInject(&c);
  EXPECT_TRUE(order.empty());
  container.FinishInstall();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_TRUE(container.GetIsInstalled());

  Asset late("late", order);
  container.QueueForInject(&late);
  EXPECT_EQ(order.back(), "late") << "after install, queueing injects at once";
}

TEST_F(ContainerTest, QueuedObjectDestroyedBeforeInstallIsSkipped) {
  std::vector<std::string> order;
  Asset kept("kept", order);
  auto gone = std::make_unique<Asset>("gone", order);
  container.QueueForInject(gone.get());
  container.QueueForInject(&kept);
  gone.reset();
  container.FinishInstall();
  EXPECT_EQ(order, (std::vector<std::string>{"kept"}));
}

TEST_F(ContainerTest, QueuedAssetIsInjectedAgainByAChildWithItsServices) {
  std::vector<std::string> order;
  DialogAsset dialog("dialog", order);
  container.QueueForInject(&dialog);
  container.FinishInstall();
  EXPECT_EQ(dialog.stack, nullptr);

  DialogStack screenStack;
  Container scene(&container);
  scene.Bind<DialogStack>().FromInstance(&screenStack);
  scene.QueueForInject(&dialog);
  scene.FinishInstall();
  EXPECT_EQ(dialog.stack, &screenStack);
  EXPECT_EQ(order, (std::vector<std::string>{"dialog", "dialog"}));
}

// --- objects ---

TEST_F(ContainerTest, InjectGameObjectGoesInHierarchyOrderAndPastAFailure) {
  std::vector<std::string> log;
  SceneObject* root = SceneObject::Create("root");
  SceneObject* a = SceneObject::Create("a", root);
  SceneObject* a1 = SceneObject::Create("a1", a);
  SceneObject* b = SceneObject::Create("b", root);
  b->SetActive(false);  // inactive objects are injected too
  root->AddComponent<Recorder>("root", &log);
  b->AddComponent<Recorder>("b", &log);
  a1->AddComponent<Recorder>("a1", &log);
  a->AddComponent<Recorder>("a", &log)->throwOnInject = true;
  a->AddComponent<Recorder>("a.second", &log);
  log.clear();

  LogCapture reports;
  container.InjectGameObject(*root);
  EXPECT_EQ(log, (std::vector<std::string>{"root.Inject", "a.Inject", "a.second.Inject", "a1.Inject", "b.Inject"}));
  ASSERT_EQ(reports.messages.size(), 1u);
  EXPECT_THAT(reports.messages[0], HasSubstr("Inject of DiTest::Recorder on a"));
}

TEST_F(ContainerTest, NewComponentOnNewObjectIsInjectedBeforeItWakesAndCachedForAllInterfaces) {
  std::vector<std::string> log;
  Scene& scene = rt.Scenes().CreateScene("Main");
  container.SetScene(&scene);
  int instantiated = 0;
  container.BindInterfacesTo<ServiceComponent, IFirst, ISecond>()
      .FromNewComponentOnNewGameObject()
      .AsCached()
      .OnInstantiated([&](Container&, ServiceComponent& c) {
        ++instantiated;
        log.push_back("OnInstantiated awoken=" + std::to_string(ComponentHooks::GetIsAwoken(c)));
      });
  EXPECT_EQ(scene.RootCount(), 0) << "nothing is made before the first request";

  ServiceComponent::log = &log;
  auto* second = container.Resolve<ISecond>();
  auto* first = container.Resolve<IFirst>();
  ServiceComponent::log = nullptr;

  ASSERT_NE(first, nullptr);
  auto* c = dynamic_cast<ServiceComponent*>(first);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(static_cast<ISecond*>(c), second);
  EXPECT_EQ(instantiated, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"Inject", "OnInstantiated awoken=0", "Awake", "OnEnable"}));
  ASSERT_EQ(scene.RootCount(), 1);
  EXPECT_EQ(scene.GetRoot(0), c->Owner());
  EXPECT_EQ(c->Owner()->Name(), "ServiceComponent");
}

TEST_F(ContainerTest, OnInstantiatedCanKeepTheNewObjectAliveAcrossLoads) {
  Scene& scene = rt.Scenes().CreateScene("Main");
  container.SetScene(&scene);
  container.BindInterfacesTo<ServiceComponent, IFirst>()
      .FromNewComponentOnNewGameObject("Sdk")
      .AsCached()
      .OnInstantiated([](Container&, ServiceComponent& c) { c.Owner()->DontDestroyOnLoad(); });
  auto* c = dynamic_cast<ServiceComponent*>(container.Resolve<IFirst>());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Owner()->Name(), "Sdk");
  EXPECT_EQ(c->Owner()->GetScene(), &rt.Scenes().KeepAliveScene());
  EXPECT_TRUE(ComponentHooks::GetIsAwoken(*c));
  EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(ContainerTest, DestroyedMadeComponentIsAnErrorNotADanglingService) {
  container.BindInterfacesTo<ServiceComponent, IFirst>().FromNewComponentOnNewGameObject().AsCached();
  auto* c = dynamic_cast<ServiceComponent*>(container.Resolve<IFirst>());
  ASSERT_NE(c, nullptr);
  SceneObject::DestroyImmediate(c->Owner());
  EXPECT_THROW(container.Resolve<IFirst>(), DiError);
}
