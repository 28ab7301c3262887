#include "tests/game/dialogs_settings/SettingsFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/authoring/SceneBuilder.h"
#include "engine/log/MemorySink.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/text/TermsFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "game/Loomlog/LogManager.h"
#include "game/Player/IPlayerAudio.h"
#include "game/UI/BlurPanel.h"
#include "game/UI/UICanvasGroup.h"
#include "game/Views/Dialog.h"

namespace SettingsTest {

namespace {

Engine::Log::MemorySink& Sink() {
  static const std::shared_ptr<Engine::Log::MemorySink> sink = [] {
    auto memory = std::make_shared<Engine::Log::MemorySink>();
    Loomlog::LogOptions options;
    // The console shows nothing below Fatal; the memory sink keeps everything.
    options.commandLine = {"test_game_dialogs_settings", "--log-level", "Fatal"};
    options.extraSinks.push_back({memory, Engine::Log::LogLevel::Verbose});
    Loomlog::LogManager::Initialize(std::move(options));
    return memory;
  }();
  return *sink;
}

[[maybe_unused]] const bool kLogInstalled = (Sink(), true);

std::string Text(const Loomlog::LogValue* value) {
  if (!value) return {};
  if (const std::string* s = value->GetString()) return *s;
  return value->ToJson().dump();
}

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::vector<std::string> LogLines() {
  std::vector<std::string> out;
  for (const Engine::Log::LogEvent& e : Sink().Events())
    out.push_back(Text(e.FindProperty("SourceContext")) + ": " + e.RenderMessage());
  return out;
}

int CountLogLines(const std::string& fragment) {
  const auto lines = LogLines();
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

void ClearLog() { Sink().Clear(); }

void SettingsFixture::UsePlatform(Engine::HeadlessPlatformBackend::Config config) {
  Engine::Platform::SetCurrent(nullptr);
  platform = std::make_unique<Engine::Platform>(std::make_unique<Engine::HeadlessPlatformBackend>(std::move(config)));
  Engine::Platform::SetCurrent(platform.get());
}

void SettingsFixture::SetUp() {
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "seekscape-settings-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root = pattern;
  previousDataPath_ = Engine::Paths::PersistentDataPath();
  Engine::Paths::SetPersistentDataPath(root);
  preferences = std::make_unique<Engine::Preferences>(root);
  Engine::Preferences::SetCurrent(preferences.get());
  UsePlatform({});

  const std::filesystem::path content = std::filesystem::path(SEEKSCAPE_SOURCE_DIR) / "content";
  stepper.SetDeltaTime(kFrame);
  Engine::Authoring::InstallSceneBuilder(stepper.Runtime(), content);
  Engine::Text::LoadTermsFolder(localization, content / "Resources" / "Terms", nullptr);
  Engine::Text::Localization::SetCurrent(&localization);
  localization.SetCurrentLanguageCode("en-US");

  canvasObject = Engine::SceneObject::Create("Canvas", nullptr, true);
  auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
  uiCanvas = canvasObject->AddComponent<UI::UICanvas>();
  canvas->SetScaleMode(Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({2560, 1600});
  canvas->SetMatchWidthOrHeight(1);
  canvas->UpdateRoot(Engine::UI::UISystem::Current().ScreenSize());
  Engine::UI::EventSystem::Current();

  Engine::SceneObject* stack = Engine::SceneObject::Create("DialogManager", canvasObject, true);
  Engine::SceneObject* blur = Engine::SceneObject::Create("Blur", stack, true);
  blur->GetLayoutRect()->SetAnchors({0, 0}, {1, 1});
  blur->GetLayoutRect()->SetSizeDelta({0, 0});
  blur->AddComponent<Engine::UI::CanvasGroup>();
  auto* blurPanel = blur->AddComponent<UI::BlurPanel>();
  dialogManager = stack->AddComponent<UI::DialogManager>();
  dialogManager->SetBlurPanel(blurPanel);
  dialogManager->SetBlurDuration(0.2f);

  config = Engine::Resources::Load<Core::Config>("config");
  ASSERT_NE(config, nullptr);

  // The players and the profiles as the main and audio installers bind them.
  settings.LoadFromDefault();
  Engine::SceneObject* players = Engine::SceneObject::Create("Audio", nullptr, true);
  music = Engine::SceneObject::Create("MusicPlayer", players, true)->AddComponent<Audio::MusicPlayer>();
  sfxPlayer = Engine::SceneObject::Create("SfxPlayer", players, true)->AddComponent<Audio::SfxPlayer>();
  Engine::Di::Container playerServices;
  playerServices.Bind<Settings>().FromInstance(&settings);
  playerServices.Bind<Player::PlayerProgress>().FromInstance(&progress);
  playerServices.Bind<Player::IPlayerAudio>().WithId(std::string(Player::PlayerProfiles::MusicPlayerId)).FromInstance(music);
  playerServices.Bind<Player::IPlayerAudio>().WithId(std::string(Player::PlayerProfiles::SfxPlayerId)).FromInstance(sfxPlayer);
  profiles = std::make_unique<Player::PlayerProfiles>();
  profiles->Inject(playerServices);
  profiles->Setup();
  ASSERT_FALSE(PlayerFolder().empty());
  // Setup wrote the new player's settings; the tests look for what the dialogs write.
  std::filesystem::remove(SettingsFile());
  settings.LoadFromDefault();

  Engine::SceneObject* appObject = Engine::SceneObject::Create("App", nullptr, true);
  app = appObject->AddComponent<Core::App>();
  auto* resolutionManager = appObject->AddComponent<Core::ResolutionManager>();

  container.Bind<UI::UICanvas>().FromInstance(uiCanvas);
  container.Bind<UI::DialogManager>().FromInstance(dialogManager);
  container.Bind<Views::Dialog::Factory>().AsSingle();
  container.Bind<Settings>().FromInstance(&settings);
  container.Bind<Player::PlayerProgress>().FromInstance(&progress);
  container.Bind<Player::PlayerProfiles>().FromInstance(profiles.get());
  container.Bind<Core::Config>().FromInstance(config);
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
  container.FinishInstall();
  container.Inject(*uiCanvas);
  container.Inject(*app);
  container.Inject(*music);
  container.Inject(*sfxPlayer);
  for (Engine::Object* asset : {static_cast<Engine::Object*>(hub), static_cast<Engine::Object*>(audio),
                                static_cast<Engine::Object*>(languages), static_cast<Engine::Object*>(video),
                                static_cast<Engine::Object*>(page1), static_cast<Engine::Object*>(page2)})
    container.Inject(*asset);
  // The players start at the stored volumes, as the application's start-up leaves them.
  stepper.Frames(1);
  profiles->MuteAudio(settings.IsMusicMuted(), settings.IsSfxMuted());
  ClearLog();
}

void SettingsFixture::TearDown() {
  // Deferred destroys run before the runtime goes.
  stepper.Frames(1);
  Engine::Text::Localization::SetCurrent(nullptr);
  Engine::Preferences::SetCurrent(nullptr);
  preferences.reset();
  Engine::Platform::SetCurrent(nullptr);
  platform.reset();
  Engine::Paths::SetPersistentDataPath(previousDataPath_);
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
}

void SettingsFixture::RunUntilClosed(const UI::DialogBaseCore& dialog, float limit) {
  for (float t = 0; t < limit && dialog.State() != States::Closed; t += kFrame) stepper.Frames(1);
}

void SettingsFixture::Click(Engine::SceneObject& object) {
  Engine::Vector3 corners[4];
  object.GetLayoutRect()->GetWorldCorners(corners);
  const float height = Engine::UI::UISystem::Current().ScreenSize().y;
  stepper.Click((corners[0].x + corners[2].x) / 2, height - (corners[0].y + corners[2].y) / 2);
}

std::unique_ptr<Player::PlayerSettings> SettingsFixture::ReadStoredSettings() const {
  auto stored = std::make_unique<Settings>();
  Player::StoredFiles::ReadProblems problems;
  stored->LoadFromJsonText(ReadText(SettingsFile()), problems);
  return stored;
}

}  // namespace SettingsTest
