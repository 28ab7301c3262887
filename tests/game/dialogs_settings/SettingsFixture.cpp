/*
 * Builds the small running game that the settings dialog tests share, and takes it down again.
 * SetUp works in layers: platform and terms, the screen, the player services with a fresh profile,
 * then the container that binds the services and the six dialog controllers. Injection comes last,
 * when everything a controller may ask for is bound. The settings object is a member shared by the
 * profiles, the dialogs and the tests, so a test can change it before it opens a dialog and read
 * it afterwards.
 */
#include "tests/game/dialogs_settings/SettingsFixture.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/Player/IPlayerAudio.h"

namespace SettingsTest {

// The current pointer is cleared first because the assignment destroys the previous platform; it
// is set again only once the new one exists.
void SettingsFixture::UsePlatform(Engine::HeadlessPlatformBackend::Config config) {
  Engine::Platform::SetCurrent(nullptr);
  platform = std::make_unique<Engine::Platform>(std::make_unique<Engine::HeadlessPlatformBackend>(std::move(config)));
  Engine::Platform::SetCurrent(platform.get());
}

SettingsFixture::SettingsFixture(std::filesystem::path content) : DialogSceneFixture(std::move(content), kFrame) {}

void SettingsFixture::SetUp() {
  DialogSceneFixture::SetUp();
  root = UseDataFolder("settings");
  ASSERT_FALSE(root.empty());
  UsePlatform({});
  UseTerms("en-US");

  BuildScreen();
  canvas->SetScaleMode(Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({2560, 1600});
  canvas->SetMatchWidthOrHeight(1);
  // Works out the scale now, with the settings above in place. On a 1280 x 800 screen the
  // reference of 2560 x 1600 gives 0.5 by width and by height alike.
  canvas->UpdateRoot(Engine::UI::UISystem::Current().ScreenSize());

  config = Engine::Resources::Load<Core::Config>("config");
  ASSERT_NE(config, nullptr);

  // The players and the profiles as the main and audio installers bind them.
  settings.LoadFromDefault();
  Engine::SceneObject* players = Engine::SceneObject::Create("Audio", nullptr, true);
  music = Engine::SceneObject::Create("MusicPlayer", players, true)->AddComponent<Audio::MusicPlayer>();
  sfxPlayer = Engine::SceneObject::Create("SfxPlayer", players, true)->AddComponent<Audio::SfxPlayer>();
  // A container of its own, used only to inject the profiles; the dialogs get theirs from the
  // fixture's container further down.
  Engine::Di::Container playerServices;
  playerServices.Bind<Settings>().FromInstance(&settings);
  playerServices.Bind<Player::PlayerProgress>().FromInstance(&progress);
  // Both players are bound under the same interface, so the id is what tells music from sound
  // effects.
  playerServices.Bind<Player::IPlayerAudio>().WithId(std::string(Player::PlayerProfiles::MusicPlayerId)).FromInstance(music);
  playerServices.Bind<Player::IPlayerAudio>().WithId(std::string(Player::PlayerProfiles::SfxPlayerId)).FromInstance(sfxPlayer);
  profiles = std::make_unique<Player::PlayerProfiles>();
  // Injection has to come before Setup, which works on the settings and progress bound above.
  profiles->Inject(playerServices);
  profiles->Setup();
  // SettingsFile is built on this folder; with an empty one the removal below would look in the
  // working directory.
  ASSERT_FALSE(PlayerFolder().empty());
  // Setup wrote the new player's settings; the tests look for what the dialogs write.
  std::filesystem::remove(SettingsFile());
  // Back to the defaults, so that the tests do not depend on what the profile setup left in the
  // shared object.
  settings.LoadFromDefault();

  Engine::SceneObject* appObject = Engine::SceneObject::Create("App", nullptr, true);
  app = appObject->AddComponent<Core::App>();
  auto* resolutionManager = appObject->AddComponent<Core::ResolutionManager>();

  container.Bind<Settings>().FromInstance(&settings);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles.get());
  container.BindInterfacesAndSelfTo<Core::Config, Player::ILanguageConfig>().FromInstance(config);
  container.Bind<Core::App>().FromInstance(app);
  container.Bind<Core::ResolutionManager>().FromInstance(resolutionManager);
  container.Bind<Audio::MusicPlayer>().FromInstance(music);
  container.Bind<Audio::SfxPlayer>().FromInstance(sfxPlayer);
  container.Bind<UI::ISfxPlayer, RecordingSfx>().FromInstance(&sfx);
  container.Bind<Monetization::IMonetizationEvents, RecordingEvents>().FromInstance(&events);

  hub = Engine::Resources::Load<Controllers::DialogSettings>("Dialogs/dialog_settings");
  audio = Engine::Resources::Load<Controllers::DialogSettingsAudio>("Dialogs/dialog_settings_audio");
  languages = Engine::Resources::Load<Controllers::DialogSettingsLanguages>("Dialogs/dialog_settings_languages");
  video = Engine::Resources::Load<Controllers::DialogSettingsVideo>("Dialogs/dialog_settings_video");
  page1 = Engine::Resources::Load<Controllers::DialogSettingsDifficultySet1>("Dialogs/dialog_settings_difficulty_set1");
  page2 = Engine::Resources::Load<Controllers::DialogSettingsDifficultySet2>("Dialogs/dialog_settings_difficulty_set2");
  // A missing asset stops the set-up here, before the pointers are bound and then dereferenced for
  // injection.
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(audio, nullptr);
  ASSERT_NE(languages, nullptr);
  ASSERT_NE(video, nullptr);
  ASSERT_NE(page1, nullptr);
  ASSERT_NE(page2, nullptr);
  container.Bind<Controllers::DialogSettings>().FromInstance(hub);
  container.Bind<Controllers::DialogSettingsAudio>().FromInstance(audio);
  container.Bind<Controllers::DialogSettingsLanguages>().FromInstance(languages);
  container.Bind<Controllers::DialogSettingsVideo>().FromInstance(video);
  container.Bind<Controllers::DialogSettingsDifficultySet1>().FromInstance(page1);
  container.Bind<Controllers::DialogSettingsDifficultySet2>().FromInstance(page2);
  FinishScreen();
  container.Inject(*app);
  container.Inject(*music);
  container.Inject(*sfxPlayer);
  // The six controllers have different types, and a braced list needs a single one, hence the
  // casts to the common base.
  for (Engine::Object* asset : {static_cast<Engine::Object*>(hub), static_cast<Engine::Object*>(audio),
                                static_cast<Engine::Object*>(languages), static_cast<Engine::Object*>(video),
                                static_cast<Engine::Object*>(page1), static_cast<Engine::Object*>(page2)})
    container.Inject(*asset);
  // The players start at the stored volumes, as the application's start-up leaves them.
  stepper.Frames(1);
  profiles->MuteAudio(settings.IsMusicMuted(), settings.IsSfxMuted());
  // Tests that count log lines should see only what they cause themselves, not the lines of the
  // set-up.
  ClearLog();
}

// The scene goes first, while its objects can still reach the current platform. The pointer is
// then cleared before the platform is destroyed, so it never points at a dead object.
void SettingsFixture::TearDown() {
  DialogSceneFixture::TearDown();
  Engine::Platform::SetCurrent(nullptr);
  platform.reset();
}

}  // namespace SettingsTest
