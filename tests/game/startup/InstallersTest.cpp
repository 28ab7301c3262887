// The installers: what the project context offers, made on the first request and once, the
// defaults for a damaged resource, the installers that bind only what is set, the queued injection
// of dialog assets and the publisher services that outlive every scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StartupTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/authoring/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/resources/Resources.h"
#include "game/Achievements/AchievementsManager.h"
#include "game/Audio/MusicPlayer.h"
#include "game/Audio/SfxPlayer.h"
#include "game/Core/App.h"
#include "game/Core/BackKeyHandler.h"
#include "game/Core/Config.h"
#include "game/Core/ConnectionManager.h"
#include "game/Core/IMusicPlayer.h"
#include "game/Core/ResolutionManager.h"
#include "game/Core/TransitionManager.h"
#include "game/Installers/AudioInstaller.h"
#include "game/Installers/DialogInstaller.h"
#include "game/Installers/MonetizationInstaller.h"
#include "game/Installers/UserInterfaceInstaller.h"
#include "game/Monetization/Impl/BaseImplAds.h"
#include "game/Monetization/Impl/BaseImplCore.h"
#include "game/Monetization/Impl/BaseImplEvents.h"
#include "game/Monetization/Impl/BaseImplStartup.h"
#include "game/Monetization/Impl/Tovimar/ITmSdkManager.h"
#include "game/Monetization/Impl/Tovimar/TmSdkManagerBase.h"
#include "game/Monetization/Impl/Tovimar/TovimarImplStartup.h"
#include "game/Player/DebugCheats.h"
#include "game/Player/IPlayerAudio.h"
#include "game/Player/PlayerProfiles.h"
#include "game/Player/PlayerProgress.h"
#include "game/Player/PlayerSettings.h"
#include "game/UI/BusyIndicator.h"
#include "game/UI/Dialog.h"
#include "game/UI/DialogManager.h"
#include "game/UI/ISfxPlayer.h"
#include "game/UI/LoadingProgressManager.h"
#include "game/UI/Localize.h"
#include "game/UI/TooltipManager.h"
#include "game/UI/UIButton.h"
#include "game/UI/UIButtonContainer.h"
#include "game/UI/UICanvas.h"
#include "game/Views/ConnectionPanel.h"

using StartupTest::CapturedLog;

namespace StartupInstallersTest {

// A dialog controller asset: it must talk to the dialog stack of the screen it opens in.
class DialogStack final : public Engine::Component {};
class FakeDialog final : public Engine::DataAsset {
 public:
  std::vector<DialogStack*> injectedWith;
  void Inject(Engine::Di::Container& c) override { injectedWith.push_back(c.TryResolve<DialogStack>()); }
};

}  // namespace StartupInstallersTest

namespace StartupInstallersTest {
namespace {

class Installers : public StartupTest::RoadFixture {
 protected:
  Engine::Scene& KeepAlive() { return stepper.Runtime().Scenes().KeepAliveScene(); }
  bool KeepAliveHas(const std::string& name) {
    for (Engine::SceneObject* root : KeepAlive().GetRootObjects())
      if (root->Name() == name) return true;
    return false;
  }
};

TEST_F(Installers, TheProjectContextOffersTheRunLongServices) {
  InstallContext();
  Engine::Di::Container& c = Project();
  EXPECT_NE(c.Resolve<Core::App>(), nullptr);
  EXPECT_NE(c.Resolve<Player::PlayerProfiles>(), nullptr);
  EXPECT_NE(c.Resolve<Core::ResolutionManager>(), nullptr);
  EXPECT_NE(c.Resolve<Core::BackKeyHandler>(), nullptr);
  EXPECT_NE(c.Resolve<Core::TransitionManager>(), nullptr);
  EXPECT_NE(c.Resolve<Achievements::AchievementsManager>(), nullptr);
  EXPECT_NE(c.Resolve<Core::Config>(), nullptr);
  EXPECT_NE(c.Resolve<Player::PlayerSettings>(), nullptr);
  EXPECT_NE(c.Resolve<Player::PlayerProgress>(), nullptr);
  EXPECT_NE(c.Resolve<Monetization::IMonetizationStartup>(), nullptr);
  EXPECT_NE(c.Resolve<Monetization::IMonetizationCore>(), nullptr);
  EXPECT_NE(c.Resolve<Monetization::IMonetizationAds>(), nullptr);
  EXPECT_NE(c.Resolve<Monetization::IMonetizationEvents>(), nullptr);
  // Referenced by the game installer, never offered.
  EXPECT_FALSE(c.HasBinding<Player::DebugCheats>());
  EXPECT_EQ(c.Resolve<Core::App>()->Owner()->GetScene(), &KeepAlive());
  // The configuration copy is the authored one.
  EXPECT_EQ(c.Resolve<Core::Config>()->LanguageCode(), "en-US");
  EXPECT_EQ(CapturedLog::Count("MainInstaller", "total allocated memory"), 1);
}

TEST_F(Installers, OneSettingsCopyServesEveryRequestAndLeavesTheResourceAlone) {
  InstallContext();
  auto* first = Project().Resolve<Player::PlayerSettings>();
  auto* second = Project().Resolve<Player::PlayerSettings>();
  EXPECT_EQ(first, second);
  auto* resource = Engine::Resources::Load<Player::PlayerSettings>("player_settings");
  ASSERT_NE(resource, nullptr);
  EXPECT_NE(first, resource);
  const bool authored = resource->IsMusicMuted();
  first->SetIsMusicMuted(!authored);
  EXPECT_EQ(resource->IsMusicMuted(), authored);
  EXPECT_EQ(Project().Resolve<Player::PlayerProgress>(), Project().Resolve<Player::PlayerProgress>());
  EXPECT_EQ(Project().Resolve<Core::Config>(), Project().Resolve<Core::Config>());
}

TEST_F(Installers, APublisherServiceIsMadeOnItsFirstRequestOnceAndOutlivesSceneLoads) {
  WriteScene("a", R"({"objects": [{"name": "A"}]})");
  InstallContext();
  EXPECT_FALSE(KeepAliveHas("TovimarImplStartup"));
  auto* startup = Project().Resolve<Monetization::IMonetizationStartup>();
  EXPECT_TRUE(KeepAliveHas("TovimarImplStartup"));
  EXPECT_FALSE(KeepAliveHas("TovimarImplAds")) << "the game-state service asks for the events service, nobody yet for ads";
  auto* concrete = Project().Resolve<Monetization::Impl::Tovimar::TovimarImplStartup>();
  EXPECT_EQ(static_cast<Monetization::IMonetizationStartup*>(concrete), startup);
  EXPECT_EQ(Project().Resolve<Monetization::IMonetizationStartup>(), startup);
  const Engine::Ref<Monetization::Impl::Tovimar::TovimarImplStartup> kept(concrete);

  stepper.Runtime().Scenes().LoadSceneAsync("a", Engine::LoadSceneMode::Single);
  ASSERT_TRUE(StepUntil([&] { return stepper.Runtime().Scenes().GetIsSceneLoaded("a"); }));
  EXPECT_TRUE(kept);
  EXPECT_EQ(Project().Resolve<Monetization::IMonetizationStartup>(), startup);
  EXPECT_TRUE(KeepAliveHas("TmSdkManager")) << "the services' facade, made with them, is kept too";
}

TEST_F(Installers, TheRunLongStartUpServiceShowsTheActiveScreensBusyIndicator) {
  WriteScene("screen", R"({"objects": [
    {"name": "Context", "components": [
      {"type": "SceneContext", "installers": [{"$ref": "Context", "component": "Installers.UserInterfaceInstaller"}]},
      {"type": "Installers.UserInterfaceInstaller", "busyIndicator": {"$ref": "Canvas/Busy", "component": "UI.BusyIndicator"}}]},
    {"name": "Canvas", "ui": true, "components": [{"type": "Canvas"}],
     "children": [{"name": "Busy", "template": "UI/Framework/BusyIndicator"}]}]})");
  InstallContext();
  stepper.Runtime().Scenes().LoadSceneAsync("screen", Engine::LoadSceneMode::Single);
  ASSERT_TRUE(StepUntil([&] { return stepper.Runtime().Scenes().GetIsSceneLoaded("screen"); }));
  UI::BusyIndicator* busy = nullptr;
  for (Engine::SceneObject* root : stepper.Runtime().Scenes().GetSceneByName("screen")->GetRootObjects())
    if (!busy) busy = root->GetComponentInChildren<UI::BusyIndicator>(true);
  ASSERT_NE(busy, nullptr);
  ASSERT_FALSE(busy->IsEnabled());
  auto* startup = Project().Resolve<Monetization::IMonetizationStartup>();
  const Engine::Task<void> init = startup->Init();
  EXPECT_TRUE(busy->IsEnabled()) << "the screen's overlay, though the service was made by the project";
  stepper.Frames(2);
  EXPECT_TRUE(init.GetIsCompletedSuccessfully()) << "the simulator starts at once";
}

TEST(MonetizationInstallerFacade, TheDeviceFacadeOnlyWithTheNativeLibraryAndTheArgumentPicks) {
  using Facade = ::Installers::MonetizationInstaller::SdkFacade;
  const struct Case {
    std::vector<std::string> args;
    bool isLoaded;
    Facade facade;
  } cases[] = {
      {{"seekscape"}, true, Facade::Device},
      {{"seekscape"}, false, Facade::Simulator},
      {{"seekscape", "--tmsdk", "simulator"}, true, Facade::Simulator},
      {{"seekscape", "--tmsdk", "device"}, true, Facade::Device},
      {{"seekscape", "--tmsdk", "device"}, false, Facade::Simulator},
      {{"seekscape", "--tmsdk", "phone"}, true, Facade::Device},
      {{"seekscape", "--tmsdk"}, false, Facade::Simulator},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args) + (c.isLoaded ? " with the library" : " without it"));
    EXPECT_EQ(::Installers::MonetizationInstaller::ChooseSdkFacade(c.args, c.isLoaded), c.facade);
  }
}

TEST_F(Installers, APublisherServiceMadeForASceneIsKeptAliveToo) {
  Engine::Scene& scene = stepper.Runtime().Scenes().CreateScene("screen");
  Engine::Di::Container container;
  container.SetScene(&scene);
  container.BindInterfacesAndSelfTo<Monetization::Impl::BaseImplEvents, Monetization::IMonetizationEvents>()
      .FromNewComponentOnNewGameObject()
      .AsCached()
      .OnInstantiated([](Engine::Di::Container& c, Monetization::Impl::BaseImplEvents& made) {
        ::Installers::MonetizationInstaller::OnInstantiated(c, made);
      });
  auto* events = container.Resolve<Monetization::Impl::BaseImplEvents>();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->Owner()->GetScene(), &KeepAlive());
}

TEST_F(Installers, ADamagedOrMissingResourceGivesTheDefaultsAndAWarning) {
  WriteResource("config.json", R"({"$type": "Core.Config", "defaultLanguageCode": )");
  RemoveResource("player_settings.json");
  InstallContext();
  auto* config = Project().Resolve<Core::Config>();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->LanguageCode(), "");
  EXPECT_NE(Project().Resolve<Player::PlayerSettings>(), nullptr);
  EXPECT_EQ(CapturedLog::Count("MainInstaller", "the resource config is missing or damaged",
                               Engine::Log::LogLevel::Warning),
            1);
  EXPECT_EQ(CapturedLog::Count("MainInstaller", "the resource player_settings is missing or damaged",
                               Engine::Log::LogLevel::Warning),
            1);
}

TEST_F(Installers, TheInterfaceInstallerOffersTheDialogFactoryAndOnlyWhatIsSet) {
  for (const bool set : {true, false}) {
    SCOPED_TRACE(set);
    Engine::SceneObject* root = Engine::SceneObject::CreateDetached("Screen", true);
    auto* installer = root->AddComponent<::Installers::UserInterfaceInstaller>();
    Engine::SceneObject* child = Engine::SceneObject::CreateDetached("Connection", true);
    auto* manager = child->AddComponent<Core::ConnectionManager>();
    root->AdoptChild(child);
    if (set) installer->connectionManager = manager;
    Engine::Di::Container container;
    installer->InstallBindings(container);
    EXPECT_TRUE(container.HasBinding<Views::Dialog::Factory>());
    EXPECT_EQ(container.Resolve<Views::Dialog::Factory>(), container.Resolve<Views::Dialog::Factory>());
    EXPECT_EQ(container.HasBinding<Core::ConnectionManager>(), set);
    if (set) {
      EXPECT_EQ(container.Resolve<Core::ConnectionManager>(), manager);
    }
    EXPECT_FALSE(container.HasBinding<UI::DialogManager>());
    EXPECT_FALSE(container.HasBinding<UI::TooltipManager>());
    EXPECT_FALSE(container.HasBinding<UI::LoadingProgressManager>());
    EXPECT_FALSE(container.HasBinding<UI::BusyIndicator>());
    EXPECT_FALSE(container.HasBinding<UI::UICanvas>());
    Engine::SceneObject::DestroyImmediate(root);
  }
}

// The connectivity panel is the project's, over every screen: the publisher's error panel opens
// on it (a lone continue button in the middle) and link buttons of any screen find it.
TEST_F(Installers, TheConnectionPanelIsTheProjectsAndThePublishersErrorPanelOpensOnIt) {
  InstallContext();
  auto* manager = Project().Resolve<Core::ConnectionManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Owner()->GetScene(), &KeepAlive());
  stepper.Frames(1);
  auto* panel = manager->Owner()->GetComponentInChildren<Views::ConnectionPanel>(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->GetIsActive()) << "hidden until asked for";
  Engine::LayoutRect* cancel = panel->cancelButtonContainer->Owner()->GetLayoutRect();
  const Engine::Vector2 beside = cancel->AnchoredPosition();
  ASSERT_NE(beside.x, 0.0f) << "authored beside the retry button";

  auto* facade = dynamic_cast<Monetization::Impl::Tovimar::TmSdkManagerBase*>(
      Project().Resolve<Monetization::Impl::Tovimar::ITmSdkManager>());
  ASSERT_NE(facade, nullptr);
  int continued = 0;
  facade->ShowError(tmsdk::ResultCode::NoFill, [&] { ++continued; }).Forget();
  stepper.Seconds(1.0f);
  EXPECT_TRUE(panel->GetIsActive());
  EXPECT_EQ(panel->titleLabel->Term(), "ADS_NO_FILL_TITLE");
  EXPECT_EQ(panel->contentLabel->Term(), "ADS_NO_FILL_BODY");
  EXPECT_FALSE(panel->retryButtonContainer->Owner()->ActiveSelf());
  EXPECT_EQ(cancel->AnchoredPosition(), (Engine::Vector2{0, beside.y})) << "the lone button in the middle";
  panel->cancelButtonContainer->Button()->Click();
  stepper.Seconds(1.0f);
  EXPECT_FALSE(panel->GetIsActive());
  EXPECT_EQ(continued, 1);

  // A check that fails shows both buttons where they were authored.
  manager->SetProbeUrl("http://127.0.0.1:9/");
  manager->Open(nullptr, nullptr, true, {}, {}, {}).Forget();
  ASSERT_TRUE(StepUntil([&] { return panel->GetIsActive(); }));
  EXPECT_TRUE(panel->retryButtonContainer->Owner()->ActiveSelf());
  EXPECT_EQ(cancel->AnchoredPosition(), beside);
}

TEST_F(Installers, TheAudioInstallerBindsEachPlayerByWhatTheGameAsksOfIt) {
  Engine::SceneObject* root = Engine::SceneObject::CreateDetached("Audio");
  auto* installer = root->AddComponent<::Installers::AudioInstaller>();
  auto* music = root->AddComponent<Audio::MusicPlayer>();
  auto* sfx = root->AddComponent<Audio::SfxPlayer>();
  installer->musicPlayer = music;
  installer->sfxPlayer = sfx;
  Engine::Di::Container container;
  installer->InstallBindings(container);
  EXPECT_EQ(container.Resolve<Audio::MusicPlayer>(), music);
  EXPECT_EQ(container.Resolve<Core::IMusicPlayer>(), music);
  EXPECT_EQ(container.ResolveId<Player::IPlayerAudio>("MusicPlayer"), music);
  EXPECT_EQ(container.Resolve<Audio::SfxPlayer>(), sfx);
  EXPECT_EQ(container.Resolve<UI::ISfxPlayer>(), sfx);
  EXPECT_EQ(container.ResolveId<Player::IPlayerAudio>("SfxPlayer"), sfx);

  // Unset references offer nothing.
  installer->musicPlayer = nullptr;
  installer->sfxPlayer = nullptr;
  Engine::Di::Container empty;
  installer->InstallBindings(empty);
  EXPECT_FALSE(empty.HasBinding<Core::IMusicPlayer>());
  EXPECT_FALSE(empty.HasBinding<UI::ISfxPlayer>());
  EXPECT_FALSE(empty.HasBinding<Player::IPlayerAudio>("MusicPlayer"));
  Engine::SceneObject::DestroyImmediate(root);
}

TEST_F(Installers, TheRoadStartsThePlaylistOfTheMusicPlayerWhenMainStarts) {
  WriteResource("ProjectContext.json", R"({"$template": {"name": "ProjectContext",
    "components": [
      {"type": "Installers.MainInstaller", "app": {"$ref": "App"}, "playerProfiles": {"$ref": "Profiles"},
       "resolutionManager": {"$ref": "Resolution"}},
      {"type": "Installers.AudioInstaller", "musicPlayer": {"$ref": "Music"}}],
    "children": [
      {"name": "App", "components": [{"type": "Core.App"}]},
      {"name": "Profiles", "components": [{"type": "PlayerProfiles"}]},
      {"name": "Resolution", "components": [{"type": "Core.ResolutionManager"}]},
      {"name": "Music", "components": [{"type": "MusicPlayer"}],
       "children": [{"name": "theme", "components": [
         {"type": "AudioSource", "clip": "Audio/level_complete", "playOnAwake": false}]}]}]}})");
  Boot();
  ASSERT_TRUE(StepUntil([&] { return stepper.Runtime().Scenes().GetIsSceneLoaded("splash"); }, 1200));
  auto* music = Project().Resolve<Audio::MusicPlayer>();
  ASSERT_NE(music, nullptr);
  Engine::AudioSource* theme = music->FindSource("theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_FALSE(theme->GetIsPlaying());
  ASSERT_TRUE(StepUntil([&] { return CapturedLog::Traces("Main", "Start") == 1; }, 1200));
  EXPECT_TRUE(theme->GetIsPlaying());
}

TEST_F(Installers, ADialogAssetIsInjectedByEveryContextThatBindsIt) {
  Engine::Scene& screen = stepper.Runtime().Scenes().CreateScene("screen");
  Engine::SceneObject* stackObject = Engine::SceneObject::CreateInScene("Stack", screen);
  auto* stack = stackObject->AddComponent<DialogStack>();
  FakeDialog dialog;

  Engine::Di::Container project;
  ::Installers::DialogInstaller::BindInstance(project, &dialog);
  ::Installers::DialogInstaller::BindInstance<FakeDialog>(project, nullptr);  // unset: nothing
  project.FinishInstall();
  Engine::Di::Container scene(&project);
  scene.Bind<DialogStack>().FromInstance(stack);
  ::Installers::DialogInstaller::BindInstance(scene, &dialog);
  EXPECT_EQ(dialog.injectedWith.size(), 1u);
  scene.FinishInstall();

  ASSERT_EQ(dialog.injectedWith.size(), 2u);
  EXPECT_EQ(dialog.injectedWith[0], nullptr);
  EXPECT_EQ(dialog.injectedWith[1], stack);
  EXPECT_EQ(scene.Resolve<FakeDialog>(), &dialog);
  EXPECT_EQ(project.Resolve<FakeDialog>(), &dialog);
}

}  // namespace
}  // namespace StartupInstallersTest
